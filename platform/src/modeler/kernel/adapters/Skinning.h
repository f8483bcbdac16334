// The surface through a run of sections: what sweeps, fillets and blends have in common.
//
// The sections of a run share one degree and one set of knots, so each pole has a path along the run. The paths are
// interpolated in homogeneous coordinates, which reproduces every given section exactly, circles included. On the
// surface, u runs along the sections and v along the run.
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
  /// Each knot repeated by its multiplicity: as many as the poles plus the degree plus one.
  std::vector<double> knots;
  std::vector<ZOLMathPoint> poles;
  std::vector<double> weights;

  /// The point at a fraction of its range of parameters.
  ZOLMathPoint PointAt(double fraction) const;
};
/// The pieces of a section that has several, end to end. Each piece gives a surface of its own.
using Sections = std::vector<Section>;

Section SegmentSection(const ZOLMathPoint& start, const ZOLMathPoint& end);
/// The conic whose end tangents meet at `apex`. For an arc of a circle the weight is the cosine of half its angle.
Section ConicSection(const ZOLMathPoint& start, const ZOLMathPoint& apex, const ZOLMathPoint& end, double weight);
/// The arc from `center + radial`, counter-clockwise about `axis`, by up to a whole turn either way. It has no inner
/// knot and the same structure whatever the angle.
Section ArcSection(const ZOLMathPoint& center, const ZOLMathVector& radial, const ZOLMathDirection& axis, double angle);
Section SectionOf(const Handle(Geom_BSplineCurve) & curve);

/// The surface that has each section at its parameter. There are at least two, and the parameters ascend.
Handle(Geom_BSplineSurface)
    InterpolateSections(const Sections& sections, const std::vector<double>& parameters, int mostDegree = 5);

/// The tolerance that FitSections aims at. Where the sections do not vary smoothly it settles for the resolution.
inline constexpr double kSkinTolerance = 1e-5;

struct Skin {
  std::vector<Handle(Geom_BSplineSurface)> surfaces;  ///< One for each piece, all with the same knots in v.
  double error = 0;                                   ///< The greatest error measured between the sections used.
};

/// Fits a surface to the sections between two parameters, asking `sectionAt` for as many as it needs, in no particular
/// order. Sections that move along straight lines give a surface of degree 1 in v. Raises a failure when they jump.
Skin FitSections(const std::function<Sections(double)>& sectionAt, double first, double last);

}  // namespace kernel
