#include "modeler/Revol.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopExp.hxx>
#include <TopoDS_Iterator.hxx>

#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Planar.h"
#include "modeler/kernel/adapters/Solids.h"
#include "modeler/kernel/adapters/Swept.h"
#include "modeler/kernel/numerics/Farthest.h"
#include "modeler/kernel/numerics/Samples.h"
#include "modeler/kernel/numerics/Tracing.h"

using namespace kernel;

namespace {

constexpr double kResolution = ZOLTolerance::kResolution;
constexpr double kFullTurn = 360;
/// An over-long sweep stays open, so that its two caps can be told apart.
constexpr double kLongestOpenTurn = kFullTurn - 0.25;

using Points = std::vector<ZOLMathPoint>;

Points PointsOf(const TopoDS_Shape& shape) {
  Points points;
  for (const gp_Pnt& sample : SamplesOf(shape)) points.push_back(ToMath(sample));
  return points;
}

/// Whether the points lie in a plane through the axis, and on both sides of it.
bool Straddle(const Points& points, const ZOLMathLine& axis) {
  const ZOLMathPlane meridian(axis.GetOrigin(), axis.GetDirection(), FarthestFrom(axis, points, 0) - axis.GetOrigin());
  const auto isInPlane = [&](const ZOLMathPoint& point) { return meridian.DistanceTo(point) <= kResolution; };
  return std::ranges::all_of(points, isInPlane) && std::ranges::any_of(points, [&](const ZOLMathPoint& point) {
           return Dot(point - axis.GetOrigin(), meridian.GetSecondDirection()) < -kResolution;
         });
}

/// An arc about the axis, or a flat face across it.
bool TurnsWithinItself(const ZOLCell& cell, const ZOLMathLine& axis) {
  if (const ZOLPlane_var flat{cell.GetCellGeometry()}) {
    return flat->GetMathPlane().GetNormal().IsParallel(axis.GetDirection());
  }
  if (cell.GetDimension() != kCurveDimension || ZOLLine_var(cell.GetCellGeometry())) return false;
  const Points points = PointsOf(ShapeOf(cell));
  const ZOLMathPoint& first = points.front();
  return axis.DistanceTo(first) > kResolution && std::ranges::all_of(points, [&](const ZOLMathPoint& point) {
           return axis.Project(point).DistanceTo(axis.Project(first)) <= kResolution &&
                  std::abs(axis.DistanceTo(point) - axis.DistanceTo(first)) <= kResolution;
         });
}

/// The flat faces inside the wires, of which the open ones are closed by a segment.
TopoDS_Shape Enclosed(const ZOLBody_var& profile, JournalRecorder& recorder) {
  Shapes loops;
  for (const ZOLDomain_var& domain : profile->GetDomains()) {
    TopoDS_Shape loop = ShapeOf(*domain);
    if (const ZOLWire_var wire(domain); !wire->IsClosed()) {
      // The domain's own wire is shared: close a copy.
      const TopoDS_Shape open = loop;
      loop = open.EmptyCopied();
      for (TopoDS_Iterator edge(open, /*cumOri=*/false, /*cumLoc=*/false); edge.More(); edge.Next()) {
        BRep_Builder().Add(loop, edge.Value());
      }
      const ZOLExtremities ends = wire->GetExtremities();
      const TopoDS_Edge chord =
          BRepBuilderAPI_MakeEdge(TopoDS::Vertex(ShapeOf(*ends.last)), TopoDS::Vertex(ShapeOf(*ends.first)));
      BRep_Builder().Add(loop, chord);
      for (const ZOLVertex_var& end : {ends.first, ends.last}) recorder.Generated(ShapeOf(*end), chord);
    }
    loops.push_back(loop);
  }
  return MakeCompound(FillInPlane(loops, ToPln(ZOLRynUtilitiesBody::IsAPlanarWire(profile).plane), recorder));
}

/// The edge, from the curve of `edge` with the ends moved to the vertices, which lie within the resolution of them.
TopoDS_Edge Reached(const TopoDS_Edge& edge, const TopoDS_Vertex& first, const TopoDS_Vertex& last) {
  double from = 0, to = 0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, from, to);
  const gp_Pnt start = BRep_Tool::Pnt(first), end = BRep_Tool::Pnt(last);
  if (curve->IsKind(STANDARD_TYPE(Geom_Line))) return BRepBuilderAPI_MakeEdge(first, last);
  // A clamped spline passes through its end poles: moving them moves the ends, and the rest of the curve by less.
  Handle(Geom_BSplineCurve) spline = GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(curve, from, to));
  spline->SetPole(1, start);
  spline->SetPole(spline->NbPoles(), end);
  return BRepBuilderAPI_MakeEdge(spline, first, last);
}

/// The profile, with each vertex that lies off the axis by no more than the resolution moved onto it, and the edges
/// that end there bent to reach it: the kernel then makes a pole there, as it does where the profile reaches the
/// axis, and not a circle too small to be an edge. A profile with faces is left as it is.
TopoDS_Shape OntoAxis(const TopoDS_Shape& profile, const gp_Ax1& axis, JournalRecorder& recorder) {
  if (!SubShapes(profile, TopAbs_FACE).empty()) return profile;
  const gp_Lin line(axis);
  ShapeMap<TopoDS_Vertex> moved;
  for (const TopoDS_Shape& vertex : SubShapes(profile, TopAbs_VERTEX)) {
    const gp_Pnt point = BRep_Tool::Pnt(TopoDS::Vertex(vertex));
    const double distance = line.Distance(point);
    if (distance <= BRep_Tool::Tolerance(TopoDS::Vertex(vertex)) || distance > kResolution) continue;
    const gp_Pnt foot = ElCLib::Value(ElCLib::Parameter(line, point), line);
    TopoDS_Vertex onAxis;
    BRep_Builder().MakeVertex(onAxis, foot, Precision::Confusion());
    moved[vertex] = onAxis;
    recorder.Modified(vertex, onAxis);
  }
  if (moved.empty()) return profile;
  BRepTools_ReShape reshape;
  for (const TopoDS_Shape& shape : SubShapes(profile, TopAbs_EDGE)) {
    const TopoDS_Edge edge = TopoDS::Edge(shape.Oriented(TopAbs_FORWARD));
    TopoDS_Vertex first, last;
    TopExp::Vertices(edge, first, last);
    const auto onAxis = [&](const TopoDS_Vertex& vertex) {
      const auto found = moved.find(vertex);
      return found == moved.end() ? vertex : found->second;
    };
    if (!moved.contains(first) && !moved.contains(last)) continue;
    const TopoDS_Edge reached = Reached(edge, onAxis(first), onAxis(last));
    reshape.Replace(edge, reached);
    recorder.Modified(edge, reached);
  }
  return reshape.Apply(profile);
}

/// A turn that leaves a gap narrower than the resolution between its two sides closes on a seam, as a whole turn does.
double WholeIfClosing(double turn, const TopoDS_Shape& profile, const ZOLMathLine& axis) {
  const double reach = axis.DistanceTo(FarthestFrom(axis, PointsOf(profile), 0));
  return (kFullTurn - turn) * ZOLDegreeToRadian * reach <= kResolution ? kFullTurn : turn;
}

Swept Turned(const TopoDS_Shape& profile, const ZOLMathLine& axis, const Range& degrees, Caps caps,
             JournalRecorder& recorder) {
  const double turn =
      WholeIfClosing(std::min(Finite(std::abs(degrees.last - degrees.first), "angle"), kFullTurn), profile, axis);
  if (turn == 0) throw ModelerError<ZOLTopOpInError>("TopOpInRevol_ERR_NoTurn");
  const gp_Ax1 line(ToPnt(axis.GetOrigin()), ToDir(axis.GetDirection()));
  gp_Trsf rotation;
  if (const double low = std::min(degrees.first, degrees.last); low != 0) {
    rotation.SetRotation(line, low * ZOLDegreeToRadian);
  }
  Swept swept = SweepCopy(profile, CellsToSweep(profile), rotation, degrees.first < degrees.last, caps, recorder,
                          [&](const TopoDS_Shape& base) {
                            return BRepPrimAPI_MakeRevol(base, line, turn * ZOLDegreeToRadian, /*Copy=*/true);
                          });
  // The kernel's normal is motion x tangent.
  if (SubShapes(swept.shape, TopAbs_SOLID).empty() && !SubShapes(swept.shape, TopAbs_FACE).empty())
    swept.shape.Reverse();
  return swept;
}

/// Sweeps that leave room for the limits. Between two, it is not known where the part that is left out lies.
std::vector<Range> OverlongTurns(std::optional<double> start, std::optional<double> end) {
  if (start) return {{*start, *start + kLongestOpenTurn}};
  if (end) return {{*end - kLongestOpenTurn, *end}};
  std::vector<Range> turns;
  for (const double back : {179.0, 91.0, 269.0, 31.0, 329.0, 1.0, 359.0})
    turns.push_back({-back, kLongestOpenTurn - back});
  return turns;
}

}  // namespace

std::optional<ZOLTopOpInError> ZOLIQBLTopRevol::FindMotionFault() const {
  for (const ZOLDomain_var& domain : profile_->GetDomains()) {
    const Points points = PointsOf(ShapeOf(*domain));
    if (points.empty() || axis_.DistanceTo(FarthestFrom(axis_, points, 0)) <= kResolution) {
      return ModelerError<ZOLTopOpInError>("TopOpInRevol_ERR_OnAxis");
    }
    if (Straddle(points, axis_)) return ModelerError<ZOLTopOpInError>("TopOpInRevol_ERR_CrossesAxis");
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
      if (TurnsWithinItself(*use.cell, axis_)) return ModelerError<ZOLTopOpInError>("TopOpInRevol_ERR_WithinItself");
    }
  }
  return std::nullopt;
}

ZOLBody_var ZOLIQBLTopRevol::Compute() {
  RequireSweepable();
  JournalRecorder recorder(Journal(), {.used = {profile_, startLimit_, endLimit_}});
  const TopoDS_Shape profile =
      OntoAxis(mode_ == LimitMode::kCloseWithAxis ? Enclosed(profile_, recorder) : ShapeOf(*profile_),
               gp_Ax1(ToPnt(axis_.GetOrigin()), ToDir(axis_.GetDirection())), recorder);
  const auto finish = [&](const TopoDS_Shape& shape) {
    const ZOLBody_var result = MakeBody(Factory(), WithoutInnerWalls(shape));
    if (result) CheckValid(ShapeOf(*result), "revolution");
    return recorder.Finish(result);
  };
  if (!startLimit_ && !endLimit_) return finish(Turned(profile, axis_, {start_, end_}, Caps::kLeftOut, recorder).shape);

  const gp_Pnt onProfile = ToPnt(FarthestFrom(axis_, PointsOf(profile), 0));
  const auto unless = [](const ZOLBody_var& limit, double angle) {
    return limit ? std::nullopt : std::optional(angle);
  };
  for (const Range& turn : OverlongTurns(unless(startLimit_, start_), unless(endLimit_, end_))) {
    const Swept swept = Turned(profile, axis_, turn, Caps::kKept, recorder);
    const Stops stops{MakeStop(startLimit_, {}, swept, kStartCapInfo, recorder),
                      MakeStop(endLimit_, {}, swept, kEndCapInfo, recorder)};
    const auto cut = CutAtStops(swept, stops, profile, recorder);
    if (cut && (!startLimit_ || !endLimit_ || Distance(*cut, onProfile) <= kResolution)) return finish(*cut);
  }
  throw LimitNotReached(startLimit_, endLimit_);
}

ZOLVar<ZOLIQBLTopRevol> ZOLQBLCreateTopRevol(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLBody_var& profile, const ZOLMathAxis& axis, double start,
                                             double end) {
  if (!profile) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopRevol>({"TopRevol", factory, data}, profile, axis, start, end);
}
