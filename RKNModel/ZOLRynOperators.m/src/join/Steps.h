// The steps of the join's build.
#pragma once

#include "common/BuildRoad.h"
#include "shape/features/Assemble.h"

namespace rkn::join {

/// Of ModifRKNAssemble.
enum Level {
  kNewOperatorForSurfaces = 1,
  kIndependentConnexityCheck = 2,  ///< For surfaces; before, it needed the manifold check.
  kDistanceWithinEpsilon = 3,
  kNoCopyWhereRemoved = 4,
  kCheckSurfacesForManifold = 5,
};

struct Checks {
  bool connexity = false, manifold = false, tangency = false;
};

struct Inputs {
  ZOLListPtrZOLBody bodies;  ///< Of the elements.
  ZOLDimension dimension = kNoDimension;
  double distance = 0;
  Checks checks;
  ZOLListPtrZOLCell federatedCells, removedCells;
  ZOLListPtrZOLBody noCopyBodies;  ///< Those whose cells do not live on by themselves, because some are removed.
};

Inputs ReadInputs(const ZOLIRKNAssemble& join, int level);

/// The element bodies anew without the removed cells, as temporaries of the run, with what that means for the journal.
ZOLListPtrZOLBody RemoveSubElements(BuildRun& run, const Inputs& inputs, int level);

/// Raises for the first check that the result fails, with all that the checks have found to show.
void CheckResult(BuildRun& run, const ZOLBody_var& result, const Checks& checks);

/// Gives groups of the result's cells one name. Answers the body that takes its place, a temporary of the run.
ZOLBody_var Federate(BuildRun& run, const ZOLBody_var& result, const Inputs& inputs);

/// Puts the modeler's refusals into the join's own words, and leaves on the feature what there is to show.
void TranslateFailure(Failure& failure);

}  // namespace rkn::join
