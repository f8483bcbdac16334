// Sizes of finished shapes, to a relative precision of about 1e-9.
#pragma once

#include "modeler/Topology.h"

namespace ZOLMeasure {

/// Of the cells of the highest dimension: their number for vertices, else their length, area or volume.
double Size(const ZOLBody_var& body);
/// The centre of gravity of those cells; less precise for faces with free-form borders.
ZOLMathPoint Center(const ZOLBody_var& body);
/// 0 inside a volume.
double Distance(const ZOLBody_var& body, const ZOLMathPoint& point);
/// Whether the kernel finds the shape well formed.
bool IsValid(const ZOLBody_var& body);

}  // namespace ZOLMeasure
