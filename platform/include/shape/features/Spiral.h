#pragma once

#include "shape/Direction.h"

class ZOLIRKNSpiral;

enum class ZOLSpiralType { kAngleAndEndRadius = 0, kAngleAndPitch = 1, kEndRadiusAndPitch = 2 };

namespace model {

/// A flat spiral whose radius grows evenly with its angle: counter-clockwise about the support's normal, or clockwise;
/// lengths in model units, angles in degrees. Refuses a support that is not flat; a direction normal to it; a negative
/// radius; no positive angle.
struct Spiral {
  using Interface = ZOLIRKNSpiral;
  static constexpr ZOLLateType kLateType{"RKNSpiral"};

  ZOLSpiralType type = ZOLSpiralType::kAngleAndEndRadius;
  Feature support{};
  Feature center{};
  Feature referenceDirection{};  ///< From the centre to the start.
  Length startRadius{};
  double revolutions = 0;
  Angle endAngle{};  ///< On top of the revolutions.
  Length endRadius{};
  Length pitch{};
  bool clockwise = false;  ///< About the support's normal.

  auto Fields() { return std::tie(support, center, referenceDirection, startRadius, endAngle, endRadius, pitch); }
};

}  // namespace model

class ZOLIRKNSpiral : public ZOLInputs<model::Spiral> {
 public:
  ZOLSpiralType GetSpiralType() const { return in_.type; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLISpecObject_var GetCenter() const { return in_.center; }
  ZOLInputAs<ZOLIRKNDirection> GetReferenceDirection() const {
    return ZOLInputAs<ZOLIRKNDirection>(in_.referenceDirection);
  }
  ZOLIWobParm_var GetStartRadius() const { return in_.startRadius; }
  double GetRevolutions() const { return in_.revolutions; }
  ZOLIWobParm_var GetEndAngle() const { return in_.endAngle; }
  ZOLIWobParm_var GetEndRadius() const { return in_.endRadius; }
  ZOLIWobParm_var GetPitch() const { return in_.pitch; }
  bool GetOrientation() const { return in_.clockwise; }
};
