// Small questions about cells that all the selecting features ask.
#pragma once

#include "ZOLRKNExtractSolidComputeJournal.h"
#include "common/Cells.h"
#include "modeler/GeoFactory.h"
#include "modeler/Journal.h"

namespace rkn::extract {

using Journals = ZOLRKNExtractSolidComputeJournal;

/// The cells of `body` that `cell` bounds; none when it is no cell of that body.
inline ZOLListPtrZOLCell CellsAround(const ZOLCell_var& cell, const ZOLBody_var& body) {
  return cell->BelongsTo(body) ? cell->CreateBoundedCellIterator(body) : ZOLListPtrZOLCell();
}

/// Accepts no journal.
inline void ReportKept(const ZOLListPtrZOLCell& cells, const ZOLNTXJournalList_var& journal) {
  if (!journal) return;
  for (const ZOLCell_var& cell : cells) journal->ReportKeeping(cell);
}

}  // namespace rkn::extract
