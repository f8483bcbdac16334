// Taking faces out of the surface before it is offset.
#include "common/Errors.h"
#include "common/Inputs.h"
#include "modeler/Domains.h"
#include "modeler/Propagation.h"
#include "modeler/RemoveFaces.h"
#include "offset/Steps.h"

namespace rkn::offset {
namespace {

/// What bounded a removed face goes with it, or is a new border, named after the cells that it lay between.
void ReportRemoval(ZOLNTXJournalList& journal, const ZOLCell_var& face, const ZOLBody_var& whole,
                   const ZOLBody_var& remainder) {
  ZOLListPtrZOLCell cells = face->GetAllCells();
  // The face is taken out and put back so that it is in the list just once, after the cells that
  // bound it.
  cells.RemoveIf([&](const ZOLCell_var& cell) { return cell == face; });
  cells.Append(face);
  for (const ZOLCell_var& cell : cells) {
    if (!cell->BelongsTo(remainder)) {
      journal.ReportDeletion({cell});
    } else if (cell->GetNbBoundedCells(remainder) < 2) {
      journal.ReportCreation(cell->CreateBoundedCellIterator(whole), cell);
    }
  }
}

}  // namespace

ZOLListPtrZOLCell FacesOf(const ZOLListValZOLISpecObject_var& elements, bool skipsBodiless) {
  ZOLListPtrZOLCell faces;
  for (const ZOLISpecObject_var& element : elements) {
    const ZOLBody_var body = GetFirstBody(element);
    // The caller chooses whether an element without a body is passed over or is an error.
    if (!body && !skipsBodiless) throw InternalError2100(element);
    if (body) faces.AppendAll(body->GetAllCells(kSurfaceDimension));
  }
  return faces;
}

// Answers null when the operator cannot be created, so callers must test for that.
ZOLBody_var RemoveFaces(BuildRun& run, const ZOLBody_var& body, const ZOLListPtrZOLCell& faces) {
  const auto removal = ZOLQBLCreateRemoveFacesInShell(run.Factory(), run.Data(), body, faces);
  return removal ? run.Temporary(ResultOf(removal)) : nullptr;
}

ZOLBody_var RebuildDomainsWithout(BuildRun& run, const ZOLBody_var& body, const ZOLListPtrZOLCell& faces) {
  // The kept faces are taken as oriented uses, so the new domains are built from faces with the
  // orientation they had.
  ZOLOrientedCells kept = ZOLGetCellUses(*body, kSurfaceDimension);
  kept.RemoveIf([&](const ZOLOrientedCell& use) { return faces.Contains(use.cell); });
  const auto domains = ZOLQBLCreateTopCreateDomains(run.Factory(), run.Data(), kept);
  if (!domains || domains->Run() != S_OK) throw InternalError("RKNMODELINTERNAL_ERR_100");
  ZOLBody_var remainder = run.Temporary(domains->GetResult());
  for (const ZOLCell_var& face : body->GetAllCells(kSurfaceDimension)) {
    // The journal is optional here. Removals are reported last, as each needs the finished
    // remainder to tell which borders live on.
    if (run.Journal() && faces.Contains(face)) ReportRemoval(*run.Journal(), face, body, remainder);
  }
  return remainder;
}

}  // namespace rkn::offset
