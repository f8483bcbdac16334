#pragma once

#include "modeler/Operator.h"

enum class ZOLPolarExtremumKind { kMinRadius = 1, kMaxRadius = 2, kMinAngle = 3, kMaxAngle = 4 };

/// Finds the point at which wires in a plane have their extreme polar coordinate; of several, the first. The pole is
/// the projection of `origin`; angles count from `reference`, counter-clockwise about the support's normal, and go on
/// along a wire without a jump. Refuses curved supports, and the angles of a wire that encloses or meets the pole.
class ZOLIQBLTopPolarExtremumOperator final : public ZOLIQBLOperatorBase {
 public:
  struct Operands {
    ZOLBody_var element, support, origin;
    ZOLMathVector reference;
  };

  ZOLIQBLTopPolarExtremumOperator(Setting setting, Operands operands, ZOLPolarExtremumKind kind)
      : ZOLIQBLOperatorBase(std::move(setting)), operands_(std::move(operands)), kind_(kind) {}

  /// The radius, or the angle in radians, of the result.
  double GetExtremeValue() const { return value_; }

 private:
  ZOLBody_var Compute() override;

  Operands operands_;
  ZOLPolarExtremumKind kind_;
  double value_ = 0;
};

ZOLVar<ZOLIQBLTopPolarExtremumOperator> ZOLQBLCreateTopPolarExtremumOperator(
    const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLIQBLTopPolarExtremumOperator::Operands& operands,
    ZOLPolarExtremumKind kind);
