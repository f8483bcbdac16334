#include "modeler/SweepWireSkin.h"
#include "modeler/WorkingRange.h"
#include "modeler/kernel/Guard.h"

void ZOLIQBLTopSweepWireSkin::AddSolution(std::vector<int> signature, Maker make) {
  signature.push_back(solutions_.Size() + 1);
  solutions_.Append({std::move(signature), std::move(make)});
}

ZOLBody_var ZOLIQBLTopSweepWireSkin::GetResultWithJournal(const ZOLNTXJournalList_var& journal) const {
  const Solution& solution = solutions_[current_];
  for (std::size_t i = 0; i < choices_.size(); ++i) {
    if (choices_[i] != 0 && choices_[i] != solution.information[i]) return nullptr;
  }
  // Made here, after the run: it is weighed against the range as Run weighs every other result.
  return kernel::Guarded(GetName(), [&] {
    ZOLBody_var result = solution.make(Data().WithJournal(journal));
    if (result) ZOLCheckResultRange(*result, GetName());
    return result;
  });
}
