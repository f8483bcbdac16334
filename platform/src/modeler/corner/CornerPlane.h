#pragma once

#include "modeler/Corner.h"

namespace kernel {

/// That of the support, which must be flat. Without a support, the one that the elements span most widely, whether or
/// not they stay in it; none when they are all in one line.
std::optional<ZOLMathPlane> PlaneOfCorner(const ZOLCornerProblem& problem);

}  // namespace kernel
