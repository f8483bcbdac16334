#pragma once

#include "shape/features/Circle.h"

class ZOLIRKNCircle3Points;

namespace model {

/// The circle through three points, counter-clockwise about its own normal from the first through the second to the
/// third; on the support, if one is given, it is projected there. Refuses points that lie on one line or coincide.
struct Circle3Points {
  using Interface = ZOLIRKNCircle3Points;
  static constexpr std::string_view kTypeObject = "RKNCircle3Points";

  Feature point1{}, point2{}, point3{};
  Feature support{};  ///< On which the circle is projected, if given.

  auto Fields() { return std::tie(point1, point2, point3, support); }
};

}  // namespace model

class ZOLIRKNCircle3Points : public ZOLInputs<model::Circle3Points> {
 public:
  ZOLISpecObject_var GetPoint1() const { return in_.point1; }
  ZOLISpecObject_var GetPoint2() const { return in_.point2; }
  ZOLISpecObject_var GetPoint3() const { return in_.point3; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
};
