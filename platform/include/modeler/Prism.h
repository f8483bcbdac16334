#pragma once

#include <vector>

#include "modeler/Operator.h"

/// The numbers by which a journal tells apart what is created at the two ends of a swept profile.
enum ZOLCapInfo : int { kStartCapInfo = 1, kEndCapInfo = 2 };

/// Sweeps a profile along a direction, between two signed distances from where it is: points give segments, wires give
/// shells whose normal is tangent x direction, and shells give lumps. Every cell is reported created from the profile.
class ZOLIQBLTopPrism final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopPrism(Setting setting, ZOLBody_var profile, const ZOLMathDirection& direction, double start, double end)
      : ZOLIQBLOperatorBase(std::move(setting)),
        profile_(std::move(profile)),
        direction_(direction),
        start_(start),
        end_(end) {}

  /// What is wrong with the profile: it crosses itself, or a straight or flat cell of it lies along the direction. Run
  /// refuses the latter too. The distances are not looked at.
  std::vector<ZOLTopOpInError> CheckInputs() const;

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var profile_;
  ZOLMathDirection direction_;
  double start_, end_;
};

ZOLVar<ZOLIQBLTopPrism> ZOLQBLCreateTopPrism(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& profile, const ZOLMathDirection& direction,
                                             double start, double end);
