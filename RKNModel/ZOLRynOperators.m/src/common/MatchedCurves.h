// What says which points of the curves of a blend or a multi-sections surface correspond.
#pragma once

#include "common/BuildRun.h"
#include "shape/Services.h"

namespace rkn {

/// The closed curve starting at the point, as a temporary of the run; without a point, the curve's body as it is.
ZOLBody_var StartAtClosingPoint(BuildRun& run, const ZOLRynUtilitiesBody::SpecBody& curve,
                                const ZOLISpecObject_var& point);

/// A temporary polyline for each coupling of the run's feature; none at all when it does not offer couplings.
std::optional<ZOLListPtrZOLBody> MakeCouplingCurves(BuildRun& run, int curveCount);

}  // namespace rkn
