#include "modeler/SweepWireSkin.h"

void ZOLIQBLTopSweepWireSkin::AddSolution(std::vector<int> signature, Maker make) {
  signature.push_back(solutions_.Size() + 1);
  solutions_.Append({std::move(signature), std::move(make)});
}

ZOLBody_var ZOLIQBLTopSweepWireSkin::GetResultWithJournal(const ZOLNTXJournalList_var& journal) const {
  const Solution& solution = solutions_[current_];
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    if (choices_[i] != 0 && choices_[i] != solution.information[i]) return nullptr;
  }
  // Made here, after the run, and weighed against the range as Run weighs every other result.
  return Made([&] { return solution.make(Data().WithJournal(journal)); });
}
