#pragma once

#include "modeler/Law.h"

namespace ZOLQBLLawUtilities {

/// A new law whose outer pieces carry on to a wider domain, which is then laid onto [0, 1].
ZOLLaw_var CreateC2ExtrapolationCompositeLaw(const ZOLLaw& law, double start, double end);

}  // namespace ZOLQBLLawUtilities
