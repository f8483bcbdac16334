#pragma once

#include "feature/Inputs.h"
#include "math/Frames.h"

class ZOLIRKNPositionTransfo;

enum class ZOLPositionMode { kInPlace = 0, kAxisToAxis = 1, kFromOwnAxis = 2 };

/// Which directions of the target axis are reversed.
enum class ZOLAxisInversion { kNone = 0, kSecond = 1, kFirst = 2, kBoth = 3 };

namespace model {

/// Places an element by two frames: the reference frame onto the target one. An absent one is the absolute axis system.
/// It refuses only inputs that are missing or have no geometry.
struct PositionTransfo {
  using Interface = ZOLIRKNPositionTransfo;
  static constexpr ZOLLateType kLateType{"RKNPositionTransfo"};

  Feature element{};
  ZOLPositionMode mode = ZOLPositionMode::kInPlace;
  Feature referenceAxis{}, targetAxis{};

  // For the profile of a sweep on two guides. They do not move the element.
  Feature anchorPoint{}, anchorDirection{};
  ZOLAxisInversion inversion = ZOLAxisInversion::kNone;

  auto Fields() { return std::tie(element, referenceAxis, targetAxis, anchorPoint, anchorDirection); }
};

}  // namespace model

class ZOLIRKNPositionTransfo : public ZOLInputs<model::PositionTransfo> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
  ZOLPositionMode GetMode() const { return in_.mode; }
  ZOLMathAxis GetReferenceAxis() const;
  ZOLMathAxis GetTargetAxis() const;
  ZOLISpecObject_var GetAnchorPoint() const { return in_.anchorPoint; }
  ZOLISpecObject_var GetAnchorDirection() const { return in_.anchorDirection; }
  ZOLAxisInversion GetInversion() const { return in_.inversion; }
};
