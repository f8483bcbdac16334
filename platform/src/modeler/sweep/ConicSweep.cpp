// The sweep of an arc of a conic.
//
// In coordinates that put the ends of the arc at (-1, 0) and (1, 0), every conic through both is
// x^2 - 1 + y (a x + b y + c) = 0, so each further point and each end tangent is one linear condition on (a, b, c).
#include "modeler/sweep/SpineSweep.h"

namespace kernel::sweep {
namespace {

constexpr double kLeastDeterminant = 1e-9;

/// The coordinates of one station.
class Chord {
 public:
  explicit Chord(const Station& station)
      : middle_(Midpoint(station.guides.front().point, station.guides.back().point)),
        x_(station.guides.back().point - middle_),
        y_(Cross(station.Normal(), x_)) {
    if (x_.Norm() <= ZOLTolerance::kResolution) throw NoSection("two of its guides touch");
  }

  ZOLMathVector Of(const ZOLMathVector& vector) const {
    return ZOLMathVector{Dot(vector, x_), Dot(vector, y_)} / x_.SquareNorm();
  }
  ZOLMathVector Of(const ZOLMathPoint& point) const { return Of(point - middle_); }
  ZOLMathPoint PointAt(double x, double y) const { return middle_ + x * x_ + y * y_; }

 private:
  ZOLMathPoint middle_;
  ZOLMathVector x_, y_;
};

/// The middle pole of the arc as one quadratic, times its weight. A weight of 0 or less stands for parallel or
/// diverging end tangents.
struct Apex {
  double x, y, weight;
};

/// Dot(row, (a, b, c)) = value.
struct Condition {
  ZOLMathVector row;
  double value;
};

/// Cut in the middle, which makes all weights positive.
Section ArcOf(const Chord& chord, const Apex& apex) {
  const double sum = 1 + apex.weight;
  return {2,
          {0, 0, 0, 0.5, 1, 1, 1},
          {chord.PointAt(-1, 0), chord.PointAt((apex.x - 1) / sum, apex.y / sum),
           chord.PointAt((apex.x + 1) / sum, apex.y / sum), chord.PointAt(1, 0)},
          {1, sum / 2, sum / 2, 1}};
}

Apex FromParameter(const Station& station, const Chord& chord, double parameter) {
  if (parameter < 0 || parameter >= 1) throw NoSection("the parameter of its conic is not between 0 and 1");
  const ZOLMathVector first = chord.Of(station.tangencies.at(1)), last = chord.Of(station.tangencies.at(2));
  if (first.IsParallel(last)) throw NoSection("its end tangents are parallel");
  const ZOLMathVector apex = ZOLMathVector{-1, 0} + 2 * last.y / Cross(first, last).z * first;
  const double weight = parameter / (1 - parameter);
  return {weight * apex.x, weight * apex.y, weight};
}

std::vector<Condition> ConditionsAt(const Station& station, const Chord& chord) {
  std::vector<Condition> conditions;
  const int last = static_cast<int>(station.guides.size());
  for (int guide = 2; guide < last; ++guide) {
    const ZOLMathVector p = chord.Of(station.guides[guide - 1].point);
    conditions.push_back({p.y * ZOLMathVector{p.x, p.y, 1}, 1 - p.x * p.x});
  }
  for (const auto& [guide, tangent] : station.tangencies) {
    const ZOLMathDirection d = chord.Of(tangent);
    const double x = guide == 1 ? -1 : 1;
    if (guide == 1 || guide == last) conditions.push_back({d.y * ZOLMathVector{x, 0, 1}, -2 * x * d.x});
  }
  return conditions;
}

Apex FromConditions(const Station& station, const Chord& chord) {
  const std::vector<Condition> conditions = ConditionsAt(station, chord);
  if (conditions.size() != 3) throw NoSection("a conic takes five conditions");
  const Condition &p = conditions[0], &q = conditions[1], &r = conditions[2];
  const double determinant = Dot(p.row, Cross(q.row, r.row));
  if (std::abs(determinant) <= kLeastDeterminant * p.row.Norm() * q.row.Norm() * r.row.Norm()) {
    throw NoSection("its guides and tangents fix no conic");
  }
  const auto [a, b, c] =
      (p.value * Cross(q.row, r.row) + q.value * Cross(r.row, p.row) + r.value * Cross(p.row, q.row)) / determinant;

  // The end tangents meet at (-a / c, 2 / c); the scale puts the middle of the arc on the conic.
  const double scale = std::copysign(1 / std::sqrt(c * c - a * a + 4 * b), chord.Of(station.guides[1].point).y);
  const Apex apex{-a * scale, 2 * scale, c * scale};
  for (std::size_t i = 1; i + 1 < station.guides.size(); ++i) {
    const double share = chord.Of(station.guides[i].point).y / apex.y;
    const bool isOnArc = apex.weight > -1 && share > 0 && share * apex.weight < 1;
    if (!isOnArc) throw NoSection("its guides are not on one arc of a conic");
  }
  return apex;
}

class ConicSweep final : public SpineSweep {
 public:
  using SpineSweep::SpineSweep;

 private:
  SectionRule MakeRule(const Course& /*course*/) const override {
    return [this](const Station& station) {
      const Chord chord(station);
      if (station.guides.size() > 2) return Sections{ArcOf(chord, FromConditions(station, chord))};
      if (station.tangencies.size() < 2 || !Definition().parameterLaw) throw NoSection("a conic takes five conditions");
      return Sections{ArcOf(chord, FromParameter(station, chord, station.ValueOf(Definition().parameterLaw)))};
    };
  }
};

}  // namespace
}  // namespace kernel::sweep

ZOLIQBLFrFTopologicalSweep_var ZOLQBLCreateFrFTopologicalConicSweep(const ZOLGeoFactory_var& factory,
                                                                    const ZOLTopData& data,
                                                                    const ZOLListPtrZOLBody& guides) {
  using namespace kernel::sweep;
  return CreateSweep<ConicSweep>({"FrFTopologicalConicSweep", factory, data}, {.guides = guides});
}
