// Real functions of one variable. They are values that never change, and are cheap to copy.
#pragma once

#include <functional>
#include <vector>

class ZOLMathFunctionX {
 public:
  /// Answers the derivative of that order, 0 to 2, at t.
  using Derivatives = std::function<double(double t, int order)>;

  explicit ZOLMathFunctionX(Derivatives derivatives) : derivatives_(std::move(derivatives)) {}
  /// Of a function on [0, extent] of which only the values are known. Its derivatives are taken by differences within
  /// that domain; beyond it they are those at the nearer end.
  static ZOLMathFunctionX FromValues(std::function<double(double)> value, double extent = 1);

  /// The value, or the first or second derivative.
  double Eval(double t, int order = 0) const { return derivatives_(t, order); }

  /// From degree 0 up; empty unless it was made as a polynomial.
  const std::vector<double>& GetCoefficients() const { return coefficients_; }

  /// t -> f(offset + rate * t).
  ZOLMathFunctionX Substituted(double offset, double rate) const;

 private:
  friend ZOLMathFunctionX ZOLMathPolynomX(std::vector<double> coefficients);

  Derivatives derivatives_;
  std::vector<double> coefficients_;
};

/// The coefficients run from degree 0 up.
ZOLMathFunctionX ZOLMathPolynomX(std::vector<double> coefficients);

/// t -> constant + coefficient * f(t).
ZOLMathFunctionX CreateCombination(const ZOLMathFunctionX& function, double coefficient, double constant = 0);

/// The primitive of a polynomial that is 0 at 0.
ZOLMathFunctionX Primitiv(const ZOLMathFunctionX& polynomial);
