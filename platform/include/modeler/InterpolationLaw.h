#pragma once

#include "modeler/Law.h"
#include "modeler/Operator.h"

enum class ZOLInterpolationMode { kCubic = 0, kLinear = 1 };

/// Makes the law on [0, 1] that takes given values at ratios of a spine. On an open spine it is constant before the
/// first ratio and after the last, and a cubic law joins those stretches smoothly; on a closed one it goes round.
/// There is no result body.
class ZOLRynInterpolationLawOpe final : public ZOLIQBLOperatorBase {
 public:
  struct Parameters {
    std::vector<double> ratios, values;  ///< A value for each ratio.
    ZOLBody_var spine;
    ZOLInterpolationMode mode = ZOLInterpolationMode::kCubic;
  };

  using ZOLIQBLOperatorBase::ZOLIQBLOperatorBase;

  void SetInputParameters(const Parameters& parameters) { Set(in_, parameters); }

  /// None without a spine or a ratio, and when the ratios do not ascend.
  const ZOLLaw_var& GetInterpolationLaw() const { return law_; }
  /// A new body. This modeler follows a spine as it is, so it is on the same cells.
  ZOLBody_var GetSmoothedSpine() const;

 private:
  ZOLBody_var Compute() override;

  Parameters in_;
  ZOLLaw_var law_;
};

ZOLVar<ZOLRynInterpolationLawOpe> ZOLRKNCreateInterpolationLawOpe(const ZOLGeoFactory_var& factory,
                                                                  const ZOLTopData& data);
