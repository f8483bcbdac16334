// From closed shells to solids.
#pragma once

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// A solid in each connected group of the faces, which must be closed and may face any way.
Shapes MakeSolids(Shapes faces);

/// Sweeping a shell gives a solid for each face. This makes one of those that share a wall.
TopoDS_Shape WithoutInnerWalls(const TopoDS_Shape& shape);

}  // namespace kernel
