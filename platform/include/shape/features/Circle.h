// The generic circle. A second struct gives its kind: `document.Add(model::Circle{}, model::Circle3Points{...})`.
#pragma once

#include <array>

#include "feature/Inputs.h"

class ZOLIRKNCircle;

enum class ZOLCircleLimitation { kAngles = 0, kWhole = 1, kTrimmed = 2, kComplement = 3 };

/// The attribute in which a circle keeps its centre, radius and axis: seven numbers, or none when they are not known.
inline constexpr std::string_view strRKNCenterMath = "CenterMath";

namespace model {

/// What every circle has: whether it is whole, an arc between two angles, trimmed at the elements that define it, or
/// the complement of that. The angles are in degrees, counter-clockwise about the circle's axis (the normal of its
/// support), from the start direction of its kind: the point of a circle about a centre through a point, else the first
/// direction of the support's plane. Each kind says what it refuses.
struct Circle {
  using Interface = ZOLIRKNCircle;
  static constexpr ZOLLateType kLateType{"RKNCircle"};

  ZOLCircleLimitation limitation = ZOLCircleLimitation::kWhole;
  Angle startAngle{}, endAngle{};        ///< For the limitation by angles of the kinds that are given a centre.
  std::array<Feature, 3> subFeatures{};  ///< They follow the circle, so they are no inputs of it.

  auto Fields() { return std::tie(startAngle, endAngle); }
};

}  // namespace model

class ZOLIRKNCircle : public ZOLInputs<model::Circle> {
 public:
  static constexpr int kNbSubFeatures = 3;

  /// The start and end angles of the limitation, or none.
  struct Angles {
    ZOLIWobParm_var start, end;
  };

  ZOLCircleLimitation GetLimitation() const { return in_.limitation; }
  Angles GetStartAndEndAngles() const { return {in_.startAngle, in_.endAngle}; }
  /// From 1.
  ZOLISpecObject_var GetSubFeature(int index) const { return in_.subFeatures.at(index - 1); }
};

/// What the type object of a circle does for it.
class ZOLIRKNCircleType : public virtual ZOLBaseUnknown {
 public:
  /// Makes the circle and stores it on the circle feature. Answers whether centre, radius and axis describe it.
  virtual bool ComputeCircle(ZOLBody_var& body, ZOLMathPoint& center, double& radius, ZOLMathVector& axis) = 0;
};
