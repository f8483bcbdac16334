// Small questions about cells and domains that all the selecting features ask.
#pragma once

#include "ZOLRKNExtractSolidComputeJournal.h"
#include "modeler/GeoFactory.h"
#include "modeler/Journal.h"

namespace rkn::extract {

using Journals = ZOLRKNExtractSolidComputeJournal;

/// The cells of `body` that `cell` bounds; none when it is no cell of that body.
inline ZOLListPtrZOLCell CellsAround(const ZOLCell_var& cell, const ZOLBody_var& body) {
  return cell->BelongsTo(body) ? cell->CreateBoundedCellIterator(body) : ZOLListPtrZOLCell();
}

/// The cells of the body's highest dimension.
inline ZOLListPtrZOLCell TopCells(const ZOLBody_var& body) { return body->GetAllCells(body->GetDimension()); }

/// A new body that shares the domain.
inline ZOLBody_var BodyOfDomain(const ZOLDomain_var& domain) {
  ZOLBody_var body = domain->GetFactory()->CreateBody();
  body->AddDomain(domain);
  return body;
}

/// Accepts no journal.
inline void ReportKept(const ZOLListPtrZOLCell& cells, const ZOLNTXJournalList_var& journal) {
  if (!journal) return;
  for (const ZOLCell_var& cell : cells) journal->ReportKeeping(cell);
}

}  // namespace rkn::extract
