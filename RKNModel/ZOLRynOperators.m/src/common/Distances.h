// The least distance between two shapes, by each of the modeler's two operators.
#pragma once

#include <optional>

#include "common/BuildRun.h"
#include "common/Inputs.h"
#include "modeler/Distance.h"

namespace rkn {

/// Between bodies, domains or cells. None when one is missing, or the modeler has no operator for them.
inline std::optional<double> DistanceBetween(BuildRun& run, const ZOLVar<ZOLTopology>& first,
                                             const ZOLVar<ZOLTopology>& second) {
  const auto op = ZOLQBLCreateDistanceMinTopo(run.Factory(), run.Data(), first, second);
  return op ? std::optional(op->GetDistance()) : std::nullopt;
}

/// Between two bodies that must be measured. No operator is error 900.
inline double DistanceOfBodies(const ZOLTopData& data, const ZOLBody_var& first, const ZOLBody_var& second,
                               ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  const auto op = Made(ZOLQBLCreateDistanceMinBodyBody(first->GetFactory(), data, first, second), position);
  op->Run();
  return op->GetDistance();
}

}  // namespace rkn
