#pragma once

#include "feature/Inputs.h"

class ZOLIRKNNear;

enum class ZOLNearMode { kNearest = 0, kFarthest = 1 };

namespace model {

/// The one domain of an element that is nearest to a reference, or farthest from it. Refuses an element of which no
/// single domain is.
struct Near {
  using Interface = ZOLIRKNNear;
  static constexpr ZOLLateType kLateType{"RKNNear"};

  Feature element{};
  Feature reference{};
  ZOLNearMode mode = ZOLNearMode::kNearest;

  auto Fields() { return std::tie(element, reference); }
};

}  // namespace model

class ZOLIRKNNear : public ZOLInputs<model::Near> {
 public:
  ZOLISpecObject_var GetMultipleElement() const { return in_.element; }
  ZOLISpecObject_var GetReferenceElement() const { return in_.reference; }
  ZOLNearMode GetNearMode() const { return in_.mode; }
};
