// Making neighbouring cells share their borders. Gaps are bridged by tolerances, so no curve or surface moves.
#pragma once

#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel {

/// The edges again, in the same order and orientation, with each free end merged with the vertices within `distance`
/// of it. An edge whose vertices do not change stays the same cell. MakeBody chains the answer into wires.
Shapes SewEdges(const Shapes& edges, double distance, JournalRecorder& recorder);

/// The faces again, in the same order and orientation, with the borders that are within `distance` merged, also where
/// more than two meet. When there is nothing to merge they stay the same cells.
Shapes SewFaces(const Shapes& faces, double distance, JournalRecorder& recorder);

/// Reverses faces so that they agree with the first face of those they are connected to, across edges between two
/// faces. Where that cannot be done, as on a Moebius strip, it answers the positions of two faces that disagree. Shapes
/// other than faces are left as they are.
std::optional<std::pair<std::size_t, std::size_t>> OrientAlike(Shapes& faces);

/// The cells of that type that bound exactly one other cell, and only once, oriented as in that cell.
Shapes UsedOnce(const TopoDS_Shape& shape, TopAbs_ShapeEnum type);

/// The positions of each pair of boxes that meet, the lower position first, in ascending order.
std::vector<std::pair<std::size_t, std::size_t>> OverlappingBoxPairs(const std::vector<Bnd_Box>& boxes);

}  // namespace kernel
