#pragma once

#include "modeler/Journal.h"

namespace rkn {

using ItemType = ZOLNTXJournal::Type;

/// Calls `visit(item, list)` for each item of that type in the journal and in its child lists, with the list that holds
/// it. What `visit` reports is not walked. No journal has no items.
template <class Visit>
void ForEachItem(const ZOLNTXJournalList_var& journal, ItemType type, const Visit& visit) {
  if (!journal) return;
  for (const ZOLNTXJournal_var& entry : ZOLList<ZOLNTXJournal_var>(journal->GetEntries())) {
    if (entry->GetType() == ItemType::kList) {
      ForEachItem(ZOLNTXJournalList_var(entry), type, visit);
    } else if (entry->GetType() == type) {
      visit(*entry->CastToReportItem(), *journal);
    }
  }
}

}  // namespace rkn
