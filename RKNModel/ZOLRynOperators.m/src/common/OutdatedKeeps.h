#pragma once

#include "common/JournalWalk.h"

namespace rkn {

/// For a build that has replaced an operator's result by a further one: switches off each keep item whose cell has
/// later images in the item's own list. Accepts no journal.
inline void DeactivateOutdatedKeepItems(const ZOLNTXJournalList_var& journal) {
  // Switching an item off makes its list index itself anew, so search first.
  std::vector<ZOLNTXJournalItem*> outdated;
  ForEachItem(journal, ItemType::kKeep, [&](ZOLNTXJournalItem& item, const ZOLNTXJournalList& list) {
    const ZOLCell_var kept = item.GetKeptObject();
    if (kept && !list.FindLasts(kept).IsEmpty()) outdated.push_back(&item);
  });
  for (ZOLNTXJournalItem* item : outdated) item->SetActiveMode(false);
}

}  // namespace rkn
