// The elements of a join, which a healing starts with too.
#pragma once

#include <string>

#include "feature/Feature.h"

namespace rkn::join {

/// The cells of a body's own dimension.
inline ZOLListPtrZOLCell TopCells(const ZOLBody& body) { return body.GetAllCells(body.GetDimension()); }

bool HoldsAny(const ZOLBody_var& body, const ZOLListPtrZOLCell& cells);

/// Their display names, with spaces between them.
std::string NamesOf(const ZOLListValZOLISpecObject_var& features);

}  // namespace rkn::join
