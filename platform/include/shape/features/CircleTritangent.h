#pragma once

#include "shape/features/TangentCircle.h"

class ZOLIRKNCircleTritangent;

namespace model {

/// A circle that touches three curves or points. The first and the third can be trimmed. It lies in its support's
/// plane, or the elements'; the build keeps that plane's normal, so the choice holds when the model changes. Refuses a
/// curved support, a surface as an element, and elements that no circle touches all three.
struct CircleTritangent {
  using Interface = ZOLIRKNCircleTritangent;
  static constexpr std::string_view kTypeObject = "RKNCircleTritangent";

  Feature first{}, second{}, third{};
  Feature support{};  ///< Without one, the plane of the elements.
  ZOLCircleChoice solution{};
  ZOLRKNCornerTrimMode trimMode = ZOLRKNCornerTrimMode::kNone;
  ZOLMathVector planeNormal{};  ///< Kept by the build.

  auto Fields() { return std::tie(first, second, third, support); }
};

}  // namespace model

class ZOLIRKNCircleTritangent : public ZOLTangentCircleInputs<model::CircleTritangent> {
 public:
  ZOLISpecObject_var GetFirstElement() const { return in_.first; }
  ZOLISpecObject_var GetSecondElement() const { return in_.second; }
  ZOLISpecObject_var GetThirdElement() const { return in_.third; }
  ZOLRKNCornerTrimMode GetTrimMode() const { return in_.trimMode; }
};
