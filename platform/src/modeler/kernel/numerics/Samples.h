#pragma once

#include <vector>

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// Points that show where a vertex is, or the edges of any other shape: edge after edge, each with its two ends.
std::vector<gp_Pnt> SamplesOf(const TopoDS_Shape& shape);
/// Those of a cell, found once and found again only after the cell is moved in place.
const std::vector<gp_Pnt>& SamplesOf(const ZOLCell& cell);
/// A few of those: four of an edge's, the first and the last among them, found without the others unless the cell
/// keeps them; all of another cell's.
std::vector<gp_Pnt> SomeSamplesOf(const ZOLCell& cell);

}  // namespace kernel
