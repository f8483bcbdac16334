#pragma once

#include "shape/Direction.h"
#include "shape/features/Transfo.h"

class ZOLIRKNTranslate;

enum class ZOLTranslateMode {
  kDirectionAndDistance = 0,
  kPointToPoint = 1,
  kCoordinates = 2,
  kUncheckedDirectionAndDistance = 3,  ///< Accepts a direction that cannot be read.
};

namespace model {

/// The image of an element moved along a direction by a distance (in model units; a negative one moves back), from one
/// point to another, or by coordinates along the directions of an axis system. Refuses a direction that cannot be read,
/// unless the mode accepts one.
struct Translate {
  using Interface = ZOLIRKNTranslate;
  static constexpr ZOLLateType kLateType{"RKNTranslate", "RKNTransfo"};

  Feature element{};
  ZOLTranslateMode mode = ZOLTranslateMode::kDirectionAndDistance;
  Feature direction{};
  Length distance{};
  Feature startPoint{}, endPoint{};
  Length x{}, y{}, z{};
  Feature axisSystem{};  ///< Whose directions the coordinates follow; by default the absolute ones.
  ZOLTransfoResultMode resultMode = ZOLTransfoResultMode::kSurface;

  auto Fields() { return std::tie(element, direction, distance, startPoint, endPoint, x, y, z, axisSystem); }
};

}  // namespace model

class ZOLIRKNTranslate : public ZOLTransfoInputs<model::Translate> {
 public:
  ZOLTranslateMode GetMode() const { return in_.mode; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLIWobParm_var GetDistance() const { return in_.distance; }
  ZOLISpecObject_var GetStartPoint() const { return in_.startPoint; }
  ZOLISpecObject_var GetEndPoint() const { return in_.endPoint; }
  ZOLIWobParm_var GetXCoordinate() const { return in_.x; }
  ZOLIWobParm_var GetYCoordinate() const { return in_.y; }
  ZOLIWobParm_var GetZCoordinate() const { return in_.z; }
  ZOLISpecObject_var GetAxisSystem() const { return in_.axisSystem; }
};
