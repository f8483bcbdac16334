#pragma once

#include "shape/features/Circle.h"

class ZOLIRKNCircleCtrRad;

namespace model {

/// A circle of a given size (in model units) about a centre, counter-clockwise about the support's normal (a surface's,
/// or that of a direction or line); its angles count from the first direction of a flat support. Refuses a radius no
/// larger than the resolution, and a support that gives no normal at the centre.
struct CircleCtrRad {
  using Interface = ZOLIRKNCircleCtrRad;
  static constexpr std::string_view kTypeObject = "RKNCircleCtrRad";

  Feature center{}, support{};
  Length radius{}, diameter{};
  bool diameterMode = false;  ///< The diameter is read in place of the radius.
  bool geodesic = false;      ///< The circle is projected on the support.

  auto Fields() { return std::tie(center, support, radius, diameter); }
};

}  // namespace model

class ZOLIRKNCircleCtrRad : public ZOLInputs<model::CircleCtrRad> {
 public:
  ZOLISpecObject_var GetCenter() const { return in_.center; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  bool GetDiameterMode() const { return in_.diameterMode; }
  ZOLIWobParm_var GetRadius() const { return in_.radius; }
  ZOLIWobParm_var GetDiameter() const { return in_.diameter; }
  bool GetGeodesic() const { return in_.geodesic; }
};
