#include "modeler/kernel/numerics/FitCurve.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BSplCLib.hxx>
#include <ElCLib.hxx>
#include <gce_MakeCirc.hxx>
#include <gp_Lin.hxx>

#include "modeler/GeoFactory.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"

namespace kernel {
namespace {

constexpr int kDegree = 5;
constexpr std::size_t kMostSamples = 100'000;
constexpr int kMostRounds = 24;

struct Sample {
  double t;
  gp_Pnt point;
};
using Samples = std::vector<Sample>;

/// The spline passes through the samples at even positions; each sample at an odd position checks the span that it
/// halves.
struct Fit {
  Samples samples;
  Handle(Geom_BSplineCurve) spline;
};

Handle(Geom_BSplineCurve) Interpolate(const Samples& samples) {
  const int count = static_cast<int>(samples.size() + 1) / 2;
  TColStd_Array1OfReal parameters(1, count);
  TColgp_Array1OfPnt poles(1, count);
  for (int i = 1; i <= count; ++i) {
    parameters(i) = samples[2 * i - 2].t;
    poles(i) = samples[2 * i - 2].point;
  }
  // The not-a-knot condition: the points next to each end are not knots, which replaces conditions on the derivatives
  // at the ends.
  TColStd_Array1OfReal knots(1, count - kDegree + 1);
  TColStd_Array1OfInteger multiplicities(1, knots.Upper());
  multiplicities.Init(1);
  for (int i = 2; i < knots.Upper(); ++i) knots(i) = parameters(i + kDegree / 2);
  knots.ChangeFirst() = parameters.First();
  knots.ChangeLast() = parameters.Last();
  multiplicities.ChangeFirst() = multiplicities.ChangeLast() = kDegree + 1;

  TColStd_Array1OfReal flatKnots(1, count + kDegree + 1);
  BSplCLib::KnotSequence(knots, multiplicities, flatKnots);
  TColStd_Array1OfInteger contactOrders(1, count);
  contactOrders.Init(0);
  int singular = 0;
  BSplCLib::Interpolate(kDegree, flatKnots, parameters, contactOrders, poles, singular);
  return singular ? nullptr : new Geom_BSplineCurve(poles, knots, multiplicities, kDegree);
}

/// The spans that miss the curve, together with their longer neighbours, since a spline swings where the lengths of
/// its spans change abruptly.
std::vector<bool> SpansToHalve(const Fit& fit, double tolerance) {
  constexpr int kNeighbours = 3;
  const int spans = static_cast<int>(fit.samples.size()) / 2;
  const auto length = [&](std::size_t span) { return fit.samples[2 * span + 2].t - fit.samples[2 * span].t; };
  std::vector<bool> halve(spans);
  for (int span = 0; span < spans; ++span) {
    const Sample& middle = fit.samples[2 * span + 1];
    if (fit.spline->Value(middle.t).Distance(middle.point) <= tolerance) continue;
    for (int other = std::max(span - kNeighbours, 0); other <= std::min(span + kNeighbours, spans - 1); ++other) {
      if (length(other) > 0.75 * length(span)) halve[other] = true;
    }
  }
  // Where many spans miss, the samples are too sparse everywhere, and halving all of them keeps the spans even.
  if (4 * std::count(halve.begin(), halve.end(), true) > spans) std::fill(halve.begin(), halve.end(), true);
  return halve;
}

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
  const std::size_t steps = 2 * static_cast<std::size_t>(std::max(curve.spans, kDegree));
  if (!(curve.first < curve.last) || steps > kMostSamples) return std::nullopt;
  Fit fit;
  for (std::size_t i = 0; i <= steps; ++i) {
    const double t = std::lerp(curve.first, curve.last, static_cast<double>(i) / static_cast<double>(steps));
    fit.samples.push_back({t, curve.point(t)});
  }
  const auto isFinite = [](const Sample& sample) { return ToMath(sample.point).IsFinite(); };
  for (int round = 0; round < kMostRounds && fit.samples.size() <= kMostSamples; ++round) {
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
    if (line.Distance(sample.point) > kCanonicalTolerance || along < reached - kCanonicalTolerance) return std::nullopt;
    reached = along;
  }
  return BRepBuilderAPI_MakeEdge(start, end).Edge();
}

std::optional<TopoDS_Edge> CircularEdge(const Samples& samples) {
  const gp_Pnt& start = samples.front().point;
  const gce_MakeCirc through(start, samples[samples.size() / 3].point, samples[2 * samples.size() / 3].point);
  if (!through.IsDone() || through.Value().Radius() <= ZOLTolerance::kResolution) return std::nullopt;
  const gp_Pnt center = through.Value().Location();
  const gp_Circ circle(gp_Ax2(center, through.Value().Axis().Direction(), gp_Vec(center, start)),
                       center.Distance(start));
  const double slack = kCanonicalTolerance / circle.Radius();
  double angle = 0;
  for (const Sample& sample : samples) {
    const double advance = std::remainder(ElCLib::Parameter(circle, sample.point) - angle, ZOL2PI);
    angle += advance;
    if (advance < -slack || ElCLib::Value(angle, circle).Distance(sample.point) > kCanonicalTolerance)
      return std::nullopt;
  }
  if (angle > ZOL2PI + slack) return std::nullopt;
  return BRepBuilderAPI_MakeEdge(circle, 0, angle > ZOL2PI - slack ? ZOL2PI : angle).Edge();
}

/// The curvature vector, towards the centre and as long as the curvature.
gp_Vec CurvatureVector(const gp_Vec& first, const gp_Vec& second) {
  const double speed2 = first.SquareMagnitude();
  return (second - (second * first / speed2) * first) / speed2;
}

constexpr double kJetPosition = 1e-7, kJetRelative = 1e-7;

/// A parameter and the curve's jet there.
struct Node {
  double t;
  CurveJet jet;
};

bool Misses(const Geom_BSplineCurve& spline, const CurveJet& jet, double t) {
  gp_Pnt point;
  gp_Vec first, second;
  spline.D2(t, point, first, second);
  if (point.Distance(jet.point) > kJetPosition || first.Magnitude() == 0) return true;
  if (first.Angle(jet.first) > kJetRelative) return true;
  const gp_Vec expected = CurvatureVector(jet.first, jet.second);
  return (CurvatureVector(first, second) - expected).Magnitude() > kJetRelative * expected.Magnitude() + 1e-12;
}

/// The quintics that meet the jets at both ends of each span are twice continuous where they meet, so a knot of
/// multiplicity three joins them. Its poles are the blossoms of the spans at runs of five knots: the two middle Bezier
/// poles of each span, and at each inner knot one that only depends on the jet there.
Handle(Geom_BSplineCurve) Hermite(const std::vector<Node>& nodes) {
  constexpr int kInnerMultiplicity = 3;
  const int count = static_cast<int>(nodes.size()), spans = count - 1;
  TColStd_Array1OfReal knots(1, count);
  TColStd_Array1OfInteger multiplicities(1, count);
  TColgp_Array1OfPnt poles(1, 3 * spans + 3);
  int pole = 1;
  const auto add = [&](const gp_XYZ& point) { poles(pole++) = point; };
  for (int i = 0; i < count; ++i) {
    knots(i + 1) = nodes[i].t;
    multiplicities(i + 1) = i == 0 || i == spans ? kDegree + 1 : kInnerMultiplicity;
  }
  for (int i = 0; i < spans; ++i) {
    const CurveJet &from = nodes[i].jet, &to = nodes[i + 1].jet;
    const gp_XYZ p = from.point.XYZ(), d = from.first.XYZ(), s = from.second.XYZ();
    const double h = nodes[i + 1].t - nodes[i].t;
    if (i == 0) {
      add(p);
      add(p + h / 5 * d);
    } else {
      const double before = nodes[i].t - nodes[i - 1].t;
      add(p + (h - before) / 5 * d - before * h / 20 * s);
    }
    add(p + 2 * h / 5 * d + h * h / 20 * s);
    add(to.point.XYZ() - 2 * h / 5 * to.first.XYZ() + h * h / 20 * to.second.XYZ());
  }
  const CurveJet& last = nodes.back().jet;
  add(last.point.XYZ() - (nodes[spans].t - nodes[spans - 1].t) / 5 * last.first.XYZ());
  add(last.point.XYZ());
  return new Geom_BSplineCurve(poles, knots, multiplicities, kDegree);
}

}  // namespace

TopoDS_Edge FitEdgeByJets(const JetsToFit& curve, std::string_view operation) {
  const auto isFinite = [](const CurveJet& jet) {
    return ToMath(jet.point).IsFinite() && ToMath(jet.first).IsFinite() && ToMath(jet.second).IsFinite();
  };
  // Points are taken from the start, so that far from the world's origin the spline is made and checked without the
  // rounding of large coordinates.
  const CurveJet start = curve.jet(curve.first);
  const gp_Vec origin(start.point.XYZ());
  const auto local = [&](double t) {
    CurveJet jet = t == curve.first ? start : curve.jet(t);
    if (!isFinite(jet)) throw Failure(operation, "a point of the curve is not finite");
    jet.point.Translate(-origin);
    return Node{t, jet};
  };
  if (!(curve.first < curve.last) || curve.spans < 1 || static_cast<std::size_t>(curve.spans) > kMostSamples) {
    throw Failure(operation, "no smooth curve fits the points");
  }
  std::vector<Node> nodes;
  for (int i = 0; i <= curve.spans; ++i)
    nodes.push_back(local(std::lerp(curve.first, curve.last, 1.0 * i / curve.spans)));
  for (int round = 0; round < kMostRounds; ++round) {
    const Handle(Geom_BSplineCurve) spline = Hermite(nodes);
    std::vector<Node> refined{nodes.front()};
    for (std::size_t i = 1; i < nodes.size(); ++i) {
      // The error of a quintic that meets the derivatives at both ends is largest half-way.
      const Node middle = local((nodes[i - 1].t + nodes[i].t) / 2);
      if (Misses(*spline, middle.jet, middle.t)) refined.push_back(middle);
      refined.push_back(nodes[i]);
    }
    if (refined.size() == nodes.size()) {
      double length = 0;
      for (std::size_t i = 1; i < nodes.size(); ++i) length += nodes[i - 1].jet.point.Distance(nodes[i].jet.point);
      PositiveLength(length, "length of the curve");
      spline->Translate(origin);
      return BRepBuilderAPI_MakeEdge(spline).Edge();
    }
    if (refined.size() > kMostSamples) break;
    nodes = std::move(refined);
  }
  throw Failure(operation, "no smooth curve fits the points");
}

Handle(Geom_BSplineCurve) TryFitCurve(const CurveToFit& curve) {
  const std::optional<Fit> fit = TryFit(curve);
  return fit ? fit->spline : nullptr;
}

Handle(Geom_BSplineCurve) FitCurve(const CurveToFit& curve, std::string_view operation) {
  return FitOrRaise(curve, operation).spline;
}

TopoDS_Edge FitEdge(const CurveToFit& curve, std::string_view operation) {
  const Fit fit = FitOrRaise(curve, operation);
  double length = 0;
  for (std::size_t i = 1; i < fit.samples.size(); ++i)
    length += fit.samples[i - 1].point.Distance(fit.samples[i].point);
  AboveResolution(length, "length of the curve");
  if (const auto edge = StraightEdge(fit.samples)) return *edge;
  if (const auto edge = CircularEdge(fit.samples)) return *edge;
  return BRepBuilderAPI_MakeEdge(fit.spline).Edge();
}

}  // namespace kernel
