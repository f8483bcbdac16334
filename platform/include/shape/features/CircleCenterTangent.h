#pragma once

#include "shape/features/TangentCircle.h"

class ZOLIRKNCircleCenterTangent;

namespace model {

/// A circle that touches an element: about a point, or of a given size (in model units) with its centre on a curve. It
/// lies in its support's plane, or the elements'; the build keeps that plane's normal, so the choice holds when the
/// model changes. Refuses a curved support, a surface as an element, and a centre from which no such circle touches.
struct CircleCenterTangent {
  using Interface = ZOLIRKNCircleCenterTangent;
  static constexpr std::string_view kTypeObject = "RKNCircleCenterTangent";

  Feature center{}, tangent{};
  Feature support{};  ///< Without one, the plane of the elements.
  Length radius{}, diameter{};
  bool diameterMode = false;  ///< The diameter is read in place of the radius.
  ZOLCircleChoice solution{};
  ZOLMathVector planeNormal{};  ///< Kept by the build.

  auto Fields() { return std::tie(center, tangent, support, radius, diameter); }
};

}  // namespace model

class ZOLIRKNCircleCenterTangent : public ZOLTangentCircleInputs<model::CircleCenterTangent> {
 public:
  ZOLISpecObject_var GetCenterElement() const { return in_.center; }
  ZOLISpecObject_var GetTangentElement() const { return in_.tangent; }
  bool GetDiameterMode() const { return in_.diameterMode; }
  ZOLIWobParm_var GetRadius() const { return in_.radius; }
  ZOLIWobParm_var GetDiameter() const { return in_.diameter; }
};
