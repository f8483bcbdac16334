#pragma once

#include "shape/features/Transfo.h"

class ZOLIRKNScaling;

namespace model {

/// The image of an element scaled by a ratio (no unit) from a point, or from a plane, across which only distances
/// scale; a negative ratio also mirrors. Refuses a ratio of zero.
struct Scaling {
  using Interface = ZOLIRKNScaling;
  static constexpr ZOLLateType kLateType{"RKNScaling", "RKNTransfo"};

  Feature element{};
  Feature reference{};  ///< The point or the plane from which distances are scaled.
  Real ratio{};
  ZOLTransfoResultMode resultMode = ZOLTransfoResultMode::kSurface;

  auto Fields() { return std::tie(element, reference, ratio); }
};

}  // namespace model

class ZOLIRKNScaling : public ZOLTransfoInputs<model::Scaling> {
 public:
  ZOLISpecObject_var GetReference() const { return in_.reference; }
  ZOLIWobParm_var GetRatio() const { return in_.ratio; }
};
