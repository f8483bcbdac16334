#pragma once

#include "shape/Direction.h"

class ZOLIRKNGridFace;

/// Which way the face of a grid looks.
enum class ZOLGridSideMode {
  kDefault = 0,
  kAlongNormal = 1,
  kAgainstNormal = 2,
  kAwayFromOrigin = 3,
  kTowardsOrigin = 4
};

namespace model {

/// The plane across a direction, at an offset (in model units, along the direction) from a point or from the origin of
/// another grid face; the side mode picks along or against the normal, away from or towards the origin. It refuses only
/// inputs that are missing or have no geometry.
struct GridFace {
  using Interface = ZOLIRKNGridFace;
  static constexpr ZOLLateType kLateType{"RKNGridFace"};

  Feature direction{};
  bool orientation = true;  ///< False reverses the direction.
  Feature originElement{};
  double offset = 0;
  ZOLGridSideMode sideMode = ZOLGridSideMode::kDefault;

  auto Fields() { return std::tie(direction, originElement); }
};

}  // namespace model

class ZOLIRKNGridFace : public ZOLInputs<model::GridFace> {
 public:
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  bool GetOrientation() const { return in_.orientation; }
  ZOLISpecObject_var GetOriginElement() const { return in_.originElement; }
  double GetOffset() const { return in_.offset; }
  ZOLGridSideMode GetSideMode() const { return in_.sideMode; }
};
