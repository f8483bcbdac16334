#include "modeler/kernel/Prefetch.h"

#include <algorithm>
#include <array>

#include "modeler/kernel/CellData.h"

namespace kernel {
namespace {

/// A few more than a small result has of each kind.
constexpr std::size_t kFew = 32;
/// A cell and the kernel that the factory makes with it, in one allocation after the cell: see CellOf.
constexpr std::size_t kCellBlock = sizeof(ZOLCell) + sizeof(ZOLCell::Kernel);

/// With the allocator's words before the object, which freeing reads too.
void Fetch(const void* object, std::size_t bytes) {
  constexpr std::size_t kHeader = 16;
  Prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(object) - kHeader), bytes + kHeader);
}

template <class List>
void FetchItems(const List& list) {
  if (!list.IsEmpty()) Fetch(&*list.begin(), sizeof(*list.begin()) * static_cast<std::size_t>(list.Size()));
}

/// Up to kFew objects, each once.
template <class T>
class Few {
 public:
  /// False once there would be too many.
  bool Add(const T* object) {
    if (!object || std::find(begin(), end(), object) != end()) return true;
    if (size_ == kFew) return false;
    items_[size_++] = object;
    return true;
  }
  const T* const* begin() const { return items_.data(); }
  const T* const* end() const { return items_.data() + size_; }

 private:
  std::array<const T*, kFew> items_{};
  std::size_t size_ = 0;
};

}  // namespace

void PrefetchRelease(const ZOLBody* body, const ZOLNTXJournalList* journal) {
  // Each level reads what the one before fetched.
  if (body) FetchItems(body->GetDomains());
  if (journal) Fetch(journal, sizeof(ZOLNTXJournalList));

  Few<ZOLDomain> domains;
  if (body) {
    for (const ZOLDomain_var& domain : body->GetDomains()) {
      if (!domains.Add(domain.get())) return;
      Fetch(domain.get(), sizeof(ZOLDomain));
    }
  }
  if (journal) FetchItems(journal->GetEntries());

  for (const ZOLDomain* domain : domains) FetchItems(domain->GetOrientedCells());
  Few<ZOLNTXJournalItem> items;
  if (journal) {
    for (const ZOLNTXJournal_var& entry : journal->GetEntries()) {
      if (entry->GetType() == ZOLNTXJournal::Type::kList) continue;
      if (!items.Add(static_cast<const ZOLNTXJournalItem*>(entry.get()))) return;
      Fetch(entry.get(), sizeof(ZOLNTXJournalItem));
    }
  }

  Few<ZOLCell> cells;
  for (const ZOLDomain* domain : domains) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
      if (!cells.Add(use.cell.get())) return;
      Fetch(use.cell.get(), kCellBlock);
    }
  }
  for (const ZOLNTXJournalItem* item : items) {
    FetchItems(item->GetFirstObjs());
    FetchItems(item->GetLastObjs());
  }

  for (const ZOLNTXJournalItem* item : items) {
    for (const ZOLNTXJournalCells side : {item->GetFirstObjs(), item->GetLastObjs()}) {
      for (const ZOLCell_var& cell : side) {
        if (!cells.Add(cell.get())) return;
        Fetch(cell.get(), kCellBlock);
      }
    }
  }
  for (const ZOLCell* cell : cells) {
    const TopoDS_TShape* tshape = cell->GetKernel().shape.TShape().get();
    Prefetch(tshape, 2 * kLine);
    cell->GetFactory()->GetKernel().cells.PrefetchSlot(tshape);
  }
}

}  // namespace kernel
