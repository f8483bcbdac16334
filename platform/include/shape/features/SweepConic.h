#pragma once

#include "shape/features/Sweep.h"

class ZOLIRKNSweepConic;

namespace model {

/// A conic swept along two to five guides, leaving the first and the last at angles (in degrees) to their supports.
/// Refuses guides that do not lie on one arc of a conic, a parameter outside 0 to 1, and what every sweep refuses.
struct SweepConic {
  using Interface = ZOLIRKNSweepConic;
  static constexpr std::string_view kTypeObject = "RKNSweepConic";

  /// The conic leaves its guide at an angle to the support.
  struct Tangency {
    Feature support{};
    SweepLaw<Angle> angle{};
    auto Fields() { return std::tie(support, angle); }
  };

  Features guides{};
  Tangency first{};            ///< With up to four guides.
  Tangency last{};             ///< With up to three.
  SweepLaw<Real> parameter{};  ///< With two.

  auto Fields() { return std::tie(guides, first, last, parameter); }
};

}  // namespace model

/// Guides count from 1.
class ZOLIRKNSweepConic : public ZOLInputs<model::SweepConic> {
 public:
  int GetNbGuides() const { return in_.guides.Size(); }
  /// None beyond the last.
  ZOLISpecObject_var GetGuide(int index) const { return index <= GetNbGuides() ? in_.guides[index] : nullptr; }
  /// Of the first guide or of the last.
  const model::SweepConic::Tangency& GetTangencyLaw(int guide) const { return guide == 1 ? in_.first : in_.last; }
  ZOLSweepLaw GetParameterLaw() const { return in_.parameter; }
};
