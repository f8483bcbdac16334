/*
 * Turns the solutions of a corner operator into the bodies and the flat list of numbers that a
 * preview returns. RecordOf reads the operator's current solution, ListSolution adds or merges it,
 * and HandOver releases the whole list to the caller.
 */
#include "common/CornerSolutions.h"

#include "common/Cells.h"

namespace rkn {

void SolutionRecord::FallBackOnOrientation(std::size_t position) {
  if (sides[position] == ZOLIQBLTopCorner::kFree) sides[position] = orientations[position];
}

void SolutionRecord::AppendTo(std::vector<int>& information) const {
  // Two elements give six numbers: orientations {1, -1}, sides {-1, 1}, rank 2 and choice 1 become
  // 1, -1, -1, 1, 2, 1.
  information.insert(information.end(), orientations.begin(), orientations.end());
  information.insert(information.end(), sides.begin(), sides.end());
  information.insert(information.end(), {rank, choice});
}

SolutionRecord RecordOf(const ZOLIQBLTopCorner& corner, const std::vector<int>& elements) {
  SolutionRecord record{{}, {}, corner.GetSolutionRank(), corner.GetSolutionChoice()};
  for (const int element : elements) {
    const ZOLIQBLTopCorner::ElementSigning signing = corner.GetSolutionOrientation(element);
    record.orientations.push_back(signing.orientation);
    record.sides.push_back(signing.side);
  }
  return record;
}

bool IsDuplicateOn(const ZOLIQBLTopCorner& corner, const std::vector<int>& elements) {
  return std::any_of(elements.begin(), elements.end(),
                     [&](int element) { return corner.GetSolutionOrientation(element).isDuplicate; });
}

void ListSolution(BuildRun& run, ListedSolutions& listed, const ZOLBody_var& curve, SolutionRecord record,
                  bool mayMerge) {
  if (mayMerge) {
    // The rank is replaced before the comparison, so solutions with ranks 1 and 2 that agree in
    // all else share one body with two domains. A different choice still keeps them apart.
    record.rank = SolutionRecord::kMergedRank;
    for (const ListedSolution& earlier : listed) {
      if (earlier.record == record) return earlier.body->AddDomain(curve->GetDomain(1));
    }
  }
  listed.push_back({run.Temporary(BodyOfDomain(curve->GetDomain(1))), std::move(record)});
}

int HandOver(BuildRun& run, const ListedSolutions& listed, ZOLListPtrZOLBody& bodies, std::vector<int>& information) {
  information.clear();
  for (const ListedSolution& solution : listed) {
    // Kept bodies outlive the run. Each body has one record, in the same order, however many
    // domains it gathered.
    bodies.Append(run.GetTemporaries().Keep(solution.body));
    solution.record.AppendTo(information);
  }
  return bodies.Size();
}

}  // namespace rkn
