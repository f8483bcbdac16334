#include "modeler/kernel/Prefetch.h"

#include <algorithm>
#include <array>

#include "modeler/kernel/CellData.h"

namespace kernel {
namespace {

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

/// Adds the object to those to fetch, unless it is none or there already; false once there would be more than a
/// short list of them.
template <class T>
bool AddToFetch(SmallSet<const T*>& objects, const T* object) {
  if (!object || objects.Contains(object)) return true;
  if (objects.Size() == kListedItems) return false;
  objects.Insert(object);
  return true;
}

}  // namespace

void PrefetchRelease(const ZOLBody* body, const ZOLNTXJournalList* journal) {
  // Each level reads what the one before fetched.
  if (body) FetchItems(body->GetDomains());
  if (journal) Fetch(journal, sizeof(ZOLNTXJournalList));

  SmallSet<const ZOLDomain*> domains;
  if (body) {
    for (const ZOLDomain_var& domain : body->GetDomains()) {
      if (!AddToFetch(domains, domain.get())) return;
      Fetch(domain.get(), sizeof(ZOLDomain));
    }
  }
  if (journal) FetchItems(journal->GetEntries());

  for (const ZOLDomain* domain : domains) FetchItems(domain->GetOrientedCells());
  SmallSet<const ZOLNTXJournalItem*> items;
  if (journal) {
    for (const ZOLNTXJournal_var& entry : journal->GetEntries()) {
      if (entry->GetType() == ZOLNTXJournal::Type::kList) continue;
      if (!AddToFetch(items, static_cast<const ZOLNTXJournalItem*>(entry.get()))) return;
      Fetch(entry.get(), sizeof(ZOLNTXJournalItem));
    }
  }

  SmallSet<const ZOLCell*> cells;
  for (const ZOLDomain* domain : domains) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
      if (!AddToFetch(cells, use.cell.get())) return;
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
        if (!AddToFetch(cells, cell.get())) return;
        Fetch(cell.get(), kCellBlock);
      }
    }
  }
  for (const ZOLCell* cell : cells) {
    const TopoDS_TShape* tshape = cell->GetKernel().shape.TShape().get();
    Prefetch(tshape, 2 * kLine);
    cell->GetFactory()->GetKernel().cells.Prefetch(CellSlot{tshape});
  }
}

}  // namespace kernel
