// What a tweak face edits, and how.
#pragma once

#include "modeler/Quilform.h"
#include "shape/Services.h"
#include "shape/features/TweakFace.h"

namespace rkn::tweak {

struct Selection {
  ZOLBody_var body;
  ZOLListPtrZOLCell faces{};
  ZOLListPtrZOLCell lesserCells{};  ///< The edges and vertices that were selected before any face.

  bool operator==(const Selection&) const = default;
};

inline bool Replaces(ZOLTweakMode mode) { return mode == ZOLTweakMode::kReplace || mode == ZOLTweakMode::kAlign; }

/// The one feature that all references are on. In the history of a solid it must be the step before.
ZOLISpecObject_var ReadEditedFeature(const ZOLIRKNTweakFace& tweak);
Selection ReadSelection(const ZOLIRKNTweakFace& tweak, const ZOLBody_var& body);
/// For a replacement it is no body yet: only the element is asked for.
ZOLIQBLQuilformOpe::Parameter ReadParameter(const ZOLIRKNTweakFace& tweak);

}  // namespace rkn::tweak
