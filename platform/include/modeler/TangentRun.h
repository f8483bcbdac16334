#pragma once

#include "modeler/Topology.h"

namespace ZOLRynUtilitiesBody {

/// The edge of a body on which the middle of the seed lies, and those that continue it in tangency. The seed may be
/// another body's; when it lies on no edge the answer is empty.
ZOLListPtrZOLCell CustomizedEdgePropagation(const ZOLBody_var& body, const ZOLCell_var& seed);

}  // namespace ZOLRynUtilitiesBody
