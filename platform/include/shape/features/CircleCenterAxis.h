#pragma once

#include "shape/features/Circle.h"

class ZOLIRKNCircleCenterAxis;

namespace model {

/// A circle across an axis, at the height of a point: in the plane normal to the axis, centred on it, of a given size
/// (in model units), counter-clockwise about the axis from the point. Refuses an axis that is not straight, a point on
/// the axis, which does not tell where the arc starts, and a radius no larger than the resolution.
struct CircleCenterAxis {
  using Interface = ZOLIRKNCircleCenterAxis;
  static constexpr std::string_view kTypeObject = "RKNCircleCenterAxis";

  Feature axis{}, point{};
  Length radius{}, diameter{};
  bool diameterMode = false;   ///< The diameter is read in place of the radius.
  bool projectionMode = true;  ///< The centre is the foot of the point on the axis, and not the point itself.

  auto Fields() { return std::tie(axis, point, radius, diameter); }
};

}  // namespace model

class ZOLIRKNCircleCenterAxis : public ZOLInputs<model::CircleCenterAxis> {
 public:
  ZOLISpecObject_var GetAxis() const { return in_.axis; }
  ZOLISpecObject_var GetPoint() const { return in_.point; }
  bool GetDiameterMode() const { return in_.diameterMode; }
  ZOLIWobParm_var GetRadius() const { return in_.radius; }
  ZOLIWobParm_var GetDiameter() const { return in_.diameter; }
  bool GetProjectionMode() const { return in_.projectionMode; }
};
