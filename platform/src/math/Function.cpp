#include "math/Function.h"

#include <cmath>

ZOLMathFunctionX ZOLMathFunctionX::FromValues(std::function<double(double)> value, double extent) {
  // Five-point differences: at this step, truncation and rounding are about equally small.
  return ZOLMathFunctionX([f = std::move(value), h = 1e-3 * extent](double t, int order) {
    if (order == 0) return f(t);
    if (order == 1) return (8 * (f(t + h) - f(t - h)) - (f(t + 2 * h) - f(t - 2 * h))) / (12 * h);
    return (16 * (f(t + h) + f(t - h)) - (f(t + 2 * h) + f(t - 2 * h)) - 30 * f(t)) / (12 * h * h);
  });
}

ZOLMathFunctionX ZOLMathFunctionX::Substituted(double offset, double rate) const {
  return ZOLMathFunctionX([f = derivatives_, offset, rate](double t, int order) {
    return std::pow(rate, order) * f(offset + rate * t, order);
  });
}

ZOLMathFunctionX ZOLMathPolynomX(std::vector<double> coefficients) {
  ZOLMathFunctionX polynomial([coefficients](double t, int order) {
    double sum = 0;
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
    integral.push_back(coefficient / static_cast<double>(integral.size()));
  }
  return ZOLMathPolynomX(std::move(integral));
}
