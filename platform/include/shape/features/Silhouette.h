#pragma once

#include "shape/features/ReflectLine.h"

class ZOLIRKNSilhouette;

namespace model {

/// The curves that outline a shape seen along a direction or from an eye: every one, the visible ones, or the outline
/// alone (modes 0, 1 and 2). A flat reference keeps what lies on the side of its normal (the orientation +1) or the
/// other, and, facing the viewer squarely, gives the direction. Refuses an infinite element, a reference that is not
/// flat, and other modes.
struct Silhouette {
  using Interface = ZOLIRKNSilhouette;
  static constexpr ZOLLateType kLateType{"RKNSilhouette"};

  ZOLSightType type = ZOLSightType::kCylindrical;
  Feature element{};
  Feature direction{};
  ZOLOrientation directionOrientation = kPositive;
  Feature eyePoint{};
  Feature reference{};  ///< Only read with a direction.
  ZOLOrientation referenceOrientation = kNegative;
  int mode = 0;

  auto Fields() { return std::tie(element, direction, eyePoint, reference); }
};

}  // namespace model

class ZOLIRKNSilhouette : public ZOLInputs<model::Silhouette> {
 public:
  ZOLSightType GetType() const { return in_.type; }
  ZOLISpecObject_var GetElement() const { return in_.element; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLOrientation GetDirectionOrientation() const { return in_.directionOrientation; }
  ZOLISpecObject_var GetEyePoint() const { return in_.eyePoint; }
  ZOLISpecObject_var GetReference() const { return in_.reference; }
  ZOLOrientation GetReferenceOrientation() const { return in_.referenceOrientation; }
  int GetMode() const { return in_.mode; }
};
