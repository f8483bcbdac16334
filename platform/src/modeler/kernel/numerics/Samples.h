#pragma once

#include <vector>

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// Points that show where a shape lies: the point of a vertex, or else points of its edges, edge after edge, each with
/// its two ends.
std::vector<gp_Pnt> SamplesOf(const TopoDS_Shape& shape);
/// The same for a cell. The cell keeps them until it is moved in place.
const std::vector<gp_Pnt>& SamplesOf(const ZOLCell& cell);
/// Some of those points: for an edge, four, including its first and last, computed on their own unless the cell keeps
/// all of them already; for another cell, all of them.
std::vector<gp_Pnt> SomeSamplesOf(const ZOLCell& cell);

}  // namespace kernel
