#pragma once

#include "modeler/ProfileSweep.h"

/// Sweeps a profile along a direction, between two signed distances from where it is. It refuses a profile of which a
/// straight or flat cell lies along the direction, and a flat wire that would sweep a part of its own plane twice.
class ZOLIQBLTopPrism final : public ZOLProfileSweep {
 public:
  ZOLIQBLTopPrism(Setting setting, ZOLBody_var profile, const ZOLMathDirection& direction, double start, double end)
      : ZOLProfileSweep(std::move(setting), std::move(profile), start, end), direction_(direction) {}

  /// The surface is moved by `offset`: along the direction for the first side, against it for the second. One that is
  /// not met on its own side is sought on the other.
  void SetLimit(ZOLLimitSide side, const ZOLBody_var& surface, double offset) {
    Check(side);
    Set(side == ZOLLimitSide::kFirst ? endLimit_ : startLimit_, surface);
    (side == ZOLLimitSide::kFirst ? endOffset_ : startOffset_) = offset;
  }

 private:
  std::optional<ZOLTopOpInError> FindMotionFault() const override;
  ZOLBody_var Compute() override;
  ZOLBody_var ComputeUpToLimits();
  /// Raises when the sweep of a wire would be thinner than the resolution: a profile that runs nearly along the
  /// direction. Told from the profile, before the sweep is made.
  void RefuseThinSweep() const;
  /// Between two lengths, which are refused below the resolution, every edge is one of the profile's or as long as the
  /// sweep, and the thickness of a wire's sweep is told from the profile. A limit may cut a sliver off.
  ZOLResultSizes SizesToCheck() const override {
    if (startLimit_ || endLimit_) return ZOLResultSizes::kEdgesAndThickness;
    return profile_->GetDimension() == kCurveDimension ? ZOLResultSizes::kNone : ZOLResultSizes::kThickness;
  }

  ZOLMathDirection direction_;
  double startOffset_ = 0, endOffset_ = 0;
};

ZOLVar<ZOLIQBLTopPrism> ZOLQBLCreateTopPrism(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& profile, const ZOLMathDirection& direction,
                                             double start, double end);
