#pragma once

#include "feature/Inputs.h"

class ZOLIRKNInverse;

namespace model {

/// An element that runs or faces the other way; of a volume, its skin. It refuses only an element that is missing or
/// has no geometry.
struct Inverse {
  using Interface = ZOLIRKNInverse;
  static constexpr ZOLLateType kLateType{"RKNInverse"};
  /// Of an inverse that another feature makes inside itself.
  static constexpr ZOLLateType kLocalLateType{"RKNInverseLocal", "RKNInverse"};

  Feature element{};
  int orientation = kNegative;  ///< 0 or more asks for a plain copy.

  auto Fields() { return std::tie(element); }
};

}  // namespace model

class ZOLIRKNInverse : public ZOLInputs<model::Inverse> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
  int GetOrientation() const { return in_.orientation; }
};
