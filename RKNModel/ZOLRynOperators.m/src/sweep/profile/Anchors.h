// The two points of a profile that are put on its two guides.
#pragma once

#include "sweep/profile/Inputs.h"

namespace rkn::sweep::profile {

/// Gives the operator those of the feature, or computes the missing ones: error 1100 when they cannot be found. In some
/// cases it gives none, and the operator takes the points of the guides at the profile.
void SetAnchors(ZOLIQBLFrFTopologicalSweep& op, const Inputs& inputs);

}  // namespace rkn::sweep::profile
