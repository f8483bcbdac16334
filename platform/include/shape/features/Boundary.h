#pragma once

#include "feature/Inputs.h"

class ZOLIRKNBoundary;

enum class ZOLBoundaryType {
  kAllContours = 0,
  kPoint = 1,
  kTangent = 2,
  kNoPropagation = 3,
  kWholeObject = 4,  ///< The element is a whole feature, and there is no support.
};

namespace model {

/// The free border of a surface, or a stretch of it between limits, from an edge and all that continue it (by point or
/// by tangency, or the whole border). A positive limit orientation keeps what follows the limit along the edge. Refuses
/// an edge that is not on its support, a support with a whole object, a closed curve, which has no boundary, a kinked
/// curve to continue in tangency, a limit that cannot be applied, and the boundary of a closed shell.
struct Boundary {
  using Interface = ZOLIRKNBoundary;
  static constexpr ZOLLateType kLateType{"RKNBoundary"};

  Feature element{};  ///< A reference to the edge to start from.
  ZOLBoundaryType type = ZOLBoundaryType::kPoint;
  Feature support{};                    ///< By default the owner of the edge.
  Feature firstLimit{}, secondLimit{};  ///< Points, curves or surfaces. The second counts only with the first.
  ZOLOrientation firstOrientation = kPositive, secondOrientation = kNegative;  ///< Positive keeps what follows.

  auto Fields() { return std::tie(element, support, firstLimit, secondLimit); }
};

}  // namespace model

class ZOLIRKNBoundary : public ZOLInputs<model::Boundary> {
 public:
  ZOLISpecObject_var GetInitialElement() const { return in_.element; }
  ZOLBoundaryType GetPropagationType() const { return in_.type; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLISpecObject_var GetFirstLimit() const { return in_.firstLimit; }
  ZOLISpecObject_var GetSecondLimit() const { return in_.secondLimit; }
  ZOLOrientation GetFirstLimitOrientation() const { return in_.firstOrientation; }
  ZOLOrientation GetSecondLimitOrientation() const { return in_.secondOrientation; }
};
