// How a curve that is only known point by point becomes geometry: through its points, or, where its derivatives are
// known too, through its points with their tangents and curvatures.
//
//   const TopoDS_Edge edge = FitEdge({.point = [&](double t) { return ...; }, .last = length}, "parallel");
#pragma once

#include <functional>
#include <string_view>

#include <Geom_BSplineCurve.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Pnt.hxx>

namespace kernel {

struct CurveToFit {
  /// Called only within the limits, in no particular order. It should be smooth: fit the stretches between corners
  /// separately.
  std::function<gp_Pnt(double)> point;
  double first = 0, last = 1;
  double tolerance = 1e-5;
  /// The spans of the first, even sampling. A curve that winds needs some eight for each turn.
  int spans = 8;
};

/// A quintic spline on the same parameter, exact at both ends, and within the tolerance half-way between the points
/// that it passes through. None when a point is not finite or the tolerance cannot be reached.
Handle(Geom_BSplineCurve) TryFitCurve(const CurveToFit& curve);

/// The same, but raises a failure of `operation` instead of answering null.
Handle(Geom_BSplineCurve) FitCurve(const CurveToFit& curve, std::string_view operation);

/// An edge that runs like the curve: on a line or a circle if the curve is one, else on the spline. Ends that meet
/// share one vertex. Raises when the curve has no length.
TopoDS_Edge FitEdge(const CurveToFit& curve, std::string_view operation);

/// A point of a curve, with the first and second derivatives with respect to its parameter.
struct CurveJet {
  gp_Pnt point;
  gp_Vec first, second;
};

/// A curve whose derivatives are known. It must be smooth and have a non-zero first derivative between its limits.
struct JetsToFit {
  std::function<CurveJet(double)> jet;
  double first = 0, last = 1;
  int spans = 8;  ///< The spans of the first, even division.
};

/// A twice continuous quintic spline on the same parameter that takes the curve's point and first two derivatives at
/// the ends of each of its spans, so that it has the curve's tangent and curvature there. Everywhere it is within 1e-7
/// of the curve, its tangent within 1e-7 radians and its curvature within 1e-7 relative. Raises a failure of
/// `operation` when a point is not finite, the curve has no length, or the spans needed would be too many.
TopoDS_Edge FitEdgeByJets(const JetsToFit& curve, std::string_view operation);

}  // namespace kernel
