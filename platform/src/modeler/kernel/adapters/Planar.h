#pragma once

#include <gp_Pln.hxx>

#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel {

/// The flat face inside a closed wire, which runs counter-clockwise about its normal. The holes may run either way.
/// Raises when the wires are not in one plane, or when they touch or cross.
TopoDS_Face MakePlanarFace(const TopoDS_Wire& outline, const Shapes& holes = {});

/// Flat faces without holes, where each face that lies inside another becomes a hole in it. The widest come first.
Shapes NestFlatFaces(Shapes discs);

/// The faces that closed wires bound in a plane, oriented like the plane, and journaled as created from the wires'
/// edges. A wire that lies in the plane within its own tolerances is used as it is, and any other is copied. Raises
/// for a wire that is open, or off the plane by more than the resolution.
Shapes FillInPlane(const Shapes& wires, const gp_Pln& plane, JournalRecorder& recorder);

double AreaOf(const TopoDS_Shape& shape);

}  // namespace kernel
