#pragma once

#include "modeler/Configuration.h"
#include "object/Dictionary.h"

/// Every boundary records it, for other libraries to read. The boundary's own build does not depend on it.
extern ZOL_EXPORT const ZOLSoftwareModification ModifRKNBoundaryInternalEdge;
