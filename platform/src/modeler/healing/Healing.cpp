/*
 * Heals a body by bending its faces towards common borders and reports how far things moved and
 * what gaps and kinks remain. Compute plans all targets on the old body, bends each face that has
 * pins, rebuilds the shape on the new surfaces and records deviations under the new cells. Old and
 * new surfaces share their parameters, so deviations compare points at equal parameters. The
 * queries for gaps and kinks measure shared edges anew at each call, while the deviations are
 * those that Compute stored.
 */
#include "modeler/Healing.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>

#include "modeler/Journal.h"
#include "modeler/TopoServices.h"
#include "modeler/healing/Borders.h"
#include "modeler/healing/Resurface.h"
#include "modeler/kernel/adapters/Continuity.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"

using namespace kernel;
using namespace kernel::healing;

namespace {

constexpr int kSamples = 16;

// Compares 17 points, both ends included.
double DeviationAlong(const Border& border, const Geom_Surface& bent) {
  double deviation = 0;
  for (int i = 0; i <= kSamples; ++i) {
    const double share = 1.0 * i / kSamples;
    deviation = std::max(deviation, border.PointAt(share).Distance(border.PointOn(bent, share)));
  }
  return deviation;
}

// Takes the middles of a 16 by 16 grid over the face's parameter range and skips those outside its
// borders. A narrow face may have no sample inside and then gives 0, which is why Compute also
// takes the borders into account. The distance at equal parameters is never less than that from
// the old point to the new surface.
double DeviationInside(const TopoDS_Face& face, const Geom_Surface& bent) {
  const BRepAdaptor_Surface surface(face);
  const BRepTopAdaptor_FClass2d classifier(face, Precision::PConfusion());
  const auto at = [](double low, double high, int i) { return std::lerp(low, high, (i + 0.5) / kSamples); };
  double deviation = 0;
  for (int i = 0; i < kSamples * kSamples; ++i) {
    const double u = at(surface.FirstUParameter(), surface.LastUParameter(), i / kSamples);
    const double v = at(surface.FirstVParameter(), surface.LastVParameter(), i % kSamples);
    if (classifier.Perform({u, v}) == TopAbs_IN)
      deviation = std::max(deviation, surface.Value(u, v).Distance(bent.Value(u, v)));
  }
  return deviation;
}

/// By face and edge of the shape, the cell at the same place in its copy.
ShapeMap<ZOLCell_var> ImagesIn(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape, const TopoDS_Shape& copy) {
  ShapeMap<ZOLCell_var> images;
  for (const TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE}) {
    const Shapes cells = SubShapes(shape, type), copies = SubShapes(copy, type);
    // Cells are paired by their place in the two lists, so the copy must yield its faces and edges
    // in the same order as the shape.
    for (std::size_t i = 0; i < cells.size(); ++i) images[cells[i]] = CellOf(factory, copies.at(i));
  }
  return images;
}

ZOLCellValues Beyond(ZOLCellValues values, double limit) {
  // A value that equals the limit, or exceeds it by no more than the epsilon, still counts as
  // within it. The same epsilon serves for lengths and for degrees.
  values.RemoveIf([&](const ZOLCellValue& each) { return each.value <= limit + ZOLTolerance::LengthEpsilon; });
  return values;
}

// Gives 0 for an empty list, so a body without shared edges has no gap and no kink.
double Greatest(const ZOLCellValues& values) {
  double greatest = 0;
  for (const ZOLCellValue& each : values) greatest = std::max(greatest, each.value);
  return greatest;
}

// `unit` scales what the measure gives: 1 leaves gaps as they are, and kinks go from radians to
// degrees, the unit of the rules' angles.
ZOLCellValues MeasureSharedEdges(const ZOLBody& body, double (SharedEdge::*measure)() const, double unit) {
  return Guarded("healing", [&] {
    ZOLCellValues values;
    for (const SharedEdge& shared : SharedEdgesOf(ShapeOf(body)))
      values.Append({CellOf(body.GetFactory(), shared.edge), (shared.*measure)() * unit});
    return values;
  });
}

}  // namespace

// Calls add up: each type joins those already frozen, and giving one twice changes nothing.
void ZOLIQBLHealing::SetGeometryTypeOption(ZOLSurfaceType type) {
  rules_.frozenTypes.insert(type);
  Note(rules_.frozenTypes.size());
}

// Every role but kFrozen makes the edge a sharp one. A frozen edge pins its borders where they
// are, while a sharp one may still close its gap.
void ZOLIQBLHealing::AddEdge(const ZOLEdge_var& edge, EdgeRole role) {
  (role == EdgeRole::kFrozen ? rules_.frozenCells : rules_.sharpEdges).insert(edge);
}

ZOLBody_var ZOLIQBLHealing::Compute() {
  Finite(rules_.distance, "distance objective");
  // One check covers all three angles, as a sum with an infinite or NaN term is not finite either.
  Finite(rules_.tangencyAngle + rules_.sharpAngle + rules_.continuityAngle, "angle");
  const TopoDS_Shape& shape = ShapeOf(*body_);
  const Shapes faces = SubShapes(shape, TopAbs_FACE);

  // Both sides of an edge may miss, and a smaller miss than this is not worth more poles.
  const double tolerance = std::max(rules_.distance, ZOLTolerance::kResolution / 10) / 4;
  // Built from the whole body before any face is bent, so the order of the faces below has no
  // effect on their targets.
  const Targets targets(*body_, rules_);
  ShapeMap<Handle(Geom_Surface)> surfaces;
  for (const TopoDS_Shape& face : faces) {
    const std::vector<Pin> pins = targets.PinsOf(face);
    if (!pins.empty()) surfaces[face] = Bent(TopoDS::Face(face), pins, tolerance);
  }
  // Nothing has to move, so the result is a plain copy and no deviations are recorded.
  if (surfaces.empty()) return ZOLMfTopoServices::CopyBody(body_);

  const TopoDS_Shape healed = Resurfaced(shape, surfaces);
  CheckValid(healed, "healing");
  // Looked up by cells of the old shape, and gives those of the healed one. The sharp edges are
  // exchanged next because Kinks looks for them among the edges that it measures.
  ShapeMap<ZOLCell_var> images = ImagesIn(Factory(), shape, healed);
  // From here on the result is measured, whose edges are new.
  for (const ZOLCell_var& edge : std::exchange(rules_.sharpEdges, {})) rules_.sharpEdges.insert(images[ShapeOf(*edge)]);
  for (const TopoDS_Shape& face : faces) {
    if (!surfaces.contains(face)) continue;
    // Faces that kept their surface were skipped above, so they do not appear among the modified
    // faces.
    double deviation = DeviationInside(TopoDS::Face(face), *surfaces[face]);
    for (const Border& border : BordersOf(face)) {
      const double along = DeviationAlong(border, *surfaces[face]);
      double& ofEdge = edgeDeviations_[images[border.edge]];
      // An edge between two bent faces is met twice, and a seam twice in one face. The greatest
      // deviation of these uses is kept: 0.02 from one side and 0.05 from the other give 0.05.
      ofEdge = std::max(ofEdge, along);
      // A face's deviation also covers its borders, where the pins act and the samples inside do
      // not reach.
      deviation = std::max(deviation, along);
    }
    modifiedFaces_.Append({images[face], deviation});
  }

  JournalRecorder recorder(Journal(), {.changed = {body_}});
  recorder.RecordCopy(shape, healed);
  return recorder.Finish(MakeBody(Factory(), healed));
}

ZOLCellValues ZOLIQBLHealing::Gaps() const { return MeasureSharedEdges(*Measured(), &SharedEdge::Gap, 1); }

// Leaves out the edges that were meant to stay sharp, by the same test that Targets uses to spare
// them. An edge named as sharp whose kink does not exceed the sharp angle is still reported.
ZOLCellValues ZOLIQBLHealing::Kinks() const {
  ZOLCellValues kinks = MeasureSharedEdges(*Measured(), &SharedEdge::Kink, ZOLRadianToDegree);
  kinks.RemoveIf([&](const ZOLCellValue& kink) {
    return kink.value > rules_.sharpAngle && rules_.sharpEdges.contains(kink.cell);
  });
  return kinks;
}

ZOLCellValues ZOLIQBLHealing::GetGapEdges() const { return Beyond(Gaps(), rules_.distance); }
// Knows no limit, so it can be above 0 while GetGapEdges is empty.
double ZOLIQBLHealing::GetMaxGap() const { return Greatest(Gaps()); }
ZOLCellValues ZOLIQBLHealing::GetDiscontinuityEdges() const { return Beyond(Kinks(), rules_.tangencyAngle); }
double ZOLIQBLHealing::GetMaxDiscontinuity() const { return Greatest(Kinks()); }

// Gives the faces that the journal names as the firsts of those at a gap, or the face itself if
// there is no journal or it names none. A face with several open edges is found once for each,
// hence the removal of duplicates.
ZOLListPtrZOLCell ZOLIQBLHealing::GetGapFaces() const {
  ZOLListPtrZOLCell faces;
  for (const ZOLCellValue& gap : GetGapEdges()) {
    for (const ZOLCell_var& face : gap.cell->CreateBoundedCellIterator(Measured())) {
      const ZOLListPtrZOLCell firsts = Journal() ? Journal()->FindFirsts(face) : ZOLListPtrZOLCell();
      faces.AppendAll(firsts.IsEmpty() ? ZOLListPtrZOLCell{face} : firsts);
    }
  }
  faces.RemoveDuplicates();
  return faces;
}

// The edges are those of the healed shape. One that is not recorded, such as an edge between two
// faces that were not bent, gives 0.
double ZOLIQBLHealing::GetEdgeDeviation(const ZOLCell_var& edge) const {
  const auto found = edgeDeviations_.find(edge);
  return found == edgeDeviations_.end() ? 0 : found->second;
}

ZOLVar<ZOLIQBLHealing> ZOLQBLCreateHealing(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                           const ZOLBody_var& body) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLHealing>({"Healing", factory, data}, body);
}
