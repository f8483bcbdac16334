#pragma once

#include <string>

#include "common/Errors.h"

namespace rkn {

/// The id by which the modeler says that an operator ran out of memory.
inline constexpr int kOutOfMemoryId = 110;

/// The message that a user is shown for an error: its own, unless the modeler ran out of memory.
inline std::string MessageFor(const ZOLError& error) {
  if (error.GetId() != kOutOfMemoryId) return error.GetNLSMessage();
  return ZOLMsgCatalog::BuildMessage(kInternalCatalog, "RKNMODELINTERNAL_ERR_5100");
}

}  // namespace rkn
