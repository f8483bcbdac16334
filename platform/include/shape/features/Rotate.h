#pragma once

#include "shape/features/Transfo.h"

class ZOLIRKNRotate;

enum class ZOLRotateMode { kAxisAndAngle = 0, kAxisAndTwoElements = 1, kThreePoints = 2 };

namespace model {

/// The image of an element turned about an axis: counter-clockwise about the axis's direction by an angle in degrees;
/// by the angle from a first element to a second, seen along the axis; or about the second of three points, from the
/// first towards the third. Refuses an element that lies along the axis, and three points on one line.
struct Rotate {
  using Interface = ZOLIRKNRotate;
  static constexpr ZOLLateType kLateType{"RKNRotate", "RKNTransfo"};

  Feature element{};
  ZOLRotateMode mode = ZOLRotateMode::kAxisAndAngle;
  Feature axis{};
  Angle angle{};                            ///< Counter-clockwise about the axis's direction.
  Feature firstElement{}, secondElement{};  ///< Points, lines or planes: the first is turned onto the second.
  bool reverseFirst = false, reverseSecond = false;
  Feature firstPoint{}, secondPoint{}, thirdPoint{};  ///< About the second, from the first towards the third.
  ZOLTransfoResultMode resultMode = ZOLTransfoResultMode::kSurface;

  auto Fields() {
    return std::tie(element, axis, angle, firstElement, secondElement, firstPoint, secondPoint, thirdPoint);
  }
};

}  // namespace model

class ZOLIRKNRotate : public ZOLTransfoInputs<model::Rotate> {
 public:
  ZOLRotateMode GetMode() const { return in_.mode; }
  ZOLISpecObject_var GetAxis() const { return in_.axis; }
  ZOLIWobParm_var GetAngle() const { return in_.angle; }
  ZOLISpecObject_var GetFirstElement() const { return in_.firstElement; }
  ZOLISpecObject_var GetSecondElement() const { return in_.secondElement; }
  bool GetFirstElementOption() const { return in_.reverseFirst; }
  bool GetSecondElementOption() const { return in_.reverseSecond; }
  ZOLISpecObject_var GetFirstPoint() const { return in_.firstPoint; }
  ZOLISpecObject_var GetSecondPoint() const { return in_.secondPoint; }
  ZOLISpecObject_var GetThirdPoint() const { return in_.thirdPoint; }
};

namespace ZOLRynUtilitiesBodyPrivate {

/// A point, which stands for the vector from the axis to it; a line, for its direction; or a plane, for its normal.
struct AngleElement {
  ZOLBody_var body;
  bool isReversed = false;
};

/// From the first vector to the second, both seen along the axis, in radians. Raises when one lies along the axis.
double GetAngleForAxisTwoElementsMode(const AngleElement& first, const AngleElement& second, const ZOLMathLine& axis);
/// Records the level of the platform's own way of computing that angle.
void StoreAngleForAxisTwoElementsModeLevel(const ZOLSoftwareConfiguration_var& configuration);

}  // namespace ZOLRynUtilitiesBodyPrivate
