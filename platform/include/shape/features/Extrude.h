#pragma once

#include "shape/Direction.h"
#include "shape/features/ProfileLimit.h"

class ZOLIRKNExtrude;
class ZOLIRKNCylinder;

/// What an automatic extrusion takes for a direction that is not defined.
enum class ZOLAutomaticDirectionMode { kNone = 0, kNormalToProfile = 1 };

namespace model {

/// A profile swept along a direction: forwards to the first limit, and backwards to the second; lengths in model units,
/// and inverted reverses the direction. Refuses a volume or an infinite element as profile; a straight or flat piece
/// along the direction; a flat curve that would fold over itself in its own plane; a profile that crosses itself,
/// beyond small loops at corners; a limit that crosses the profile or does not cut right through.
struct Extrude {
  using Interface = ZOLIRKNExtrude;
  static constexpr ZOLLateType kLateType{"RKNExtrude"};

  Feature profile{};
  Feature direction{};                   ///< A flat profile can do without.
  Length firstLength{}, secondLength{};  ///< For a volume that goes up to an element, how far beyond it.
  ProfileLimit firstLimit{}, secondLimit{};
  bool inverted = false;
  ZOLProfileContext context = ZOLProfileContext::kSurface;
  bool automatic = false;
  ZOLAutomaticDirectionMode automaticMode = ZOLAutomaticDirectionMode::kNormalToProfile;

  auto Fields() { return std::tie(profile, direction, firstLength, secondLength, firstLimit, secondLimit); }
};

/// The extrusion of a circle of a radius (in model units) about a centre, along its axis: forwards by the first length
/// and backwards by the second; inverted reverses the direction. Refuses what an extrusion refuses.
struct Cylinder {
  using Interface = ZOLIRKNCylinder;
  static constexpr ZOLLateType kLateType{"RKNCylinder"};

  Feature center{};
  Feature direction{};
  Length radius{};
  Length firstLength{}, secondLength{};
  bool inverted = false;

  auto Fields() { return std::tie(center, direction, radius, firstLength, secondLength); }
};

}  // namespace model

class ZOLIRKNExtrude : public ZOLProfileInputs<model::Extrude> {
 public:
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLIWobParm_var GetFirstLength() const { return in_.firstLength; }
  ZOLIWobParm_var GetSecondLength() const { return in_.secondLength; }
  /// None unless the extrusion is automatic.
  std::optional<ZOLAutomaticDirectionMode> GetAutomaticDirectionMode() const {
    return in_.automatic ? std::optional(in_.automaticMode) : std::nullopt;
  }
};

class ZOLIRKNCylinder : public ZOLInputs<model::Cylinder> {
 public:
  ZOLISpecObject_var GetCenter() const { return in_.center; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLIWobParm_var GetRadius() const { return in_.radius; }
  ZOLIWobParm_var GetFirstLength() const { return in_.firstLength; }
  ZOLIWobParm_var GetSecondLength() const { return in_.secondLength; }
  bool GetInversion() const { return in_.inverted; }
};
