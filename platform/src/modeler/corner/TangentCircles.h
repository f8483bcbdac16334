#pragma once

#include "modeler/Corner.h"

namespace kernel {

/// Every circle in the plane that solves the problem for the elements as they are seen along the plane's normal. The
/// contacts are on the elements themselves, so they may lie off the plane. The support and the path play no part.
std::vector<ZOLTangentCircle> FindTangentCircles(const ZOLCornerProblem& problem, const ZOLMathPlane& plane);

/// Whether centre and radius agree within the resolution.
bool IsSameCircle(const ZOLTangentCircle& a, const ZOLTangentCircle& b);

}  // namespace kernel
