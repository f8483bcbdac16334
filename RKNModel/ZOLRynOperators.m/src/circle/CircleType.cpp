/*
 * Holds what the kinds of circle share: the call that computes one, the reading of its limits, and
 * its projection on a support. ComputeCircle has the kind's StoreCircle do the work and then
 * copies the outcome to the caller. The other functions serve the kinds while they make their
 * circle.
 */
#include "circle/CircleType.h"

#include "modeler/Project.h"

namespace rkn {

bool CircleType::ComputeCircle(ZOLBody_var& body, ZOLMathPoint& center, double& radius, ZOLMathVector& axis) {
  BuildRun run = BuildRun::OfTypeObject(Feature());
  const Circle circle = StoreCircle(run);
  body = circle.body;
  // The body is handed out even when the answer is false; centre, radius and axis then keep the
  // caller's values.
  if (!circle.data) return false;
  center = circle.data->center;
  radius = circle.data->radius;
  if (circle.hasAxis) axis = circle.data->axis;
  return true;
}

basic::Limitation LimitationByPoints(const ZOLIRKNCircle& circle) {
  const ZOLCircleLimitation limitation = Known(circle.GetLimitation());
  if (limitation == ZOLCircleLimitation::kWhole) return {basic::Limitation::kAngles, 0, ZOL2PI};
  if (limitation == ZOLCircleLimitation::kComplement) return {basic::Limitation::kComplement};
  return {basic::Limitation::kTrimmed};
}

basic::Limitation LimitationByAngles(const ZOLIRKNCircle& circle) {
  const ZOLCircleLimitation limitation = Known(circle.GetLimitation());
  if (limitation == ZOLCircleLimitation::kWhole) return {basic::Limitation::kAngles, 0, ZOL2PI};
  // Only the mode is taken from the reading by points; both angles become 0.
  if (limitation != ZOLCircleLimitation::kAngles) return {LimitationByPoints(circle).mode, 0, 0};
  const auto [start, end] = circle.GetStartAndEndAngles();
  // A missing angle counts as 0, and a stored 90 becomes about 1.571.
  return {basic::Limitation::kAngles, StoredValueOr(start, 0) * ZOLDegreeToRadian,
          StoredValueOr(end, 0) * ZOLDegreeToRadian};
}

ZOLBody_var ProjectOnSupport(BuildRun& run, const ZOLBody_var& circle, const ZOLBody_var& support) {
  if (!support) return circle;
  return ResultOf(ZOLQBLCreateTopProject(run.Factory(), run.Data(), run.Temporary(Made(circle)), support));
}

ZOLBody_var MakeGeodesic(BuildRun& run, const ZOLBody_var& circle, const ZOLBody_var& support, bool nearestOnly) {
  const auto solutions = nearestOnly ? ZOLProjectionSolutions::kNearest : ZOLProjectionSolutions::kAll;
  // Unlike ProjectOnSupport, this hands the support on without testing for none.
  return ZOLRynUtilitiesOperators::Project(run.Factory(), run.Data(), run.Temporary(Made(circle)), support, solutions);
}

}  // namespace rkn
