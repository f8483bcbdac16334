/*
 * Builds bodies from cells, inverts bodies and inspects how their cells are grouped. Loose cells
 * are first stripped of repeats and oriented alike, then take the same path as oriented ones,
 * where ZOLCreateBodyOnCells groups them into domains. The remaining functions walk a body's
 * domains to collect oriented cells or to find joints where too many cells meet.
 */
#include "modeler/Domains.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Sew.h"

using namespace kernel;

ZOLBody_var ZOLIQBLTopCreateDomains::Compute() { return ZOLCreateBodyOnCells(Factory(), cells_); }

ZOLVar<ZOLIQBLTopCreateDomains> ZOLQBLCreateTopCreateDomains(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLOrientedCells& cells) {
  return ZOLCreateOperator<ZOLIQBLTopCreateDomains>({"TopCreateDomains", factory, data}, cells);
}

ZOLVar<ZOLIQBLTopCreateDomains> ZOLQBLCreateTopCreateDomains(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLListPtrZOLCell& cells) {
  if (!factory) return nullptr;
  ZOLListPtrZOLCell distinct = cells;
  // Done on a copy, as the caller's list is const; a cell given twice would otherwise be oriented
  // twice.
  distinct.RemoveDuplicates();
  Shapes shapes;
  for (const ZOLCell_var& cell : distinct) shapes.push_back(ShapeOf(*cell));
  // Changes the shapes in place, so the loop below reads the new orientations.
  Guarded("domains", [&] { OrientAlike(shapes); });
  ZOLOrientedCells oriented;
  for (const TopoDS_Shape& shape : shapes) oriented.Append(OrientedCellOf(factory, shape));
  return ZOLQBLCreateTopCreateDomains(factory, data, oriented);
}

// The new domains refer to the same cells as the old ones; only order and orientation differ.
// Domains of points and volumes are carried over as they are, since only curves and surfaces have
// a sense to invert.
ZOLBody_var ZOLIQBLTopToolsDuplicateDomains::Compute() {
  const ZOLBody_var inverted = Factory()->CreateBody();
  for (const ZOLDomain_var& domain : body_->GetDomains()) {
    const ZOLDimension dimension = domain->GetDimension();
    const bool hasSense = dimension == kCurveDimension || dimension == kSurfaceDimension;
    ZOLOrientedCells cells = domain->GetOrientedCells();
    // A curve run backwards needs its edges in reverse order as well as reversed: a+, b+ becomes
    // b-, a-.
    if (dimension == kCurveDimension) std::reverse(cells.begin(), cells.end());
    const ZOLDomain_var duplicate = inverted->CreateDomain(dimension);
    for (const auto& [cell, orientation] : cells)
      duplicate->AddCell(cell, hasSense ? Reversed(orientation) : orientation);
  }
  return inverted;
}

ZOLVar<ZOLIQBLTopToolsDuplicateDomains> ZOLQBLCreateTopToolsDuplicateDomains(const ZOLGeoFactory_var& factory,
                                                                             const ZOLTopData& data,
                                                                             const ZOLBody_var& body) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopToolsDuplicateDomains>({"TopToolsDuplicateDomains", factory, data}, body);
}

ZOLOrientedCells ZOLGetOrientedCells(const ZOLBody& body, ZOLDimension dimension) {
  ZOLOrientedCells cells;
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    if (dimension == kAnyDimension || domain->GetDimension() == dimension) cells.AppendAll(domain->GetOrientedCells());
  }
  return cells;
}

ZOLBodyAnalysis ZOLAnalyzeBody(const ZOLBody_var& body) {
  if (!body) return {};
  ZOLBodyAnalysis analysis{.dimension = body->GetDimension()};
  for (const ZOLDomain_var& domain : body->GetDomains()) {
    const ZOLDimension dimension = domain->GetDimension();
    if (dimension != analysis.dimension) analysis.isHomogeneous = false;
    // Only edges and faces are checked for joints; points and volumes count just for the
    // homogeneity above.
    if (dimension != kCurveDimension && dimension != kSurfaceDimension) continue;
    // One dimension lower gives what joins the cells: vertices for curves, edges for surfaces.
    for (const ZOLCell_var& joint : domain->GetAllCells(static_cast<ZOLDimension>(dimension - 1))) {
      // Two cells at a joint are an ordinary passage; an edge with three faces of this body is a
      // branch.
      if (joint->GetNbBoundedCells(body) > 2) analysis.nonManifoldCells.Append(joint);
    }
  }
  // A joint that several domains share is appended once for each of them.
  analysis.nonManifoldCells.RemoveDuplicates();
  return analysis;
}
