// Journals: which input cells each cell of a result comes from. The host names geometry by them.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "modeler/Topology.h"

class ZOLNTXJournal;
class ZOLNTXJournalItem;
using ZOLNTXJournal_var = ZOLVar<ZOLNTXJournal>;
using ZOLNTXJournalItem_var = ZOLVar<ZOLNTXJournalItem>;

/// A number that tells apart cells of the same origin, such as the two caps of a prism.
using ZOLNTXJournalInfo = std::optional<int>;

/// An entry of a journal: an item, or a list of entries.
class ZOLNTXJournal : public ZOLBaseUnknown {
 public:
  enum class Type { kList = 10, kCreation = 21, kModification = 23, kSubdivision = 24, kDeletion = 26, kKeep = 27 };

  Type GetType() const { return type_; }

  /// An entry that is switched off stays in its list, but no search follows it.
  bool IsActive() const { return active_; }
  void SetActiveMode(bool active);

  /// None for a list.
  ZOLNTXJournalItem_var CastToReportItem();

 protected:
  explicit ZOLNTXJournal(Type type) : type_(type) {}
  /// Tells the lists around this entry that what they have indexed is out of date.
  void Changed();

 private:
  friend class ZOLNTXJournalItem;
  friend class ZOLNTXJournalList;
  Type type_;
  bool active_ = true;
  ZOLNTXJournalList* parent_ = nullptr;
};

/// The cells of one side of a journal item, or handed to a report: read as a list, held by the item or the caller.
using ZOLNTXJournalCells = ZOLListView<ZOLCell_var>;

/// Leads from first cells to last cells. A deletion has no last cells; a keep has its cell on both sides.
class ZOLNTXJournalItem : public ZOLNTXJournal {
 public:
  /// Copies the cells, leaving out absent ones.
  ZOLNTXJournalItem(Type type, ZOLNTXJournalCells firsts, ZOLNTXJournalCells lasts, ZOLNTXJournalInfo info);

  /// Each side is read in place: the view holds until the item next forgets cells, and no longer than the item.
  ZOLNTXJournalCells GetFirstObjs() const { return {Cells(), firsts_}; }
  ZOLNTXJournalCells GetLastObjs() const { return {Cells() + firsts_, lasts_}; }
  ZOLCell_var GetConstructedObject() const { return lasts_ == 0 ? nullptr : GetLastObjs().First(); }
  ZOLCell_var GetKeptObject() const { return GetConstructedObject(); }

  ZOLNTXJournalInfo GetAssociatedInfo() const { return info_; }
  void SetAssociatedInfo(ZOLNTXJournalInfo info) { info_ = info; }

  void ChangeType(Type type);
  void ForgetConstructionObjects();
  /// Takes the cells out of both sides. An item that loses its whole subject is switched off.
  void ForgetObjects(const ZOLListPtrZOLCell& cells);

 private:
  const ZOLCell_var* Cells() const { return held_ ? held_.get() : inline_.data(); }
  ZOLCell_var* Cells() { return held_ ? held_.get() : inline_.data(); }
  template <class Predicate>
  void RemoveIf(Predicate isRemoved);

  // Both sides, the first cells then the last ones. Most items have one cell a side, held inline without an allocation
  // of their own; the others hold all their cells in `held_`. The slots past the two sides hold no cell. The sides only
  // shrink, so no capacity is stored, which keeps the item small.
  static constexpr int kInline = 2;
  std::array<ZOLCell_var, kInline> inline_;
  std::unique_ptr<ZOLCell_var[]> held_;
  int firsts_ = 0, lasts_ = 0;
  ZOLNTXJournalInfo info_;
};

class ZOLNTXJournalList : public ZOLNTXJournal {
 public:
  /// Which items a search follows.
  enum class Request { kThroughModifications = 0, kThroughCreationsToo = 1 };

  ZOLNTXJournalList();
  ~ZOLNTXJournalList() override;

  /// Its own entries, in the order in which they were reported.
  const ZOLList<ZOLNTXJournal_var>& GetEntries() const { return entries_; }
  /// The items of this list and of the lists in it, active or not. A copy: reporting while walking it is safe.
  ZOLList<ZOLNTXJournalItem_var> GetAllItems() const;

  void Report(Type type, ZOLNTXJournalCells firsts, ZOLNTXJournalCells lasts, ZOLNTXJournalInfo info = {});
  void ReportCreation(ZOLNTXJournalCells sources, const ZOLCell_var& created, ZOLNTXJournalInfo info = {});
  void ReportUnspecModify(ZOLNTXJournalCells olds, ZOLNTXJournalCells news, ZOLNTXJournalInfo info = {});
  void ReportDeletion(ZOLNTXJournalCells cells, ZOLNTXJournalInfo info = {});
  void ReportKeeping(const ZOLCell_var& cell);

  /// Appends another journal as a child list; what is reported there later shows here too. None is ignored.
  void InsertJournal(const ZOLNTXJournalList_var& child);
  /// Appends a new, empty child list.
  ZOLNTXJournalList_var CreateChild();
  void RemoveReport(const ZOLNTXJournal_var& entry);
  void ForgetObjects(const ZOLListPtrZOLCell& cells);
  /// Compacts the journal: the active items of child lists take their places, and what is switched off goes.
  void Tass();
  /// Drops all entries.
  void Clear();

  // The searches use an index that is made anew after any change: search first, then report.

  /// The cells that `cell` has led to and that were not changed or deleted since. Nothing for a cell merely kept.
  ZOLListPtrZOLCell FindLasts(const ZOLCell_var& cell, Request request = Request::kThroughCreationsToo) const;
  /// The cells that `cell` goes back to and that come from nothing themselves. Nothing for a cell without antecedent.
  ZOLListPtrZOLCell FindFirsts(const ZOLCell_var& cell, Request request = Request::kThroughCreationsToo) const;
  /// The active items that name the cell on either side.
  ZOLList<ZOLNTXJournalItem_var> SearchReportsAbout(const ZOLCell_var& cell) const;

 private:
  friend class ZOLNTXJournal;
  struct Index;
  const Index& GetIndex() const;
  void Append(const ZOLNTXJournal_var& entry);

  ZOLList<ZOLNTXJournal_var> entries_;
  mutable std::unique_ptr<Index> index_;
};
