#include "sweep/SolutionWalk.h"

namespace rkn::sweep {
namespace {

/// The information is the two choices, what the filters are compared with if anything, and the number.
bool Fits(const std::vector<int>& information, const ZOLSweepSolution& wanted) {
  constexpr std::size_t kChoices = 2;
  for (std::size_t i = kChoices; i + 1 < information.size(); ++i) {
    const int filter = wanted.filters.at(i - kChoices);
    if (filter != 0 && filter != information[i]) return false;
  }
  return information.back() == wanted.number;
}

}  // namespace

ZOLBody_var RunForSolution(BuildRun& run, ZOLIQBLTopSweepWireSkin& op, const ZOLSweepSolution& wanted, Walk walk) {
  op.SetFirstChoice(wanted.firstChoice);
  op.SetSecondChoice(wanted.secondChoice);
  op.Run();
  const int count = op.GetNumberOfSolutions();
  if (count == 0 || wanted.number > count) throw InternalError900();

  ZOLBody_var first;
  bool hasFit = false;
  op.BeginExploration();
  for (int i = 0; i < count; ++i) {
    op.NextSolution();
    if (!Fits(op.GetSolutionInfo(), wanted)) continue;
    const ZOLBody_var body = op.GetResultWithJournal(run.Journal());
    if (hasFit) {
      run.Temporary(body);
    } else {
      first = body;
      hasFit = true;
      if (walk == Walk::kToTheFirstFit) break;
    }
  }
  return first;
}

Candidates ListSolutions(BuildRun& run, ZOLIQBLTopSweepWireSkin& op) {
  Candidates candidates;
  op.BeginExploration();
  for (int i = 0; i < op.GetNumberOfSolutions(); ++i) {
    op.NextSolution();
    // A solution without a body keeps its place, so that the information of each stays beside its body.
    candidates.bodies.Append(run.Temporary(op.GetResult()));
    const std::vector<int>& information = op.GetSolutionInfo();
    candidates.information.insert(candidates.information.end(), information.begin(), information.end());
  }
  return candidates;
}

ZOLReportInput TangencyInput(const ZOLISpecObject_var& surface, ZOLSweepTrimOption trim) {
  if (trim == ZOLSweepTrimOption::kTrim) return {surface, kCopy};
  return {trim == ZOLSweepTrimOption::kNoTrim ? surface : nullptr, kNoCopy};
}

}  // namespace rkn::sweep
