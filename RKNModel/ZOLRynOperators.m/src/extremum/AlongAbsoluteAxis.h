#pragma once

#include "common/BuildRun.h"
#include "modeler/Extremum.h"

namespace rkn::extremum {

/// The extremum as the oldest models have it. Their operator only knows the absolute axes, so for any other direction
/// the body is turned onto X, and the result turned back.
ZOLBody_var AlongAbsoluteAxis(BuildRun& run, const ZOLBody_var& body, ZOLMinMax which, const ZOLMathVector& direction);

}  // namespace rkn::extremum
