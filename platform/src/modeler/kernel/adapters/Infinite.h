// Infinite lines and planes.
//
// The kernel handles unbounded shapes badly, so the cells of an infinite line or plane are marked as infinite and
// stored as a large bounded shape. Most algorithms can use that shape as it is; those that sample their operands ask
// for a shape sized to the other operand instead.
#pragma once

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// How far the stored bounded shape reaches from its origin.
inline constexpr double kInfiniteReach = 1e5;

ZOLBody_var MakeInfiniteLine(const ZOLGeoFactory_var& factory, const ZOLMathLine& line);
ZOLBody_var MakeInfinitePlane(const ZOLGeoFactory_var& factory, const ZOLMathPlane& plane);
/// The half of the plane into which its second direction points.
ZOLBody_var MakeInfiniteHalfPlane(const ZOLGeoFactory_var& factory, const ZOLMathPlane& plane);

bool HasInfiniteCell(const ZOLBody& body);
/// The cell of a body that is one whole infinite line or plane, not cut anywhere.
std::optional<ZOLOrientedCell> WholeInfiniteCell(const ZOLBody& body);

/// Marks the cells of a result that still reach out as far as the infinite operand that they come from. `before`, when
/// given, is a body whose cells the result mostly shares, such as the operand that it changes: if its own cells were
/// marked so, the far vertices found then are taken from it, and only the result's other vertices are measured.
void MarkFarCells(const ZOLBody_var& result, const ZOLBody_var& before = nullptr);

/// For a whole infinite line or plane, a new edge or face on it, oriented like it, that covers the box with room to
/// spare. For any other body, its own shape.
TopoDS_Shape SizedTo(const ZOLBody& body, const Bnd_Box& box);

}  // namespace kernel
