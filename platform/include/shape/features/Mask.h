// Features that compute no geometry: masks, their sets, and selections.
#pragma once

#include "feature/Inputs.h"

class ZOLIRKNMaskSet;

namespace model {

/// A display object. Its father is its set. It has no build.
struct Mask {
  using Interface = ZOLInputs<Mask>;
  static constexpr ZOLLateType kLateType{"RKNMask"};
  auto Fields() { return std::tie(); }
};

/// The set that holds display objects. It has no build.
struct MaskSet {
  using Interface = ZOLIRKNMaskSet;
  static constexpr ZOLLateType kLateType{"RKNMaskSet"};
  auto Fields() { return std::tie(); }
};

/// Holds features for others to use. It has no build.
struct MultiSelection {
  using Interface = ZOLInputs<MultiSelection>;
  static constexpr ZOLLateType kLateType{"RKNMultiSel"};
  Features elements{};
  auto Fields() { return std::tie(elements); }
};

}  // namespace model

class ZOLIRKNMaskSet : public ZOLInputs<model::MaskSet> {};
