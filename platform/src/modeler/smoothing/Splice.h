#pragma once

#include "modeler/kernel/topology/JournalRecorder.h"
#include "modeler/smoothing/Patch.h"

namespace kernel::smoothing {

using Vertices = ShapeSet;

struct Spliced {
  Shapes edges;                    ///< Oriented, in order, and sharing their vertices.
  ShapeMap<TopoDS_Shape> corners;  ///< By the vertex whose gap it closes, the new one in a patch's corner.
};

/// The wire with the patches, which are in order, in place. Edges become one across a patch and at the `dropped`
/// vertices; the others stay the same cells.
Spliced Splice(const WireView& wire, const std::vector<Patch>& patches, const Vertices& dropped,
               JournalRecorder& recorder);

}  // namespace kernel::smoothing
