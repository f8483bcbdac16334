/*
 * Builds, evaluates and changes scalar laws, functions of one parameter held as ascending breaks
 * with one piece between each two neighbours. A piece takes its parameter counted from its own
 * start, not from the start of the law, and every method here depends on that. The factory
 * functions and the law utilities end in the constructor of ZOLLaw, which checks the breaks
 * against the pieces. A spline law passes placeholder pieces to that constructor and replaces them
 * in Fit, which runs again whenever a slope or the closure is set.
 */
#include "modeler/Law.h"

#include <algorithm>

#include "modeler/Errors.h"
#include "modeler/kernel/adapters/Convert.h"

namespace {

using Values = std::vector<double>;
using Functions = std::vector<ZOLMathFunctionX>;

double FiniteValue(double value) { return kernel::Finite(value, "value of a law"); }

// The search skips the first and last break, so a parameter outside the domain is answered by the
// end piece continued. At an inner break the piece that starts there answers: with breaks 0, 1, 3,
// t = 1 is piece 1 at 0 and t = 5 is piece 1 at 4.
double EvaluatePieces(const Values& breaks, const Functions& pieces, double t, int order) {
  const auto start = std::upper_bound(breaks.begin() + 1, breaks.end() - 1, t) - 1;
  return pieces[start - breaks.begin()].Eval(t - *start, order);
}

/// The greatest value of sign * f on [0, length]: the best of some samples, then a search between its neighbours.
double Greatest(const ZOLMathFunctionX& function, double length, double sign) {
  constexpr int kSamples = 64, kNarrowings = 60;
  const auto f = [&](double t) { return sign * FiniteValue(function.Eval(t)); };
  const double step = length / kSamples;
  int best = 0;
  double greatest = f(0);
  for (int i = 1; i <= kSamples; ++i) {
    if (const double value = f(i * step); value > greatest) std::tie(best, greatest) = std::pair(i, value);
  }
  // The range reaches one sample to either side of the best, clipped to the piece. Each narrowing
  // drops the third next to the lower probe and so keeps two thirds of it.
  double low = std::max(best - 1, 0) * step, high = std::min(best + 1, kSamples) * step;
  for (int i = 0; i < kNarrowings; ++i) {
    const double third = (high - low) / 3;
    if (f(low + third) < f(high - third)) {
      low += third;
    } else {
      high -= third;
    }
  }
  // With several peaks in the range the search may settle on a lower one, so the best sample
  // remains the floor.
  return std::max(greatest, f(low));
}

/// The slopes that make a cubic spline's curvature continuous wherever no slope is imposed.
Values SplineSlopes(const Values& t, const Values& y, const std::map<int, double>& imposed) {
  const int count = static_cast<int>(y.size());
  Values upper(count), slopes(count);
  for (int i = 0; i < count; ++i) {
    double before = i > 0 ? 1 / (t[i] - t[i - 1]) : 0;
    double after = i + 1 < count ? 1 / (t[i + 1] - t[i]) : 0;
    // Row i reads before * s[i-1] + diagonal * s[i] + after * s[i+1] = right. At an end without
    // imposed slope the missing neighbour counts as 0, which makes the second derivative there
    // zero.
    double diagonal = 2 * (before + after), right = 0;
    if (i > 0) right += 3 * before * before * (y[i] - y[i - 1]);
    if (i + 1 < count) right += 3 * after * after * (y[i + 1] - y[i]);
    // An imposed slope turns its row into s[i] = value and cuts it off from its neighbours.
    if (imposed.contains(i)) std::tie(before, diagonal, after, right) = std::tuple(0, 1, 0, imposed.at(i));
    if (i > 0) {
      diagonal -= before * upper[i - 1];
      right -= before * slopes[i - 1];
    }
    // Forward elimination, undone by the backward pass below. For t = {0, 1} and y = {0, 1} it
    // leaves upper[0] = 0.5 and slopes 1.5 and 1; the backward pass makes the first 1.5 - 0.5 * 1
    // = 1, the straight line.
    upper[i] = after / diagonal;
    slopes[i] = right / diagonal;
  }
  for (int i = count - 2; i >= 0; --i) slopes[i] -= upper[i] * slopes[i + 1];
  return slopes;
}

// Each cubic meets the values and slopes at both its ends. With h = 2, values 0 and 4 and slopes
// 0, the coefficients are 0, 0, 3, -1, which give 12 - 8 = 4 at the end.
Functions SplinePieces(const Values& t, const Values& y, const std::map<int, double>& imposed) {
  const Values s = SplineSlopes(t, y, imposed);
  Functions pieces;
  for (std::size_t i = 0; i + 1 < y.size(); ++i) {
    const double h = t[i + 1] - t[i], chord = (y[i + 1] - y[i]) / h;
    pieces.push_back(
        ZOLMathPolynomX({y[i], s[i], (3 * chord - 2 * s[i] - s[i + 1]) / h, (s[i] + s[i + 1] - 2 * chord) / (h * h)}));
  }
  return pieces;
}

// A single parameter cannot bound a piece, so the law then spans 0 to 1.
Values SplineBreaks(const Values& parameters) { return parameters.size() == 1 ? Values{0, 1} : parameters; }

}  // namespace

ZOLLaw::ZOLLaw(ZOLGeoFactory_var factory, Values breaks, Functions pieces)
    : ZOLGeometry(std::move(factory)), breaks_(std::move(breaks)), pieces_(std::move(pieces)) {
  for (const double parameter : breaks_) kernel::Finite(parameter, "parameter of a law");
  // Equal neighbours are refused as well as descending ones. A NaN would pass this comparison,
  // hence the check for finite parameters before it.
  const bool ascends = std::adjacent_find(breaks_.begin(), breaks_.end(), std::greater_equal()) == breaks_.end();
  if (pieces_.empty() || breaks_.size() != pieces_.size() + 1 || !ascends) {
    throw ModelerError<ZOLNTXInputError>("ModelerInput_ERR_LawParameters");
  }
}

double ZOLLaw::Derivative(double t, int order) const {
  CheckNotRemoved();
  return EvaluatePieces(breaks_, pieces_, t, order);
}

ZOLMathInterval ZOLLaw::GetBounds() const {
  ZOLMathInterval bounds{HUGE_VAL, -HUGE_VAL};
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const double length = breaks_[i + 1] - breaks_[i];
    // The least value is found as the negated greatest value of -f.
    bounds.low = std::min(bounds.low, -Greatest(pieces_[i], length, -1));
    bounds.high = std::max(bounds.high, Greatest(pieces_[i], length, 1));
  }
  return bounds;
}

ZOLMathFunctionX ZOLLaw::GetMathFunction() const {
  // From a start at 0 the piece's own parameter is that of the law, so the piece can serve
  // directly. Otherwise the function holds copies of breaks and pieces and does not follow later
  // changes to this law.
  if (pieces_.size() == 1 && breaks_.front() == 0) return pieces_.front();
  return ZOLMathFunctionX(
      [breaks = breaks_, pieces = pieces_](double t, int order) { return EvaluatePieces(breaks, pieces, t, order); });
}

ZOLLaw_var ZOLLaw::Duplicate() const { return GetFactory()->CreateCompositeLaw(breaks_, pieces_); }

void ZOLLaw::Scale(double factor) {
  for (ZOLMathFunctionX& piece : pieces_) piece = CreateCombination(piece, factor);
}

// Needs low < high, to keep the breaks ascending. Going from breaks 0, 1, 4 to the domain 0 to 1,
// the rate is 4, the breaks become 0, 0.25, 1, and each piece runs four times as fast.
void ZOLLaw::Reparameterize(double low, double high) {
  const ZOLMathInterval old = GetParameterDomain();
  const double rate = (old.high - old.low) / (high - low);
  for (ZOLMathFunctionX& piece : pieces_) piece = piece.Substituted(0, rate);
  for (double& parameter : breaks_) parameter = low + (parameter - old.low) / rate;
  // Set exactly, as the division may have left it off by a rounding error.
  breaks_.back() = high;
}

// The constant placeholders give the base class the right number of pieces to check against the
// breaks: five values need five parameters. With a single value Fit changes nothing and the
// constant piece stays. The base reads the values before values_ takes them over.
ZOLSplineLaw::ZOLSplineLaw(ZOLGeoFactory_var factory, const Values& parameters, Values values)
    : ZOLLaw(std::move(factory), SplineBreaks(parameters),
             Functions(std::max<std::size_t>(values.size(), 2) - 1, ZOLMathPolynomX({values.empty() ? 0 : values[0]}))),
      values_(std::move(values)) {
  std::for_each(values_.begin(), values_.end(), FiniteValue);
  Fit();
}

void ZOLSplineLaw::SetDerivative(int point, double derivative) {
  derivatives_[point] = FiniteValue(derivative);
  Fit();
}

void ZOLSplineLaw::SetClosed() {
  closed_ = true;
  Fit();
}

void ZOLSplineLaw::Fit() {
  const int last = static_cast<int>(values_.size()) - 1;
  if (last < 1) return;
  const Values& t = GetParameters();
  std::map<int, double> imposed = derivatives_;
  // A slope imposed at either end takes precedence over the closure.
  if (closed_ && !imposed.contains(0) && !imposed.contains(last)) {
    // The jump of curvature at the closure is linear in the slope there.
    const auto jump = [&](double slope) {
      imposed[0] = imposed[last] = slope;
      const Functions pieces = SplinePieces(t, values_, imposed);
      return pieces.front().Eval(0, 2) - pieces.back().Eval(t[last] - t[last - 1], 2);
    };
    const double atZero = jump(0), atOne = jump(1);
    // The zero of the line through both trials: jumps of 6 at slope 0 and 2 at slope 1 give 6 / 4
    // = 1.5. This also overwrites the trial slope that the last call left in the map.
    imposed[0] = imposed[last] = atZero / (atZero - atOne);
  }
  SetPieces(SplinePieces(t, values_, imposed));
}

ZOLLaw_var ZOLGeoFactory::CreateCompositeLaw(const Values& breaks, const Functions& pieces) {
  return Create<ZOLLaw>(breaks, pieces);
}

ZOLLaw_var ZOLGeoFactory::CreateConstantLaw(double start, double end, double value) {
  return CreateCompositeLaw({start, end}, {ZOLMathPolynomX({FiniteValue(value)})});
}

ZOLLaw_var ZOLGeoFactory::CreateLinearLaw(double start, double startValue, double end, double endValue) {
  const double slope = FiniteValue(endValue - startValue) / (end - start);
  return CreateCompositeLaw({start, end}, {ZOLMathPolynomX({startValue, slope})});
}

ZOLLaw_var ZOLGeoFactory::CreateSTypeLaw(double start, double startValue, double end, double endValue) {
  const double rise = FiniteValue(endValue - startValue);
  // The blend 10u^3 - 15u^4 + 6u^5 has zero first and second derivatives at u = 0 and u = 1. As
  // the piece's parameter is a length and not u, each coefficient is divided by the length to its
  // degree.
  const auto term = [&](double factor, int degree) { return factor * rise / std::pow(end - start, degree); };
  return CreateCompositeLaw({start, end}, {ZOLMathPolynomX({startValue, 0, 0, term(10, 3), term(-15, 4), term(6, 5)})});
}

ZOLVar<ZOLSplineLaw> ZOLGeoFactory::CreateSplineLaw(const Values& parameters, const Values& values) {
  return Create<ZOLSplineLaw>(parameters, values);
}

ZOLLaw_var ZOLQBLLawUtilities::CreateReversedLaw(const ZOLLaw_var& law) {
  if (!law) return nullptr;
  const Values& old = law->GetParameters();
  Values breaks{old.front()};
  Functions pieces;
  // Walks from the last piece to the first, mirroring each within its own length. The domain stays
  // the same while the breaks are mirrored: 0, 1, 4 becomes 0, 3, 4.
  for (std::size_t i = old.size() - 1; i > 0; --i) {
    pieces.push_back(law->GetPieceFunctions()[i - 1].Substituted(old[i] - old[i - 1], -1));
    breaks.push_back(old.back() - (old[i - 1] - old.front()));
  }
  return law->GetFactory()->CreateCompositeLaw(breaks, pieces);
}

ZOLLaw_var ZOLQBLLawUtilities::ConvertLaw(const ZOLLaw_var& law) {
  if (!law) return nullptr;
  Functions squares;
  for (const ZOLMathFunctionX& f : law->GetPieceFunctions()) {
    // The square of the law, with its first and second derivatives by the product rule. Where f =
    // 3, f' = 2 and f'' = 0 they are 9, 12 and 8.
    squares.emplace_back([f](double t, int order) {
      if (order == 0) return std::pow(f.Eval(t), 2);
      if (order == 1) return 2 * f.Eval(t) * f.Eval(t, 1);
      return 2 * (std::pow(f.Eval(t, 1), 2) + f.Eval(t) * f.Eval(t, 2));
    });
  }
  return law->GetFactory()->CreateCompositeLaw(law->GetParameters(), squares);
}
