// The curves that a sweep follows and the surfaces that they lie on, as a station sees them.
#pragma once

#include <optional>
#include <vector>

#include <BRepAdaptor_Curve.hxx>

#include "modeler/kernel/numerics/PreparedCell.h"

namespace kernel::sweep {

/// A point of a curve.
struct CurvePoint {
  ZOLMathPoint point;
  ZOLMathDirection tangent;  ///< As its wire runs.
  TopoDS_Edge edge;
};

/// An edge with points at which it has been sampled closely enough not to hide a crossing between two of them.
struct SampledEdge {
  /// `straightIntervals`: those of a straight edge.
  explicit SampledEdge(const TopoDS_Edge& edge, int straightIntervals = 1);

  CurvePoint At(double parameter) const;

  Handle(BRepAdaptor_Curve) curve;
  std::vector<double> parameters;
  std::vector<ZOLMathPoint> points;
};

class Guide {
 public:
  explicit Guide(const ZOLBody& body);

  /// Where it crosses the plane, nearest to the plane's origin. An edge may stop short by the resolution.
  std::optional<CurvePoint> Meet(const ZOLMathPlane& plane) const;

 private:
  std::vector<SampledEdge> edges_;
};

/// A plane, or the body of a surface.
class SupportSurface {
 public:
  /// `tolerance`: how far points may be from it. By default the resolution, or any distance from an infinite plane.
  SupportSurface(const ZOLGeometry_var& geometry, std::optional<double> tolerance);

  /// Raises the operator's input error for a point that is not on it.
  ZOLMathPlane TangentPlaneNear(const ZOLMathPoint& point) const;
  ZOLMathDirection NormalAt(const ZOLMathPoint& point) const { return TangentPlaneNear(point).GetNormal(); }

 private:
  std::optional<ZOLMathPlane> plane_;
  std::optional<Support> faces_;  ///< Unless it is an infinite plane.
  double tolerance_;
};

}  // namespace kernel::sweep
