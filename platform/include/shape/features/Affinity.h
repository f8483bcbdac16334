#pragma once

#include "shape/features/Transfo.h"

class ZOLIRKNAffinity;

namespace model {

/// A scaling by three ratios, along the directions of a frame. What is not given of the frame is the absolute one's.
struct Affinity {
  using Interface = ZOLIRKNAffinity;
  static constexpr ZOLLateType kLateType{"RKNAffinity", "RKNTransfo"};

  Feature element{};
  Feature origin{}, xyPlane{}, xAxis{};
  Real xRatio{}, yRatio{}, zRatio{};
  ZOLTransfoResultMode resultMode = ZOLTransfoResultMode::kSurface;

  auto Fields() { return std::tie(element, origin, xyPlane, xAxis, xRatio, yRatio, zRatio); }
};

}  // namespace model

class ZOLIRKNAffinity : public ZOLTransfoInputs<model::Affinity> {
 public:
  ZOLISpecObject_var GetFirstReference() const { return in_.origin; }
  ZOLISpecObject_var GetSecondReference() const { return in_.xyPlane; }
  ZOLISpecObject_var GetThirdReference() const { return in_.xAxis; }

  /// None when a ratio is missing, or when the references make no frame.
  std::optional<ZOLMathTransformation> GetTransformation() const override;
};
