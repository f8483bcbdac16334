// Copies with cells of their own. For a clone on the same cells, see ZOLMfTopoServices::CopyBody.
#pragma once

#include "modeler/Configuration.h"
#include "modeler/Topology.h"

namespace ZOLIQBLTopologicalOperator {
/// The journal takes each cell to its copy. None for no body.
ZOLBody_var CopyBody(const ZOLTopData& data, const ZOLBody_var& body);
}  // namespace ZOLIQBLTopologicalOperator

namespace ZOLRynUtilitiesBody {
/// The same without a journal.
inline ZOLBody_var DuplicateBody(const ZOLBody_var& body) {
  return ZOLIQBLTopologicalOperator::CopyBody(ZOLTopData(), body);
}
}  // namespace ZOLRynUtilitiesBody
