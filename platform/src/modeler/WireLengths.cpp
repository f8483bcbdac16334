/*
 * Measures lengths along wires and places a vertex at a fraction of a wire's length. The work goes
 * through a WireView built from the stored wire in each call: a vertex is projected to a length
 * along the wire, and lengths are added or subtracted there. The create functions turn away
 * missing vertices and domains that are no wire, and the methods dereference these members
 * untested.
 */
#include "modeler/WireLengths.h"

#include <BRepBuilderAPI_MakeVertex.hxx>

#include "modeler/Journal.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/WireView.h"

using namespace kernel;

double ZOLQBLWireStatus::GetLength() const {
  return Guarded("length of a wire", [this] { return WireView(*wire_).Length(); });
}

std::optional<ZOLQBLWireStatus> ZOLQBLCreateWireStatus(const ZOLDomain_var& wire) {
  if (!ZOLWire_var(wire) || wire->GetNbCells() == 0) return std::nullopt;
  return ZOLQBLWireStatus(ZOLWire_var(wire));
}

double ZOLIQBLLengthFromBodyOnWire::GetLength() const {
  return Guarded("length along a wire", [this] {
    const WireView view(*wire_);
    const auto [first, last] = wire_->GetExtremities();
    // The wire's own ends mean all of it. On a closed wire both ends project to the same place,
    // and the subtraction below could give 0.
    if (ends_.first == first && ends_.last == last) return view.Length();
    const double length =
        view.Project(ends_.last->GetCellPoint()).length - view.Project(ends_.first->GetCellPoint()).length;
    // A closed wire of length 10 with the ends at 8 and 3 gives -5, hence 5 across the start. The
    // tolerance keeps a rounding error just below zero from becoming a whole turn. An open wire
    // keeps the negative sign.
    return view.IsClosed() && length < -ZOLTolerance::kResolution ? length + view.Length() : length;
  });
}

ZOLVar<ZOLIQBLLengthFromBodyOnWire> ZOLQBLCreateLengthFromBodyOnWire(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data, const ZOLVertex_var& from,
                                                                     const ZOLVertex_var& to,
                                                                     const ZOLDomain_var& wire) {
  if (!from || !to || !ZOLWire_var(wire)) return nullptr;
  return ZOLCreateOperator<ZOLIQBLLengthFromBodyOnWire>({"LengthFromBodyOnWire", factory, data},
                                                        ZOLExtremities{from, to}, ZOLWire_var(wire));
}

ZOLBody_var ZOLIQBLBodyFromLengthOnWire::Compute() {
  const WireView view(*wire_);
  // The ratio is of the whole wire, not of what remains after the vertex: from 4 on a wire of
  // length 10, a ratio of 0.5 leads to 9.
  const double length = view.Project(from_->GetCellPoint()).length + ratio_ * view.Length();
  const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(ToPnt(view.PointAt(length)));
  const ZOLBody_var point = MakeBody(Factory(), vertex);
  if (Journal()) {
    const ZOLCell_var edge = CellOf(Factory(), view.Spans()[view.SpanIndexAt(length)].edge);
    Journal()->ReportCreation({edge}, {CellOf(Factory(), vertex)});
  }
  return point;
}

ZOLVar<ZOLIQBLBodyFromLengthOnWire> ZOLQBLCreateBodyFromLengthOnWire(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data, const ZOLDomain_var& wire,
                                                                     const ZOLVertex_var& from, double ratio) {
  if (!from || !ZOLWire_var(wire)) return nullptr;
  return ZOLCreateOperator<ZOLIQBLBodyFromLengthOnWire>({"BodyFromLengthOnWire", factory, data}, ZOLWire_var(wire),
                                                        from, ratio);
}
