// How thin a sheet or a solid is: twice its volume over its area for a solid or a closed sheet, twice its area over the
// length of its free border for an open sheet. That is the width of a strip and the thickness of a plate, whatever
// their outline.
#pragma once

#include <optional>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>

#include "modeler/Topology.h"

namespace kernel {

/// Of the shape of a domain of that dimension; none for a wire or points. It integrates over the faces: of an open
/// sheet, only until the thickness reaches `enough`, if that is given.
std::optional<double> ThicknessOf(const TopoDS_Shape& shape, ZOLDimension dimension, double enough = 0);

/// Of an edge: its length, and that of its shadow on a plane normal to the direction.
struct EdgeSpread {
  double length = 0, across = 0;
};
EdgeSpread SpreadOf(const TopoDS_Edge& edge, const gp_Dir& direction);

/// Whether the thickness of the shape of a domain of that dimension is sure to be at least `least`; false where it may
/// be less, or cannot be told. A small part of the cost of ThicknessOf: an open sheet is first weighed by sums along
/// the edges of its faces alone, and only where they do not tell are a few points taken on its curved faces.
bool IsSurelyAtLeast(const TopoDS_Shape& shape, ZOLDimension dimension, double least);

}  // namespace kernel
