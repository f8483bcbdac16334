/*
 * Computes the plane through a point normal to a sweep's spine, with the first guide standing in
 * when there is no spine.
 */
#include "shape/features/SweepUnspec.h"

#include "shape/Queries.h"

std::optional<ZOLMathPlane> ZOLRynUtilitiesOperators::ComputeMathPlaneNormalToSpine(const ZOLIRKNSweepUnspec& sweep,
                                                                                    const ZOLMathPoint& point) {
  using namespace ZOLRynUtilitiesBody;
  const ZOLISpecObject_var spine = ZOLVar<ZOLIRKNSweep>(sweep.Feature())->GetSpine();
  const std::optional<ZOLWirePoint> nearest = GetTangent(GetFirstBody(spine ? spine : sweep.GetFirstGuide()), point);
  // The plane passes through the given point, not the nearest one on the curve.
  return nearest ? std::optional(ZOLMathPlane(point, nearest->tangent)) : std::nullopt;
}
