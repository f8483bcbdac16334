// Running a sweep operator with the areas that the feature leaves out.
//
// When the feature manages twisted areas, a run that is refused for its twists is followed by exactly one more, which
// leaves them out.
#pragma once

#include "sweep/SweepType.h"

namespace rkn::sweep {

struct OperatorRecipe {
  /// Makes the operator on that data and gives it the options of its kind. Called for each run.
  std::function<ZOLIQBLFrFTopologicalSweep_var(const ZOLTopData&)> make;
  /// The kind cuts the result afterwards and checks it itself, so detecting twists is not to refuse them.
  bool allowsTwist = false;
  /// Sees the error of the first run, and may raise another in its place.
  std::function<void(const ZOLError&)> onFirstRefusal{};
};

/// Answers the result of the last run, a temporary, and merges that run's journal into the report. The operator stays
/// with `sweep`. A preview answers none for a solution that fails.
ZOLBody_var RunWithTwistedAreas(SweepRun& sweep, const OperatorRecipe& recipe);

}  // namespace rkn::sweep
