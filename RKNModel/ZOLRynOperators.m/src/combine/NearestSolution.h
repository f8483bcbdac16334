// Of several pieces of a combined curve, the one nearest to the first curve. The first of equally near pieces wins.
#pragma once

#include "common/BuildRun.h"

namespace rkn::combine {

/// A new body on that domain, whose cells are reported in the run's journal.
ZOLBody_var ExtractNearest(BuildRun& run, const ZOLBody_var& solutions, const ZOLBody_var& curve);

/// The older way: the other domains leave the body, but for those that share a curve with the nearest.
void RemoveAllButNearest(BuildRun& run, ZOLBody& solutions, const ZOLBody& curve);

}  // namespace rkn::combine
