#pragma once

#include "feature/Feature.h"

class ZOLIRKNContour;

namespace model {

/// One wire from curves on a support, each joined to the next where their ends lie closer than the value (in model
/// units). Refuses no curves, an element that is not a curve on the support, and loops that branch.
struct Contour {
  using Interface = ZOLIRKNContour;
  static constexpr ZOLLateType kLateType{"RKNContour"};

  Feature support{};
  Features curves{};
  Length value{};  ///< The widest gap between curves that still meet.

  auto Fields() { return std::tie(support, curves, value); }
};

}  // namespace model

class ZOLIRKNContour : public ZOLInputs<model::Contour> {
 public:
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  const ZOLListValZOLISpecObject_var& GetCurves() const { return in_.curves; }
  ZOLIWobParm_var GetValue() const { return in_.value; }
};
