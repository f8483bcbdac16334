// Searching and tidying journals. All of these accept no journal.
#pragma once

#include "modeler/Journal.h"

namespace ZOLMfJournalToolsBox {

/// The cells that the host names: those of the domains, then the free edges of shells and the free ends of wires.
ZOLListPtrZOLCell GetFollowedCells(const ZOLBody_var& body);

/// Reports an item, unless it would have no cell.
void CreateOrder(const ZOLNTXJournalList_var& journal, const ZOLListPtrZOLCell& firsts, const ZOLListPtrZOLCell& lasts,
                 ZOLNTXJournal::Type type);

/// Puts the number on the items that lead to each of the cells alone; a cell without such an item is given one.
void AddSpecificInfoOnSpecificCells(const ZOLNTXJournalList_var& journal, int info, const ZOLListPtrZOLCell& cells);

/// Takes back the deletion of every cell that is also reported as modified.
void RemoveDeletionIfModification(const ZOLNTXJournalList_var& journal);

/// Switches off the creations and keeps that lead to no cell of the result, and takes back the deletion of its cells.
void CleanUselessOrders(const ZOLNTXJournalList_var& journal, const ZOLBody_var& result);

/// The cells of a "NoCopy" input do not live on by themselves: reports as kept those that `result` follows.
void ManageNoCopy(const ZOLNTXJournalList_var& journal, const ZOLListPtrZOLBody& inputs, const ZOLBody_var& result);

}  // namespace ZOLMfJournalToolsBox

namespace ZOLRKNUtilitiesJournal {

/// The last images of that dimension. Unlike the journal's own search, it answers a cell that is untouched itself.
ZOLListPtrZOLCell FindLasts(const ZOLCell_var& cell, const ZOLNTXJournalList_var& journal, ZOLDimension dimension,
                            ZOLNTXJournalList::Request request = ZOLNTXJournalList::Request::kThroughModifications);

/// The cells of the result, of its own dimension, that a cell has become or led to.
ZOLListPtrZOLCell FindLast(const ZOLCell_var& cell, const ZOLNTXJournalList_var& journal, const ZOLBody_var& result);

}  // namespace ZOLRKNUtilitiesJournal

/// Journals `selection`, a body made of some of the cells of `support`: each of its cells of its own dimension is kept,
/// and so is each cell of their border that is also on the border of the support; one across which the selection cut
/// the support is created from the support's cells that it bounds.
void ZOLReportSelection(const ZOLNTXJournalList_var& journal, const ZOLBody_var& selection, const ZOLBody_var& support);

/// Completes the journal of several steps: what has become of the cells of some bodies, and is neither in the result
/// nor reported as deleted, is now so reported.
class ZOLQBLTopJournalTools {
 public:
  ZOLQBLTopJournalTools(ZOLNTXJournalList_var journal, ZOLBody_var result)
      : journal_(std::move(journal)), result_(std::move(result)) {}

  void SetBodies(ZOLListPtrZOLBody bodies) { bodies_ = std::move(bodies); }
  /// Does nothing without a journal or a result.
  void Run() const;

 private:
  ZOLNTXJournalList_var journal_;
  ZOLBody_var result_;
  ZOLListPtrZOLBody bodies_;
};
