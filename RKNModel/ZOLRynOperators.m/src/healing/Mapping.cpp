/*
 * Reads and checks the bodies of a healing's input features, and follows their cells into the
 * joined body. FindCells takes each feature through SoundBodyOf, finds the joined element that
 * holds its cells, and maps those cells through the journal of the join. If the journal has no
 * image of a cell in the joined body, the search falls back on geometry.
 */
#include "healing/Mapping.h"

#include "common/Inputs.h"
#include "join/Elements.h"
#include "modeler/Domains.h"
#include "modeler/JournalTools.h"
#include "shape/NamingTools.h"

namespace rkn::healing {
namespace {

/// A cell that the join has merged away is looked for around what has become of the cells that it bounded.
ZOLListPtrZOLCell ImagesOf(const ZOLCell_var& cell, const ZOLBody_var& element, const Joined& joined) {
  ZOLListPtrZOLCell images = ZOLRKNUtilitiesJournal::FindLast(cell, joined.journal, joined.body);
  if (!images.IsEmpty()) return images;
  ZOLListPtrZOLCell candidates;
  // For an edge, say, these are the faces of the element that it bounds. Their latest images are
  // the candidates among which the geometric search looks for the lost cell.
  for (const ZOLCell_var& bounded : cell->CreateBoundedCellIterator(element)) {
    candidates.AppendAll(joined.journal->FindLasts(bounded));
  }
  return ZOLRynTopologicalTools::FindGeometric(cell, candidates);
}

}  // namespace

ZOLBody_var FilledBodyOf(const ZOLISpecObject_var& feature) {
  ZOLBody_var body = MandatoryFirstBody(feature);
  if (body->GetNbDomains() == 0) throw Naming(InternalError1100(), feature);
  return body;
}

ZOLBody_var SoundBodyOf(const ZOLISpecObject_var& feature, Dimensions accepted) {
  ZOLBody_var body = FilledBodyOf(feature);
  const ZOLBodyAnalysis analysis = ZOLAnalyzeBody(body);
  const bool isAccepted = std::find(accepted.begin(), accepted.end(), analysis.dimension) != accepted.end();
  // Dimension and homogeneity are tested before manifoldness, so a body that fails both tests
  // gives error 300, not 500.
  if (!isAccepted || !analysis.isHomogeneous) throw Naming(InputError("RKNMODELINPUT_ERR_300"), feature);
  if (!analysis.IsManifold()) throw Naming(InputError("RKNMODELINPUT_ERR_500"), feature);
  return body;
}

ZOLListPtrZOLCell FindCells(const ZOLListValZOLISpecObject_var& features, Dimensions accepted, const Joined& joined) {
  ZOLListPtrZOLCell found;
  for (const ZOLISpecObject_var& feature : features) {
    const ZOLListPtrZOLCell cells = TopCells(SoundBodyOf(feature, accepted));
    const auto holder = std::find_if(joined.elements.begin(), joined.elements.end(),
                                     [&](const ZOLBody_var& element) { return join::HoldsAny(element, cells); });
    // A feature that shares no cell with any element is refused instead of being silently ignored.
    if (holder == joined.elements.end()) throw InputError("RKNMODELINPUT_ERR_3900", {feature});
    for (const ZOLCell_var& cell : cells) {
      // If two cells of the feature lie in the holder and a third only in a later element, just
      // the first two are followed.
      if (cell->BelongsTo(*holder)) found.AppendAll(ImagesOf(cell, *holder, joined));
    }
  }
  return found;
}

}  // namespace rkn::healing
