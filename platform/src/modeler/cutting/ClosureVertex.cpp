/*
 * Makes a closed wire start at a given point: the point is imprinted on the wire, and the edges
 * that result are reordered and wrapped in a body. Unsuitable operands are turned away with a
 * status before the journal recorder exists.
 */
#include "modeler/ClosureVertex.h"

#include "modeler/cutting/Imprint.h"
#include "modeler/cutting/Locator.h"
#include "modeler/kernel/adapters/Guard.h"

using namespace kernel;
using namespace kernel::cutting;

ZOLClosureResult ZOLQBLTopInsertClosureVertex(const ZOLGeoFactory_var& factory, const ZOLBody_var& wire,
                                              const ZOLBody_var& point, const ZOLTopData& data) {
  using enum ZOLClosureStatus;
  if (!point || point->GetDimension() != kPointDimension) return {kNotAPoint};
  if (point->GetNbDomains() > 1) return {kSeveralPoints};
  if (!wire || wire->GetDimension() != kCurveDimension) return {kNotAWire};
  if (wire->GetNbDomains() > 1) return {kSeveralWires};
  if (!ZOLWire_var(wire->GetDomain(1))->IsClosed()) return {kOpenWire};

  return Guarded("closure vertex", [&]() -> ZOLClosureResult {
    JournalRecorder recorder(data.GetJournal(), {.changed = {wire}, .used = {point}});
    Imprint imprint = ImprintOnWire(wire, point, {.recorder = recorder});
    Shapes& edges = imprint.domains.front();
    const auto startsThere = [&](const TopoDS_Shape& edge) { return imprint.cuts.contains(StartOf(edge)); };
    const auto first = std::find_if(edges.begin(), edges.end(), startsThere);
    if (first == edges.end()) return {kPointOffWire};
    // Rotating keeps the edges' cyclic order: with edges a, b, c, d and c the first to start at a
    // cut, the list becomes c, d, a, b.
    std::rotate(edges.begin(), first, edges.end());
    return {kDone, recorder.Finish(MakeBody(factory, MakeCompound(edges)))};
  });
}
