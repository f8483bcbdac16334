#pragma once

#include "shape/Law.h"

class ZOLIRKNCurveEquations;

namespace model {

/// The curve whose absolute coordinates are three laws, over the domain of the last. Refuses laws that jump, are not
/// finite or are all constant.
struct CurveEquations {
  using Interface = ZOLIRKNCurveEquations;
  static constexpr ZOLLateType kLateType{"RKNCurveEquations"};

  Feature x{}, y{}, z{};

  auto Fields() { return std::tie(x, y, z); }
};

}  // namespace model

class ZOLIRKNCurveEquations : public ZOLInputs<model::CurveEquations> {
 public:
  ZOLIWobLaw_var GetLawX() const { return ZOLIWobLaw_var(in_.x); }
  ZOLIWobLaw_var GetLawY() const { return ZOLIWobLaw_var(in_.y); }
  ZOLIWobLaw_var GetLawZ() const { return ZOLIWobLaw_var(in_.z); }
};
