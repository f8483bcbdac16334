/*
 * Keeps a tree of reports that say which cells became which, and answers where a cell went or came
 * from. An item stores its first cells and last cells in one array; a list holds items and further
 * lists. Queries use an index of the active items, built on demand, so each change to an entry
 * must call Changed, which drops the index of every list above it. FindLasts and FindFirsts walk
 * this index as a graph and leave out cells that were only steps on the way.
 */
#include "modeler/Journal.h"

#include <unordered_map>

namespace {

using Type = ZOLNTXJournal::Type;
using Request = ZOLNTXJournalList::Request;
using ItemsByCell = std::unordered_map<ZOLCell_var, ZOLList<ZOLNTXJournalItem_var>>;

bool Changes(const ZOLNTXJournalItem& item) {
  return item.GetType() == Type::kModification || item.GetType() == Type::kSubdivision;
}

// Modifications and subdivisions are followed on every request, creations only when asked for, and
// deletions and keepings never.
bool IsFollowed(const ZOLNTXJournalItem& item, Request request) {
  return Changes(item) || (item.GetType() == Type::kCreation && request == Request::kThroughCreationsToo);
}

const ZOLList<ZOLNTXJournalItem_var>& ItemsAt(const ItemsByCell& items, const ZOLCell_var& cell) {
  static const ZOLList<ZOLNTXJournalItem_var> kNone;
  const auto found = items.find(cell);
  return found == items.end() ? kNone : found->second;
}

/// The cells other than `start` that can be reached from it, nearest first.
ZOLListPtrZOLCell Reachable(const ZOLCell_var& start, const ItemsByCell& items, Request request,
                            ZOLNTXJournalCells (ZOLNTXJournalItem::*otherSide)() const) {
  ZOLListPtrZOLCell reached{start};
  std::unordered_set<ZOLCell_var> seen{start};
  // The list is also the queue: it grows while it is read, so its size is asked again each time,
  // and it counts from 1. With A turned into B and B into C, starting at A reaches B, then C. The
  // set stops the walk from circling when reports lead back to an earlier cell.
  for (int i = 1; i <= reached.Size(); ++i) {
    for (const auto& item : ItemsAt(items, reached[i])) {
      if (!IsFollowed(*item, request)) continue;
      for (const ZOLCell_var& cell : (*item.*otherSide)()) {
        if (seen.insert(cell).second) reached.Append(cell);
      }
    }
  }
  // The start was put first only to begin the walk. It is in the set from the outset, so it cannot
  // occur a second time.
  reached.RemovePosition(1);
  return reached;
}

void CollectItems(const ZOLNTXJournalList& list, bool activeOnly, ZOLList<ZOLNTXJournalItem_var>& items) {
  for (const ZOLNTXJournal_var& entry : list.GetEntries()) {
    // An inactive list hides all that it contains, even items that are active themselves.
    if (activeOnly && !entry->IsActive()) continue;
    if (const ZOLNTXJournalItem_var item = entry->CastToReportItem()) {
      items.Append(item);
    } else {
      CollectItems(static_cast<const ZOLNTXJournalList&>(*entry), activeOnly, items);
    }
  }
}

bool IsPresent(const ZOLCell_var& cell) { return bool(cell); }

ZOLList<ZOLNTXJournalItem_var> ActiveItems(const ZOLNTXJournalList& list) {
  ZOLList<ZOLNTXJournalItem_var> items;
  CollectItems(list, /*activeOnly=*/true, items);
  return items;
}

}  // namespace

struct ZOLNTXJournalList::Index {
  ItemsByCell byFirst, byLast;
};

void ZOLNTXJournal::SetActiveMode(bool active) {
  active_ = active;
  // The index covers active items only, so switching an entry on or off makes it outdated.
  Changed();
}

ZOLNTXJournalItem_var ZOLNTXJournal::CastToReportItem() { return dynamic_cast<ZOLNTXJournalItem*>(this); }

void ZOLNTXJournal::Changed() {
  // Begins at the parent, because the index of a list does not depend on the state of the list
  // itself. An entry without a parent has nothing to drop.
  for (ZOLNTXJournalList* list = parent_; list; list = list->parent_) list->index_.reset();
}

ZOLNTXJournalItem::ZOLNTXJournalItem(Type type, ZOLNTXJournalCells firsts, ZOLNTXJournalCells lasts,
                                     ZOLNTXJournalInfo info)
    : ZOLNTXJournal(type), info_(info) {
  // Space is also allocated for absent cells, which are rare; those slots then stay empty after the present ones.
  if (const int size = firsts.Size() + lasts.Size(); size > kInline) {
    held_ = std::make_unique<ZOLCell_var[]>(static_cast<std::size_t>(size));
  }
  // The last cells follow directly after the first ones, and the two counts mark where each part
  // ends. Firsts {A, null} and lasts {B} are stored as A, B with one cell in each part.
  ZOLCell_var* const cells = Cells();
  ZOLCell_var* const lastsAt = std::copy_if(firsts.begin(), firsts.end(), cells, IsPresent);
  firsts_ = static_cast<int>(lastsAt - cells);
  lasts_ = static_cast<int>(std::copy_if(lasts.begin(), lasts.end(), lastsAt, IsPresent) - lastsAt);
}

// Closes the gaps in both parts, moves the lasts down to the end of the firsts and clears the
// rest, so that no handle to a removed cell stays behind. From firsts A, B and lasts C, D,
// removing A and D leaves B, C with one cell in each part.
template <class Predicate>
void ZOLNTXJournalItem::RemoveIf(Predicate isRemoved) {
  ZOLCell_var* const cells = Cells();
  ZOLCell_var* const firstsEnd = std::remove_if(cells, cells + firsts_, isRemoved);
  ZOLCell_var* const lastsEnd = std::remove_if(cells + firsts_, cells + firsts_ + lasts_, isRemoved);
  ZOLCell_var* const end = std::move(cells + firsts_, lastsEnd, firstsEnd);
  std::fill(end, cells + firsts_ + lasts_, nullptr);
  // This has to come before firsts_ changes, because the start of the lasts is still computed from
  // the old value.
  lasts_ = static_cast<int>(lastsEnd - (cells + firsts_));
  firsts_ = static_cast<int>(firstsEnd - cells);
}

void ZOLNTXJournalItem::ChangeType(Type type) {
  type_ = type;
  Changed();
}

void ZOLNTXJournalItem::ForgetConstructionObjects() {
  ZOLCell_var* const cells = Cells();
  std::move(cells + firsts_, cells + firsts_ + lasts_, cells);
  // Clears the slots behind the moved cells, which would otherwise keep their cells alive.
  std::fill(cells + lasts_, cells + firsts_ + lasts_, nullptr);
  firsts_ = 0;
  Changed();
}

void ZOLNTXJournalItem::ForgetObjects(const ZOLListPtrZOLCell& cells) {
  const auto isForgotten = [&](const ZOLCell_var& cell) { return cells.Contains(cell); };
  RemoveIf(isForgotten);
  // A deletion speaks of its firsts and any other item of its lasts. Once that side is empty the
  // item says nothing more and is switched off; one that was off stays off. The call is made in
  // either case, because it also drops the outdated indexes.
  SetActiveMode(IsActive() && (GetType() == Type::kDeletion ? firsts_ : lasts_) > 0);
}

ZOLNTXJournalList::ZOLNTXJournalList() : ZOLNTXJournal(Type::kList) {}

ZOLNTXJournalList::~ZOLNTXJournalList() {
  // Entries can outlive the list through other handles, and their plain pointer to it would then
  // dangle.
  for (const ZOLNTXJournal_var& entry : entries_) entry->parent_ = nullptr;
}

ZOLList<ZOLNTXJournalItem_var> ZOLNTXJournalList::GetAllItems() const {
  ZOLList<ZOLNTXJournalItem_var> items;
  CollectItems(*this, /*activeOnly=*/false, items);
  return items;
}

void ZOLNTXJournalList::Append(const ZOLNTXJournal_var& entry) {
  // The parent must be set before Changed is called, which finds the lists to update through it.
  // An entry that sits in another list has to be taken out there first, as InsertJournal does.
  entry->parent_ = this;
  entries_.Append(entry);
  entry->Changed();
}

void ZOLNTXJournalList::Report(Type type, ZOLNTXJournalCells firsts, ZOLNTXJournalCells lasts, ZOLNTXJournalInfo info) {
  Append(ZOLNew<ZOLNTXJournalItem>(type, firsts, lasts, info));
}

void ZOLNTXJournalList::ReportCreation(ZOLNTXJournalCells sources, const ZOLCell_var& created, ZOLNTXJournalInfo info) {
  Report(Type::kCreation, sources, {created}, info);
}

void ZOLNTXJournalList::ReportUnspecModify(ZOLNTXJournalCells olds, ZOLNTXJournalCells news, ZOLNTXJournalInfo info) {
  Report(Type::kModification, olds, news, info);
}

void ZOLNTXJournalList::ReportDeletion(ZOLNTXJournalCells cells, ZOLNTXJournalInfo info) {
  Report(Type::kDeletion, cells, {}, info);
}

void ZOLNTXJournalList::ReportKeeping(const ZOLCell_var& cell) { Report(Type::kKeep, {cell}, {cell}); }

void ZOLNTXJournalList::InsertJournal(const ZOLNTXJournalList_var& child) {
  // A list put into itself would make the walks over the tree endless.
  if (!child || child.get() == this) return;
  if (child->parent_) child->parent_->RemoveReport(child);
  Append(child);
}

ZOLNTXJournalList_var ZOLNTXJournalList::CreateChild() {
  auto child = ZOLNew<ZOLNTXJournalList>();
  Append(child);
  return child;
}

void ZOLNTXJournalList::RemoveReport(const ZOLNTXJournal_var& entry) {
  ZOLNTXJournalList* list = entry->parent_;
  if (!list) return;
  // Comes before the parent is cleared, or the lists above would keep an index with the removed
  // entry. The entry leaves the list that holds it, which need not be this one.
  entry->Changed();
  entry->parent_ = nullptr;
  list->entries_.RemovePosition(list->entries_.Locate(entry));
}

void ZOLNTXJournalList::ForgetObjects(const ZOLListPtrZOLCell& cells) {
  for (const auto& item : GetAllItems()) item->ForgetObjects(cells);
}

// Flattens the tree: the active items become direct entries in their old order, and inactive items
// and inner lists are dropped. The local list keeps the items alive while the tree is cleared.
void ZOLNTXJournalList::Tass() {
  const auto items = ActiveItems(*this);
  Clear();
  for (const auto& item : items) Append(item);
}

void ZOLNTXJournalList::Clear() {
  for (const ZOLNTXJournal_var& entry : entries_) {
    // Inner lists are emptied too, so that an item that Tass appends again does not remain in its
    // old list as well.
    if (const ZOLNTXJournalList_var child{entry}) child->Clear();
    entry->Changed();
    entry->parent_ = nullptr;
  }
  entries_.RemoveAll();
}

const ZOLNTXJournalList::Index& ZOLNTXJournalList::GetIndex() const {
  // The index stays valid until Changed resets it, so a series of queries without changes in
  // between builds it once.
  if (index_) return *index_;
  index_ = std::make_unique<Index>();
  for (const auto& item : ActiveItems(*this)) {
    for (const ZOLCell_var& cell : item->GetFirstObjs()) index_->byFirst[cell].Append(item);
    for (const ZOLCell_var& cell : item->GetLastObjs()) index_->byLast[cell].Append(item);
  }
  return *index_;
}

ZOLListPtrZOLCell ZOLNTXJournalList::FindLasts(const ZOLCell_var& cell, Request request) const {
  const ItemsByCell& byFirst = GetIndex().byFirst;
  ZOLListPtrZOLCell lasts = Reachable(cell, byFirst, request, &ZOLNTXJournalItem::GetLastObjs);
  // Drops the cells that did not last: those deleted, and those changed into others without being
  // among the results. With A turned into B and B into C, only C remains. Creations do not count
  // here, since a cell from which another was made still exists.
  lasts.RemoveIf([&](const ZOLCell_var& last) {
    const auto& items = ItemsAt(byFirst, last);
    return std::any_of(items.begin(), items.end(), [&](const auto& item) {
      return item->GetType() == Type::kDeletion || (Changes(*item) && !item->GetLastObjs().Contains(last));
    });
  });
  return lasts;
}

ZOLListPtrZOLCell ZOLNTXJournalList::FindFirsts(const ZOLCell_var& cell, Request request) const {
  const ItemsByCell& byLast = GetIndex().byLast;
  ZOLListPtrZOLCell firsts = Reachable(cell, byLast, request, &ZOLNTXJournalItem::GetFirstObjs);
  firsts.RemoveIf([&](const ZOLCell_var& first) {
    const auto& items = ItemsAt(byLast, first);
    return std::any_of(items.begin(), items.end(), [&](const auto& item) {
      // A cell that came from others is not an origin, unless it is listed among its own sources.
      // An item without firsts made its cell from nothing, so that cell stays.
      return IsFollowed(*item, request) && !item->GetFirstObjs().IsEmpty() && !item->GetFirstObjs().Contains(first);
    });
  });
  return firsts;
}

ZOLList<ZOLNTXJournalItem_var> ZOLNTXJournalList::SearchReportsAbout(const ZOLCell_var& cell) const {
  ZOLList<ZOLNTXJournalItem_var> items = ItemsAt(GetIndex().byLast, cell);
  items.AppendAll(ItemsAt(GetIndex().byFirst, cell));
  // An item with the cell on both sides, such as a keeping, is found through both maps.
  items.RemoveDuplicates();
  return items;
}
