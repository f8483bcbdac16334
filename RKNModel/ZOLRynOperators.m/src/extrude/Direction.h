// The direction of an extrusion: from its direction object, or across a flat profile.
#pragma once

#include "extrude/Profile.h"
#include "shape/features/Extrude.h"

namespace rkn::extrude {

struct DirectionInputs {
  Profile profile;
  ZOLIRKNDirection_var object;  ///< May be absent, or not defined.
  std::optional<ZOLAutomaticDirectionMode> automaticMode;
  bool isInverted;

  bool IsDefined() const { return object && object->IsValid(); }
};

/// What the levels of the feature switch on.
struct DirectionRules {
  bool sketchGivesDirection;
  bool localInverseIsSketch;
  bool refusesUnreadable;
};

/// Without a defined direction the profile must be a sketch or a flat curve, else error 1100.
void CheckProfileCanGiveDirection(const DirectionInputs& inputs, const DirectionRules& rules);

/// Where nothing gives a direction and that is no error, it is +X.
ZOLMathDirection ComputeDirection(const DirectionInputs& inputs, const DirectionRules& rules);

}  // namespace rkn::extrude
