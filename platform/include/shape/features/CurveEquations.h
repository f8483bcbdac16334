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
  ZOLInputAs<ZOLIWobLaw> GetLawX() const { return ZOLInputAs<ZOLIWobLaw>(in_.x); }
  ZOLInputAs<ZOLIWobLaw> GetLawY() const { return ZOLInputAs<ZOLIWobLaw>(in_.y); }
  ZOLInputAs<ZOLIWobLaw> GetLawZ() const { return ZOLInputAs<ZOLIWobLaw>(in_.z); }
};
