#pragma once

#include "modeler/Configuration.h"
#include "modeler/Topology.h"

enum class ZOLClosureStatus {
  kDone = 0,
  kNotAPoint = 10,
  kSeveralPoints = 11,
  kPointOffWire = 12,
  kSeveralWires = 20,
  kNotAWire = 21,
  kOpenWire = 22,
};

struct ZOLClosureResult {
  ZOLClosureStatus status;
  ZOLBody_var wire{};  ///< A new body; none unless the status is kDone.
};

/// The closed wire, running as it did but starting at the point. A vertex that is already there is used; the former
/// closure vertex stays.
ZOLClosureResult ZOLQBLTopInsertClosureVertex(const ZOLGeoFactory_var& factory, const ZOLBody_var& wire,
                                              const ZOLBody_var& point, const ZOLTopData& data);
