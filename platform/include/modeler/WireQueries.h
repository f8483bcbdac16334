// The shape of curves. All of these accept no body, or one that is no curve, and then answer "none".
// Straight, planar and closed are meant within the resolution. A ratio is a share of the length, from the wire's start.
#pragma once

#include <optional>
#include <vector>

#include "modeler/Topology.h"

struct ZOLWirePlanarity {
  enum Kind { kNotPlanar = 0, kPlanar = 1, kStraight = 2 };
  Kind kind = kNotPlanar;
  /// Through the wire's start, and the first wire turns counter-clockwise about its normal. For a straight wire it is
  /// just one of the planes through it.
  ZOLMathPlane plane{};
};

/// A curve at one of its points.
struct ZOLWirePoint {
  ZOLMathPoint point;
  ZOLMathDirection tangent;  ///< As the wire runs; at a vertex, that of the edge that leaves it.
};

/// All zero where the curve is straight.
struct ZOLCurvatureData {
  ZOLMathVector normal;    ///< A unit vector towards the centre.
  ZOLMathVector binormal;  ///< Tangent x normal.
  double radius = 0;
};

/// How smoothly a wire passes one of its vertices.
struct ZOLWireJoint {
  ZOLVertex_var vertex;
  double gap = 0;             ///< Between the ends of the two curves.
  double angle = 0;           ///< Between their tangents.
  double curvatureRatio = 1;  ///< 1 for equal curvature vectors, falling to 0 as they differ by the larger one.
};

namespace ZOLRynUtilitiesBody {

/// Over all wires of the body.
ZOLWirePlanarity IsAPlanarWire(const ZOLBody_var& body);
/// The one plane of several curves: none when there is none, and when they are all in one line.
std::optional<ZOLMathPlane> IsAPlanarSetOfWires(const ZOLListPtrZOLBody& wires);
/// The line of a straight curve, as it runs, from its start or from the origin of an infinite line.
std::optional<ZOLMathLine> IsALinearCurve(const ZOLBody_var& body);

/// Whether every domain is a closed wire.
bool IsAClosedWire(const ZOLBody_var& body);
/// Whether the body is one wire.
bool IsAContinuousWire(const ZOLBody_var& body);
/// Whether it is closed wires in one plane that cross neither themselves nor each other.
bool IsAClosedPlanarNonIntersectingProfile(const ZOLBody_var& body);
bool IsThisPointOnThatCurve(const ZOLMathPoint& point, const ZOLBody_var& curve);

/// Of the first wire; both empty when there is none.
ZOLExtremities GetWireExtremities(const ZOLBody_var& body);
/// The inner vertices of each wire in its order, and then the vertex at which a closed one starts.
std::vector<ZOLWireJoint> GetWireJoints(const ZOLBody_var& body);
/// Those at which the tangent turns by more than the angular resolution.
ZOLListPtrZOLVertex GetSharpVertices(const ZOLBody_var& body);

/// At a ratio of the first wire: 0 is its start and 1 its end. Other ratios go round a closed wire and stop at the ends
/// of an open one.
std::optional<ZOLWirePoint> GetTangent(const ZOLBody_var& body, double ratio);
/// Where the first wire is nearest to a point.
std::optional<ZOLWirePoint> GetTangent(const ZOLBody_var& body, const ZOLMathPoint& point);
/// Where any of the wires is nearest to it.
std::optional<ZOLWirePoint> GetTangentOnMultiDomainsWire(const ZOLBody_var& body, const ZOLMathPoint& point);
/// The same for the curvature.
ZOLCurvatureData GetCurvatureData(const ZOLBody_var& body, const ZOLMathPoint& point);

/// The ratio at which the first wire is nearest to a point; 0 at the vertex of a closed one.
std::optional<double> GetRatioFromMathPoint(const ZOLMathPoint& point, const ZOLBody_var& body);

}  // namespace ZOLRynUtilitiesBody

/// Of all its wires.
double ZOLRKNGetBodyLength(const ZOLBody_var& body);

namespace ZOLQBLStaticGlobalRatio {

/// The point of GetTangent at that ratio.
std::optional<ZOLMathPoint> ZOLMathPointFromGR(const ZOLBody_var& body, double ratio);

}  // namespace ZOLQBLStaticGlobalRatio
