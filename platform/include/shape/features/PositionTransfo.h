#pragma once

#include "feature/Inputs.h"
#include "math/Frames.h"

class ZOLIRKNPositionTransfo;

enum class ZOLPositionMode { kInPlace = 0, kAxisToAxis = 1, kFromOwnAxis = 2 };

namespace model {

/// Places an element by two frames. An absent one is the absolute axis system.
struct PositionTransfo {
  using Interface = ZOLIRKNPositionTransfo;
  static constexpr ZOLLateType kLateType{"RKNPositionTransfo"};

  Feature element{};
  ZOLPositionMode mode = ZOLPositionMode::kInPlace;
  Feature referenceAxis{}, targetAxis{};

  auto Fields() { return std::tie(element, referenceAxis, targetAxis); }
};

}  // namespace model

class ZOLIRKNPositionTransfo : public ZOLInputs<model::PositionTransfo> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
  ZOLPositionMode GetMode() const { return in_.mode; }
  ZOLMathAxis GetReferenceAxis() const;
  ZOLMathAxis GetTargetAxis() const;
};
