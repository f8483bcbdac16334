#pragma once

#include "modeler/kernel/Shapes.h"

namespace kernel {

/// Whether two edges, or two faces, lie on one another over more than `width`. Touching and crossing do not count.
/// Flat faces are compared exactly; other cells by samples, so a slight overlap of theirs may go unseen.
bool Overlap(const TopoDS_Shape& a, const TopoDS_Shape& b, double width);

}  // namespace kernel
