// Making the skins of two stretches end on one section.
#pragma once

#include "modeler/kernel/adapters/Skinning.h"

namespace kernel::sweep {

/// Moves the last section of `before` and the first of `after` onto each other, if they are within `gap`.
bool CloseGap(Skin& before, Skin& after, double gap);

/// Lengthens or shortens two ruled skins to where they meet. Refuses skins that are not ruled or do not meet.
void Mitre(Skin& before, Skin& after);

}  // namespace kernel::sweep
