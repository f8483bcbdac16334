// The end of an extended projection from which its second extension starts.
#pragma once

#include "modeler/WireQueries.h"

namespace rkn::project {

/// The first end of the wire when it lies within the tolerance of the vertex, else the last; none for a body that is
/// no wire. A missing vertex or end stands at the origin.
inline ZOLVertex_var ChooseWireEndNearVertex(const ZOLBody_var& wire, const ZOLVertex_var& vertex, double tolerance) {
  const auto placeOf = [](const ZOLVertex_var& point) { return point ? point->GetCellPoint() : ZOLMathPoint(); };
  const ZOLExtremities ends = ZOLRynUtilitiesBody::GetWireExtremities(wire);
  return placeOf(ends.first).DistanceTo(placeOf(vertex)) <= tolerance ? ends.first : ends.last;
}

}  // namespace rkn::project
