#pragma once

#include "modeler/ProfileSweep.h"

/// Turns a profile counter-clockwise about the third direction of an axis system, between two signed angles in degrees,
/// and by a full turn at most. The profile may touch the axis. It is refused when it lies on the axis, crosses it in a
/// plane through it, or would turn within itself.
class ZOLIQBLTopRevol final : public ZOLProfileSweep {
 public:
  enum class LimitMode {
    kAsItIs,
    kCloseWithAxis,  ///< The profile is flat wires that end on the axis, and what they enclose with it is turned.
  };

  ZOLIQBLTopRevol(Setting setting, ZOLBody_var profile, const ZOLMathAxis& axis, double start, double end)
      : ZOLProfileSweep(std::move(setting), std::move(profile), start, end),
        axis_(axis.GetOrigin(), axis.GetThirdDirection()) {}

  /// The first side is sought counter-clockwise, and the second clockwise.
  void SetElementLimit(ZOLLimitSide side, const ZOLBody_var& surface) {
    Check(side);
    Set(side == ZOLLimitSide::kFirst ? endLimit_ : startLimit_, surface);
  }
  void SetLimitMode(LimitMode mode) { Set(mode_, mode); }

 private:
  std::optional<ZOLTopOpInError> FindMotionFault() const override;
  ZOLBody_var Compute() override;

  ZOLMathLine axis_;
  LimitMode mode_ = LimitMode::kAsItIs;
};

ZOLVar<ZOLIQBLTopRevol> ZOLQBLCreateTopRevol(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& profile, const ZOLMathAxis& axis, double start,
                                             double end);
