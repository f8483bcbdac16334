// The surface through a run of sections: what sweeps, fillets and blends have in common.
//
// The sections of a run have one degree and one set of knots, so each pole has a path along the run. The paths are
// interpolated in homogeneous coordinates, which keeps every section that was given exact, circles included. On the
// surface u runs along the sections and v along the run.
#pragma once

#include <functional>
#include <vector>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>

#include "math/Vector.h"

namespace kernel {

/// A rational B-spline curve that starts at its first pole and ends at its last.
struct Section {
  int degree = 1;
  std::vector<double> knots;  ///< Each as often as it counts: as many as the poles, the degree and one more.
  std::vector<ZOLMathPoint> poles;
  std::vector<double> weights;

  /// At a fraction of its range of parameters.
  ZOLMathPoint PointAt(double fraction) const;
};
/// The pieces of a section that has several, end to end. Each gives a surface of its own.
using Sections = std::vector<Section>;

Section SegmentSection(const ZOLMathPoint& start, const ZOLMathPoint& end);
/// The conic whose end tangents meet at `apex`. For an arc of a circle the weight is the cosine of half its angle.
Section ConicSection(const ZOLMathPoint& start, const ZOLMathPoint& apex, const ZOLMathPoint& end, double weight);
/// The arc from `center + radial`, counter-clockwise about `axis`, by up to a whole turn either way. It has no inner
/// knot, and the same form whatever the angle.
Section ArcSection(const ZOLMathPoint& center, const ZOLMathVector& radial, const ZOLMathDirection& axis, double angle);
Section SectionOf(const Handle(Geom_BSplineCurve) & curve);

/// The surface that has each section at its parameter. There are at least two, and the parameters ascend.
Handle(Geom_BSplineSurface)
    InterpolateSections(const Sections& sections, const std::vector<double>& parameters, int mostDegree = 5);

/// What FitSections aims at. It settles for the resolution where the sections do not vary smoothly.
inline constexpr double kSkinTolerance = 1e-5;

struct Skin {
  std::vector<Handle(Geom_BSplineSurface)> surfaces;  ///< One for each piece, all with the same knots in v.
  double error = 0;                                   ///< The greatest that was measured between the sections used.
};

/// Asks for as many sections between two parameters as the surface needs, in no particular order. Sections that move
/// along straight lines give a surface of degree 1 in v. Raises a failure when they jump.
Skin FitSections(const std::function<Sections(double)>& sectionAt, double first, double last);

}  // namespace kernel
