/*
 * Intersects two bodies with a boolean operation and returns the shared cells as a new body, with
 * a journal that leads from the cells of the inputs to those of the result. Compute picks between
 * a common part and a section by the dimensions of the bodies, reduces the answer to loose cells,
 * checks it and copies it. The second operator runs the same computation but turns an error into a
 * status and a null result. The utilities at the end run the operator in one call, and use it to
 * find where a curve meets a plane.
 */
#include "modeler/Intersect.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopExp_Explorer.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

/// Surfaces get less leeway than curves, or each grazing contact would leave slivers.
constexpr double kSurfaceFuzziness = 1e-5;

// An operand is sized to the box of the other one, unless that one is infinite and so has no
// useful box.
TopoDS_Shape OperandFor(const ZOLBody& body, const ZOLBody& other) {
  return HasInfiniteCell(other) ? ShapeOf(body) : SizedTo(body, BoxOf(ShapeOf(other)));
}

/// Each face, then each edge and each vertex that bounds nothing. An edge shorter than the resolution is the point
/// where it lies, as where the operands only touch: a plane within the resolution of an apex meets it there.
TopoDS_Shape LooseCells(const TopoDS_Shape& shape) {
  Shapes cells = SubShapes(shape, TopAbs_FACE);
  // The last argument skips edges that belong to a face, since the face already brings them along.
  for (TopExp_Explorer edge(shape, TopAbs_EDGE, TopAbs_FACE); edge.More(); edge.Next()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(edge.Current()));
    const double length = GCPnts_AbscissaPoint::Length(curve, ZOLTolerance::LengthEpsilon);
    if (length >= ZOLTolerance::kResolution) {
      cells.push_back(edge.Current());
      continue;
    }
    const gp_Pnt middle = curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
    // The vertex gets the length of the edge as its tolerance, so it still covers what it
    // replaces. The lower bound matters for an edge of length zero.
    cells.push_back(MakeVertex(middle, std::max(length, Precision::Confusion())));
  }
  for (TopExp_Explorer vertex(shape, TopAbs_VERTEX, TopAbs_EDGE); vertex.More(); vertex.Next()) {
    cells.push_back(vertex.Current());
  }
  return MakeCompound(cells);
}

}  // namespace

ZOLBody_var ZOLIQBLHybIntersect::Compute() {
  const ZOLDimension low = std::min(first_->GetDimension(), second_->GetDimension());
  const ZOLDimension high = std::max(first_->GetDimension(), second_->GetDimension());
  if (low == kNoDimension) return nullptr;
  // True when the answer is the part inside a volume, not the contact with its skin. A curve and a
  // volume give the piece of the curve inside; a face and a volume do so only with keepInside_;
  // two volumes, or two faces, always give a section.
  const bool isInside = high == kVolumeDimension && (low < kSurfaceDimension || (low < high && keepInside_));

  BRepAlgoAPI_Common common;
  BRepAlgoAPI_Section section;
  section.Approximation(true);
  BRepAlgoAPI_BooleanOperation& operation = isInside ? static_cast<BRepAlgoAPI_BooleanOperation&>(common) : section;
  TopTools_ListOfShape arguments, tools;
  arguments.Append(OperandFor(*first_, *second_));
  tools.Append(OperandFor(*second_, *first_));
  operation.SetArguments(arguments);
  operation.SetTools(tools);
  // The operands can share cells with the input bodies, which the operation must leave unchanged.
  operation.SetNonDestructive(true);
  operation.SetFuzzyValue(low < kSurfaceDimension ? ZOLTolerance::kResolution : kSurfaceFuzziness);
  operation.Build();
  if (operation.HasErrors()) throw Failure("intersection", "the bodies could not be cut with each other");

  const TopoDS_Shape shared = LooseCells(operation.Shape());
  // The boolean answers fitted section curves; as for the volume cuts, the kernel's own check decides.
  CheckValid(shared, "intersection");
  // The cells are new but share their geometry with the originals, which saves copying surfaces
  // and curves.
  const TopoDS_Shape copy = BRepBuilderAPI_Copy(shared, /*copyGeom=*/false);
  JournalRecorder recorder(Journal(), {.used = {first_, second_}});
  for (const auto& [body, operand] : {std::pair(first_, arguments.First()), {second_, tools.First()}}) {
    // The operand may be a cut-out that stands in for an infinite cell. This link joins the cell
    // of the body to it, or the history of the operand would not lead back to the body.
    if (const auto whole = WholeInfiniteCell(*body)) recorder.Generated(ShapeOf(*whole), operand);
    recorder.RecordHistory(operation, operand);
  }
  // The history so far ends at the cells of the operation, while the result holds their copies.
  // This step closes the chain.
  recorder.RecordCopy(shared, copy);
  return recorder.Finish(MakeBody(Factory(), copy));
}

ZOLBody_var ZOLIRKNIntersectOperator::Compute() {
  try {
    return Guarded("intersection", [this] { return ZOLIQBLHybIntersect::Compute(); });
  } catch (const ZOLError& error) {
    // The caller has to look at the status to tell a failure from an empty intersection, as both
    // give null.
    SetStatus(ZOLError::GetReturn(error));
    return nullptr;
  }
}

ZOLVar<ZOLIQBLHybIntersect> ZOLQBLCreateTopIntersect(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                     const ZOLBody_var& first, const ZOLBody_var& second) {
  if (!first || !second) return nullptr;
  return ZOLCreateOperator<ZOLIQBLHybIntersect>({"TopIntersect", factory, data}, first, second);
}

ZOLVar<ZOLIRKNIntersectOperator> ZOLRKNCreateIntersectOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLBody_var& first, const ZOLBody_var& second) {
  if (!first || !second) return nullptr;
  return ZOLCreateOperator<ZOLIRKNIntersectOperator>({"IntersectOperator", factory, data}, first, second);
}

ZOLBody_var ZOLRynUtilitiesOperators::Intersect(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                const ZOLBody_var& first, const ZOLBody_var& second) {
  const auto op = ZOLQBLCreateTopIntersect(factory, data, first, second);
  if (!op) return nullptr;
  op->Run();
  return op->GetResult();
}

// Cuts the curve with a temporary infinite plane and answers the meeting point nearest to the
// origin of that plane, or nothing if there is no curve or no meeting point.
std::optional<ZOLMathPoint> ZOLRynUtilitiesOperators::CreateIntersectionCrvPlane(const ZOLBody_var& curve,
                                                                                 const ZOLMathPlane& plane) {
  if (!curve) return std::nullopt;
  const ZOLGeoFactory_var& factory = curve->GetFactory();
  const ZOLBody_var flat = Guarded("intersection", [&] { return MakeInfinitePlane(factory, plane); });
  const ZOLBody_var meetings = Intersect(factory, ZOLTopData(), curve, flat);
  // Removed before the test below, so that the plane also goes when the intersection gave nothing.
  factory->Remove(flat);
  if (!meetings) return std::nullopt;
  std::optional<ZOLMathPoint> nearest;
  for (const ZOLCell_var& vertex : meetings->GetAllCells(kPointDimension)) {
    const ZOLMathPoint point = ZOLVertex_var(vertex)->GetCellPoint();
    // With points at distances 5 and 3 from the origin, the second replaces the first. On a tie
    // the earlier one stays.
    if (!nearest || point.DistanceTo(plane.GetOrigin()) < nearest->DistanceTo(plane.GetOrigin())) nearest = point;
  }
  factory->Remove(meetings);
  return nearest;
}
