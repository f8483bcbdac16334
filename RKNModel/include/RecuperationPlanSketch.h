#pragma once

#include "modeler/Configuration.h"
#include "object/Dictionary.h"

/// The flag of the combined curve that other libraries read too: from level 1, a curve of a sketch has the sketch's
/// plane.
extern ZOL_EXPORT const ZOLSoftwareModification RecuperationPlanSketch;
