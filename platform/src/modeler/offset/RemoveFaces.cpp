/*
 * Rebuilds a body from its oriented faces without those in a given list, and passes the input to
 * the journal as changed, so the removal is recorded along with the new body.
 */
#include "modeler/RemoveFaces.h"

#include "modeler/Propagation.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/topology/JournalRecorder.h"

ZOLBody_var ZOLIQBLRemoveFacesInShell::Compute() {
  ZOLOrientedCells kept = ZOLGetCellUses(*body_, kSurfaceDimension);
  kept.RemoveIf([&](const ZOLOrientedCell& use) { return faces_.Contains(use.cell); });
  return kernel::JournalRecorder(Journal(), {.changed = {body_}}).Finish(ZOLCreateBodyOnCells(Factory(), kept));
}

ZOLVar<ZOLIQBLRemoveFacesInShell> ZOLQBLCreateRemoveFacesInShell(const ZOLGeoFactory_var& factory,
                                                                 const ZOLTopData& data, const ZOLBody_var& body,
                                                                 const ZOLListPtrZOLCell& faces) {
  // Without a body the caller gets null back and no operator is made.
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLRemoveFacesInShell>({"RemoveFacesInShell", factory, data}, body, faces);
}
