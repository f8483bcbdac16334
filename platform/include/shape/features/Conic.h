#pragma once

#include <array>

#include "shape/Direction.h"

class ZOLIRKNConic;

/// What fixes the conic besides its two ends.
enum class ZOLConicType {
  kTangentsAndPoint = 0,
  kTangentsAndParameter = 1,
  kTangentIntersectionAndPoint = 2,
  kTangentIntersectionAndParameter = 3,
  kThreePoints = 4,
  kTwoPointsAndTangent = 5,
  kIncomplete = 6,
};

namespace model {

/// A point of a conic, with the tangent that it has there (a line or a direction); the orientation -1 reverses that.
struct ConicPoint {
  Feature point{}, tangent{};
  ZOLOrientation orientation = kPositive;  ///< Of the tangent.

  auto Fields() { return std::tie(point, tangent); }
};

/// A conic arc on a flat support from its start to its end, through passing points and tangents, a tangent intersection
/// or a parameter (no unit, between 0 and 1), as its type says. Refuses a curved support, ends that coincide, points
/// and tangents that no single arc meets, parallel tangents with a parameter, and conditions that define no conic.
struct Conic {
  using Interface = ZOLIRKNConic;
  static constexpr ZOLLateType kLateType{"RKNConic"};

  ZOLConicType type = ZOLConicType::kIncomplete;
  Feature support{};
  ConicPoint start{}, end{};
  std::array<ConicPoint, 3> passing{};
  Feature tangentIntersection{};
  Real parameter{};
  int tangentPointIndex = 1;  ///< Which of four points has the tangent: 1 is the start and 4 the end.
  int operatorOption = 1;

  auto Fields() { return std::tie(support, start, end, passing, tangentIntersection, parameter); }
};

}  // namespace model

/// The points have the indices 1 (the start), 2 to 4 (the passing points) and 5 (the end).
class ZOLIRKNConic : public ZOLInputs<model::Conic> {
 public:
  /// A tangent as the interface reads it: the line or direction, and whether it is reversed.
  struct Tangent {
    ZOLIRKNDirection_var direction;
    ZOLOrientation orientation = kPositive;
  };

  ZOLConicType GetConicType() const { return in_.type; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLISpecObject_var GetPoint(int index) const { return At(index).point; }
  Tangent GetTangent(int index) const { return {ZOLIRKNDirection_var(At(index).tangent), At(index).orientation}; }
  /// Zero for a direction that cannot be evaluated.
  static ZOLMathVector GetTangentVector(const Tangent& tangent) {
    return tangent.orientation * tangent.direction->GetDirection().value_or(ZOLMathVector());
  }
  int GetTangentPointIndex() const { return in_.tangentPointIndex; }
  ZOLISpecObject_var GetTangentIntersection() const { return in_.tangentIntersection; }
  double GetParameter() const { return in_.parameter ? in_.parameter->GetStoredValue() : 0; }
  int GetOperatorOption() const { return in_.operatorOption; }

 private:
  model::ConicPoint At(int index) const {
    return ZOLList<model::ConicPoint>{in_.start, in_.passing[0], in_.passing[1], in_.passing[2], in_.end}[index];
  }
};
