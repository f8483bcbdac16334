#pragma once

#include "shape/features/Circle.h"

class ZOLIRKNCircleCtrPt;

namespace model {

/// A circle about a centre through a point, from which its angles count, counter-clockwise about the support's normal.
/// Refuses a point at the centre, and a support whose normal lies along the radius.
struct CircleCtrPt {
  using Interface = ZOLIRKNCircleCtrPt;
  static constexpr std::string_view kTypeObject = "RKNCircleCtrPt";

  Feature center{}, point{}, support{};
  bool geodesic = false;  ///< The circle is projected on the support.

  auto Fields() { return std::tie(center, point, support); }
};

}  // namespace model

class ZOLIRKNCircleCtrPt : public ZOLInputs<model::CircleCtrPt> {
 public:
  ZOLISpecObject_var GetCenter() const { return in_.center; }
  ZOLISpecObject_var GetPoint() const { return in_.point; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  bool GetGeodesic() const { return in_.geodesic; }
};
