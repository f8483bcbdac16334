// Making neighbours share their borders. Gaps are bridged by tolerances: no curve or surface moves.
#pragma once

#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel {

/// The edges again, in the same order and orientation, with each free end merged with the vertices within `distance`
/// of it. An edge that keeps its vertices stays the same cell. MakeBody chains the answer into wires.
Shapes SewEdges(const Shapes& edges, double distance, JournalRecorder& recorder);

/// The faces again, in the same order and orientation, with the borders that are within `distance` merged, also where
/// more than two meet. When there is nothing to merge they stay the same cells.
Shapes SewFaces(const Shapes& faces, double distance, JournalRecorder& recorder);

/// Turns faces to agree with the first of those that they are connected to, across edges between two faces. Where that
/// cannot be done, as on a Moebius strip, it answers the positions of two faces that disagree. Other cells stay.
std::optional<std::pair<std::size_t, std::size_t>> OrientAlike(Shapes& faces);

/// The cells of that type that bound just one other, and only once, oriented as that has them.
Shapes UsedOnce(const TopoDS_Shape& shape, TopAbs_ShapeEnum type);

/// The pairs of positions, the lower first and in ascending order, of the boxes that meet.
std::vector<std::pair<std::size_t, std::size_t>> OverlappingBoxPairs(const std::vector<Bnd_Box>& boxes);

}  // namespace kernel
