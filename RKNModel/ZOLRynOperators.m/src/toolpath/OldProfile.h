#pragma once

#include "shape/SketchComponents.h"

namespace rkn::toolpath {

/// One point for each line of the sketch: for the first and the last, its end on the H axis; for the others, where it
/// meets the line before. `tolerance` is how far above that axis an end may lie.
std::vector<ZOLMathPoint2D> OutlinePoints(std::vector<ZOLI2DLine> lines, double tolerance);

}  // namespace rkn::toolpath
