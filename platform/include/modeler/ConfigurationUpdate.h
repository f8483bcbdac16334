#pragma once

#include "modeler/Configuration.h"

/// Where a host brings the configuration of a kind of feature in line with its modeler's service level. This modeler
/// has no such levels.
inline void ZOLNTXUpdateConfiguration(const ZOLSoftwareConfiguration_var& /*configuration*/,
                                      std::string_view /*kind*/) {}
