// The volume that a set of oriented faces encloses, when some of them reach too far.
#pragma once

#include <optional>

#include "modeler/kernel/Lineage.h"

namespace kernel::tweak {

/// A face whose normal points out of the volume.
struct Wall {
  TopoDS_Face face;
  bool isOversize = false;         ///< Else all of it bounds the volume, as far as any of it does.
  std::optional<gp_Pnt> anchor{};  ///< Of an oversize wall: near the part that is known to bound the volume.
};

/// The solids, with the pieces of each wall made one again. None when a wall has no part in them.
std::optional<TopoDS_Shape> Enclose(const std::vector<Wall>& walls, Lineage& lineage);

}  // namespace kernel::tweak
