#pragma once

#include "modeler/Fwd.h"

/// How many times larger the factory's models are than those of the usual size, which is the only one here.
inline double GetScale(const ZOLGeoFactory& /*factory*/) { return 1; }
