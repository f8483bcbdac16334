// From three functions to a curve, and from a curve to a wire.
#pragma once

#include <array>

#include "modeler/Law.h"
#include "modeler/Operator.h"

/// An operator on curves and surfaces failed.
class ZOLGeoOpIntError : public ZOLErrorClass<ZOLGeoOpIntError> {
 public:
  using ZOLErrorClass::ZOLErrorClass;
};

/// Makes the curve (x(t), y(t), z(t)), on the same parameter. There is no result body.
class ZOLIQBLFrFApproxCurve final : public ZOLIQBLOperatorBase {
 public:
  using Coordinates = std::array<ZOLMathFunctionX, 3>;

  /// Of the ZOLGeoOpIntError for functions that jump, are not finite, or stay at one point.
  static constexpr int kCannotApproximateId = 3154;

  ZOLIQBLFrFApproxCurve(Setting setting, Coordinates coordinates, const ZOLMathInterval& domain, double tolerance)
      : ZOLIQBLOperatorBase(std::move(setting)),
        coordinates_(std::move(coordinates)),
        domain_(domain),
        tolerance_(tolerance) {}

  /// None before Run.
  const ZOLCurve_var& GetCurve() const { return curve_; }

 private:
  ZOLBody_var Compute() override;

  Coordinates coordinates_;
  ZOLMathInterval domain_;
  double tolerance_;
  ZOLCurve_var curve_;
};

ZOLVar<ZOLIQBLFrFApproxCurve> ZOLQBLCreateFrFApproxCurve(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLIQBLFrFApproxCurve::Coordinates& coordinates,
                                                         const ZOLMathInterval& domain, double tolerance);

/// A body of one edge on the whole curve.
ZOLBody_var ZOLQBLCreateWire(const ZOLCurve_var& curve);
