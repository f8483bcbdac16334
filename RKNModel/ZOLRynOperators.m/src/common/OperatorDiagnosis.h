#pragma once

#include "common/BuildRoad.h"

namespace rkn {

/// A hook for BuildPolicy::onFailure: shows the host where an operator refused its operands.
inline void ShowRefusedOperands(const Failure& failure) {
  if (const auto* refusal = failure.As<ZOLTopOpInError>())
    StoreNTXDiagnosisBodiesOnFeature(*refusal, failure.run.Feature());
}

}  // namespace rkn
