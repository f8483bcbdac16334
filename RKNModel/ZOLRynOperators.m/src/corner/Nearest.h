// Telling the corner that rounds a vertex from the other circles that touch the two sides of its wire.
#pragma once

#include "modeler/Corner.h"

namespace rkn::corner {

/// Whether an arc with its centre on that side of an element runs the element's way. It does for a point.
bool RunsWith(int side, int choice);

/// The sum of the lengths along the wire from the vertex to the two ends of the corner, the short way round.
double ReachOf(const ZOLBody& corner, const ZOLTopData& data, const ZOLWire_var& wire, const ZOLVertex_var& vertex);

}  // namespace rkn::corner
