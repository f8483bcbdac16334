#pragma once

#include <optional>

#include "feature/Feature.h"

/// The feature that created a cell, and the cells of its result that have become that cell.
struct ZOLIBRepAccess {
  ZOLISpecObject_var feature;
  ZOLListPtrZOLCell cells;
};

/// Follows a cell of a feature's result back through the inputs that hold it, or that it is a modification of. Of
/// several such inputs it takes the first. None for a cell that is not the feature's.
std::optional<ZOLIBRepAccess> ZOLBRepDecode(const ZOLCell_var& cell, const ZOLISpecObject_var& feature);
