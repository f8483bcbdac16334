// The elements of a join, which a healing starts with too.
#pragma once

#include <string>

#include "common/Cells.h"
#include "feature/Feature.h"

namespace rkn::join {

bool HoldsAny(const ZOLBody_var& body, const ZOLListPtrZOLCell& cells);

/// Their display names, with spaces between them.
std::string NamesOf(const ZOLListValZOLISpecObject_var& features);

}  // namespace rkn::join
