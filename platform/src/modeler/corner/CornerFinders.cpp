/*
 * Steps a corner operator to a solution by rank and choice and returns its body, or null if none
 * fits. Each search rewinds the operator and leaves it on the solution it found, which is also the
 * one that GetCurrentCornerSigning reads.
 */
#include "modeler/CornerServices.h"

namespace ZOLRKNCornerOpe {
namespace {

/// Makes the first solution that `fits` the current one, and answers whether there is one.
template <class Fits>
bool MoveToFirst(ZOLIQBLTopCorner& corner, const Fits& fits) {
  corner.RewindSolutions();
  while (corner.NextSolution()) {
    if (fits()) return true;
  }
  return false;
}

// A rank of zero or less stands for any.
bool HasRank(const ZOLIQBLTopCorner& corner, int rank) { return rank <= 0 || corner.GetSolutionRank() == rank; }

}  // namespace

ZOLRKNCornerSigning GetCurrentCornerSigning(const ZOLIQBLTopCorner& corner) {
  const auto first = corner.GetSolutionOrientation(1), second = corner.GetSolutionOrientation(2);
  return {first.orientation, second.orientation,       first.side,
          second.side,       corner.GetSolutionRank(), corner.GetSolutionChoice()};
}

ZOLBody_var FindCorrectSolution(ZOLIQBLTopCorner& corner, int rank, const ZOLTopData& data) {
  const bool isFound = MoveToFirst(corner, [&] { return HasRank(corner, rank); });
  return isFound ? corner.GetSolutionBody(data.GetJournal()) : nullptr;
}

ZOLBody_var SmartFindCorrectSolution(ZOLIQBLTopCorner& corner, int rank, int choice, const ZOLTopData& data) {
  const auto hasChoice = [&] { return corner.GetSolutionChoice() == choice; };
  // The choice is dropped only if no solution has it, or if rank 0 asks for any.
  if (rank == 0 || !MoveToFirst(corner, hasChoice)) return FindCorrectSolution(corner, rank, data);
  // If the choice exists but not at this rank, the answer is null.
  const bool isFound = MoveToFirst(corner, [&] { return hasChoice() && HasRank(corner, rank); });
  return isFound ? corner.GetSolutionBody(data.GetJournal()) : nullptr;
}

}  // namespace ZOLRKNCornerOpe
