#pragma once

#include "shape/features/Circle.h"

class ZOLIRKNCircle2PointsRad;

namespace model {

/// A circle of a given size (in model units) through two points, about the support's normal at them (or along the given
/// direction or line), counter-clockwise from the first point. The orientation picks its centre: 1 on the left of the
/// chord, -1 on its right. Refuses points that coincide or lie farther apart than the diameter, a direction along the
/// chord or one that cannot be evaluated, and an element that is not a point.
struct Circle2PointsRad {
  using Interface = ZOLIRKNCircle2PointsRad;
  static constexpr std::string_view kTypeObject = "RKNCircle2PointsRad";

  Feature point1{}, point2{};
  Feature support{};  ///< A surface, or a direction or a line for the normal.
  Length radius{}, diameter{};
  bool diameterMode = false;  ///< The diameter is read in place of the radius.
  bool geodesic = false;      ///< The circle is projected on the support.
  int orientation = 1;        ///< The centre lies on the left of the chord; for -1, on its right.

  auto Fields() { return std::tie(point1, point2, support, radius, diameter); }
};

}  // namespace model

class ZOLIRKNCircle2PointsRad : public ZOLInputs<model::Circle2PointsRad> {
 public:
  ZOLISpecObject_var GetPoint1() const { return in_.point1; }
  ZOLISpecObject_var GetPoint2() const { return in_.point2; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  bool GetDiameterMode() const { return in_.diameterMode; }
  ZOLIWobParm_var GetRadius() const { return in_.radius; }
  ZOLIWobParm_var GetDiameter() const { return in_.diameter; }
  bool GetGeodesic() const { return in_.geodesic; }
  int GetOrientation() const { return in_.orientation; }
};
