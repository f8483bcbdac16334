#pragma once

#include <optional>

#include "math/Frames.h"

namespace kernel::sweep {

/// The line in which two planes meet, from its point nearest to the first one's origin; none for parallel planes.
inline std::optional<ZOLMathLine> HingeOf(const ZOLMathPlane& first, const ZOLMathPlane& second) {
  if (first.GetNormal().IsParallel(second.GetNormal())) return std::nullopt;
  const ZOLMathDirection along = Cross(first.GetNormal(), second.GetNormal());
  const ZOLMathVector across = Cross(along, first.GetNormal());
  const double reach = -second.HeightOf(first.GetOrigin()) / Dot(across, second.GetNormal());
  return ZOLMathLine(first.GetOrigin() + reach * across, along);
}

/// From the hinge to the point, at a right angle.
inline ZOLMathVector ArmOf(const ZOLMathLine& hinge, const ZOLMathPoint& point) { return point - hinge.Project(point); }

}  // namespace kernel::sweep
