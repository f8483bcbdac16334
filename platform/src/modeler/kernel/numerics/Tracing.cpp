/*
 * Finds the parameter ranges on which a curve exists, runs without a jump or stays close to a
 * support, and builds edges on given ranges. Both range searches walk over samples first and then
 * halve the step between a sample that passes and one that fails, so what lies wholly between two
 * samples can go unnoticed. The new edges share the geometric curve of the old one and differ in
 * range and vertices. A vertex pool that lives for one call or one piece decides which ends are
 * joined.
 */
#include "modeler/kernel/numerics/Tracing.h"

#include <map>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <math_BrentMinimum.hxx>
#include <math_Function.hxx>

#include "modeler/kernel/numerics/PreparedCell.h"

namespace kernel {
namespace {

// Halving 45 times divides an interval by about 3.5e13, so a sample step of 1 is narrowed to some
// 3e-14.
constexpr int kHalvings = 45;
/// A run on the support that is shorter than this many times its gap only crosses the support, at some six degrees or
/// more.
constexpr double kLengthPerGap = 20;

/// The last parameter on the way from `inside` to `outside` for which the test holds.
double Frontier(const std::function<bool(double)>& holds, double inside, double outside) {
  // The test is taken to hold at `inside` and is not tried there. `outside` may be the smaller of
  // the two; if the test changes several times on the way, one of the changes is found.
  for (int i = 0; i < kHalvings; ++i) {
    const double middle = (inside + outside) / 2;
    (holds(middle) ? inside : outside) = middle;
  }
  return inside;
}

/// The two sides of a jump or a gap between two points of the curve. A jump keeps its size however the range is halved.
std::optional<Range> FindJump(const PartialCurve& curve, Range range, gp_Pnt first, gp_Pnt last) {
  const auto exists = [&](double t) { return curve(t).has_value(); };
  for (int i = 0; i < kHalvings; ++i) {
    const double t = range.At(0.5), whole = first.Distance(last);
    const std::optional<gp_Pnt> middle = curve(t);
    // Both ends have points but the middle has none, so each side is searched for its own last
    // point.
    if (!middle) return Range{Frontier(exists, range.first, t), Frontier(exists, range.last, t)};
    const double before = first.Distance(*middle), after = middle->Distance(last);
    // A smooth stretch of length 1 splits into about 0.5 and 0.5, which ends the search; across a
    // jump one part keeps nearly the whole distance and is halved again.
    if (whole < ZOLTolerance::kResolution || std::max(before, after) < 0.6 * whole) return std::nullopt;
    (before > after ? range.last : range.first) = t;
    (before > after ? last : first) = *middle;
  }
  return range;
}

/// Hands out one shared vertex for all points within the tolerance of the first of them.
class VertexPool {
 public:
  explicit VertexPool(double tolerance) : tolerance_(tolerance) {}

  TopoDS_Vertex At(const gp_Pnt& point) {
    const double key = point.XYZ() * gp_XYZ(0.48, 0.6, 0.64);  // Skewed, since models line up with the axes.
    // The key is a projection on a unit vector (0.2304 + 0.36 + 0.4096 = 1), so points within the
    // tolerance have keys within it too and this window misses none. Far points can share a key,
    // hence the distance test.
    for (auto near = byKey_.lower_bound(key - tolerance_); near != byKey_.upper_bound(key + tolerance_); ++near) {
      const double gap = BRep_Tool::Pnt(near->second).Distance(point);
      if (gap > tolerance_) continue;
      // The vertex stays at its first point and only widens. With a tolerance of 1, points at 0,
      // 0.8 and 1.6 on a line give two vertices, since 1.6 is too far from 0.
      BRep_Builder().UpdateVertex(near->second, gap + Precision::Confusion());
      return near->second;
    }
    return byKey_.emplace(key, MakeVertex(point, Precision::Confusion()))->second;
  }

 private:
  double tolerance_;
  std::multimap<double, TopoDS_Vertex> byKey_;
};

TopoDS_Shape CopyOn(const TopoDS_Edge& edge, const Range& range, VertexPool& vertices) {
  const BRep_Builder builder;
  TopLoc_Location location;
  Range whole;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, whole.first, whole.last);
  TopoDS_Edge copy;
  builder.MakeEdge(copy, curve, location, BRep_Tool::Tolerance(edge));
  builder.Range(copy, range.first, range.last);
  for (const auto& [parameter, end] : {std::pair(range.first, TopAbs_FORWARD), {range.last, TopAbs_REVERSED}}) {
    // The curve comes without the edge's location, so its points have to be moved by it.
    const TopoDS_Vertex vertex = vertices.At(curve->Value(parameter).Transformed(location));
    // A vertex has to be at least as tolerant as the edges that end in it; this call raises a
    // tolerance but does not lower it.
    builder.UpdateVertex(vertex, BRep_Tool::Tolerance(edge));
    builder.Add(copy, vertex.Oriented(end));
  }
  return copy.Oriented(edge.Orientation() == TopAbs_REVERSED ? TopAbs_REVERSED : TopAbs_FORWARD);
}

}  // namespace

std::vector<double> Range::Divided(int count) const {
  std::vector<double> ends;
  for (int i = 0; i <= count; ++i) ends.push_back(At(static_cast<double>(i) / count));
  return ends;
}

Range RangeOf(const TopoDS_Edge& edge) {
  Range range;
  BRep_Tool::Range(edge, range.first, range.last);
  return range;
}

std::vector<double> SampleParameters(const TopoDS_Edge& edge) {
  // A line with one interval gets the minimum of 48 parts, hence 49 parameters; a spline with 100
  // intervals gets 200 parts.
  return RangeOf(edge).Divided(std::clamp(2 * BRepAdaptor_Curve(edge).NbIntervals(GeomAbs_CN), 48, 400));
}

double LeastAt(const std::function<double(double)>& function, const Range& range) {
  constexpr int kParts = 32;
  const std::vector<double> samples = range.Divided(kParts);
  std::vector<double> values(samples.size());
  std::transform(samples.begin(), samples.end(), values.begin(), function);
  const int least = static_cast<int>(std::min_element(values.begin(), values.end()) - values.begin());
  struct Function : math_Function {
    const std::function<double(double)>& function;
    explicit Function(const std::function<double(double)>& f) : function(f) {}
    Standard_Boolean Value(Standard_Real t, Standard_Real& value) override {
      value = function(t);
      return true;
    }
  } brentFunction(function);
  // The kernel's Brent search, between the neighbours of the best sample.
  const auto refined = [&](int index) {
    const double scale = std::abs(range.first) + std::abs(range.last) + 1;
    math_BrentMinimum brent(1e-15 * scale, 100, 1e-15);
    brent.Perform(brentFunction, samples[std::max(index - 1, 0)], samples[index], samples[std::min(index + 1, kParts)]);
    return brent.IsDone() ? brent.Location() : samples[index];
  };
  // The best sample stays a candidate, so a search that settles on a worse place cannot spoil the
  // result.
  std::vector<double> candidates{samples[least], refined(least)};
  // On a closed curve the two ends are the same point, and the minimum may lie next to either.
  if (least % kParts == 0) candidates.push_back(refined(kParts - least));
  return std::ranges::min(candidates, {}, function);
}

std::vector<Range> ContinuousRanges(const PartialCurve& curve, const std::vector<double>& samples) {
  const auto exists = [&](double t) { return curve(t).has_value(); };
  std::vector<Range> ranges;
  std::optional<gp_Pnt> before;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double t = samples[i];
    const std::optional<gp_Pnt> point = curve(t);
    if (point && !before) {
      // The range starts as far back as the curve has points, and its end is provisional: later
      // samples move it on.
      ranges.push_back({i == 0 ? t : Frontier(exists, t, samples[i - 1]), t});
    } else if (!point && before) {
      ranges.back().last = Frontier(exists, samples[i - 1], t);
    } else if (point) {
      if (const std::optional<Range> gap = FindJump(curve, {samples[i - 1], t}, *before, *point)) {
        ranges.back().last = gap->first;
        ranges.push_back({gap->last, t});
      }
      ranges.back().last = t;
    }
    before = point;
  }
  return ranges;
}

std::vector<Range> RangesOn(const TopoDS_Edge& edge, const Support& support, double tolerance) {
  const BRepAdaptor_Curve curve(edge);
  const auto gapAt = [&](double t) { return support.Distance(curve.Value(t)); };
  const std::vector<double> samples = SampleParameters(edge);
  std::vector<double> gaps(samples.size());
  std::transform(samples.begin(), samples.end(), gaps.begin(), gapAt);

  std::vector<Range> ranges;
  const auto isOn = [&](double gap) { return gap <= tolerance; };
  for (auto run = gaps.begin(); (run = std::find_if(run, gaps.end(), isOn)) != gaps.end();) {
    const auto end = std::find_if_not(run, gaps.end(), isOn);
    // The border is sought where the gap outgrows that of the run's samples, not where it reaches
    // the tolerance: with a tolerance of 0.1 and sampled gaps up to 0.001, the range ends at a gap
    // of about 0.001.
    const double widest = *std::max_element(run, end) + 1e-8;
    const auto follows = [&](double t) { return gapAt(t) <= widest; };
    const std::size_t first = run - gaps.begin(), last = end - gaps.begin() - 1;
    double length = 0;
    for (std::size_t i = first; i < last; ++i) length += curve.Value(samples[i]).Distance(curve.Value(samples[i + 1]));
    // A straight crossing from a gap g on one side to g on the other is 2g / sin(angle) long,
    // which is 20g at 5.7 degrees. A run of a single sample has length 0 and is dropped.
    if (length > kLengthPerGap * widest) {
      ranges.push_back({first == 0 ? samples[first] : Frontier(follows, samples[first], samples[first - 1]),
                        end == gaps.end() ? samples[last] : Frontier(follows, samples[last], samples[last + 1])});
    }
    run = end;
  }
  return ranges;
}

Shapes PiecesOf(const TopoDS_Edge& edge, const std::vector<Range>& ranges) {
  Shapes pieces;
  for (const Range& range : ranges) {
    // A pool for each piece keeps neighbouring pieces from sharing a vertex, while a piece that
    // closes on itself still gets one vertex for both ends.
    VertexPool vertices(Precision::Confusion());
    pieces.push_back(CopyOn(edge, range, vertices));
  }
  // The ranges are expected in ascending order of the parameter, against which a reversed edge
  // runs.
  if (edge.Orientation() == TopAbs_REVERSED) std::reverse(pieces.begin(), pieces.end());
  return pieces;
}

Shapes WithSharedEnds(const Shapes& edges, double tolerance) {
  VertexPool vertices(tolerance);
  Shapes copies;
  for (const TopoDS_Shape& edge : edges)
    copies.push_back(CopyOn(TopoDS::Edge(edge), RangeOf(TopoDS::Edge(edge)), vertices));
  return copies;
}

}  // namespace kernel
