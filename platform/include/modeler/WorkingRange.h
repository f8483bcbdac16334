// The working range of the modeler: lengths and coordinates up to ZOLTolerance::kWorkingRange, where the resolution
// holds. Beyond it the kernel answers shapes that it then finds malformed, or takes a time that grows with the size, so
// the modeler refuses such values and shapes instead.
#pragma once

#include <string_view>

#include "modeler/Topology.h"

/// Raises "ModelerInput_ERR_OutOfRange", naming `what` ("result of the modeler's TopSkin"), when a cell of the body
/// reaches beyond the working range. The bounded shapes on which infinite lines and planes stand are left out. Quick:
/// it reads a bounding box, which may be a little too large.
void ZOLCheckWorkingRange(const ZOLBody& body, std::string_view what);
/// The same for the result of the modeler's operator of that name, as "result of the modeler's TopSkin". The words are
/// put together only for a result that is refused.
void ZOLCheckResultRange(const ZOLBody& result, std::string_view operatorName);
