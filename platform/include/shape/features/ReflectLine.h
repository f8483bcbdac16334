#pragma once

#include "shape/Direction.h"

class ZOLIRKNReflectLine;

/// Any value but 0 counts as conical.
enum class ZOLSightType { kCylindrical = 0, kConical = 1 };

/// What the angle of a reflect line is measured from. Any value but 0 counts as the tangent plane.
enum class ZOLAngleReference { kNormal = 0, kTangentPlane = 1 };

namespace model {

/// The curves on a surface where it makes an angle (in degrees) with a direction, or with the lines of sight from an
/// eye; the angle is to the normal, or to the tangent plane. Refuses an infinite support, an angle of 0 or 180 degrees
/// to the normal, and one of 90 degrees to the tangent plane.
struct ReflectLine {
  using Interface = ZOLIRKNReflectLine;
  static constexpr ZOLLateType kLateType{"RKNReflectLine"};

  ZOLSightType type = ZOLSightType::kCylindrical;
  Feature support{};
  Feature direction{};
  Feature eyePoint{};
  Angle angle{};
  ZOLAngleReference angleReference = ZOLAngleReference::kNormal;
  ZOLOrientation supportOrientation = kPositive;
  ZOLOrientation directionOrientation = kPositive;

  auto Fields() { return std::tie(support, direction, eyePoint, angle); }
};

}  // namespace model

class ZOLIRKNReflectLine : public ZOLInputs<model::ReflectLine> {
 public:
  ZOLSightType GetType() const { return in_.type; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLISpecObject_var GetEyePoint() const { return in_.eyePoint; }
  ZOLIWobParm_var GetAngle() const { return in_.angle; }
  ZOLAngleReference GetAngleReference() const { return in_.angleReference; }
  ZOLOrientation GetSupportOrientation() const { return in_.supportOrientation; }
  ZOLOrientation GetDirectionOrientation() const { return in_.directionOrientation; }
};
