#pragma once

#include "feature/Feature.h"

class ZOLIRKNCoupling;

namespace model {

/// Ties points of the curves of a blend or a multi-sections surface together.
struct Couplings {
  using Interface = ZOLIRKNCoupling;
  ZOLList<Features> points{};  ///< For each coupling, one point on each curve, in the order of the curves.
  auto Fields() { return std::tie(points); }
};

}  // namespace model

class ZOLIRKNCoupling : public ZOLInputs<model::Couplings> {
 public:
  int GetNbCouplings() const { return in_.points.Size(); }
  /// Couplings count from 1.
  const ZOLListValZOLISpecObject_var& GetCouplingPoints(int coupling) const { return in_.points[coupling]; }
};
