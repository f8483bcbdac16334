#pragma once

#include "shape/features/Transfo.h"

class ZOLIRKNAffinity;

namespace model {

/// The image of an element scaled by three ratios, along the x, y and z directions of a frame: its origin, its xy plane
/// and its x axis, each the absolute one's when not given. The ratios have no unit; a negative one also mirrors.
/// Refuses a ratio of zero.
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
