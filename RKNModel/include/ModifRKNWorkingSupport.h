#pragma once

#include "modeler/Configuration.h"
#include "object/Dictionary.h"

/// The levels of working supports and their grids. From level 3 a working support needs a support.
extern ZOL_EXPORT const ZOLSoftwareModification ModifRKNWorkingSupport;
