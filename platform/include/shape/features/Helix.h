#pragma once

#include <optional>

#include "shape/Law.h"

class ZOLIRKNHelix;

enum class ZOLHelixMode { kPitchAndRevolutions = 0, kHeightAndPitch = 1, kHeightAndRevolutions = 2 };

namespace model {

/// A curve that winds about an axis from a start point: counter-clockwise about the axis (clockwise when left-handed),
/// rising along it (lengths in model units, angles in degrees). A taper narrows it as it rises, or widens it when
/// outward. Refuses a curved axis; a start point on the axis; a taper that crosses the axis; a profile that misses the
/// start point or does not reach the full height; a pitch that is not positive or a negative height; a starting angle
/// beyond its end.
struct Helix {
  using Interface = ZOLIRKNHelix;
  static constexpr ZOLLateType kLateType{"RKNHelix"};

  Feature startPoint{};
  Feature axis{};
  Feature profile{};  ///< Gives the radius at each height, in place of the taper.
  std::optional<ZOLHelixMode> mode = ZOLHelixMode::kHeightAndPitch;  ///< Old features have none.
  ZOLRKNBasicLawType lawType = ZOLRKNBasicLawType::kConstant;        ///< The S type takes the pitch to the end pitch.
  Length height{};
  Length pitch{}, endPitch{};
  Real revolutions{};
  Angle startingAngle{};  ///< How much of the winding is left out at the start.
  Angle taperAngle{};
  bool taperOutward = false;
  bool leftHanded = false;
  bool directionInverted = false;

  auto Fields() {
    return std::tie(startPoint, axis, profile, height, pitch, endPitch, revolutions, startingAngle, taperAngle);
  }
};

}  // namespace model

class ZOLIRKNHelix : public ZOLInputs<model::Helix> {
 public:
  ZOLISpecObject_var GetStartPoint() const { return in_.startPoint; }
  ZOLISpecObject_var GetAxis() const { return in_.axis; }
  ZOLISpecObject_var GetProfile() const { return in_.profile; }
  std::optional<ZOLHelixMode> GetDefinitionMode() const { return in_.mode; }
  ZOLRKNBasicLawType GetLawType() const { return in_.lawType; }
  ZOLIWobParm_var GetHeight() const { return in_.height; }
  ZOLIWobParm_var GetPitch() const { return in_.pitch; }
  ZOLIWobParm_var GetEndPitch() const { return in_.endPitch; }
  ZOLIWobParm_var GetRevolutions() const { return in_.revolutions; }
  ZOLIWobParm_var GetStartingAngle() const { return in_.startingAngle; }
  ZOLIWobParm_var GetTaperAngle() const { return in_.taperAngle; }
  bool GetTaperOutward() const { return in_.taperOutward; }
  bool GetOrientation() const { return in_.leftHanded; }
  bool GetDirectionInverted() const { return in_.directionInverted; }
};
