// Laws: real functions of one parameter that belong to a geometry factory, which has the functions that make them.
#pragma once

#include <map>
#include <vector>

#include "math/Function.h"
#include "modeler/GeoFactory.h"

struct ZOLMathInterval {
  double low = 0, high = 0;
};

/// A run of pieces between ascending breaks. The function of a piece is evaluated at t minus the break at which the
/// piece starts. A break belongs to the piece after it, and the two outer pieces carry on beyond the domain.
class ZOLLaw : public ZOLGeometry {
 public:
  /// There is one more break than there are pieces.
  ZOLLaw(ZOLGeoFactory_var factory, std::vector<double> breaks, std::vector<ZOLMathFunctionX> pieces);

  double Evaluate(double t) const { return Derivative(t, 0); }
  double EvaluateFirstDerivative(double t) const { return Derivative(t, 1); }
  double EvaluateSecondDerivative(double t) const { return Derivative(t, 2); }

  ZOLMathInterval GetParameterDomain() const { return {breaks_.front(), breaks_.back()}; }
  /// The least and the greatest value on the domain.
  ZOLMathInterval GetBounds() const;

  /// The breaks, with both ends of the domain.
  const std::vector<double>& GetParameters() const { return breaks_; }
  const std::vector<ZOLMathFunctionX>& GetPieceFunctions() const { return pieces_; }
  /// The whole law, as it is now, as one function of t.
  ZOLMathFunctionX GetMathFunction() const;

  /// A new law, which may be changed and removed without harm to this one.
  ZOLLaw_var Duplicate() const;
  /// Multiplies the values.
  void Scale(double factor);
  /// Stretches the domain onto another.
  void Reparameterize(double low, double high);

 protected:
  void SetPieces(std::vector<ZOLMathFunctionX> pieces) { pieces_ = std::move(pieces); }

 private:
  double Derivative(double t, int order) const;

  std::vector<double> breaks_;
  std::vector<ZOLMathFunctionX> pieces_;
};

/// The cubic spline through values at ascending parameters, without curvature at its ends; through one value, a
/// constant. The setters fit it anew through the values that it was made with.
class ZOLSplineLaw : public ZOLLaw {
 public:
  ZOLSplineLaw(ZOLGeoFactory_var factory, const std::vector<double>& parameters, std::vector<double> values);

  /// Imposes the derivative at a point; they count from 0.
  void SetDerivative(int point, double derivative);
  /// Makes the end run smoothly into the start, unless a derivative is imposed there.
  void SetClosed();

 private:
  void Fit();

  std::vector<double> values_;
  std::map<int, double> derivatives_;
  bool closed_ = false;
};

/// New laws from others. Both answer none for none.
namespace ZOLQBLLawUtilities {

/// The law run backwards over the same domain.
ZOLLaw_var CreateReversedLaw(const ZOLLaw_var& law);
/// The square of the law, which takes a radius to an area over pi.
ZOLLaw_var ConvertLaw(const ZOLLaw_var& law);

}  // namespace ZOLQBLLawUtilities
