// Every curve is replaced by its osculating circles at a few places, for which the problem has a closed solution. Each
// circle found moves the places to its contacts until they stand still: at once on lines and arcs, in a few steps on
// other curves.
#include "modeler/corner/TangentCircles.h"

#include <BRepAdaptor_Curve.hxx>
#include <gp_Circ.hxx>

#include "modeler/corner/Apollonius.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"

namespace kernel {
namespace {

using apollonius::Circle;
using apollonius::Condition;

constexpr int kFewestSeeds = 24, kSeedsPerSpan = 4;
constexpr double kTurnPerSeed = 0.2;
constexpr int kMostHalvings = 8;
constexpr int kMostSteps = 12;
/// How far a circle may miss an element.
constexpr double kGap = ZOLTolerance::kResolution / 10;

/// A place on an element, and what the element asks of a circle there.
struct Probe {
  ZOLOrientedCell use;
  int cellIndex = 0;                  ///< In the element.
  Handle(BRepAdaptor_Curve) curve{};  ///< None on a vertex.
  double parameter = 0;
  double reach = 0;  ///< How far the first step may take the parameter; what lies beyond is found from other seeds.

  ZOLMathPoint point{};
  ZOLMathVector velocity{};  ///< In the direction of the element.
  double speed = 0;          ///< As seen in the plane.
  Condition condition{};
};
using Probes = std::vector<Probe>;

class Search {
 public:
  Search(const ZOLCornerProblem& problem, const ZOLMathPlane& plane) : plane_(plane), radius_(problem.radius) {
    for (const ZOLCornerProblem::Element& element : problem.elements) seeds_.push_back(SeedsOf(element));
    conditions_.resize(seeds_.size());
    chosen_.resize(seeds_.size());
  }

  std::vector<ZOLTangentCircle> Run() && {
    Combine(0);
    return std::move(found_);
  }

 private:
  ZOLMathVector Flat(const ZOLMathVector& vector) const {
    return {Dot(vector, plane_.GetFirstDirection()), Dot(vector, plane_.GetSecondDirection())};
  }

  void MoveTo(Probe& probe, double parameter) const {
    probe.parameter = std::clamp(parameter, probe.curve->FirstParameter(), probe.curve->LastParameter());
    gp_Pnt point;
    gp_Vec first, second;
    probe.curve->D2(probe.parameter, point, first, second);
    probe.point = ToMath(point);
    probe.velocity = probe.use.orientation * ToMath(first);
    probe.speed = Flat(probe.velocity).Norm();
    Condition& condition = probe.condition;
    condition.point = Flat(probe.point - plane_.GetOrigin());
    condition.normal = Cross({0, 0, 1}, Flat(probe.velocity)) / probe.speed;
    condition.curvature = Dot(Flat(ToMath(second)), condition.normal) / (probe.speed * probe.speed);
  }

  /// Whether the curve is its own osculating circle.
  bool IsExact(const BRepAdaptor_Curve& curve) const {
    if (curve.GetType() == GeomAbs_Line) return true;
    return curve.GetType() == GeomAbs_Circle &&
           ToMath(curve.Circle().Axis().Direction()).IsParallel(plane_.GetNormal());
  }

  double Turn(Probe probe, double from, double to) const {
    MoveTo(probe, from);
    const ZOLMathVector before = probe.condition.normal;
    MoveTo(probe, to);
    return before.GetAngleTo(probe.condition.normal);
  }

  /// In its middle, or in those of its halves where the curve bends sharply.
  void SeedStretch(Probe probe, double from, double to, int halvings, Probes& seeds) const {
    const double middle = (from + to) / 2;
    if (halvings > 0 && Turn(probe, from, middle) + Turn(probe, middle, to) > kTurnPerSeed) {
      SeedStretch(probe, from, middle, halvings - 1, seeds);
      SeedStretch(probe, middle, to, halvings - 1, seeds);
      return;
    }
    MoveTo(probe, middle);
    if (probe.speed < ZOLTolerance::LengthEpsilon) return;
    probe.reach = to - from;
    for (const int side : probe.condition.kind == Condition::kCenterOnCurve ? std::vector{0} : std::vector{1, -1}) {
      probe.condition.side = side;
      seeds.push_back(probe);
    }
  }

  void SeedEdge(Probe probe, bool carriesCenter, Probes& seeds) const {
    probe.curve = new BRepAdaptor_Curve(TopoDS::Edge(ShapeOf(*probe.use.cell)));
    probe.condition.kind = carriesCenter ? Condition::kCenterOnCurve : Condition::kTangentToCurve;
    const double first = probe.curve->FirstParameter(), last = probe.curve->LastParameter();
    if (IsExact(*probe.curve)) return SeedStretch(probe, first, last, 0, seeds);
    const int count = std::max(kFewestSeeds, kSeedsPerSpan * probe.curve->NbIntervals(GeomAbs_CN));
    for (int i = 0; i < count; ++i) {
      SeedStretch(probe, std::lerp(first, last, 1.0 * i / count), std::lerp(first, last, (i + 1.0) / count),
                  kMostHalvings, seeds);
    }
  }

  Probes SeedsOf(const ZOLCornerProblem::Element& element) const {
    Probes seeds;
    int cellIndex = 0;
    for (const ZOLDomain_var& domain : element.body->GetDomains()) {
      if (domain->GetDimension() != element.body->GetDimension()) continue;
      for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
        Probe probe{use, cellIndex++};
        if (const ZOLVertex_var vertex{use.cell}) {
          probe.point = vertex->GetCellPoint();
          probe.condition = {element.carriesCenter ? Condition::kCenterAtPoint : Condition::kThroughPoint,
                             Flat(probe.point - plane_.GetOrigin())};
          seeds.push_back(probe);
        } else {
          SeedEdge(probe, element.carriesCenter, seeds);
        }
      }
    }
    return seeds;
  }

  /// Tries every seed of this element with every seed of those after it.
  void Combine(std::size_t element) {
    if (element == seeds_.size()) {
      for (const Circle& circle : apollonius::Solve(conditions_, radius_)) {
        const auto isNear = [&](const Probe* seed) { return std::abs(StepTo(circle, *seed)) <= seed->reach; };
        if (std::all_of(chosen_.begin(), chosen_.end(), isNear)) Refine(circle);
      }
      return;
    }
    for (const Probe& seed : seeds_[element]) {
      chosen_[element] = &seed;
      conditions_[element] = seed.condition;
      Combine(element + 1);
    }
  }

  /// The change of parameter that takes the probe to its contact with the circle.
  static double StepTo(const Circle& circle, const Probe& probe) {
    if (!probe.curve) return 0;
    const double step = probe.condition.LengthTo(probe.condition.ContactOf(circle)) / probe.speed;
    return probe.use.orientation == kPositive ? step : -step;
  }

  static double Miss(const Circle& circle, const Probes& probes) {
    double sum = 0;
    for (const Probe& probe : probes) sum += (probe.condition.ContactOf(circle) - probe.condition.point).Norm();
    return sum;
  }

  void Refine(Circle circle) {
    Probes probes;
    for (const Probe* seed : chosen_) probes.push_back(*seed);
    for (int step = 0; step < kMostSteps && Miss(circle, probes) > ZOLTolerance::LengthEpsilon; ++step) {
      std::vector<Condition> conditions;
      for (Probe& probe : probes) {
        if (probe.curve) MoveTo(probe, probe.parameter + StepTo(circle, probe));
        conditions.push_back(probe.condition);
      }
      const std::vector<Circle> next = apollonius::Solve(conditions, radius_);
      if (next.empty()) return;
      circle = *std::min_element(next.begin(), next.end(), [&](const Circle& a, const Circle& b) {
        return (a.center - circle.center).SquareNorm() < (b.center - circle.center).SquareNorm();
      });
    }
    const bool hasSize = circle.radius > ZOLTolerance::kResolution && circle.radius < kInfiniteReach;
    if (hasSize && Miss(circle, probes) <= kGap) Keep(circle, probes);
  }

  static ZOLTangentCircle::Contact ContactAt(const Probe& probe) {
    if (!probe.curve) return {probe.use.cell, probe.point, {}, 0, static_cast<double>(probe.cellIndex)};
    const double first = probe.curve->FirstParameter(), last = probe.curve->LastParameter();
    const double ratio = (probe.parameter - (probe.use.orientation == kPositive ? first : last)) / (last - first);
    return {probe.use.cell, probe.point, ZOLMathDirection(probe.velocity), probe.condition.side,
            probe.cellIndex + std::abs(ratio)};
  }

  /// Neighbouring seeds, and the two edges at a smooth vertex, lead to the same solution.
  void Keep(const Circle& flat, const Probes& probes) {
    ZOLTangentCircle circle{plane_.EvalPoint(flat.center.x, flat.center.y), flat.radius, plane_.GetNormal(), {}};
    for (const Probe& probe : probes) circle.contacts.push_back(ContactAt(probe));
    const auto isSameContact = [](const auto& a, const auto& b) {
      return a.point.DistanceTo(b.point) <= ZOLTolerance::kResolution;
    };
    const bool isKnown = std::any_of(found_.begin(), found_.end(), [&](const ZOLTangentCircle& known) {
      return IsSameCircle(known, circle) &&
             std::equal(known.contacts.begin(), known.contacts.end(), circle.contacts.begin(), isSameContact);
    });
    if (!isKnown) found_.push_back(std::move(circle));
  }

  ZOLMathPlane plane_;
  std::optional<double> radius_;
  std::vector<Probes> seeds_;          ///< By element.
  std::vector<const Probe*> chosen_;   ///< The combination that is being tried,
  std::vector<Condition> conditions_;  ///< and its conditions.
  std::vector<ZOLTangentCircle> found_;
};

}  // namespace

std::vector<ZOLTangentCircle> FindTangentCircles(const ZOLCornerProblem& problem, const ZOLMathPlane& plane) {
  return Search(problem, plane).Run();
}

bool IsSameCircle(const ZOLTangentCircle& a, const ZOLTangentCircle& b) {
  return a.center.DistanceTo(b.center) + std::abs(a.radius - b.radius) <= ZOLTolerance::kResolution;
}

}  // namespace kernel
