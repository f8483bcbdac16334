/*
 * Answers geometric questions about features by way of their first body or cell, except that a
 * sketch supplies its own support plane.
 */
#include "shape/Queries.h"

#include "shape/Sketch.h"

namespace ZOLRynUtilitiesBody {

ZOLWirePlanarity IsAPlanarWire(const ZOLISpecObject_var& feature) {
  ZOLWirePlanarity planarity = IsAPlanarWire(GetFirstBody(feature));
  // Replaces only the plane; the other planarity results still come from the body.
  if (const ZOLISketch_var sketch{feature}) planarity.plane = sketch->GetSupport();
  return planarity;
}

std::optional<double> GetRatioFromSpecPoint(const ZOLISpecObject_var& point, const ZOLISpecObject_var& curve) {
  const ZOLVertex_var vertex(GetFirstCellFromSpec(point, kPointDimension));
  return vertex ? GetRatioFromMathPoint(vertex->GetCellPoint(), GetFirstBody(curve)) : std::nullopt;
}

}  // namespace ZOLRynUtilitiesBody

// Tries the sketch's support, then the body's plane, then, if the caller allows a curved support,
// the middle tangent plane. A default plane means that none was found.
ZOLMathPlane ZOLRKNGetAxis(const ZOLISpecObject_var& support, ZOLCurvedSupportFrame curved) {
  using namespace ZOLRynUtilitiesBody;
  if (const ZOLISketch_var sketch{support}) return sketch->GetSupport();
  const ZOLBody_var body = GetFirstBody(support);
  if (const auto plane = GetPlaneAndOrientation(body)) return *plane;
  if (curved == ZOLCurvedSupportFrame::kNone) return {};
  return GetMiddleTangentPlane(body).value_or(ZOLMathPlane());
}
