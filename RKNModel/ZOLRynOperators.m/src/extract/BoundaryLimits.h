// Cutting a boundary back to its limits. An open one is split at the first limit, a closed one is made to start there,
// and either is then split at the second.
#pragma once

#include "common/BuildRun.h"

namespace rkn::extract {

struct BoundaryLimits {
  ZOLISpecObject_var first, second;
  ZOLOrientation firstSide, secondSide;  ///< Positive keeps what follows the limit.

  // What the feature's levels switch on.
  bool closesOneOfSeveralLoops;  ///< Else a boundary of several wires cannot be given a start.
  bool searchesAllLoops;         ///< Else only the first is tried.
  bool journalsClosure;          ///< The loops that are dropped, and the new start.
  bool keepsSenseOfLoop;         ///< Else a negative first side turns a closed boundary round.
};

/// A temporary body; none when the first limit, which must be given, could not be applied.
ZOLBody_var ApplyLimits(BuildRun& run, const ZOLBody_var& boundary, const BoundaryLimits& limits);

}  // namespace rkn::extract
