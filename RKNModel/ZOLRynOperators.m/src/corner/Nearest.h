// Telling the corner that rounds a vertex from the other circles that touch the two sides of its wire.
#pragma once

#include <optional>

#include "modeler/Corner.h"
#include "modeler/WireLengths.h"

namespace rkn::corner {

/// Whether an arc with its centre on that side of an element runs the element's way. It does for a point.
bool RunsWith(int side, int choice);

/// What measures lengths along the wire from its vertex. Raises the null error when it cannot be made.
ZOLVar<ZOLIQBLLengthFromBodyOnWire> RulerOn(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                            const ZOLWire_var& wire, const ZOLVertex_var& vertex);

/// The sum of the lengths along the wire from the vertex to the two ends of the corner's first wire, the short way
/// round. None for a corner without such a wire.
std::optional<double> ReachOf(const ZOLBody_var& corner, ZOLIQBLLengthFromBodyOnWire& ruler, const ZOLWire_var& wire,
                              const ZOLVertex_var& vertex);

}  // namespace rkn::corner
