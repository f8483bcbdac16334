/*
 * Fits a smooth spline of degree 5 to a curve known only by a function of its parameter. TryFit
 * samples the curve evenly, interpolates every other sample and checks the spline at those
 * between, then halves the spans that miss and starts again until all checks pass or a limit is
 * met. The public functions differ in how they answer failure and in what they return. FitEdge
 * also looks at the final samples for a line or a circle, and prefers either to the spline.
 */
#include "modeler/kernel/FitCurve.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BSplCLib.hxx>
#include <ElCLib.hxx>
#include <gce_MakeCirc.hxx>
#include <gp_Lin.hxx>

#include "modeler/GeoFactory.h"
#include "modeler/kernel/Convert.h"
#include "modeler/kernel/Guard.h"

namespace kernel {
namespace {

constexpr int kDegree = 5;
// Bounds the memory and the calls to the curve's function; a fit that needs more samples is given
// up.
constexpr std::size_t kMostSamples = 100'000;
// A span halved in each of 24 rounds is about 16.8 million times shorter than at the start.
constexpr int kMostRounds = 24;

struct Sample {
  double t;
  gp_Pnt point;
};
using Samples = std::vector<Sample>;

/// The spline passes through the samples at even places; each one at an odd place checks the span that it halves.
struct Fit {
  Samples samples;
  Handle(Geom_BSplineCurve) spline;
};

// Only samples at even places enter: 21 samples give 11 points. At least 6 points are needed, one
// more than the degree. Answers null when the equations have no unique solution.
Handle(Geom_BSplineCurve) Interpolate(const Samples& samples) {
  const int count = static_cast<int>(samples.size() + 1) / 2;
  TColStd_Array1OfReal parameters(1, count);
  TColgp_Array1OfPnt poles(1, count);
  for (int i = 1; i <= count; ++i) {
    parameters(i) = samples[2 * i - 2].t;
    poles(i) = samples[2 * i - 2].point;
  }
  // The points next to each end are no knots, which takes the place of conditions on the end derivatives.
  TColStd_Array1OfReal knots(1, count - kDegree + 1);
  TColStd_Array1OfInteger multiplicities(1, knots.Upper());
  multiplicities.Init(1);
  // With 11 points there are 7 knots: the inner ones are points 4 to 8, and points 2, 3, 9 and 10
  // are passed over.
  for (int i = 2; i < knots.Upper(); ++i) knots(i) = parameters(i + kDegree / 2);
  knots.ChangeFirst() = parameters.First();
  knots.ChangeLast() = parameters.Last();
  // Full multiplicity makes the spline start and end on its outer poles. For 11 points this gives
  // 5 inner knots and twice 6 at the ends, the 17 flat knots that 11 poles of degree 5 require.
  multiplicities.ChangeFirst() = multiplicities.ChangeLast() = kDegree + 1;

  TColStd_Array1OfReal flatKnots(1, count + kDegree + 1);
  BSplCLib::KnotSequence(knots, multiplicities, flatKnots);
  TColStd_Array1OfInteger contactOrders(1, count);
  contactOrders.Init(0);
  int singular = 0;
  // The points go in through `poles` and are overwritten there by the poles of the spline.
  BSplCLib::Interpolate(kDegree, flatKnots, parameters, contactOrders, poles, singular);
  return singular ? nullptr : new Geom_BSplineCurve(poles, knots, multiplicities, kDegree);
}

/// Those that miss the curve, and with them their longer neighbours: a spline swings where its spans change abruptly.
std::vector<bool> SpansToHalve(const Fit& fit, double tolerance) {
  constexpr int kNeighbours = 3;
  const int spans = static_cast<int>(fit.samples.size()) / 2;
  // Span `n` runs between the samples 2n and 2n + 2, with its check at 2n + 1.
  const auto length = [&](std::size_t span) { return fit.samples[2 * span + 2].t - fit.samples[2 * span].t; };
  std::vector<bool> halve(spans);
  for (int span = 0; span < spans; ++span) {
    const Sample& middle = fit.samples[2 * span + 1];
    if (fit.spline->Value(middle.t).Distance(middle.point) <= tolerance) continue;
    for (int other = std::max(span - kNeighbours, 0); other <= std::min(span + kNeighbours, spans - 1); ++other) {
      // A neighbour that is already half as long stays as it is; an equal or longer one is halved
      // too. The span that missed always passes this test itself.
      if (length(other) > 0.75 * length(span)) halve[other] = true;
    }
  }
  return halve;
}

// Halving a span puts a sample into each of its two gaps. Samples at 0, 1 and 2 become 0, 0.5, 1,
// 1.5 and 2: the old check at 1 is now interpolated, and 0.5 and 1.5 check the new halves. Each
// span gains two samples or none, so even and odd places keep their roles.
Samples Refined(const Samples& samples, const std::vector<bool>& halve, const CurveToFit& curve) {
  Samples refined{samples.front()};
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const double t = (samples[i - 1].t + samples[i].t) / 2;
    if (halve[(i - 1) / 2]) refined.push_back({t, curve.point(t)});
    refined.push_back(samples[i]);
  }
  return refined;
}

std::optional<Fit> TryFit(const CurveToFit& curve) {
  // Two steps a span, and no fewer than 5 spans, which yield the 6 points that Interpolate needs.
  const std::size_t steps = 2 * static_cast<std::size_t>(std::max(curve.spans, kDegree));
  // Written as a negation so that a range with a NaN end is refused as well.
  if (!(curve.first < curve.last) || steps > kMostSamples) return std::nullopt;
  Fit fit;
  for (std::size_t i = 0; i <= steps; ++i) {
    const double t = std::lerp(curve.first, curve.last, static_cast<double>(i) / static_cast<double>(steps));
    fit.samples.push_back({t, curve.point(t)});
  }
  const auto isFinite = [](const Sample& sample) { return ToMath(sample.point).IsFinite(); };
  for (int round = 0; round < kMostRounds && fit.samples.size() <= kMostSamples; ++round) {
    // Asked again in each round, since refining brings in new points.
    if (!std::all_of(fit.samples.begin(), fit.samples.end(), isFinite)) break;
    fit.spline = Interpolate(fit.samples);
    if (!fit.spline) break;
    const std::vector<bool> halve = SpansToHalve(fit, curve.tolerance);
    if (std::find(halve.begin(), halve.end(), true) == halve.end()) return fit;
    fit.samples = Refined(fit.samples, halve, curve);
  }
  return std::nullopt;
}

Fit FitOrRaise(const CurveToFit& curve, std::string_view operation) {
  std::optional<Fit> fit = TryFit(curve);
  if (!fit) throw Failure(operation, "no smooth curve fits the points");
  return std::move(*fit);
}

/// Far below any tolerance, so that only what is meant to be a line or a circle becomes one.
constexpr double kCanonicalTolerance = 1e-7;

std::optional<TopoDS_Edge> StraightEdge(const Samples& samples) {
  const gp_Pnt &start = samples.front().point, &end = samples.back().point;
  if (start.Distance(end) <= ZOLTolerance::kResolution) return std::nullopt;
  const gp_Lin line(start, gp_Vec(start, end));
  double reached = 0;
  for (const Sample& sample : samples) {
    const double along = ElCLib::Parameter(line, sample.point);
    // Lying on the line is not enough: a curve that runs back over itself, or beyond its end and
    // back, is no plain segment.
    if (line.Distance(sample.point) > kCanonicalTolerance || along < reached - kCanonicalTolerance) return std::nullopt;
    reached = along;
  }
  return BRepBuilderAPI_MakeEdge(start, end).Edge();
}

std::optional<TopoDS_Edge> CircularEdge(const Samples& samples) {
  const gp_Pnt& start = samples.front().point;
  // The last sample is not used, because on a closed curve it coincides with the first. Of 11
  // samples, those at 0, 3 and 7 define the circle.
  const gce_MakeCirc through(start, samples[samples.size() / 3].point, samples[2 * samples.size() / 3].point);
  if (!through.IsDone() || through.Value().Radius() <= ZOLTolerance::kResolution) return std::nullopt;
  const gp_Pnt center = through.Value().Location();
  // The reference direction points to the start, which gives the first sample the angle 0.
  const gp_Circ circle(gp_Ax2(center, through.Value().Axis().Direction(), gp_Vec(center, start)),
                       center.Distance(start));
  // The tolerance as an angle: at radius 10 it is 1e-8.
  const double slack = kCanonicalTolerance / circle.Radius();
  double angle = 0;
  for (const Sample& sample : samples) {
    // The step is taken the short way round, so that the angle keeps growing past the seam: from
    // 6.2 to the parameter 0.1 is a step of about 0.183, not -6.1.
    const double advance = std::remainder(ElCLib::Parameter(circle, sample.point) - angle, ZOL2PI);
    angle += advance;
    if (advance < -slack || ElCLib::Value(angle, circle).Distance(sample.point) > kCanonicalTolerance)
      return std::nullopt;
  }
  if (angle > ZOL2PI + slack) return std::nullopt;
  // An angle within the slack of a full turn becomes exactly one, so that the circle closes.
  return BRepBuilderAPI_MakeEdge(circle, 0, angle > ZOL2PI - slack ? ZOL2PI : angle).Edge();
}

}  // namespace

Handle(Geom_BSplineCurve) TryFitCurve(const CurveToFit& curve) {
  const std::optional<Fit> fit = TryFit(curve);
  return fit ? fit->spline : nullptr;
}

Handle(Geom_BSplineCurve) FitCurve(const CurveToFit& curve, std::string_view operation) {
  return FitOrRaise(curve, operation).spline;
}

// A line or circle edge has its own parameters, length or angle, and not those of the curve that
// was passed in.
TopoDS_Edge FitEdge(const CurveToFit& curve, std::string_view operation) {
  const Fit fit = FitOrRaise(curve, operation);
  double length = 0;
  // Summed from sample to sample, as the distance between the ends would be zero for a closed
  // curve.
  for (std::size_t i = 1; i < fit.samples.size(); ++i)
    length += fit.samples[i - 1].point.Distance(fit.samples[i].point);
  PositiveLength(length, "length of the curve");
  if (const auto edge = StraightEdge(fit.samples)) return *edge;
  if (const auto edge = CircularEdge(fit.samples)) return *edge;
  return BRepBuilderAPI_MakeEdge(fit.spline).Edge();
}

}  // namespace kernel
