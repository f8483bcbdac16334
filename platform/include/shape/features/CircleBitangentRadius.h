#pragma once

#include "shape/features/TangentCircle.h"

class ZOLIRKNCircleBitangentRadius;

namespace model {

/// A circle of a given size (in model units) that touches two curves or points. It lies in its support's plane, or the
/// elements'; the build keeps that plane's normal, so the choice holds when the model changes. Refuses a curved
/// support, a surface as an element, and elements that no such circle touches.
struct CircleBitangentRadius {
  using Interface = ZOLIRKNCircleBitangentRadius;
  static constexpr std::string_view kTypeObject = "RKNCircleBitangentRad";

  Feature first{}, second{};
  Feature support{};  ///< Without one, the plane of the elements.
  Length radius{}, diameter{};
  bool diameterMode = false;  ///< The diameter is read in place of the radius.
  ZOLCircleChoice solution{};
  ZOLRKNCornerTrimMode trimMode = ZOLRKNCornerTrimMode::kNone;
  ZOLMathVector planeNormal{};  ///< Kept by the build.

  auto Fields() { return std::tie(first, second, support, radius, diameter); }
};

}  // namespace model

class ZOLIRKNCircleBitangentRadius : public ZOLTangentCircleInputs<model::CircleBitangentRadius> {
 public:
  ZOLISpecObject_var GetFirstElement() const { return in_.first; }
  ZOLISpecObject_var GetSecondElement() const { return in_.second; }
  bool GetDiameterMode() const { return in_.diameterMode; }
  ZOLIWobParm_var GetRadius() const { return in_.radius; }
  ZOLIWobParm_var GetDiameter() const { return in_.diameter; }
  ZOLRKNCornerTrimMode GetTrimMode() const { return in_.trimMode; }
};
