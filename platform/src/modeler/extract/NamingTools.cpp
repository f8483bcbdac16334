/*
 * Copies chosen cells into a new body, reports modified cells, spreads a selection over
 * neighbouring faces or edges, and finds sub-cells close to a given one. Modifications go to a
 * journal that may be null, in which case nothing is reported. Spreading is left to the face flood
 * and the edge walk, with the caller's cells as seeds.
 */
#include "shape/NamingTools.h"

#include <unordered_map>

#include <BRep_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include "modeler/Measure.h"
#include "modeler/Propagation.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/CellData.h"

using namespace kernel;

namespace {

ZOLCell_var CloneOf(const ZOLCell& cell) {
  TopoDS_Shape shape = ShapeOf(cell).EmptyCopied();
  // The empty copy has no parts, so those of the original are added: the clone shares its boundary
  // with the original.
  for (TopoDS_Iterator part(ShapeOf(cell)); part.More(); part.Next()) BRep_Builder().Add(shape, part.Value());
  ZOLCell_var clone = CellOf(cell.GetFactory(), shape);
  clone->GetKernel().infinite = cell.IsInfinite();
  return clone;
}

}  // namespace

namespace ZOLRynNamingTools {

Clones Clone(const ZOLListPtrZOLCell& cells, const ZOLBody_var& body, const ZOLNTXJournalList_var& journal) {
  std::unordered_map<ZOLCell_var, ZOLCell_var> images;
  // A cell mapped to itself has not been cloned yet. The first use in a domain replaces the mark,
  // so later uses get the same clone and the journal hears of it once.
  for (const ZOLCell_var& cell : cells) images.emplace(cell, cell);

  Clones clones{body->GetFactory()->CreateBody(), {}};
  for (const ZOLDomain_var& domain : body->GetDomains()) {
    const ZOLDomain_var copy = clones.body->CreateDomain(domain->GetDimension());
    for (const auto& [cell, orientation] : domain->GetOrientedCells()) {
      const auto image = images.find(cell);
      if (image != images.end() && image->second == cell) {
        image->second = CloneOf(*cell);
        if (journal) journal->ReportUnspecModify({cell}, {image->second});
      }
      copy->AddCell(image == images.end() ? cell : image->second, orientation);
    }
  }
  // The order follows `cells`; one that no domain of the body lists comes back as itself.
  for (const ZOLCell_var& cell : cells) clones.cells.Append(images[cell]);
  return clones;
}

void Federate(const ZOLCell_var& leader, const ZOLListPtrZOLCell& cells, const ZOLNTXJournalList_var& journal,
              const ZOLListPtrZOLCell& clones) {
  if (!journal || cells.IsEmpty()) return;
  // With a leader and no clones, the leader is reported as modified into `cells`.
  journal->ReportUnspecModify(leader ? ZOLListPtrZOLCell{leader} : cells, clones.IsEmpty() ? cells : clones);
}

ZOLListPtrZOLCell Propagate(const ZOLBody_var& body, const ZOLListPtrZOLCell& cells, Continuity continuity) {
  const bool byTangent = continuity == Continuity::kTangent;
  // The first cell decides for the whole list; an empty list floods from no seed and gives an
  // empty result.
  if (cells.IsEmpty() || cells.First()->GetDimension() == kSurfaceDimension) {
    return ZOLCellsOf(ZOLFloodFaces(body, cells, byTangent ? ZOLCrossing::kTangent : ZOLCrossing::kAny));
  }
  const ZOLEdgeContinuity rule{.order = byTangent ? ZOLEdgeContinuity::kTangent : ZOLEdgeContinuity::kPoint};
  ZOLListPtrZOLCell reached;
  for (const ZOLCell_var& edge : cells) {
    if (reached.Contains(edge)) continue;
    reached.AppendAll(ZOLCellsOf(ZOLWalkEdges({edge}, body->GetAllCells(kCurveDimension), rule)));
  }
  // Runs can overlap: where a and b both flow smoothly into c, each walk reaches c, though neither
  // reaches the other.
  reached.RemoveDuplicates();
  return reached;
}

}  // namespace ZOLRynNamingTools

namespace ZOLRynTopologicalTools {

ZOLMathPoint GetCenterOfGravity(const ZOLDomain_var& domain) {
  const auto body = ZOLNew<ZOLBody>(domain->GetFactory());
  body->AddDomain(domain);
  return ZOLMeasure::Center(body);
}

ZOLListPtrZOLCell FindGeometric(const ZOLCell_var& cell, const ZOLListPtrZOLCell& candidates, double tolerance) {
  ZOLListPtrZOLCell found;
  for (const ZOLCell_var& candidate : candidates) found.AppendAll(candidate->GetAllCells(cell->GetDimension()));
  found.RemoveDuplicates();
  // One sample point stands for each cell; a distance equal to the tolerance still counts.
  found.RemoveIf([&](const ZOLCell_var& other) {
    return Guarded("cell search", [&] { return Distance(ShapeOf(*cell), SamplePoint(ShapeOf(*other))) > tolerance; });
  });
  return found;
}

}  // namespace ZOLRynTopologicalTools
