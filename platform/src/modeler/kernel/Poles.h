// Poles: the edges that the kernel flags degenerated, where a face's surface shrinks to a point.
#pragma once

#include <string_view>

#include "modeler/kernel/Shapes.h"

namespace kernel {

/// Whether some face of the shape comes to a point where it has no normal, as a cone does at its apex, and its surface
/// has no formula. The kernel's offset takes the apex of a true cone, but on any other surface such a point makes
/// curves that it cannot follow, and it crashes: a revolved spline that meets its axis at other than a right angle,
/// or a sweep or a loft that narrows to a point, comes to one.
bool HasSharpPole(const TopoDS_Shape& shape);

/// Raises "TopOpInPole_ERR_Apex" for the operation when the shape has such a pole, before the kernel sees it.
void RefuseSharpPoles(const TopoDS_Shape& shape, std::string_view operation);

}  // namespace kernel
