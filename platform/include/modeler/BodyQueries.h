// What kind of thing a body is, and where. All of these accept no body and then answer "none".
// shape/Queries.h asks the same of features.
#pragma once

#include <optional>

#include "modeler/Topology.h"

/// Converts to false for a finite body.
enum ZOLInfinity : int { kNotInfinite = 0, kInfiniteLine = 1, kInfinitePlane = 2 };

enum class ZOLGeometryType {
  kNone = 0,
  kPoint = 1,
  kWire = 2,     ///< Any curve but the next two.
  kLine = 3,     ///< One straight edge.
  kCircle = 4,   ///< One circular edge.
  kSurface = 5,  ///< Flat faces too.
  kPlane = 6,    ///< A whole infinite plane.
  kVolume = 7,
};

namespace ZOLRynUtilitiesBody {

/// Also for what is left of an infinite line or plane after a cut, as long as it has an open side.
ZOLInfinity IsInfinite(const ZOLBody_var& body);
inline ZOLInfinity IsInfiniteBody(const ZOLBody_var& body) { return IsInfinite(body); }
/// Whether the first face is infinite; none for a body without a face.
std::optional<bool> IsAnInfiniteFace(const ZOLBody_var& body);

ZOLGeometryType GetGeometryType(const ZOLBody_var& body);

/// Of the first cell of the highest dimension: a vertex's point, or the middle of the parameters of an edge or a face.
std::optional<ZOLMathPoint> EstimateFirstCellCenter(const ZOLBody_var& body);

}  // namespace ZOLRynUtilitiesBody

/// The point, curve or surface of the first cell of that dimension, whichever way its domain turns it.
ZOLGeometry_var ZOLRKNGetGeoFromBody(const ZOLBody_var& body, ZOLDimension dimension);

/// At EstimateFirstCellCenter: the tangent of a wire as it runs, or the normal of a shell. None for points.
std::optional<ZOLMathDirection> ZOLRKNGetMathDirectionFromBody(const ZOLBody_var& body);
