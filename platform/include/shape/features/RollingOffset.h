#pragma once

#include "feature/Inputs.h"

class ZOLIRKNRollingOffset;

namespace model {

/// The path of a disc's centre, of a radius (the offset, in model units), as it rolls all round some curves on their
/// support. Refuses a support that is not flat; curves off its plane; infinite lines; an offset of 0 or less, or more
/// than 1,000 times the size of its curves.
struct RollingOffset {
  using Interface = ZOLIRKNRollingOffset;
  static constexpr ZOLLateType kLateType{"RKNRollingOffset"};

  Features curves{};
  Feature support{};
  Length offset{};

  auto Fields() { return std::tie(curves, support, offset); }
};

}  // namespace model

class ZOLIRKNRollingOffset : public ZOLInputs<model::RollingOffset> {
 public:
  const ZOLListValZOLISpecObject_var& GetCurves() const { return in_.curves; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  double GetOffset() const { return in_.offset ? in_.offset->GetStoredValue() : 0; }
};
