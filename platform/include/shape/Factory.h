// Features that a build adds to the document for its own use. It removes them with ZOLDocument::Remove.
#pragma once

#include "feature/Document.h"
#include "shape/Direction.h"

namespace ZOLIRKNFactory {

/// The direction of a line or the normal of a plane, as a new feature beside it.
inline ZOLISpecObject_var CreateDirection(const ZOLISpecObject_var& reference) {
  return reference->GetContainer().Add(model::Direction{.reference = reference});
}

}  // namespace ZOLIRKNFactory
