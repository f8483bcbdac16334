#pragma once

#include "shape/features/Transfo.h"

class ZOLIRKNAxisToAxis;

namespace model {

/// The motion that takes one axis system onto another.
struct AxisToAxis {
  using Interface = ZOLIRKNAxisToAxis;
  static constexpr ZOLLateType kLateType{"RKNAxisToAxis", "RKNTransfo"};

  Feature element{};
  Feature referenceAxis{}, targetAxis{};
  ZOLTransfoResultMode resultMode = ZOLTransfoResultMode::kSurface;

  auto Fields() { return std::tie(element, referenceAxis, targetAxis); }
};

}  // namespace model

class ZOLIRKNAxisToAxis : public ZOLTransfoInputs<model::AxisToAxis> {
 public:
  ZOLISpecObject_var GetReferenceAxis() const { return in_.referenceAxis; }
  ZOLISpecObject_var GetTargetAxis() const { return in_.targetAxis; }

  std::optional<ZOLMathTransformation> GetTransformation() const override;
};
