// The modeler's queries, asked of features. All of these accept an empty argument and then answer "none".
#pragma once

#include "modeler/BodyQueries.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/WireQueries.h"
#include "shape/Services.h"

namespace ZOLRynUtilitiesBody {

inline ZOLInfinity IsInfinite(const ZOLISpecObject_var& feature) { return IsInfinite(GetFirstBody(feature)); }
inline std::optional<bool> IsAnInfiniteFace(const ZOLISpecObject_var& feature) {
  return IsAnInfiniteFace(GetFirstBody(feature));
}
inline ZOLGeometryType GetGeometryType(const ZOLISpecObject_var& feature) {
  return GetGeometryType(GetFirstBody(feature));
}
inline std::optional<ZOLMathPoint> EstimateFirstCellCenter(const ZOLISpecObject_var& feature) {
  return EstimateFirstCellCenter(GetFirstBody(feature));
}
inline bool IsAClosedWire(const ZOLISpecObject_var& feature) { return IsAClosedWire(GetFirstBody(feature)); }
inline std::optional<ZOLMathLine> IsALinearCurve(const ZOLISpecObject_var& feature) {
  return IsALinearCurve(GetFirstBody(feature));
}

/// The plane of a sketch's curves, straight ones too, is that of its frame.
ZOLWirePlanarity IsAPlanarWire(const ZOLISpecObject_var& feature);

std::optional<double> GetRatioFromSpecPoint(const ZOLISpecObject_var& point, const ZOLISpecObject_var& curve);

}  // namespace ZOLRynUtilitiesBody

/// What a curved support offers as its frame: older releases knew only flat ones.
enum class ZOLCurvedSupportFrame { kNone = 0, kMiddleTangentPlane = 1 };

/// The frame that a feature offers as a support: a sketch's own, or the oriented plane of a flat first face, or the
/// tangent plane in the middle of a curved one if asked. The xy plane for anything else.
ZOLMathPlane ZOLRKNGetAxis(const ZOLISpecObject_var& support,
                           ZOLCurvedSupportFrame curved = ZOLCurvedSupportFrame::kMiddleTangentPlane);
