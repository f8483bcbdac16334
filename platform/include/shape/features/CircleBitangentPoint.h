#pragma once

#include "shape/features/TangentCircle.h"

class ZOLIRKNCircleBitangentPoint;

namespace model {

/// A circle through a point that touches two curves or points. Its choice lists the second element first. It lies in
/// its support's plane, or the elements'; the build keeps that plane's normal, so the choice holds when the model
/// changes. Refuses a curved support, a surface as an element, and elements that no such circle touches.
struct CircleBitangentPoint {
  using Interface = ZOLIRKNCircleBitangentPoint;
  static constexpr std::string_view kTypeObject = "RKNCircleBitangentPt";

  Feature first{}, second{}, point{};
  Feature support{};  ///< Without one, the plane of the elements.
  ZOLCircleChoice solution{};
  ZOLRKNCornerTrimMode trimMode = ZOLRKNCornerTrimMode::kNone;
  ZOLMathVector planeNormal{};  ///< Kept by the build.

  auto Fields() { return std::tie(first, second, point, support); }
};

}  // namespace model

class ZOLIRKNCircleBitangentPoint : public ZOLTangentCircleInputs<model::CircleBitangentPoint> {
 public:
  ZOLISpecObject_var GetFirstElement() const { return in_.first; }
  ZOLISpecObject_var GetSecondElement() const { return in_.second; }
  ZOLISpecObject_var GetPoint() const { return in_.point; }
  ZOLRKNCornerTrimMode GetTrimMode() const { return in_.trimMode; }
};
