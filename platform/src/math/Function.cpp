/*
 * Represents a function of one variable as one callable that takes the parameter and the order of
 * derivative, order 0 being the value. Substitution and combination wrap the callable of another
 * function. Polynomials also keep their coefficients, lowest degree first, from which Primitiv
 * works.
 */
#include "math/Function.h"

#include <algorithm>
#include <cmath>

ZOLMathFunctionX ZOLMathFunctionX::FromValues(std::function<double(double)> value, double extent) {
  // Those of the quartic through five points of the domain. At this step, truncation and rounding are both small.
  return ZOLMathFunctionX([f = std::move(value), extent, h = 1e-3 * extent](double t, int order) {
    if (order == 0) return f(t);
    // The centre stays two steps from either end so that all five samples lie in the domain. With
    // extent 10, h is 0.01, and t = 0 gives centre 0.02 and x = -2.
    const double center = std::clamp(t, 2 * h, extent - 2 * h), x = (std::clamp(t, 0.0, extent) - center) / h;
    const double a = f(center - 2 * h), b = f(center - h), c = f(center), d = f(center + h), e = f(center + 2 * h);
    // These are derivatives per step, not per unit of t, hence the division by h or its square
    // below.
    const double third = (e - a) / 2 - (d - b), fourth = a + e - 4 * (b + d) + 6 * c;
    const double first = (d - b) / 2 - third / 6, second = b + d - 2 * c - fourth / 12;
    if (order == 1) return (first + x * (second + x * (third / 2 + x * fourth / 6))) / h;
    return (second + x * (third + x * fourth / 2)) / (h * h);
  });
}

ZOLMathFunctionX ZOLMathFunctionX::Substituted(double offset, double rate) const {
  return ZOLMathFunctionX([f = derivatives_, offset, rate](double t, int order) {
    // By the chain rule, each order of derivative brings out one more factor of the rate.
    return std::pow(rate, order) * f(offset + rate * t, order);
  });
}

ZOLMathFunctionX ZOLMathPolynomX(std::vector<double> coefficients) {
  ZOLMathFunctionX polynomial([coefficients](double t, int order) {
    double sum = 0;
    // Horner's scheme on the differentiated terms: for 2 + 3t + 4t² at order 1, the sum is 8, then
    // 8t + 3. An order above the degree gives 0.
    for (int degree = static_cast<int>(coefficients.size()) - 1; degree >= order; --degree) {
      double term = coefficients[degree];
      for (int k = 0; k < order; ++k) term *= degree - k;
      sum = sum * t + term;
    }
    return sum;
  });
  polynomial.coefficients_ = std::move(coefficients);
  return polynomial;
}

ZOLMathFunctionX CreateCombination(const ZOLMathFunctionX& function, double coefficient, double constant) {
  return ZOLMathFunctionX(
      [=](double t, int order) { return coefficient * function.Eval(t, order) + (order == 0 ? constant : 0); });
}

ZOLMathFunctionX Primitiv(const ZOLMathFunctionX& polynomial) {
  std::vector<double> integral{0};
  for (const double coefficient : polynomial.GetCoefficients()) {
    // The size so far is the power of the new term: {2, 6} becomes {0, 2/1, 6/2} = {0, 2, 3}.
    integral.push_back(coefficient / static_cast<double>(integral.size()));
  }
  return ZOLMathPolynomX(std::move(integral));
}
