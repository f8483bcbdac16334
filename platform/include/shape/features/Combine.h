#pragma once

#include "shape/Direction.h"

class ZOLIRKNCombine;

enum class ZOLCombineType { kNormal = 0, kAlongDirections = 1 };
enum class ZOLCombineSolutionMode { kNearest = 0, kAll = 1 };

namespace model {

/// The curve where two curves' extrusions meet: each curve is extruded normal to its own plane, or along its direction;
/// of several solutions the nearest or all. Refuses the same element twice, a curve that does not lie in a plane, and a
/// straight curve without a direction.
struct Combine {
  using Interface = ZOLIRKNCombine;
  static constexpr ZOLLateType kLateType{"RKNCombine"};

  Feature firstCurve{}, secondCurve{};
  ZOLCombineType type = ZOLCombineType::kNormal;
  Feature firstDirection{}, secondDirection{};
  ZOLCombineSolutionMode solutionMode = ZOLCombineSolutionMode::kNearest;

  auto Fields() { return std::tie(firstCurve, secondCurve, firstDirection, secondDirection); }
};

}  // namespace model

class ZOLIRKNCombine : public ZOLInputs<model::Combine> {
 public:
  ZOLISpecObject_var GetFirstCurve() const { return in_.firstCurve; }
  ZOLISpecObject_var GetSecondCurve() const { return in_.secondCurve; }
  ZOLCombineSolutionMode GetSolutionMode() const { return in_.solutionMode; }
  ZOLCombineType GetCombineType() const { return in_.type; }
  ZOLInputAs<ZOLIRKNDirection> GetFirstDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.firstDirection); }
  ZOLInputAs<ZOLIRKNDirection> GetSecondDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.secondDirection); }
};
