// References that a build makes itself.
#pragma once

#include "shape/Reference.h"

namespace ZOLIFeaturize {

/// A new reference, up to date, aimed at a cell of the owner's result. Where cells lie on one another it may resolve to
/// another of them.
ZOLISpecObject_var Featurize(const ZOLCell_var& cell, const ZOLISpecObject_var& owner);

}  // namespace ZOLIFeaturize
