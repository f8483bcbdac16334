// The extraction engine, which serves the extract and each constraint of the multi-extract.
//
// The host's utilities do the walking. The engine decides which one runs, on what, and who writes the journal. Its
// routines answer a temporary body for the caller to store or to collect; for an extract they answer none when they
// have given the feature its result themselves.
#pragma once

#include "extract/Job.h"

namespace rkn::extract {

/// Extracts from an element of any kind.
ZOLBody_var Extract(Job& job);

// From a reference, once the job's element is prepared.

ZOLBody_var ComputeFacePropagation(const Job& job);
ZOLBody_var ComputeEdgePropagation(const Job& job);
/// The element alone, or all the other cells of its owner.
ZOLBody_var ComputeWithoutPropagation(const Job& job);
/// The pocket or the boss that a face belongs to.
ZOLBody_var ComputeRecognizedFeaturePropagation(const Job& job);

/// The cells of the support other than `cells`, with their journal. Raises when there are none, except in old extracts.
/// A constraint also leaves out the cells of the other complementary ones, whose own complements are then empty.
ZOLBody_var ComputeComplementary(const Job& job, ZOLListPtrZOLCell cells, const ZOLBody_var& support);

/// Reports as created, from the input cells around them, the cells that the host follows in the result but did not
/// follow in the input.
void CompleteJournalWithFollowedCells(const ZOLBody_var& input, const ZOLBody_var& result,
                                      const ZOLNTXJournalList_var& journal);

}  // namespace rkn::extract
