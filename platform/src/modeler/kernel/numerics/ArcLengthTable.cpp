/*
 * Measures an edge's curve once and answers queries from the stored table. The constructor walks
 * the curve from its first to its last parameter and appends to two parallel arrays, the
 * parameters and the lengths reached there, so the last length is the total. A length or parameter
 * query finds its interval by binary search and integrates or solves only inside it. The search
 * for feet uses the same parameters as brackets for its root finder.
 */
#include "modeler/kernel/numerics/ArcLengthTable.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <BRep_Tool.hxx>
#include <TColStd_Array1OfReal.hxx>

namespace kernel {
namespace {

constexpr int kLeastSteps = 24;
constexpr int kMostHalvings = 16;
// Multiplied by one plus the estimated length, so it acts as an absolute tolerance on short pieces
// and a relative one on long ones.
constexpr double kPrecision = 1e-11;

struct ValueAndSlope {
  double value, slope;
};

/// The zero of a function that increases through it between `low` and `high`, found by Newton's steps that fall back
/// on bisection whenever a step would leave the bracket.
template <class Function>
double RisingZero(const Function& function, double low, double high, double guess) {
  const double precision = 1e-14 * (std::abs(low) + std::abs(high));
  for (int step = 0; step < 64; ++step) {
    // The bracket shrinks at every step, since a negative value puts the zero above the guess. A
    // zero slope makes the Newton step infinite, which fails the range test and so bisects.
    const auto [value, slope] = function(guess);
    if (value == 0) break;
    (value < 0 ? low : high) = guess;
    const double newton = guess - value / slope;
    const double next = newton >= low && newton <= high ? newton : (low + high) / 2;
    if (std::abs(next - guess) <= precision) return next;
    guess = next;
  }
  return guess;
}

/// Gauss' rule of six points: `add` receives each point with the length of curve that it stands for.
template <class Add>
void Integrate(const GeomAdaptor_Curve& curve, double low, double high, const Add& add) {
  constexpr std::array<std::array<double, 2>, 3> kNodesAndWeights{{{0.2386191860831969, 0.4679139345726910},
                                                                   {0.6612093864662645, 0.3607615730481386},
                                                                   {0.9324695142031521, 0.1713244923791704}}};
  // The weights of the rule add up to 2, so `half` scales them to the interval. With `high` below
  // `low` the steps come out negative, which gives signed lengths.
  const double middle = (low + high) / 2, half = (high - low) / 2;
  for (const auto& [node, weight] : kNodesAndWeights) {
    for (const double parameter : {middle - node * half, middle + node * half}) {
      gp_Pnt point;
      gp_Vec velocity;
      curve.D1(parameter, point, velocity);
      add(point, half * weight * velocity.Magnitude());
    }
  }
}

/// The interval of an ascending table that holds the value; the first or the last interval for a value outside.
std::size_t IntervalOf(const std::vector<double>& table, double value) {
  // Leaving both end entries out of the search keeps the result a valid interval: in {0, 2, 5},
  // the value 2 gives 1, and so does 5 or 9. The table needs two entries.
  return std::upper_bound(table.begin() + 1, table.end() - 1, value) - table.begin() - 1;
}

}  // namespace

ArcLengthTable::ArcLengthTable(const TopoDS_Edge& edge) {
  double low = 0, high = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, low, high);
  curve_ = new GeomAdaptor_Curve(curve, low, high);
  parameters_ = {low};
  lengths_ = {0};

  const int count = curve_->NbIntervals(GeomAbs_CN);
  TColStd_Array1OfReal knots(1, count + 1);  // The kernel writes from 1, whatever the bounds.
  curve_->Intervals(knots, GeomAbs_CN);
  // Splitting at the knots keeps the integrand smooth within each step. Three intervals get 8
  // steps each, and twelve or more get 2.
  const int steps = curve_->GetType() == GeomAbs_Line ? 1 : std::max(2, kLeastSteps / count);
  for (int knot = 1; knot <= count; ++knot) {
    // Ending on `high` itself makes the last entry the edge's exact end.
    const double from = parameters_.back(), to = knot == count ? high : std::clamp(knots(knot + 1), from, high);
    for (int step = 1; step <= steps && to > from; ++step) {
      const double mark = std::lerp(from, to, static_cast<double>(step) / steps);
      SubdivideUpTo(mark, Integral(parameters_.back(), mark), 0);
    }
  }
}

double ArcLengthTable::Integral(double low, double high) const {
  if (curve_->GetType() == GeomAbs_Line) return high - low;
  if (curve_->GetType() == GeomAbs_Circle) return (high - low) * curve_->Circle().Radius();
  double length = 0;
  Integrate(*curve_, low, high, [&](const gp_Pnt& /*point*/, double step) { length += step; });
  return length;
}

gp_Pnt ArcLengthTable::Center() const {
  const gp_XYZ start = curve_->Value(parameters_.front()).XYZ();
  // Moments are taken about the start point, which limits rounding when the curve lies far from
  // the origin.
  gp_XYZ moment;
  const auto add = [&](const gp_Pnt& point, double step) { moment += step * (point.XYZ() - start); };
  for (std::size_t i = 1; i < parameters_.size(); ++i) Integrate(*curve_, parameters_[i - 1], parameters_[i], add);
  return start + moment / Length();
}

void ArcLengthTable::SubdivideUpTo(double high, double estimate, int depth) {
  const double low = parameters_.back(), middle = (low + high) / 2;
  const double first = Integral(low, middle), second = Integral(middle, high);
  if (depth < kMostHalvings && std::abs(first + second - estimate) > kPrecision * (1 + estimate)) {
    // The lower half must go first, because the second call starts from the last parameter stored.
    SubdivideUpTo(middle, first, depth + 1);
    SubdivideUpTo(high, second, depth + 1);
    return;
  }
  parameters_.push_back(high);
  lengths_.push_back(lengths_.back() + estimate);
}

double ArcLengthTable::LengthAt(double parameter) const {
  const std::size_t i = IntervalOf(parameters_, parameter);
  return lengths_[i] + Integral(parameters_[i], parameter);
}

double ArcLengthTable::ParameterAt(double length) const {
  if (length <= 0) return parameters_.front();
  if (length >= Length()) return parameters_.back();
  const std::size_t i = IntervalOf(lengths_, length);
  const auto excess = [&](double parameter) {
    return ValueAndSlope{lengths_[i] + Integral(parameters_[i], parameter) - length,
                         curve_->DN(parameter, 1).Magnitude()};
  };
  // The guess assumes even speed: for lengths {0, 4, 10}, a length of 7 starts halfway through the
  // second interval.
  const double share = (length - lengths_[i]) / (lengths_[i + 1] - lengths_[i]);
  return RisingZero(excess, parameters_[i], parameters_[i + 1], std::lerp(parameters_[i], parameters_[i + 1], share));
}

std::vector<double> ArcLengthTable::FeetOf(const gp_Pnt& point) const {
  const auto recession = [&](double parameter) {
    gp_Pnt place;
    gp_Vec velocity, acceleration;
    curve_->D2(parameter, place, velocity, acceleration);
    const gp_Vec away(point, place);
    return ValueAndSlope{away.Dot(velocity), velocity.SquareMagnitude() + away.Dot(acceleration)};
  };
  std::vector<double> feet{parameters_.front()};
  double before = recession(parameters_.front()).value;
  for (std::size_t i = 1; i < parameters_.size(); ++i) {
    const double after = recession(parameters_[i]).value;
    // Half the derivative of the squared distance rises through zero at a minimum; maxima fall
    // through it and are skipped. A foot exactly on a sample can be listed twice.
    if (before <= 0 && after >= 0) {
      feet.push_back(
          RisingZero(recession, parameters_[i - 1], parameters_[i], (parameters_[i - 1] + parameters_[i]) / 2));
    }
    before = after;
  }
  feet.push_back(parameters_.back());
  return feet;
}

}  // namespace kernel
