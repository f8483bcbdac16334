#pragma once

#include "modeler/kernel/Shapes.h"

namespace kernel {

/// The flat face inside a closed wire, which runs counter-clockwise about its normal. The holes may run either way.
/// Raises when the wires are not in one plane.
TopoDS_Face MakePlanarFace(const TopoDS_Wire& outline, const Shapes& holes = {});

}  // namespace kernel
