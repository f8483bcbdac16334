/*
 * Measures least distances and finds nearest points. One operator serves both a pair of bodies and
 * a pair of any topologies; it leaves the distance, the two points and their cells in its fields.
 * The utilities at the end instead drop points onto a curve through Support, giving either a body
 * of feet or a single direction.
 */
#include "modeler/Distance.h"

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/PreparedCell.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

// A handle conversion to another kind gives null, so the first that succeeds decides. What is
// neither body nor domain is taken to be a cell.
TopoDS_Shape ShapeOfAny(const ZOLVar<ZOLTopology>& topology) {
  if (const ZOLBody_var body{topology}) return ShapeOf(*body);
  if (const ZOLDomain_var domain{topology}) return ShapeOf(*domain);
  return ShapeOf(*ZOLCell_var(topology));
}

}  // namespace

ZOLBody_var ZOLIQBLDistanceMinBodyBody::Compute() {
  const BRepExtrema_DistShapeShape search(ShapeOfAny(first_), ShapeOfAny(second_), Extrema_ExtFlag_MIN);
  if (!search.IsDone() || search.NbSolution() == 0) throw Failure("distance", "no nearest points were found");
  distance_ = search.Value();
  // Several pairs may be equally near. Points and cells are all read from solution 1, so that they
  // belong to the same pair.
  points_ = {ToMath(search.PointOnShape1(1)), ToMath(search.PointOnShape2(1))};
  // For a point inside a volume the kernel names no cell.
  const auto cellOf = [&](const TopoDS_Shape& shape) { return shape.IsNull() ? nullptr : CellOf(Factory(), shape); };
  cells_ = {cellOf(search.SupportOnShape1(1)), cellOf(search.SupportOnShape2(1))};
  // The answer is in the fields; there is no body to hand back.
  return nullptr;
}

ZOLVar<ZOLIQBLDistanceMinBodyBody> ZOLQBLCreateDistanceMinBodyBody(const ZOLGeoFactory_var& factory,
                                                                   const ZOLTopData& data, const ZOLBody_var& first,
                                                                   const ZOLBody_var& second) {
  if (!first || !second) return nullptr;
  return ZOLCreateOperator<ZOLIQBLDistanceMinBodyBody>({"DistanceMinBodyBody", factory, data}, first, second);
}

ZOLVar<ZOLIQBLDistanceMinBodyBody> ZOLQBLCreateDistanceMinTopo(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLVar<ZOLTopology>& first,
                                                               const ZOLVar<ZOLTopology>& second) {
  if (!first || !second) return nullptr;
  const auto op = ZOLCreateOperator<ZOLIQBLDistanceMinBodyBody>({"DistanceMinTopo", factory, data}, first, second);
  // Run here, so the caller can read the distance at once; the operator for two bodies is returned
  // without this call.
  if (op) op->Run();
  return op;
}

ZOLBody_var ZOLRynUtilitiesBody::GetDistanceMinBody(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                    const ZOLBody_var& wire, const ZOLBody_var& points) {
  if (!factory || !wire || !points) return nullptr;
  return Guarded("distance", [&] {
    // Built once for the whole wire and then asked for each vertex.
    const Support support(ShapeOf(*wire));
    JournalRecorder recorder(data.GetJournal(), {.used = {wire, points}});
    Shapes feet;
    for (const TopoDS_Shape& vertex : SubShapes(ShapeOf(*points), TopAbs_VERTEX)) {
      const Support::Place place = support.Nearest(SamplePoint(vertex));
      feet.push_back(BRepBuilderAPI_MakeVertex(place.foot.point));
      // Each foot is journalled twice, from the vertex it was dropped from and from the cell of
      // the wire it landed on, so it can be traced from either.
      recorder.Generated(vertex, feet.back());
      recorder.Generated(place.cell->Cell(), feet.back());
    }
    return recorder.Finish(MakeBody(factory, MakeCompound(feet)));
  });
}

// The direction runs from the point towards the curve: for the point (0, 0, 5) with its foot at
// the origin, the difference is (0, 0, -5). The curve must not be null.
ZOLMathDirection ZOLRynUtilitiesGetDirectionPointCurve(const ZOLBody_var& curve, const ZOLMathPoint& point) {
  return Guarded("distance", [&] { return ToMath(Support(ShapeOf(*curve)).Nearest(ToPnt(point)).foot.point) - point; });
}
