/*
 * Traces a cell of a feature's body back to the feature that created it. Each step follows the
 * stored journal to earlier cells and looks for an input whose body holds some of them. The walk
 * ends when no input does, and the last feature reached is the answer.
 */
#include "shape/BRepDecode.h"

namespace {

/// None when the feature created the cells.
std::optional<ZOLIBRepAccess> StepBack(const ZOLIBRepAccess& access) {
  // The present cells stay in the list, since an input may hold the very same cell, and a feature
  // may have no report.
  ZOLListPtrZOLCell earlier = access.cells;
  if (const ZOLProcReport_var& report = access.feature->GetStoredReport()) {
    for (const ZOLCell_var& cell : access.cells) {
      earlier.AppendAll(report->journal->FindFirsts(cell, ZOLNTXJournalList::Request::kThroughModifications));
    }
  }
  earlier.RemoveDuplicates();
  // The first input that holds a cell wins, and only the cells in its body are traced further.
  for (const ZOLISpecObject_var& input : access.feature->GetInputFeatures()) {
    ZOLListPtrZOLCell held = earlier;
    held.RemoveIf([&](const ZOLCell_var& cell) { return !cell->BelongsTo(input->GetBody()); });
    if (!held.IsEmpty()) return ZOLIBRepAccess{input, held};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ZOLIBRepAccess> ZOLBRepDecode(const ZOLCell_var& cell, const ZOLISpecObject_var& feature) {
  if (!cell->BelongsTo(feature->GetBody())) return std::nullopt;
  ZOLIBRepAccess access{feature, {cell}};
  while (std::optional<ZOLIBRepAccess> earlier = StepBack(access)) access = std::move(*earlier);
  return access;
}
