/*
 * Decides what an extrusion or a revolution sweeps, and raises an input error for a profile that
 * does not fit. Surfaces pass through as they are, for a revolution after a check against the
 * axis. Curves must be flat, and closed ones are filled to a face once their crossings are dealt
 * with. An open curve is let through only for a revolution whose axis can close it.
 */
#include "extrude/Capping.h"

#include "common/BuildRoad.h"
#include "modeler/Profiles.h"
#include "modeler/WireQueries.h"
#include "shape/Sketch.h"

namespace rkn::extrude {
namespace {

using namespace ZOLRynUtilitiesBody;

/// Raises `key` for anything but a flat curve that is not straight.
ZOLMathPlane PlaneOf(const ZOLBody_var& curve, std::string_view key) {
  const ZOLWirePlanarity planarity = IsAPlanarWire(curve);
  if (planarity.kind != ZOLWirePlanarity::kPlanar) throw InputError(key);
  return planarity.plane;
}

// Only the first domain is looked at, and a domain that is not a wire counts as open.
bool StartsClosed(const ZOLBody& curve) {
  const ZOLWire_var first(curve.GetDomain(1));
  return first && first->IsClosed();
}

/// A sketch is filled on its support, and any other curve on its own plane. Raises `key` when that fails.
ZOLBody_var FaceIn(BuildRun& run, const Profile& curve, const ZOLMathPlane& ownPlane, std::string_view key) {
  const ZOLISketch_var sketch(curve.feature);
  const std::optional<ZOLMathPlane> plane = sketch ? sketch->GetFlatSupport() : ownPlane;
  ZOLBody_var face;
  // A sketch without a flat support leaves no plane, and so ends in the same error as a filling
  // that fails.
  if (plane)
    Attempt([&] { face = ZOLRynUtilitiesOperators::CreateFace(run.Factory(), run.Data(), curve.body, *plane); });
  if (!face) throw InputError(key);
  return run.Temporary(face);
}

// Such faces turn within their own planes and enclose no volume, like a disc about its own axis. A
// single curved or tilted face is enough for the answer no.
bool IsFlatAcross(const ZOLBody& surface, const ZOLMathDirection& axisDirection) {
  return std::ranges::all_of(surface.GetAllCells(kSurfaceDimension), [&](const ZOLCell_var& face) {
    const ZOLPlane_var flat(face->GetCellGeometry());
    return flat && flat->GetMathPlane().GetNormal().IsParallel(axisDirection);
  });
}

Capped CapCurveForRevolution(BuildRun& run, const Profile& curve, const ZOLMathDirection& axisDirection,
                             const std::optional<ZOLMathLine>& closingAxis) {
  constexpr std::string_view kUnfit = "RKNMODELINPUT_ERR_8104";
  const ZOLMathPlane plane = PlaneOf(curve.body, kUnfit);
  if (CheckWireSelfIntersection(*curve.body)) throw InputError(kUnfit);
  if (StartsClosed(*curve.body)) {
    // A flat face square to the axis would sweep over itself. This is asked before filling, so it
    // has its own error rather than `kUnfit`.
    if (plane.GetNormal().IsParallel(axisDirection)) throw InputError("RKNMODELINPUT_ERR_8105");
    return {FaceIn(run, curve, plane, kUnfit)};
  }
  // The curve has to meet the axis within the resolution of the factory; it is then handed on
  // open, without a face.
  if (!closingAxis || !IsProfileClosableWithAxis(*curve.body, *closingAxis, run.Factory()->GetResolution())) {
    throw InputError(kUnfit);
  }
  return {.body = curve.body, .closesWithAxis = true};
}

}  // namespace

Capped CapForExtrusion(BuildRun& run, const Profile& profile, const ZOLMathDirection& direction, bool usesRepair) {
  constexpr std::string_view kUnfit = "RKNMODELINPUT_ERR_8102";
  if (profile.body->GetDimension() == kSurfaceDimension) return {profile.body};
  const ZOLMathPlane plane = PlaneOf(profile.body, kUnfit);
  if (!StartsClosed(*profile.body)) throw InputError(kUnfit);

  Profile curve = profile;
  if (CheckWireSelfIntersection(*profile.body)) {
    // The repair is made even when it will not be used, as the test of whether the crossings are
    // acceptable. It then runs on blank data instead of the run's, and the curve that is filled is
    // still the given one.
    const ZOLBody_var repair = Healed(run, usesRepair ? run.Data() : ZOLTopData(), profile.body);
    if (!repair || CheckWireSelfIntersection(*repair)) throw InputError(kUnfit);
    if (usesRepair) curve.body = repair;
  }
  // A direction within the plane of the profile sweeps no volume: with the normal along Z, any
  // direction in XY is refused.
  if (direction.IsOrthogonal(plane.GetNormal())) throw InputError("RKNMODELINPUT_ERR_8103");
  return {.body = FaceIn(run, curve, plane, "RKNMODELINPUT_ERR_8101"), .isRepaired = curve.body != profile.body};
}

Capped CapForRevolution(BuildRun& run, const Profile& profile, const ZOLMathDirection& axisDirection,
                        const std::optional<ZOLMathLine>& closingAxis) {
  switch (profile.body->GetDimension()) {
    case kCurveDimension:
      return CapCurveForRevolution(run, profile, axisDirection, closingAxis);
    case kSurfaceDimension:
      if (IsFlatAcross(*profile.body, axisDirection)) throw InputError("RKNMODELINPUT_ERR_8105");
      return {profile.body};
    case kVolumeDimension:
      throw InputError("RKNMODELINPUT_ERR_8100");
    default:
      throw InputError("RKNMODELINPUT_ERR_8102");
  }
}

ZOLBody_var Healed(BuildRun& run, const ZOLTopData& data, const ZOLBody_var& wires) {
  ZOLBody_var healed;
  Attempt([&] { healed = run.Temporary(ResultOf(ZOLQBLCreateWireHealerOperator(run.Factory(), data, wires))); });
  // The number of wires is compared because a loop healed away entirely would change the profile:
  // two wires in and one out answer none.
  return healed && healed->GetNbDomains() == wires->GetNbDomains() ? healed : nullptr;
}

}  // namespace rkn::extrude
