#pragma once

#include "common/BuildRoad.h"

namespace rkn {

/// The policy of a feature that keeps what it had when it fails, without an update error.
inline BuildPolicy FailSilently() {
  return {.discardReport = false, .checkAttributeMapping = false, .onFailure = [](Failure& failure) {
            failure.outcome = Failure::Outcome::kIgnore;
          }};
}

}  // namespace rkn
