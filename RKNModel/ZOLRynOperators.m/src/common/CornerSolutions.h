// The candidates of a corner operator as a preview lists them: a body, and a record of the options that select it.
#pragma once

#include <vector>

#include "common/BuildRun.h"
#include "modeler/Corner.h"

namespace rkn {

struct SolutionRecord {
  /// The rank of a body that gathers several solutions.
  static constexpr int kMergedRank = -2;

  std::vector<int> orientations, sides;
  int rank = 0, choice = 0;

  /// Lets an element that has no side, such as a point, show its orientation in that place. From 0.
  void FallBackOnOrientation(std::size_t position);
  /// Appends the orientations, the sides, the rank and the choice.
  void AppendTo(std::vector<int>& information) const;

  bool operator==(const SolutionRecord&) const = default;
};

/// Of the current solution, with the operator's elements in the order given.
SolutionRecord RecordOf(const ZOLIQBLTopCorner& corner, const std::vector<int>& elements);

/// Whether the current solution is a duplicate on any of these elements.
bool IsDuplicateOn(const ZOLIQBLTopCorner& corner, const std::vector<int>& elements);

struct ListedSolution {
  ZOLBody_var body;  ///< A temporary of the run until it is handed over.
  SolutionRecord record;
};
using ListedSolutions = std::vector<ListedSolution>;

/// Lists the first domain of `curve` in a body of its own. One that `mayMerge` takes the merged rank instead, and joins
/// the body of an equal record if there is one.
void ListSolution(BuildRun& run, ListedSolutions& listed, const ZOLBody_var& curve, SolutionRecord record,
                  bool mayMerge);

/// Gives the solutions to the caller of a preview, and answers their number.
int HandOver(BuildRun& run, const ListedSolutions& listed, ZOLListPtrZOLBody& bodies, std::vector<int>& information);

}  // namespace rkn
