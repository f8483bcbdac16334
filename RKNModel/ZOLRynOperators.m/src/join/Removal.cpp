// Taking sub-elements out of the elements before they are joined.
#include "common/Inputs.h"
#include "join/Steps.h"
#include "modeler/Domains.h"
#include "modeler/JournalTools.h"

namespace rkn::join {
namespace {

/// An element, taken apart.
struct Remainder {
  ZOLBody_var body;
  ZOLListPtrZOLCell removed;
};

Remainder Without(BuildRun& run, const ZOLBody& element, const std::unordered_set<ZOLCell_var>& unwanted) {
  ZOLOrientedCells kept;
  ZOLListPtrZOLCell removed;
  for (const ZOLOrientedCell& use : ZOLGetOrientedCells(element)) {
    if (unwanted.contains(use.cell)) {
      removed.Append(use.cell);
    } else {
      kept.Append(use);
    }
  }
  const auto domains = ZOLQBLCreateTopCreateDomains(run.Factory(), run.Data(), kept);
  return {run.Temporary(ResultOf(domains, "RKNMODELINTERNAL_ERR_100")), removed};
}

/// A border of a removed cell goes with it, unless it still bounds the remainder: then it is a new free border, named
/// after the cells that it lay between. One that lives on in one of `others` does neither.
void ReportRemoval(ZOLNTXJournalList& journal, const ZOLBody_var& element, const Remainder& remainder,
                   const ZOLListPtrZOLBody& others) {
  const auto borderDimension = static_cast<ZOLDimension>(element->GetDimension() - 1);
  ZOLListPtrZOLCell deleted, laidBare;
  for (const ZOLCell_var& cell : remainder.removed) {
    deleted.Append(cell);
    for (const ZOLCell_var& border : cell->GetAllCells(borderDimension)) {
      const auto holdsBorder = [&](const ZOLBody_var& body) { return border->BelongsTo(body); };
      if (holdsBorder(remainder.body)) {
        laidBare.Append(border);
      } else if (std::none_of(others.begin(), others.end(), holdsBorder)) {
        deleted.Append(border);
      }
    }
  }
  if (!deleted.IsEmpty()) journal.ReportDeletion(deleted);
  for (const ZOLCell_var& border : laidBare) journal.ReportCreation(border->CreateBoundedCellIterator(element), border);
}

}  // namespace

ZOLListPtrZOLBody RemoveSubElements(BuildRun& run, const Inputs& inputs, int level) {
  const std::unordered_set<ZOLCell_var> unwanted(inputs.removedCells.begin(), inputs.removedCells.end());
  ZOLListPtrZOLBody remainders;
  for (int position = 1; position <= inputs.bodies.Size(); ++position) {
    const ZOLBody_var& element = inputs.bodies[position];
    const Remainder remainder = Without(run, *element, unwanted);
    remainders.Append(remainder.body);

    ZOLListPtrZOLBody others;
    if (level >= kNoCopyWhereRemoved && !remainder.removed.IsEmpty()) {
      others = inputs.bodies;
      others.RemovePosition(position);
    }
    ReportRemoval(*run.Journal(), element, remainder, others);
    if (inputs.noCopyBodies.Contains(element))
      ZOLMfJournalToolsBox::ManageNoCopy(run.Journal(), {element}, remainder.body);
  }
  return remainders;
}

}  // namespace rkn::join
