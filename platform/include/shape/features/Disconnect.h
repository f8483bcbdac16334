#pragma once

#include "feature/Inputs.h"

class ZOLIRKNDisconnect;

namespace model {

/// Divides a surface, or one face of a larger shape, along the projection of a curve. Nothing is removed. Refuses an
/// infinite element, and a cut that would leave invalid pieces.
struct Disconnect {
  using Interface = ZOLIRKNDisconnect;
  static constexpr ZOLLateType kLateType{"RKNDisconnect"};

  Feature element{};  ///< For a reference to a face, the result is the whole of its owner.
  Feature cutter{};

  auto Fields() { return std::tie(element, cutter); }
};

}  // namespace model

class ZOLIRKNDisconnect : public ZOLInputs<model::Disconnect> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
  ZOLISpecObject_var GetCuttingElement() const { return in_.cutter; }
};
