/*
 * Completes and tidies journals after an operation: it adds keepings, creations and deletions that
 * follow from comparing bodies, and takes back reports that contradict the outcome. Most of it
 * rests on two questions, which items mention a cell and whether a cell belongs to the result, so
 * the result has to be finished before these functions run. A missing journal is accepted
 * throughout and leaves nothing to record.
 */
#include "modeler/JournalTools.h"

#include <vector>

#include "modeler/Domains.h"
#include "modeler/kernel/containers/SmallSet.h"

namespace {

using Type = ZOLNTXJournal::Type;
using Request = ZOLNTXJournalList::Request;

bool IsReported(const ZOLNTXJournalList& journal, const ZOLCell_var& cell, std::initializer_list<Type> types) {
  const auto items = journal.SearchReportsAbout(cell);
  return std::any_of(items.begin(), items.end(), [&](const ZOLNTXJournalItem_var& item) {
    // The search also gives items that have the cell only as a result, and those say nothing about
    // what became of it.
    return std::count(types.begin(), types.end(), item->GetType()) > 0 && item->GetFirstObjs().Contains(cell);
  });
}

// Removes the cells that are still alive from the deletions. An item that loses all its cells this
// way is switched off by ForgetObjects, and one that keeps some still reports those.
template <class Predicate>
void TakeBackDeletions(const ZOLNTXJournalList& journal, const Predicate& isAlive) {
  for (const ZOLNTXJournalItem_var& item : journal.GetAllItems()) {
    if (item->GetType() != Type::kDeletion) continue;
    // A list of its own, since the item changes its cells while this list is in use.
    ZOLListPtrZOLCell alive(item->GetFirstObjs());
    alive.RemoveIf(std::not_fn(isAlive));
    if (!alive.IsEmpty()) item->ForgetObjects(alive);
  }
}

/// The cells of the body's own dimension, each once in the order of its domains, and how often they use each cell of
/// their boundaries. A selection is journalled before anything else asks about it: indexing all its cells for
/// this would cost more than the journal.
struct TopCells {
  std::vector<const ZOLCell_var*> cells;  ///< The body holds them.
  kernel::SmallMap<const ZOLCell*, int> usesOf;

  explicit TopCells(const ZOLBody& body) {
    const ZOLDimension dimension = body.GetDimension();
    std::size_t count = 0;
    for (const ZOLDomain_var& domain : body.GetDomains()) {
      if (domain->GetDimension() == dimension) count += static_cast<std::size_t>(domain->GetNbCells());
    }
    cells.reserve(count);
    // Reserve at once rather than grow by doubling: each cell of a shell or wire brings about two boundary cells that
    // it shares with one other cell.
    usesOf.Reserve(3 * count);
    for (const ZOLDomain_var& domain : body.GetDomains()) {
      if (domain->GetDimension() != dimension) continue;
      for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
        // A cell met a second time is skipped with its boundary, or its borders would be counted
        // twice and no longer look like a rim. The map holds cells and borders together; they
        // differ in dimension, so they cannot be mistaken for each other.
        if (!usesOf.TryEmplace(use.cell.get()).second) continue;
        cells.push_back(&use.cell);
        for (const ZOLCell_var& border : use.cell->CreateBoundaryIterator()) ++usesOf.TryEmplace(border.get()).first;
      }
    }
  }
};

}  // namespace

namespace ZOLMfJournalToolsBox {

// Gives the cells of the body followed by the borders that bound just one of them. For two squares
// joined along an edge these are the two faces and the six outer edges; the shared edge is left
// out.
ZOLListPtrZOLCell GetFollowedCells(const ZOLBody_var& body) {
  if (!body) return {};
  ZOLListPtrZOLCell cells, borders;
  for (const ZOLOrientedCell& use : ZOLGetOrientedCells(*body)) {
    cells.Append(use.cell);
    for (const ZOLCell_var& bounding : use.cell->CreateBoundaryIterator()) {
      if (bounding->GetNbBoundedCells(body) == 1) borders.Append(bounding);
    }
  }
  cells.AppendAll(borders);
  return cells;
}

void CreateOrder(const ZOLNTXJournalList_var& journal, const ZOLListPtrZOLCell& firsts, const ZOLListPtrZOLCell& lasts,
                 Type type) {
  // An order without any cells would tell nothing, so it is not written.
  if (journal && !(firsts.IsEmpty() && lasts.IsEmpty())) journal->Report(type, firsts, lasts);
}

void AddSpecificInfoOnSpecificCells(const ZOLNTXJournalList_var& journal, int info, const ZOLListPtrZOLCell& cells) {
  if (!journal) return;
  for (const ZOLCell_var& cell : cells) {
    auto items = journal->SearchReportsAbout(cell);
    // Only items that result in this cell alone are marked, because the information applies to a
    // whole item and would otherwise spread to its other cells.
    items.RemoveIf([&](const ZOLNTXJournalItem_var& item) { return item->GetLastObjs() != ZOLNTXJournalCells{cell}; });
    for (const ZOLNTXJournalItem_var& item : items) item->SetAssociatedInfo(info);
    // With no such item, a modification of the cell into itself is added to carry the information.
    if (items.IsEmpty()) journal->ReportUnspecModify({cell}, {cell}, info);
  }
}

void RemoveDeletionIfModification(const ZOLNTXJournalList_var& journal) {
  if (!journal) return;
  std::unordered_set<ZOLCell_var> modified;
  for (const ZOLNTXJournalItem_var& item : journal->GetAllItems()) {
    const bool modifies = item->GetType() == Type::kModification || item->GetType() == Type::kSubdivision;
    // Only active modifications count, so one that was switched off does not cancel a deletion.
    if (modifies && item->IsActive()) modified.insert(item->GetFirstObjs().begin(), item->GetFirstObjs().end());
  }
  TakeBackDeletions(*journal, [&](const ZOLCell_var& cell) { return modified.contains(cell); });
}

// Switches off creations and keepings that do not lead to the result, and takes back deletions of
// cells that the result still has. The items that matter are found by walking from the cells of
// the result back to their sources.
void CleanUselessOrders(const ZOLNTXJournalList_var& journal, const ZOLBody_var& result) {
  if (!journal || !result) return;
  std::unordered_set<ZOLNTXJournalItem_var> useful;
  // Each cell is walked back once: the items that lead to it are the same however many lead on from it.
  ZOLListPtrZOLCell leading = result->GetAllCells();
  std::unordered_set<ZOLCell_var> walked(leading.begin(), leading.end());
  for (int i = 1; i <= leading.Size(); ++i) {
    const ZOLCell_var cell = leading[i];
    for (const ZOLNTXJournalItem_var& item : journal->SearchReportsAbout(cell)) {
      // The item must have the cell among its lasts, or the walk would run forwards too. An item
      // already found has had its sources queued.
      if (!item->GetLastObjs().Contains(cell) || !useful.insert(item).second) continue;
      for (const ZOLCell_var& first : item->GetFirstObjs()) {
        if (walked.insert(first).second) leading.Append(first);
      }
    }
  }
  for (const ZOLNTXJournalItem_var& item : journal->GetAllItems()) {
    // Modifications and subdivisions stay active even when they do not lead to the result, because
    // they also tell that their first cells are gone.
    const bool introduces = item->GetType() == Type::kCreation || item->GetType() == Type::kKeep;
    if (introduces && !useful.contains(item)) item->SetActiveMode(false);
  }
  TakeBackDeletions(*journal, [&](const ZOLCell_var& cell) { return cell->BelongsTo(result); });
}

void ManageNoCopy(const ZOLNTXJournalList_var& journal, const ZOLListPtrZOLBody& inputs, const ZOLBody_var& result) {
  if (!journal) return;
  for (const ZOLBody_var& input : inputs) {
    for (const ZOLCell_var& cell : GetFollowedCells(input)) {
      // A cell that the result shares with an input was taken over without a copy, so it is
      // reported as kept.
      if (cell->BelongsTo(result)) journal->ReportKeeping(cell);
    }
  }
}

}  // namespace ZOLMfJournalToolsBox

namespace ZOLRKNUtilitiesJournal {

ZOLListPtrZOLCell FindLasts(const ZOLCell_var& cell, const ZOLNTXJournalList_var& journal, ZOLDimension dimension,
                            Request request) {
  if (!cell) return {};
  ZOLListPtrZOLCell lasts = journal ? journal->FindLasts(cell, request) : ZOLListPtrZOLCell();
  // A cell that no report deletes or changes is still there and counts as its own last. Without a
  // journal this holds for every cell.
  if (!journal || !IsReported(*journal, cell, {Type::kDeletion, Type::kModification, Type::kSubdivision})) {
    lasts.Append(cell);
  }
  lasts.RemoveDuplicates();
  // The dimension is checked last, so the way to a cell may lead through cells of other
  // dimensions.
  lasts.RemoveIf(
      [&](const ZOLCell_var& last) { return dimension != kAnyDimension && last->GetDimension() != dimension; });
  return lasts;
}

// Narrows the lasts to cells of the same dimension that are in the result, and also follows
// creations to reach them.
ZOLListPtrZOLCell FindLast(const ZOLCell_var& cell, const ZOLNTXJournalList_var& journal, const ZOLBody_var& result) {
  if (!cell) return {};
  ZOLListPtrZOLCell lasts = FindLasts(cell, journal, cell->GetDimension(), Request::kThroughCreationsToo);
  lasts.RemoveIf([&](const ZOLCell_var& last) { return !last->BelongsTo(result); });
  return lasts;
}

}  // namespace ZOLRKNUtilitiesJournal

// Journals a selection taken from a support: its cells are kept, and its rim is either kept or
// newly created. If one face of a box is selected, each of its four edges bounds two faces of the
// box, so each is reported as created from those two.
void ZOLReportSelection(const ZOLNTXJournalList_var& journal, const ZOLBody_var& selection,
                        const ZOLBody_var& support) {
  if (!journal || !selection) return;
  const TopCells top(*selection);
  for (const ZOLCell_var* cell : top.cells) {
    journal->ReportKeeping(*cell);
    for (const ZOLCell_var& border : (*cell)->CreateBoundaryIterator()) {
      // A border used more than once lies between selected cells and is not part of the rim.
      if (*top.usesOf.Find(border.get()) != 1) continue;
      // The border is a rim of the support as well, so the selection did not bring it about.
      if (border->GetNbBoundedCells(support) < 2) {
        journal->ReportKeeping(border);
      } else {
        journal->ReportCreation(border->CreateBoundedCellIterator(support), border);
      }
    }
  }
}

// Reports as deleted whatever the input bodies turned into that is not in the result. Run it after
// the other reports, since it follows them to learn what each cell became.
void ZOLQBLTopJournalTools::Run() const {
  if (!journal_ || !result_) return;
  // A body given again, or a cell that several share, has the same lasts each time.
  ZOLListPtrZOLCell cells;
  for (const ZOLBody_var& body : bodies_) {
    if (body) cells.AppendAll(body->GetAllCells());
  }
  cells.RemoveDuplicates();
  ZOLListPtrZOLCell lost;
  for (const ZOLCell_var& cell : cells)
    lost.AppendAll(ZOLRKNUtilitiesJournal::FindLasts(cell, journal_, kAnyDimension));
  lost.RemoveDuplicates();
  // What is left has no place in the result. Cells already reported as deleted do not turn up
  // here, because FindLasts leaves them out, so they are not reported twice.
  lost.RemoveIf([&](const ZOLCell_var& cell) { return cell->BelongsTo(result_); });
  ZOLMfJournalToolsBox::CreateOrder(journal_, lost, {}, Type::kDeletion);
}
