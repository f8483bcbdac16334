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
/// The least of its sizes: the length of its shortest edge that is not a pole, the thickness of each solid domain
/// (twice its volume over its area, or the least extent of its oriented box), the width of each open sheet domain
/// (twice its area over the length of its free border) and of each closed one (twice the volume inside over its area).
/// Infinity for points. With `enough`, measuring stops as soon as it is known on which side of `enough` the least
/// size lies, and the answer is then only on the same side: enough to tell a size below the resolution, and quick for
/// a large body that has none.
double Smallest(const ZOLBody_var& body, double enough = 0);

}  // namespace ZOLMeasure
