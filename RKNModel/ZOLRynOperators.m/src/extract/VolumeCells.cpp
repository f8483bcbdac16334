/*
 * Builds the body for each volume or face cell that a multi-extract selects, by collecting
 * oriented faces and making domains from them. The object keeps state between requests: the
 * selected cells pile up, and faces met in two selected volumes are excluded when several cells
 * are joined. The complement is given out once for the whole object, so the order of the requests
 * matters.
 */
#include "common/Inputs.h"
#include "extract/Multi.h"
#include "modeler/Domains.h"

namespace rkn::extract {
namespace {

/// A volume cell faces outwards. A face that is selected itself faces as it does in the body.
ZOLOrientedCells FacesOf(const ZOLCell_var& cell, const ZOLBody_var& volume) {
  if (cell->GetDimension() == kVolumeDimension) return ZOLGetCellUses(ZOLOrientedCell{cell}, kSurfaceDimension);
  ZOLOrientedCells faces = ZOLGetCellUses(*volume, kSurfaceDimension);
  faces.RemoveIf([&](const ZOLOrientedCell& face) { return face.cell != cell; });
  return faces;
}

}  // namespace

ZOLBody_var VolumeCells::Extract(const Request& request) {
  const ZOLISpecObject_var owner = ZOLIMfBRep_var(request.element)->GetFeature();
  const ZOLBody_var volume = GetFirstBody(owner);
  // Without a body the answer is an empty temporary body, not null, and no input is reported.
  if (!volume) return run_.Temporary(run_.Factory()->CreateBody());
  run_.ReportInputs().Append({owner});

  const ZOLListPtrZOLCell cells = Select(request, volume);
  selected_.AppendAll(cells);
  // A volume left in twice would meet its own faces again in ExcludeSharedFaces, and all of them
  // would count as shared.
  selected_.RemoveDuplicates();
  ExcludeSharedFaces();

  ZOLOrientedCells faces;
  for (const ZOLCell_var& cell : cells) faces.AppendAll(FacesOf(cell, volume));
  // A single cell keeps its whole boundary. With several, the faces between neighbours go, so the
  // cells merge into one skin.
  if (cells.Size() > 1) {
    faces.RemoveIf([&](const ZOLOrientedCell& face) { return excluded_.contains(face.cell); });
    excluded_.clear();
  }
  return run_.Temporary(ResultOf(ZOLQBLCreateTopCreateDomains(run_.Factory(), run_.Data().WithoutJournal(), faces)));
}

ZOLListPtrZOLCell VolumeCells::Select(const Request& request, const ZOLBody_var& volume) {
  if (!request.complementary) return ZOLIMfBRep_var(request.element)->GetCells();
  // The first complementary request takes the whole complement. Later ones get no cells, and their
  // extraction runs on an empty list of faces.
  if (std::exchange(hasComplement_, true)) return {};
  ZOLListPtrZOLCell cells = volume->GetAllCells(kVolumeDimension);
  for (const ZOLISpecObject_var& element : run_.As<ZOLIRKNExtractMulti>()->GetElements()) {
    const ZOLBody_var designated = ZOLIMfBRep_var(element) ? GetFirstBody(element) : nullptr;
    cells.RemoveIf([&](const ZOLCell_var& cell) { return cell->BelongsTo(designated); });
  }
  return cells;
}

void VolumeCells::ExcludeSharedFaces() {
  std::unordered_set<ZOLCell_var> met;
  for (const ZOLCell_var& cell : selected_) {
    if (cell->GetDimension() != kVolumeDimension) continue;
    for (const ZOLCell_var& face : cell->GetAllCells(kSurfaceDimension)) {
      // If volumes A and B share face F, A inserts F, the insertion for B fails, and F is
      // excluded.
      if (!met.insert(face).second) excluded_.insert(face);
    }
  }
}

}  // namespace rkn::extract
