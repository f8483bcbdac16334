/*
 * Turns sections into B-spline surfaces. The free functions make sections from points, arcs and
 * curves, and InterpolateSections joins a given run of them. Fitter chooses the run itself: it
 * asks the callback for sections, tries a surface ruled between the two ends, and then
 * interpolates, measures the miss between the stations and adds stations until it is small enough.
 * Sections are cached by station, so each new attempt asks only for those it lacks. Input that
 * cannot be fitted raises a Failure.
 */
#include "modeler/kernel/adapters/Skinning.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>

#include <BSplCLib.hxx>

#include "modeler/GeoFactory.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"

namespace kernel {
namespace {

// Each pole is stored as x, y and z times the weight, then the weight itself at index 3.
constexpr int kHomogeneous = 4;

std::vector<double> BezierKnots(int degree) {
  std::vector<double> knots(degree + 1, 0);
  knots.resize(2 * knots.size(), 1);
  return knots;
}

/// The coefficients of (1 + 2 w t + t^2)^3, which are those of a Bezier curve times the binomials.
std::array<double, 7> CubeOfQuadratic(double w) {
  // With w = 1 this gives the binomials 1 6 15 20 15 6 1, by which ArcSection divides.
  const double second = 3 + 12 * w * w;
  return {1, 6 * w, second, 12 * w + 8 * w * w * w, second, 6 * w, 1};
}

/// Knots in the kernel's form: each once, with its multiplicity.
struct KnotVector {
  explicit KnotVector(const std::vector<double>& flat) {
    std::map<double, int> counts;
    for (const double knot : flat) ++counts[knot];
    knots.Resize(1, static_cast<int>(counts.size()), false);
    multiplicities.Resize(1, knots.Length(), false);
    for (int i = 1; const auto& [knot, count] : counts) {
      knots(i) = knot;
      multiplicities(i++) = count;
    }
  }

  TColStd_Array1OfReal knots;
  TColStd_Array1OfInteger multiplicities;
};

/// The inner knots are running means of the parameters, which makes the interpolation solvable.
std::vector<double> AveragedKnots(const std::vector<double>& parameters, int degree) {
  // Parameters 0 1 2 3 4 with degree 3 give four times 0, the mean 2 of 1 2 3, and four times 4:
  // nine knots, as many as the parameters plus the degree plus one.
  std::vector<double> knots(degree + 1, parameters.front());
  for (auto from = parameters.begin() + 1; from + degree < parameters.end(); ++from) {
    knots.push_back(std::accumulate(from, from + degree, 0.0) / degree);
  }
  knots.insert(knots.end(), degree + 1, parameters.back());
  return knots;
}

// The array wraps the vector's memory without copying it, so the vector must not be empty and must
// outlive the view.
TColStd_Array1OfReal ViewOf(const std::vector<double>& values) {
  return {values.front(), 1, static_cast<int>(values.size())};
}

/// Poles are taken relative to a nearby origin, so that the rounding error of a weight does not grow with the
/// distance from the world's origin.
std::vector<double> HomogeneousPoles(const Sections& sections, const ZOLMathPoint& origin) {
  std::vector<double> values;
  for (const Section& section : sections) {
    if (section.poles.size() != sections.front().poles.size()) throw Failure("skinning", "the sections differ in form");
    for (std::size_t i = 0; i < section.poles.size(); ++i) {
      const ZOLMathVector weighted = section.weights[i] * (section.poles[i] - origin);
      Finite(weighted.Norm(), "section");
      values.insert(values.end(), {weighted.x, weighted.y, weighted.z, section.weights[i]});
    }
  }
  return values;
}

// Compares points at equal fractions, not nearest points, so a surface that slides along the
// section counts as a miss too. An arc with seven poles is checked at seven points, a straight
// segment only at its ends.
double DistanceBetween(const Geom_BSplineSurface& surface, double v, const Section& section) {
  const int samples = static_cast<int>(section.poles.size()) - 1;
  double distance = 0;
  for (int i = 0; i <= samples; ++i) {
    const double fraction = static_cast<double>(i) / samples;
    const gp_Pnt fitted = surface.Value(std::lerp(section.knots.front(), section.knots.back(), fraction), v);
    distance = std::max(distance, Finite(ToMath(fitted).DistanceTo(section.PointAt(fraction)), "section"));
  }
  return distance;
}

/// Halves the intervals between stations for as long as the surface misses the sections in their middles.
class Fitter {
 public:
  Fitter(const std::function<Sections(double)>& sectionAt, double first, double last) : sectionAt_(sectionAt) {
    for (int i = 0; i <= kFirstIntervals; ++i) stations_.push_back(std::lerp(first, last, 1.0 * i / kFirstIntervals));
  }

  Skin Fit() {
    Skin ruled = Through({stations_.front(), stations_.back()});
    // The ruled surface was made from the two ends only, so the seven stations between them are a
    // real test. Straight motion passes here.
    for (const double station : stations_) ruled.error = std::max(ruled.error, ErrorAt(ruled, station));
    if (ruled.error <= kSkinTolerance) return ruled;

    for (int round = 1;; ++round) {
      Skin skin = Through(stations_);
      const std::vector<double> missed = MeasureMiddles(skin);
      // After 16 rounds, or with more than 2000 stations, the resolution decides instead of
      // kSkinTolerance, and a skin that misses even that raises the failure.
      const bool isSpent = round == kMostRounds || stations_.size() > kMostStations;
      if (missed.empty() || (isSpent && skin.error <= ZOLTolerance::kResolution)) return skin;
      if (isSpent) throw Failure("skinning", "the sections do not follow each other smoothly");
      Refine(missed);
    }
  }

 private:
  static constexpr int kFirstIntervals = 8;
  static constexpr int kMostRounds = 16;
  static constexpr std::size_t kMostStations = 2000;

  const Sections& At(double station) {
    const auto known = sections_.find(station);
    // The right side of the assignment runs first, so a callback that throws leaves no empty entry
    // behind. References into a map stay valid while others are added.
    return known != sections_.end() ? known->second : sections_[station] = sectionAt_(station);
  }

  Skin Through(const std::vector<double>& stations) {
    Skin skin;
    // The first station sets the number of pieces, and at() raises if a later one has fewer.
    for (std::size_t piece = 0; piece < At(stations.front()).size(); ++piece) {
      Sections run;
      for (const double station : stations) run.push_back(At(station).at(piece));
      skin.surfaces.push_back(InterpolateSections(run, stations));
    }
    return skin;
  }

  double ErrorAt(const Skin& skin, double station) {
    double error = 0;
    for (std::size_t piece = 0; piece < skin.surfaces.size(); ++piece) {
      error = std::max(error, DistanceBetween(*skin.surfaces[piece], station, At(station).at(piece)));
    }
    return error;
  }

  /// Sets the error of the skin, and answers the middles at which it is too great.
  std::vector<double> MeasureMiddles(Skin& skin) {
    std::vector<double> missed;
    for (std::size_t i = 1; i < stations_.size(); ++i) {
      // The interpolation passes through the stations, so a miss shows between them. The sections
      // of the middles are cached and serve again when Refine turns the middles into stations.
      const double middle = std::midpoint(stations_[i - 1], stations_[i]);
      const double error = ErrorAt(skin, middle);
      if (error > kSkinTolerance) missed.push_back(middle);
      skin.error = std::max(skin.error, error);
    }
    return missed;
  }

  /// An interval far longer than its neighbour makes the interpolation swing, so it is halved too.
  void Refine(std::vector<double> added) {
    while (!added.empty()) {
      // The set sorts the stations and drops a middle that was asked for twice. From stations 0 8
      // 9, where 8 is more than three times 1, it adds 4 and then 6; the steps 4 2 2 1 pass.
      std::set<double> all(stations_.begin(), stations_.end());
      all.insert(added.begin(), added.end());
      stations_.assign(all.begin(), all.end());
      added.clear();
      for (std::size_t i = 1; i + 1 < stations_.size(); ++i) {
        const double before = stations_[i] - stations_[i - 1], after = stations_[i + 1] - stations_[i];
        if (before > 3 * after) added.push_back(std::midpoint(stations_[i - 1], stations_[i]));
        if (after > 3 * before) added.push_back(std::midpoint(stations_[i], stations_[i + 1]));
      }
    }
  }

  const std::function<Sections(double)>& sectionAt_;
  std::vector<double> stations_;
  std::map<double, Sections> sections_;
};

}  // namespace

ZOLMathPoint Section::PointAt(double fraction) const {
  const double u = std::lerp(knots.front(), knots.back(), fraction);
  // The search leaves out the end knots, so the last parameter falls in the last real span and not
  // past it. For knots 0 0 0 1 1 1 the span is always 2.
  const auto span =
      std::upper_bound(knots.begin() + degree + 1, knots.begin() + std::ssize(poles), u) - knots.begin() - 1;
  std::vector<std::pair<ZOLMathVector, double>> row;
  for (auto i = span - degree; i <= span; ++i) row.emplace_back(weights[i] * poles[i].AsVector(), weights[i]);
  for (int level = 1; level <= degree; ++level) {
    // De Boor's scheme in place: j runs down so that row[j - 1] still holds the previous level
    // when it is read. The division by the weight comes last.
    for (int j = degree; j >= level; --j) {
      const double low = knots[span - degree + j], t = (u - low) / (knots[span + 1 + j - level] - low);
      row[j] = {(1 - t) * row[j - 1].first + t * row[j].first, (1 - t) * row[j - 1].second + t * row[j].second};
    }
  }
  return ZOLMathPoint() + row.back().first / row.back().second;
}

Section SegmentSection(const ZOLMathPoint& start, const ZOLMathPoint& end) {
  return {1, BezierKnots(1), {start, end}, {1, 1}};
}

Section ConicSection(const ZOLMathPoint& start, const ZOLMathPoint& apex, const ZOLMathPoint& end, double weight) {
  return {2, BezierKnots(2), {start, apex, end}, {1, weight, 1}};
}

// As a complex function it is the cube of the quadratic arc of a third of the angle, whose numerator is a square.
Section ArcSection(const ZOLMathPoint& center, const ZOLMathVector& radial, const ZOLMathDirection& axis,
                   double angle) {
  // The radial must be perpendicular to the axis, or the cross product would differ from it in
  // length. For a whole turn the cosine is 0.5 and the weights are 1, 0.5, 0.4, 0.35, 0.4, 0.5, 1,
  // so none reaches zero.
  const std::array<double, 7> numerator = CubeOfQuadratic(1), denominator = CubeOfQuadratic(std::cos(angle / 6));
  Section arc{6, BezierKnots(6), {}, {}};
  for (int i = 0; i <= arc.degree; ++i) {
    const double weight = denominator[i] / numerator[i], turn = i * angle / 6;
    arc.poles.push_back(center + (std::cos(turn) * radial + std::sin(turn) * Cross(axis, radial)) / weight);
    arc.weights.push_back(weight);
  }
  return arc;
}

Section SectionOf(const Handle(Geom_BSplineCurve) & curve) {
  // The next two calls change the curve, so they work on a copy. They open a periodic curve and
  // make it start and end at its outer poles.
  const auto clamped = Handle(Geom_BSplineCurve)::DownCast(curve->Copy());
  clamped->SetNotPeriodic();
  clamped->Segment(curve->FirstParameter(), curve->LastParameter());
  Section section{clamped->Degree(), {}, {}, {}};
  for (const double knot : clamped->KnotSequence()) section.knots.push_back(knot);
  for (int i = 1; i <= clamped->NbPoles(); ++i) {
    section.poles.push_back(ToMath(clamped->Pole(i)));
    section.weights.push_back(clamped->Weight(i));
  }
  return section;
}

Handle(Geom_BSplineSurface)
    InterpolateSections(const Sections& sections, const std::vector<double>& parameters, int mostDegree) {
  const Section& form = sections.front();
  const int across = static_cast<int>(form.poles.size()), along = static_cast<int>(sections.size());
  const int degree = std::min(mostDegree, along - 1);
  const std::vector<double> knots = AveragedKnots(parameters, degree);

  const ZOLMathPoint origin = form.poles.front();
  std::vector<double> values = HomogeneousPoles(sections, origin);
  TColStd_Array1OfInteger contactOrders(1, along);
  contactOrders.Init(0);
  int problem = 0;
  // Solves in place: before the call the values are the sections, each as one point of 4 * across
  // numbers, and after it they are the poles.
  BSplCLib::Interpolate(degree, ViewOf(knots), ViewOf(parameters), contactOrders, kHomogeneous * across, values.front(),
                        problem);
  if (problem != 0) throw Failure("skinning", "the sections cannot be interpolated");

  TColgp_Array2OfPnt poles(1, across, 1, along);
  TColStd_Array2OfReal weights(1, across, 1, along);
  const double* value = values.data();
  for (int j = 1; j <= along; ++j) {
    for (int i = 1; i <= across; ++i, value += kHomogeneous) {
      // Interpolated weights may swing to zero or below even where those of the sections are
      // positive. The division below and the surface both need positive ones.
      if (value[3] <= 0) throw Failure("skinning", "the sections change too fast");
      weights(i, j) = value[3];
      poles(i, j) = ToPnt(origin + ZOLMathVector{value[0], value[1], value[2]} / value[3]);
    }
  }
  const KnotVector u(form.knots), v(knots);
  return new Geom_BSplineSurface(poles, weights, u.knots, v.knots, u.multiplicities, v.multiplicities, form.degree,
                                 degree);
}

Skin FitSections(const std::function<Sections(double)>& sectionAt, double first, double last) {
  return Fitter(sectionAt, first, last).Fit();
}

}  // namespace kernel
