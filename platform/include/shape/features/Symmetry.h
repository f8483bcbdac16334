#pragma once

#include "shape/features/Transfo.h"

class ZOLIRKNSymmetry;

namespace model {

/// The mirror image of an element in a point, a line or a plane. Refuses a reference surface that is not flat.
struct Symmetry {
  using Interface = ZOLIRKNSymmetry;
  static constexpr ZOLLateType kLateType{"RKNSymmetry", "RKNTransfo"};

  Feature element{};
  Feature reference{};  ///< A point, a line or a plane.
  ZOLTransfoResultMode resultMode = ZOLTransfoResultMode::kSurface;

  auto Fields() { return std::tie(element, reference); }
};

}  // namespace model

class ZOLIRKNSymmetry : public ZOLTransfoInputs<model::Symmetry> {
 public:
  ZOLISpecObject_var GetReference() const { return in_.reference; }
};
