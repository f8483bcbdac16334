#pragma once

#include "shape/Direction.h"

class ZOLIRKNExtremumPolar;

enum class ZOLPolarExtremumType : unsigned short { kMinRadius = 0, kMaxRadius = 1, kMinAngle = 2, kMaxAngle = 3 };

/// A parameter that a build sets. It is inactive while its value means nothing.
class ZOLOutputParm : public ZOLIWobParm {
 public:
  explicit ZOLOutputParm(Magnitude magnitude) : ZOLIWobParm(magnitude, 0) {}

  bool IsActive() const { return active_; }
  void SetActivity(bool active) { active_ = active; }

 private:
  bool active_ = true;
};
using ZOLOutputParm_var = ZOLVar<ZOLOutputParm>;

namespace model {

/// The point of a contour with the extreme radius or angle about an origin, on a flat support. The angle counts in
/// degrees counter-clockwise about the support's normal from the direction; the radius is in model units. Refuses a
/// curved support, the angles of a contour that encloses or meets the origin, and a direction normal to the support.
struct ExtremumPolar {
  using Interface = ZOLIRKNExtremumPolar;
  static constexpr ZOLLateType kLateType{"RKNExtremumPolar"};

  Feature element{}, support{}, origin{};
  ZOLPolarExtremumType type = ZOLPolarExtremumType::kMinRadius;
  Feature direction{};  ///< Of the angle zero.

  ZOLOutputParm_var radius = ZOLNew<ZOLOutputParm>(ZOLIWobParm::Magnitude::kLength);
  ZOLOutputParm_var angle = ZOLNew<ZOLOutputParm>(ZOLIWobParm::Magnitude::kAngle);

  auto Fields() { return std::tie(element, support, origin, direction); }
};

}  // namespace model

class ZOLIRKNExtremumPolar : public ZOLInputs<model::ExtremumPolar> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLISpecObject_var GetAxis() const { return in_.origin; }
  ZOLPolarExtremumType GetExtremumType() const { return in_.type; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLOutputParm_var GetRadius() const { return in_.radius; }
  ZOLOutputParm_var GetAngle() const { return in_.angle; }
};
