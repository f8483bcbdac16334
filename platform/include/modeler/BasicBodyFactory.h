#pragma once

#include <optional>

#include "modeler/Configuration.h"
#include "modeler/GeoFactory.h"

/// The constructions that the basic body factory knows, one struct each.
namespace basic {

struct Segment {
  ZOLBody_var from, to;
};

/// What prolongs a curve in tangency beyond the end at which the point is: straight, or a geodesic of the support. It
/// runs like the curve.
struct TangentSegment {
  ZOLBody_var point, curve;
  ZOLBody_var support{};
  double length = 0;
};

// Planes are infinite. Their lines must be straight, and their points are bodies of one vertex.

struct PlaneThrough3Points {
  ZOLBody_var first, second, third;
};

struct PlaneThroughPointAndLine {
  ZOLBody_var point, line;
};

/// The half of that plane which the line bounds and the point lies in.
struct HalfPlaneThroughPoint {
  ZOLBody_var point, line;
};

/// Through the point and along both lines; parallel lines must be apart, and give the direction from one to the other.
struct PlaneOfTwoLines {
  ZOLBody_var point, first, second;
};

/// Of a flat curve that is not straight, and turns counter-clockwise about the normal.
struct PlaneOfWire {
  ZOLBody_var wire;
};

/// Through the point, across the curve where that is nearest to it.
struct PlaneNormalToCurve {
  ZOLBody_var point, curve;
};

/// Through the point, parallel to the shell where that is nearest to it.
struct PlaneTangentToSurface {
  ZOLBody_var point, support;
};

struct PlaneParallelToPlane {
  ZOLBody_var point, plane;
};

/// Which part of a circle is made.
struct Limitation {
  enum Mode { kAngles = 1, kComplement = 2, kTrimmed = 3 };
  Mode mode = kAngles;
  double startAngle = 0, endAngle = ZOL2PI;  ///< Read with kAngles. Equal angles give the whole circle.
};

/// Runs from the first point through the second to the third; angles count from the first point.
struct CircleThrough3Points {
  ZOLBody_var first, second, third;
  Limitation limitation{};
};

// The support of the following circles only gives their normal: a surface its own, where it is nearest, and a straight
// curve its direction. The normal is tilted as far as it must be for the circle to pass through the given points.

/// Its centre lies on the left of the chord, seen against the normal, or on the right for a negative orientation. The
/// trimmed arc is the shorter one from the first point to the second; angles count from the first point.
struct CircleThrough2Points {
  ZOLBody_var first, second, support;
  double radius = 0;
  ZOLOrientation orientation = kPositive;
  Limitation limitation{};
};

/// Angles count from the point, counter-clockwise about the normal. Any other limitation gives the whole circle.
struct CircleAboutCenter {
  ZOLBody_var center, point, support;
  Limitation limitation{};
};

/// The same for a given radius. Angles count from the direction of `reference`, else from a flat support's first one.
struct CircleOfRadius {
  ZOLBody_var center, support;
  double radius = 0;
  Limitation limitation{};
  std::optional<ZOLMathPoint> reference{};
};

/// The whole circle about a vertex, counter-clockwise about the direction of a straight edge.
struct CircleAcrossEdge {
  ZOLCell_var center, edge;
  double radius = 0;
};

}  // namespace basic

struct ZOLCircleData {
  ZOLMathPoint center;
  double radius = 0;
  ZOLMathDirection axis;
};

/// Makes segments, circles and planes from other bodies. It is reached by casting the geometry factory. A construction
/// whose operands are missing or degenerate answers none.
class ZOLIBasicBodyFactory : public ZOLExtension {
 public:
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::Segment& segment);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::TangentSegment& segment);
  /// Segments from each point to the next.
  ZOLBody_var CreateBodyFromPoints(const ZOLTopData& data, const ZOLListPtrZOLBody& points);

  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::PlaneThrough3Points& plane);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::PlaneThroughPointAndLine& plane);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::HalfPlaneThroughPoint& half);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::PlaneOfTwoLines& plane);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::PlaneOfWire& plane);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::PlaneNormalToCurve& plane);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::PlaneTangentToSurface& plane);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::PlaneParallelToPlane& plane);
  /// The plane normal . x = offset. The body's face is turned round by a negative orientation.
  ZOLBody_var CreatePlane(const ZOLTopData& data, const ZOLMathVector& normal, double offset,
                          ZOLOrientation orientation = kPositive);

  /// The next plane is turned to agree with this vector, which keeps a support the same way up from one build to the
  /// next. Zero leaves it free. It lapses with that plane, or with the transaction.
  void SetReferenceNormal(const ZOLMathVector& normal);
  /// The normal of the plane that was made since; without one, the vector that was set.
  const ZOLMathVector& GetReferenceNormal() const { return referenceNormal_; }

  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::CircleThrough3Points& circle);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::CircleThrough2Points& circle);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::CircleAboutCenter& circle);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::CircleOfRadius& circle);
  ZOLBody_var CreateBasicBody(const ZOLTopData& data, const basic::CircleAcrossEdge& circle);

  /// The circle that was asked for last; none when it could not be made.
  const std::optional<ZOLCircleData>& GetLastCircleData() const { return lastCircle_; }

 private:
  /// None for a normal that is zero.
  ZOLBody_var MakePlane(const ZOLTopData& data, const ZOLListPtrZOLBody& operands, const ZOLMathPoint& origin,
                        const ZOLMathVector& normal);

  ZOLMathVector referenceNormal_;
  std::optional<std::uint64_t> referenceNormalEpoch_;  ///< In which it was set, until a plane has used it.

  ZOLGeoFactory_var Factory() const { return ZOLGeoFactory_var(GetImpl()); }

  std::optional<ZOLCircleData> lastCircle_;
};
using ZOLIBasicBodyFactory_var = ZOLVar<ZOLIBasicBodyFactory>;
