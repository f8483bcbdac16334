#pragma once

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// Whether two edges, or two faces, lie on one another over more than `width`. Touching and crossing do not count.
/// Flat faces are compared exactly; other cells by samples, so a slight overlap of theirs may go unseen. The boxes are
/// the cells' BoxOf, which the caller has at hand.
bool Overlap(const TopoDS_Shape& a, const TopoDS_Shape& b, double width, const Bnd_Box& boxOfA, const Bnd_Box& boxOfB);

}  // namespace kernel
