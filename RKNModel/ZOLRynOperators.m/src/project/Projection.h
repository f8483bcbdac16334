// The levels of the projection, and its steps that have files of their own.
#pragma once

#include "common/BuildRun.h"
#include "modeler/Project.h"
#include "modeler/WireExtrapolation.h"
#include "shape/Services.h"

namespace rkn::project {

/// Levels of ModifRKNProjectBuild.
enum Level {
  kRefuseTies = 1,
  kMostContinuous = 2,
  kJoinOnlyTouchingEdges = 3,
  kAcceptConnectedTies = 4,
  kAdvancedSmoothing = 5,
  kJoinAtOneEnd = 6,
  kSmartProjection = 7,
  kDropKeepsAfterSmoothing = 8,
  kDropKeepsAfterMostContinuous = 9,
};

/// Thins the operator's result out to its nearest solution and those that belong with it, and answers it or, when wires
/// had to be joined, a new temporary. Raises "RKNMODELINPUT_ERR_2310" when separate solutions are equally near.
ZOLBody_var KeepNearestSolution(BuildRun& run, const ZOLIQBLHybProject& projection, int level);

/// Extends an open wire at both ends, up to the boundary of its support. The answer is a temporary.
ZOLBody_var ExtendToBoundary(BuildRun& run, const ZOLBody_var& wire, const ZOLRynUtilitiesBody::SpecBody& support,
                             ZOLWireContinuity continuity, double tolerance);

}  // namespace rkn::project
