#include "modeler/Journal.h"

#include <unordered_map>

namespace {

using Type = ZOLNTXJournal::Type;
using Request = ZOLNTXJournalList::Request;
using ItemsByCell = std::unordered_map<ZOLCell_var, ZOLList<ZOLNTXJournalItem_var>>;

bool Changes(const ZOLNTXJournalItem& item) {
  return item.GetType() == Type::kModification || item.GetType() == Type::kSubdivision;
}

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
                            const ZOLListPtrZOLCell& (ZOLNTXJournalItem::*otherSide)() const) {
  ZOLListPtrZOLCell reached{start};
  std::unordered_set<ZOLCell_var> seen{start};
  for (int i = 1; i <= reached.Size(); ++i) {
    for (const auto& item : ItemsAt(items, reached[i])) {
      if (!IsFollowed(*item, request)) continue;
      for (const ZOLCell_var& cell : (*item.*otherSide)()) {
        if (seen.insert(cell).second) reached.Append(cell);
      }
    }
  }
  reached.RemovePosition(1);
  return reached;
}

void CollectItems(const ZOLNTXJournalList& list, bool activeOnly, ZOLList<ZOLNTXJournalItem_var>& items) {
  for (const ZOLNTXJournal_var& entry : list.GetEntries()) {
    if (activeOnly && !entry->IsActive()) continue;
    if (const ZOLNTXJournalItem_var item = entry->CastToReportItem()) {
      items.Append(item);
    } else {
      CollectItems(static_cast<const ZOLNTXJournalList&>(*entry), activeOnly, items);
    }
  }
}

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
  Changed();
}

ZOLNTXJournalItem_var ZOLNTXJournal::CastToReportItem() { return dynamic_cast<ZOLNTXJournalItem*>(this); }

void ZOLNTXJournal::Changed() {
  for (ZOLNTXJournalList* list = parent_; list; list = list->parent_) list->index_.reset();
}

void ZOLNTXJournalItem::ChangeType(Type type) {
  type_ = type;
  Changed();
}

void ZOLNTXJournalItem::ForgetConstructionObjects() {
  firsts_.RemoveAll();
  Changed();
}

void ZOLNTXJournalItem::ForgetObjects(const ZOLListPtrZOLCell& cells) {
  const auto isForgotten = [&](const ZOLCell_var& cell) { return cells.Contains(cell); };
  firsts_.RemoveIf(isForgotten);
  lasts_.RemoveIf(isForgotten);
  SetActiveMode(IsActive() && !(GetType() == Type::kDeletion ? firsts_ : lasts_).IsEmpty());
}

ZOLNTXJournalList::ZOLNTXJournalList() : ZOLNTXJournal(Type::kList) {}

ZOLNTXJournalList::~ZOLNTXJournalList() {
  for (const ZOLNTXJournal_var& entry : entries_) entry->parent_ = nullptr;
}

ZOLList<ZOLNTXJournalItem_var> ZOLNTXJournalList::GetAllItems() const {
  ZOLList<ZOLNTXJournalItem_var> items;
  CollectItems(*this, /*activeOnly=*/false, items);
  return items;
}

void ZOLNTXJournalList::Reserve(int entries) {
  const int size = entries_.Size() + entries;
  if (size <= entries_.Capacity()) return;
  entries_.Reserve(entries_.IsEmpty() ? size : std::max(size, 2 * entries_.Capacity()));
}

void ZOLNTXJournalList::Append(const ZOLNTXJournal_var& entry) {
  entry->parent_ = this;
  entries_.Append(entry);
  entry->Changed();
}

void ZOLNTXJournalList::Report(Type type, ZOLListPtrZOLCell firsts, ZOLListPtrZOLCell lasts, ZOLNTXJournalInfo info) {
  for (ZOLListPtrZOLCell* side : {&firsts, &lasts}) side->RemoveIf([](const ZOLCell_var& cell) { return !cell; });
  Append(ZOLNew<ZOLNTXJournalItem>(type, std::move(firsts), std::move(lasts), info));
}

void ZOLNTXJournalList::ReportCreation(ZOLListPtrZOLCell sources, const ZOLCell_var& created, ZOLNTXJournalInfo info) {
  Report(Type::kCreation, std::move(sources), {created}, info);
}

void ZOLNTXJournalList::ReportUnspecModify(ZOLListPtrZOLCell olds, ZOLListPtrZOLCell news, ZOLNTXJournalInfo info) {
  Report(Type::kModification, std::move(olds), std::move(news), info);
}

void ZOLNTXJournalList::ReportDeletion(ZOLListPtrZOLCell cells, ZOLNTXJournalInfo info) {
  Report(Type::kDeletion, std::move(cells), {}, info);
}

void ZOLNTXJournalList::ReportKeeping(const ZOLCell_var& cell) { Report(Type::kKeep, {cell}, {cell}); }

void ZOLNTXJournalList::InsertJournal(const ZOLNTXJournalList_var& child) {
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
  entry->Changed();
  entry->parent_ = nullptr;
  list->entries_.RemovePosition(list->entries_.Locate(entry));
}

void ZOLNTXJournalList::ForgetObjects(const ZOLListPtrZOLCell& cells) {
  for (const auto& item : GetAllItems()) item->ForgetObjects(cells);
}

void ZOLNTXJournalList::Tass() {
  const auto items = ActiveItems(*this);
  Clear();
  for (const auto& item : items) Append(item);
}

void ZOLNTXJournalList::Clear() {
  for (const ZOLNTXJournal_var& entry : entries_) {
    if (const ZOLNTXJournalList_var child{entry}) child->Clear();
    entry->Changed();
    entry->parent_ = nullptr;
  }
  entries_.RemoveAll();
}

const ZOLNTXJournalList::Index& ZOLNTXJournalList::GetIndex() const {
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
      return IsFollowed(*item, request) && !item->GetFirstObjs().IsEmpty() && !item->GetFirstObjs().Contains(first);
    });
  });
  return firsts;
}

ZOLList<ZOLNTXJournalItem_var> ZOLNTXJournalList::SearchReportsAbout(const ZOLCell_var& cell) const {
  ZOLList<ZOLNTXJournalItem_var> items = ItemsAt(GetIndex().byLast, cell);
  items.AppendAll(ItemsAt(GetIndex().byFirst, cell));
  items.RemoveDuplicates();
  return items;
}
