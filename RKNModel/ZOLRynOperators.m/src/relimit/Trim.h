// The three computations of the trim.
#pragma once

#include "relimit/Relimit.h"
#include "shape/features/Trim.h"

namespace rkn::relimit {

/// Levels of ModifRKNTrimBuild.
enum TrimLevel {
  kTrimAccumulates = 1,  ///< Each step trims the result so far, under one report of the features that own the bodies.
  kTrimKeepRemoveMode = 2,
  kTrimReportsSupport = 3,
  kTrimInactiveIsEmpty = 4,
  kTrimHighestCellsOnly = 5,
  kTrimLaysResultDown = 6,
  kTrimCompletesJournal = 7,
  kTrimRefusesInfinite = 8,
  kTrimAllowsInfiniteWires = 9,
  kTrimDropsFalseDeletions = 10,
};

struct TrimRun {
  BuildRun& run;
  const ZOLIRKNTrim& trim;
  int level;
  ZOLBody_var& latest;  ///< The result so far, for the diagnosis of a failure.
};

void TrimTwoElements(const TrimRun& trim);
void TrimSuccessively(const TrimRun& trim);
void TrimByPiecesToKeep(const TrimRun& trim);

/// Raises error 1250 for an infinite result, which is then not shown either.
void RefuseInfiniteResult(const TrimRun& trim);

}  // namespace rkn::relimit
