/*
 * Finds the extremum of a body along a direction with an operator that takes an absolute axis. A
 * direction parallel to X, Y or Z is answered directly; any other goes through a turn, a search
 * along X and the reverse turn, with the bodies in between kept as temporaries of the run.
 */
#include "extremum/AlongAbsoluteAxis.h"

#include "common/Inputs.h"
#include "modeler/DynTransformation.h"

namespace rkn::extremum {
namespace {

constexpr ZOLMathVector kX{1, 0, 0};
constexpr std::pair<ZOLCoordinateAxis, ZOLMathVector> kAxes[] = {
    {ZOLCoordinateAxis::kX, kX}, {ZOLCoordinateAxis::kY, {0, 1, 0}}, {ZOLCoordinateAxis::kZ, {0, 0, 1}}};

ZOLBody_var Furthest(BuildRun& run, const ZOLBody_var& body, ZOLMinMax which, ZOLCoordinateAxis axis) {
  return run.Temporary(ResultOf(ZOLQBLCreateBodyExtremumCoord(body, run.Data(), which, axis)));
}

ZOLBody_var Turned(BuildRun& run, const ZOLBody_var& body, double angle, const ZOLMathLine& axis) {
  const auto rotation = Made(ZOLQBLCreateDynTransformation(run.Factory(), run.Data(), body));
  rotation->SetRotation(angle, axis);
  rotation->SetMode(true);
  return run.Temporary(ResultOf(rotation));
}

}  // namespace

ZOLBody_var AlongAbsoluteAxis(BuildRun& run, const ZOLBody_var& body, ZOLMinMax which, const ZOLMathVector& direction) {
  const ZOLMinMax opposite = which == ZOLMinMax::kMax ? ZOLMinMax::kMin : ZOLMinMax::kMax;
  for (const auto& [axis, vector] : kAxes) {
    // A direction against the axis swaps the extremum: the maximum along (0, 0, -1) is the minimum
    // along Z.
    if (direction.IsParallel(vector)) return Furthest(run, body, Dot(direction, vector) < 0 ? opposite : which, axis);
  }
  // The cross product cannot vanish, as directions parallel to X have returned above. For (1, 1,
  // 0) it is (0, 0, -1), and a turn of 45 degrees about that brings the direction onto +X, so
  // `which` needs no swap.
  const ZOLMathLine pivot({}, Cross(direction, kX));
  const double angle = direction.GetAngleTo(kX, pivot.GetDirection());
  const ZOLBody_var turned = Mandatory(Turned(run, body, angle, pivot));
  return Turned(run, Mandatory(Furthest(run, turned, which, ZOLCoordinateAxis::kX)), -angle, pivot);
}

}  // namespace rkn::extremum
