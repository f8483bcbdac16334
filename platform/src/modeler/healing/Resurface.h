#pragma once

#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel::healing {

/// A copy of a shape, with its structure, in which some faces lie on new surfaces that have the parameters of the old.
/// The edges and vertices of those faces follow them, with tolerances as tight as the new borders allow.
TopoDS_Shape Resurfaced(const TopoDS_Shape& shape, const ShapeMap<Handle(Geom_Surface)>& surfaces);

}  // namespace kernel::healing
