#pragma once

#include "shape/features/ProfileLimit.h"

class ZOLIRKNRevol;

namespace model {

/// A profile turned about an axis: counter-clockwise (about the axis's direction) to the first limit, and clockwise to
/// the second; angles in degrees. Refuses a volume or an infinite element as profile; an axis that is not straight, or
/// a sketch that gives one off its plane; angles that add up to nothing or to more than a full turn; a profile that
/// crosses itself, lies on the axis, crosses it in a plane through it or would turn within itself; a limit that does
/// not cut right through, or lies in the last quarter degree of the turn.
struct Revol {
  using Interface = ZOLIRKNRevol;
  static constexpr ZOLLateType kLateType{"RKNRevol"};

  Feature profile{};
  Feature axis{};  ///< A straight curve, or a sketch with an axis. A profile that is such a sketch can do without.
  Angle firstAngle{}, secondAngle{};
  ProfileLimit firstLimit{}, secondLimit{};
  bool inverted = false;  ///< The two ends exchange their angles.
  ZOLProfileContext context = ZOLProfileContext::kSurface;

  auto Fields() { return std::tie(profile, axis, firstAngle, secondAngle, firstLimit, secondLimit); }
};

}  // namespace model

class ZOLIRKNRevol : public ZOLProfileInputs<model::Revol> {
 public:
  ZOLISpecObject_var GetAxis() const { return in_.axis; }
  ZOLIWobParm_var GetFirstAngle() const { return in_.firstAngle; }
  ZOLIWobParm_var GetSecondAngle() const { return in_.secondAngle; }
};
