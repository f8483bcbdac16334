/*
 * Finds the cells that smoothing must leave alone, as cells of the body that is really smoothed.
 * The vertices and edges picked on the feature are gathered first. If the curve was moved onto a
 * support, each is then traced through the journal to one counterpart, by its own images or by
 * those of its neighbours.
 */
#include "common/Inputs.h"
#include "smoothing/Steps.h"

namespace rkn::smoothing {
namespace {

ZOLListPtrZOLCell ImagesOf(const ZOLCell_var& cell, const ZOLNTXJournalList& journal) {
  ZOLListPtrZOLCell images = journal.FindLasts(cell);
  // An entry that leads back to the cell itself is no image; a cell with no other entry goes on to
  // the search by neighbours.
  images.RemoveIf([&](const ZOLCell_var& image) { return image == cell; });
  return images;
}

/// The other edges of the curve that touch a vertex or an edge.
ZOLListPtrZOLCell NeighboursOf(const ZOLCell_var& cell, const ZOLBody_var& curve) {
  ZOLListPtrZOLCell edges;
  for (const ZOLCell_var& vertex : cell->GetAllCells(kPointDimension)) {
    if (vertex->BelongsTo(curve)) edges.AppendAll(vertex->CreateBoundedCellIterator(curve));
  }
  edges.RemoveIf([&](const ZOLCell_var& edge) { return edge == cell; });
  return edges;
}

/// The cell's one image; failing that, the one vertex that its images and those of its neighbours agree on.
ZOLCell_var CounterpartOf(const ZOLCell_var& cell, const ZOLBody_var& curve, const ZOLNTXJournalList& journal) {
  ZOLListPtrZOLCell candidates = ImagesOf(cell, journal);
  if (candidates.Size() == 1) return candidates.First();
  for (const ZOLCell_var& neighbour : NeighboursOf(cell, curve)) {
    ZOLListPtrZOLCell ends;
    for (const ZOLCell_var& image : ImagesOf(neighbour, journal)) {
      if (image->GetDimension() == kCurveDimension) ends.AppendAll(image->GetAllCells(kPointDimension));
    }
    ends.RemoveDuplicates();
    // One neighbour's ends fill the list and the next neighbour's narrow it. If one became an edge
    // from A to B and the other an edge from B to C, {A, B} shrinks to {B}, and B is the answer.
    if (candidates.IsEmpty()) candidates = ends;
    candidates.RemoveIf([&](const ZOLCell_var& candidate) { return !ends.Contains(candidate); });
  }
  return candidates.Size() == 1 ? candidates.First() : nullptr;
}

}  // namespace

ZOLListPtrZOLCell ReadKeptCells(const ZOLIRKNCurveSmooth& inputs, const Curve& curve,
                                const ZOLNTXJournalList_var& journal) {
  ZOLListPtrZOLCell kept;
  for (const auto& feature : inputs.GetKeptVertices())
    kept.AppendAll(GetFirstBody(feature)->GetAllCells(kPointDimension));
  for (const auto& feature : inputs.GetKeptEdges()) kept.AppendAll(GetFirstBody(feature)->GetAllCells(kCurveDimension));
  if (!curve.WasMoved()) return kept;
  // Without a journal nothing can be traced, and cells of the former body do not belong to the one
  // being smoothed.
  if (!journal) return {};

  ZOLListPtrZOLCell mapped;
  for (const ZOLCell_var& cell : kept) {
    if (const ZOLCell_var counterpart = CounterpartOf(cell, curve.body, *journal)) mapped.Append(counterpart);
  }
  return mapped;
}

}  // namespace rkn::smoothing
