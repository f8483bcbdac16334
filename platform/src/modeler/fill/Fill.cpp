/*
 * Closes a loop of borders with a face, which may have holes and be held to points, curves and the
 * tangents of supports. `Compute` drops repeated input, gathers the rest in `Conditions`, and
 * takes a plane if one meets them all; otherwise it fits a surface and cuts the holes out of it.
 * `Gauge` then measures how far the given edges, points and curves lie from the result, and
 * `StatusOf` reports continuity that was not kept. The first rim is taken as the outer one
 * throughout, and its sense decides which way the face looks.
 */
#include "modeler/Fill.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib.hxx>
#include <BRepOffsetAPI_MakeFilling.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeFix_Edge.hxx>

#include "modeler/fill/Rim.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Planar.h"
#include "modeler/kernel/numerics/FacePlace.h"
#include "modeler/kernel/numerics/PreparedCell.h"
#include "modeler/kernel/numerics/Samples.h"
#include "modeler/kernel/numerics/WireView.h"

using namespace kernel;
using namespace kernel::fill;

namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

/// What the surface has to meet.
struct Conditions {
  std::vector<Rim> rims;  ///< The outer one first.
  std::vector<gp_Pnt> points;
  Shapes curves;
  // How far an edge may lie from the face of its support; at least the resolution.
  double tolerance = 0;

  Rim AllEdges() const {
    Rim all;
    for (const Rim& rim : rims) all.insert(all.end(), rim.begin(), rim.end());
    return all;
  }
  std::vector<gp_Pnt> InnerSamples() const {
    std::vector<gp_Pnt> samples = points;
    for (const TopoDS_Shape& curve : curves) std::ranges::copy(SamplesOf(curve), std::back_inserter(samples));
    return samples;
  }
};

/// Twice the area that the rim encloses, as a vector about which it runs counter-clockwise.
ZOLMathVector TurnOf(const Rim& rim) {
  const std::vector<ZOLMathPoint> points = WireView(EdgesOf(rim)).SamplePoints();
  ZOLMathVector turn;
  // Adds up a fan of triangles from the first point. The corners (0,0), (1,0), (1,1), (0,1) give 1
  // + 1 = 2 about z, twice the area of the square. Fewer than three points give a zero vector.
  for (std::size_t i = 2; i < points.size(); ++i) turn = turn + Cross(points[i - 1] - points[0], points[i] - points[0]);
  return turn;
}

/// Whether the tangent edges have the normals of their supports, in either sense.
template <class NormalAt>
bool KeepsTangency(const Conditions& conditions, const NormalAt& normalAt) {
  // Serves twice: with the constant normal of a plane to decide whether the plane will do, and
  // with the normals of the finished face to set the status. Edges without a tangent condition
  // pass.
  return std::ranges::all_of(conditions.AllEdges(), [&](const RimEdge& rimEdge) {
    if (!rimEdge.IsTangent()) return true;
    const Support support(ShapeOf(*rimEdge.border->support));
    return std::ranges::all_of(SamplesOf(rimEdge.edge), [&](const gp_Pnt& point) {
      const Support::Place place = support.Nearest(point);
      return place.cell->NormalAt(place.foot.uv).IsParallel(normalAt(point), ZOLTolerance::kAngularResolution);
    });
  });
}

/// The face of the support that holds the whole edge.
TopoDS_Face FaceUnder(const RimEdge& rimEdge, double tolerance) {
  // One point picks the face, then samples along the edge have to lie on that same face. An edge
  // that crosses from one face of the support to another is therefore refused, even if it lies on
  // the support everywhere.
  const auto place = NearestFacePlace(ShapeOf(*rimEdge.border->support), ToMath(SamplePoint(rimEdge.origin)));
  if (place) {
    const PreparedCell face(place->face);
    const auto isOn = [&](const gp_Pnt& point) { return face.Nearest(point).distance <= tolerance; };
    if (std::ranges::all_of(SamplesOf(rimEdge.origin), isOn)) return place->face;
  }
  throw BorderError("TopOpInFill_ERR_OffSupport", *rimEdge.border);
}

/// The plane that meets all conditions, if there is one.
std::optional<gp_Pln> PlaneOf(const Conditions& conditions) {
  const Rim& outer = conditions.rims.front();
  const ZOLMathVector turn = TurnOf(outer);
  // The turn is an area, hence the squared resolution. A rim that encloses nothing gives no usable
  // normal, and is left to the fitting.
  if (turn.Norm() <= kResolution * kResolution) return std::nullopt;
  const gp_Pln plane(SamplePoint(outer.front().edge), ToDir(turn));
  std::vector<gp_Pnt> samples = conditions.InnerSamples();
  for (const RimEdge& rimEdge : conditions.AllEdges())
    std::ranges::copy(SamplesOf(rimEdge.edge), std::back_inserter(samples));
  const bool holdsAll =
      std::ranges::all_of(samples, [&](const gp_Pnt& point) { return plane.Distance(point) <= kResolution; });
  if (!holdsAll || !KeepsTangency(conditions, [&](const gp_Pnt&) { return plane.Axis().Direction(); }))
    return std::nullopt;
  return plane;
}

/// The kernel writes on the edges that it is given, so it gets copies.
void AddRim(BRepOffsetAPI_MakeFilling& filling, const Rim& rim, bool isOuter, double tolerance,
            JournalRecorder& recorder) {
  const TopoDS_Wire wire = WireOf(EdgesOf(rim));
  // The wire is copied as a whole, so that neighbouring edges still share their vertices in the
  // copy; edges copied one by one would come apart.
  const BRepBuilderAPI_Copy copier(wire);
  for (const RimEdge& rimEdge : rim) {
    const TopoDS_Edge edge = TopoDS::Edge(copier.ModifiedShape(rimEdge.edge).Oriented(rimEdge.edge.Orientation()));
    recorder.Modified(rimEdge.edge, edge);
    if (!rimEdge.IsTangent()) {
      // Rims of holes are conditions on the surface but do not bound it; `WithHole` cuts them out
      // afterwards.
      filling.Add(edge, GeomAbs_C0, isOuter);
      continue;
    }
    const TopoDS_Face support = FaceUnder(rimEdge, tolerance);
    // The tangent condition follows the support through a parameter curve of the edge on it, so an
    // edge that lacks one gets it first. Tangency is the most that is asked for, also where the
    // border wants curvature.
    ShapeFix_Edge().FixAddPCurve(edge, support, /*isSeam=*/false, Precision::Confusion());
    filling.Add(edge, support, GeomAbs_G1, isOuter);
  }
}

TopoDS_Face WithHole(const TopoDS_Face& face, const Rim& rim, JournalRecorder& recorder) {
  const TopoDS_Wire wire = WireOf(EdgesOf(rim));
  const TopoDS_Shape hole = BRepBuilderAPI_Copy(wire);
  recorder.RecordCopy(wire, hole);
  for (const TopoDS_Shape& edge : SubShapes(hole, TopAbs_EDGE)) {
    ShapeFix_Edge().FixAddPCurve(TopoDS::Edge(edge), face, /*isSeam=*/false, Precision::Confusion());
  }
  // The parameter curves have just been added, so the edges are brought into agreement with them
  // before the face is built.
  BRepLib::SameParameter(hole, Precision::Confusion(), /*forced=*/true);
  const auto pierced = [&](const TopoDS_Shape& by) { return BRepBuilderAPI_MakeFace(face, TopoDS::Wire(by)).Face(); };
  // The sense that the wire needs is not known beforehand, so the area decides. A hole of 10 in a
  // face of 100 has to leave 90; if the area does not shrink, the wire is reversed.
  const TopoDS_Face asGiven = pierced(hole);
  return AreaOf(asGiven) < AreaOf(face) ? asGiven : pierced(hole.Reversed());
}

TopoDS_Face FittedFace(const Conditions& conditions, JournalRecorder& recorder) {
  BRepOffsetAPI_MakeFilling filling(/*Degree=*/3, /*NbPtsOnCur=*/30, /*NbIter=*/3, /*Anisotropie=*/false,
                                    /*Tol2d=*/1e-5,
                                    /*Tol3d=*/1e-5, /*TolAng=*/0.01, /*TolCurv=*/0.1, /*MaxDeg=*/8, /*MaxSegments=*/40);
  const Rim& outer = conditions.rims.front();
  // The outer rim is told by its address, so the loop must go over references, not copies.
  for (const Rim& rim : conditions.rims) AddRim(filling, rim, &rim == &outer, conditions.tolerance, recorder);
  for (const gp_Pnt& point : conditions.points) filling.Add(point);
  for (const TopoDS_Shape& curve : conditions.curves) {
    filling.Add(TopoDS::Edge(BRepBuilderAPI_Copy(curve).Shape()), GeomAbs_C0, /*IsBound=*/false);
  }
  filling.Build();
  if (!filling.IsDone()) throw Failure("fill", "no surface was found");
  TopoDS_Face face = TopoDS::Face(filling.Shape());
  for (std::size_t i = 1; i < conditions.rims.size(); ++i) face = WithHole(face, conditions.rims[i], recorder);
  CheckValid(face, "fill");

  // The kernel chooses the side by itself, and makes edges of its own.
  const WireView border(EdgesOf(outer));
  // Each edge of the face is traced back by one of its points. `border` is built from the outer
  // rim in order, so a span index is also an index into that rim. Edges of holes lie away from it
  // and are passed over here; their copies are journalled in `WithHole`.
  for (const TopoDS_Shape& edge : SubShapes(face, TopAbs_EDGE)) {
    const WireView::Foot foot = border.Project(ToMath(SamplePoint(edge)));
    if (foot.distance <= 2 * kResolution) recorder.Modified(outer[border.SpanIndexAt(foot.length)].edge, edge);
  }
  // One edge is enough to tell the sense: if it runs against the outer rim at its middle, the
  // whole face is turned, so that it faces as the rim's direction asks.
  const WireView first(Shapes{SubShapes(BRepTools::OuterWire(face), TopAbs_EDGE).front()});
  const WireView::Station middle = first.At(first.Length() / 2);
  if (Dot(middle.tangent, border.TangentAt(border.Project(middle.point).length)) < 0) face.Reverse();
  return face;
}

/// Measures on the surface itself: the edges of the face would hide the deviation in their tolerances.
class Gauge {
 public:
  explicit Gauge(const TopoDS_Face& face) : face_(face), surface_(BRep_Tool::Surface(face)) {}

  ZOLFillDeviation Farthest(const std::vector<gp_Pnt>& points) {
    ZOLFillDeviation farthest;
    for (const gp_Pnt& point : points) {
      const double distance = surface_.Value(FootOf(point)).Distance(point);
      if (distance > farthest.distance) farthest = {distance, ToMath(point)};
    }
    return farthest;
  }
  gp_Dir NormalAt(const gp_Pnt& point) { return ToDir(PlaceOn(face_, FootOf(point)).normal); }

 private:
  gp_Pnt2d FootOf(const gp_Pnt& point) {
    // The first point is searched for on the whole surface, later ones from the previous foot,
    // which is quick when the points follow each other along a curve. If the nearby solution is
    // more than half a resolution off, the library searches anew, so a larger deviation does not
    // rest on the shortcut alone. Every measurement moves `last_`, hence no const methods.
    last_ = last_ ? surface_.NextValueOfUV(*last_, point, Precision::Confusion(), kResolution / 2)
                  : surface_.ValueOfUV(point, Precision::Confusion());
    return *last_;
  }

  TopoDS_Face face_;
  ShapeAnalysis_Surface surface_;
  std::optional<gp_Pnt2d> last_;
};

/// Curvature is not fitted: it is only kept between planes.
long StatusOf(const Conditions& conditions, Gauge& gauge, bool isFlat) {
  // Only the first shortfall is reported, and tangency comes before curvature. A plane has no
  // curvature, so it keeps that of a support only where the support's face under the edge is a
  // plane too.
  if (!KeepsTangency(conditions, [&](const gp_Pnt& point) { return gauge.NormalAt(point); })) {
    return ZOLIQBLTopologicalAutomaticFill::kTangencyNotKept;
  }
  for (const RimEdge& rimEdge : conditions.AllEdges()) {
    if (!rimEdge.IsTangent() || rimEdge.border->continuity != ZOLContinuityOrder::kCurvature) continue;
    if (!isFlat) return ZOLIQBLTopologicalAutomaticFill::kCurvatureNotKept;
    const ZOLCell_var support = CellOf(rimEdge.border->support->GetFactory(), FaceUnder(rimEdge, conditions.tolerance));
    if (!ZOLPlane_var(support->GetCellGeometry())) return ZOLIQBLTopologicalAutomaticFill::kCurvatureIncompatible;
  }
  return 0;
}

bool IsSameShape(const ZOLBody_var& a, const ZOLBody_var& b) {
  // The first test also makes two absent supports equal. `IsSame` ignores orientation, so a wire
  // given again in the other sense counts as the same.
  return a == b || (a && b && ShapeOf(*a).IsSame(ShapeOf(*b)));
}

bool IsSameBorder(const ZOLFillBorder& a, const ZOLFillBorder& b) {
  // Continuity is left out on purpose of the match, so that `DistinctBorders` can find the earlier
  // border and raise it.
  return IsSameShape(a.wire, b.wire) && IsSameShape(a.support, b.support);
}

/// A border given again, the same wire on the same support, only goes round the loop once more: it is taken once,
/// held to the strongest continuity asked of it.
ZOLFillLoop DistinctBorders(const ZOLFillLoop& loop) {
  ZOLFillLoop kept;
  ShapeMap<std::vector<std::size_t>> byWire;
  for (const ZOLFillBorder& border : loop) {
    // The map narrows the search to borders on the same wire; a different support still makes a
    // different border. Wire A asked for tangency, then B, then A for curvature on the same
    // support leaves A with curvature, then B. Indices are kept because `kept` may move as it
    // grows.
    std::vector<std::size_t>& known = byWire[ShapeOf(*border.wire)];
    const auto same = std::ranges::find_if(known, [&](std::size_t i) { return IsSameBorder(kept[i], border); });
    if (same != known.end()) {
      kept[*same].continuity = std::max(kept[*same].continuity, border.continuity);
      continue;
    }
    known.push_back(kept.size());
    kept.push_back(border);
  }
  return kept;
}

/// The outer loop first; a loop given again, the same borders in the same order, adds nothing.
std::vector<ZOLFillLoop> DistinctLoops(const ZOLFillLoop& outer, const std::vector<ZOLFillLoop>& holes) {
  std::vector<const ZOLFillLoop*> given{&outer};
  for (const ZOLFillLoop& hole : holes) given.push_back(&hole);
  std::vector<ZOLFillLoop> loops;
  ShapeMap<std::vector<std::size_t>> byFirstWire;
  for (const ZOLFillLoop* borders : given) {
    if (borders->empty()) continue;
    // Repeats within a loop go first, so that two loops that differ only in them compare equal. A
    // loop that has borders keeps at least one, so `front` can be read.
    ZOLFillLoop loop = DistinctBorders(*borders);
    std::vector<std::size_t>& known = byFirstWire[ShapeOf(*loop.front().wire)];
    const auto isSame = [&](std::size_t i) { return std::ranges::equal(loops[i], loop, IsSameBorder); };
    if (std::ranges::any_of(known, isSame)) continue;
    known.push_back(loops.size());
    loops.push_back(std::move(loop));
  }
  return loops;
}

/// A constraint given again adds nothing.
ZOLListPtrZOLBody DistinctBodies(const ZOLListPtrZOLBody& bodies) {
  ZOLListPtrZOLBody kept;
  ShapeSet taken;
  for (const ZOLBody_var& body : bodies) {
    if (taken.insert(ShapeOf(*body)).second) kept.Append(body);
  }
  return kept;
}

}  // namespace

ZOLBody_var ZOLIQBLTopologicalAutomaticFill::Compute() {
  const std::vector<ZOLFillLoop> loops = DistinctLoops(boundary_, additional_);
  if (loops.empty()) throw ZOLNotSupportedError("fill", "constraints without a boundary");
  JournalRecorder::Operands operands;
  for (const ZOLFillLoop& loop : loops) {
    for (const ZOLFillBorder& border : loop) operands.used.Append(border.wire);
  }
  JournalRecorder recorder(Journal(), operands);

  Conditions conditions;
  conditions.tolerance = std::max(Finite(tolerance_, "tolerance"), kResolution);
  // A deviation of 0 still gives 200 resolutions; above 100 resolutions the gap is twice the
  // deviation.
  const double widestGap = 2 * std::max(Finite(allowedDeviation_, "deviation"), 100 * kResolution);
  for (const ZOLFillLoop& loop : loops) conditions.rims.push_back(MakeRim(loop, widestGap, recorder));
  if (vertex_) conditions.points.push_back(SamplePoint(ShapeOf(*vertex_)));
  for (const ZOLBody_var& point : DistinctBodies(points_)) conditions.points.push_back(SamplePoint(ShapeOf(*point)));
  for (const ZOLBody_var& curve : DistinctBodies(curves_)) {
    std::ranges::copy(SubShapes(ShapeOf(*curve), TopAbs_EDGE), std::back_inserter(conditions.curves));
  }

  const std::optional<gp_Pln> plane = PlaneOf(conditions);
  // `FillInPlane` takes the rims as wires, while the fitting reads supports and continuity from
  // the conditions themselves.
  Shapes wires;
  for (const Rim& rim : conditions.rims) wires.push_back(WireOf(EdgesOf(rim)));
  const Shapes faces = plane ? FillInPlane(wires, *plane, recorder) : Shapes{FittedFace(conditions, recorder)};

  Gauge gauge(TopoDS::Face(faces.front()));
  maxDeviation_ = gauge.Farthest(conditions.InnerSamples()).distance;
  for (const RimEdge& rimEdge : conditions.AllEdges()) {
    if (!plane) recorder.Generated(rimEdge.origin, faces.front());
    // Measured on the edge as it was given, not on the one in the rim. The pull recorded with the
    // rim edge counts as well, and the larger of the two stands.
    const auto worst =
        std::ranges::max(rimEdge.pull, gauge.Farthest(SamplesOf(rimEdge.origin)), {}, &ZOLFillDeviation::distance);
    deviations_[CellOf(Factory(), rimEdge.origin)] = worst;
    maxDeviation_ = std::max(maxDeviation_, worst.distance);
  }
  // A shortfall in continuity does not stop the operation: the body is returned and the caller has
  // to read the status.
  SetStatus(StatusOf(conditions, gauge, plane.has_value()));
  return recorder.Finish(MakeBody(Factory(), MakeCompound(faces)));
}

ZOLFillDeviation ZOLIQBLTopologicalAutomaticFill::GetMaxDeviationOnEdge(const ZOLCell_var& edge) const {
  const auto found = deviations_.find(edge);
  // An edge that was not on a rim, or a call before `Compute`, gets the default deviation.
  return found == deviations_.end() ? ZOLFillDeviation() : found->second;
}

ZOLVar<ZOLIQBLTopologicalAutomaticFill> ZOLQBLCreateTopologicalAutomaticFill(const ZOLGeoFactory_var& factory,
                                                                             const ZOLTopData& data,
                                                                             const ZOLFillLoop& boundary,
                                                                             ZOLTopologicalFillType type) {
  return ZOLCreateOperator<ZOLIQBLTopologicalAutomaticFill>({"TopologicalAutomaticFill", factory, data}, boundary,
                                                            type);
}
