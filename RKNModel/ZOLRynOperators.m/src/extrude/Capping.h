// Checking the profile of a volume, and filling it in where it is a curve.
#pragma once

#include "extrude/Profile.h"

namespace rkn::extrude {

struct Capped {
  ZOLBody_var body;             ///< What is to be swept: the profile's own body, or a temporary of the run.
  bool isRepaired = false;      ///< It is not quite the curve that was given.
  bool closesWithAxis = false;  ///< It is still an open curve, for the operator to close.
};

/// A curve whose crossings can be repaired is accepted. It is only replaced by its repair if `usesRepair`.
Capped CapForExtrusion(BuildRun& run, const Profile& profile, const ZOLMathDirection& direction, bool usesRepair);

/// An open curve must end on `closingAxis`, and is refused when there is none.
Capped CapForRevolution(BuildRun& run, const Profile& profile, const ZOLMathDirection& axisDirection,
                        const std::optional<ZOLMathLine>& closingAxis);

/// The wires without their small loops, as a temporary of the run. None when healing fails or changes their number.
ZOLBody_var Healed(BuildRun& run, const ZOLTopData& data, const ZOLBody_var& wires);

}  // namespace rkn::extrude
