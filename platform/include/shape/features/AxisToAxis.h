#pragma once

#include "shape/features/Transfo.h"

class ZOLIRKNAxisToAxis;

namespace model {

/// The image of an element under the motion that takes one axis system onto another: the reference's origin onto the
/// target's, and its directions onto the target's. It refuses only inputs that are missing or have no geometry.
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
