// The volume that a set of oriented faces encloses, when some of them reach too far.
#pragma once

#include <optional>

#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel::tweak {

/// A face whose normal points out of the volume.
struct Wall {
  enum Extent {
    kExact,      ///< All of it bounds the volume.
    kEdited,     ///< It reaches too far, but bounds the volume at its anchor.
    kNeighbour,  ///< It reaches too far, and the edit may have cut its anchor off.
  };

  TopoDS_Face face;
  Extent extent;
  gp_Pnt anchor;
};

/// The solids, with the pieces of each wall made one again. None when a wall has no part in them.
std::optional<TopoDS_Shape> Enclose(const std::vector<Wall>& walls, JournalRecorder& recorder);

}  // namespace kernel::tweak
