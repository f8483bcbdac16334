#pragma once

#include "modeler/Journal.h"

namespace rkn {

/// Reports the cells of a piece that was chosen out of `whole`: one that bounds several cells there is created from
/// nothing, so that the host names it by its neighbours, and the others are kept. Accepts no journal.
inline void ReportChosenCells(const ZOLNTXJournalList_var& journal, const ZOLListPtrZOLCell& cells,
                              const ZOLBody_var& whole) {
  if (!journal) return;
  for (const ZOLCell_var& cell : cells) {
    if (cell->GetNbBoundedCells(whole) < 2) {
      journal->ReportKeeping(cell);
    } else {
      journal->ReportCreation({}, cell);
    }
  }
}

}  // namespace rkn
