#pragma once

#include "modeler/Errors.h"

namespace rkn {

/// Whether a topological operator raised it, be it by refusing its operands or by failing on them.
inline bool IsOperatorError(const ZOLError& error) {
  return IsAKindOf<ZOLTopOpInError>(error) || IsAKindOf<ZOLTopOpIntError>(error);
}

}  // namespace rkn
