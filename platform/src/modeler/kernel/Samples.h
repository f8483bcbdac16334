#pragma once

#include <vector>

#include "modeler/kernel/Shapes.h"

namespace kernel {

/// Points that show where a vertex is, or the edges of any other shape: edge after edge, each with its two ends.
std::vector<gp_Pnt> SamplesOf(const TopoDS_Shape& shape);
/// Those of a cell, found once and found again only after the cell is moved in place.
const std::vector<gp_Pnt>& SamplesOf(const ZOLCell& cell);

}  // namespace kernel
