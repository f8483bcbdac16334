#include "modeler/Revol.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include "modeler/WireQueries.h"
#include "modeler/kernel/Convert.h"
#include "modeler/kernel/Farthest.h"
#include "modeler/kernel/Planar.h"
#include "modeler/kernel/Samples.h"
#include "modeler/kernel/Solids.h"
#include "modeler/kernel/Swept.h"
#include "modeler/kernel/Tracing.h"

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
TopoDS_Shape Enclosed(const ZOLBody_var& profile, Lineage& lineage) {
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
      for (const ZOLVertex_var& end : {ends.first, ends.last}) lineage.Generated(ShapeOf(*end), chord);
    }
    loops.push_back(loop);
  }
  return MakeCompound(FillInPlane(loops, ToPln(ZOLRynUtilitiesBody::IsAPlanarWire(profile).plane), lineage));
}

Swept Turned(const TopoDS_Shape& profile, const ZOLMathLine& axis, const Range& degrees, Caps caps, Lineage& lineage) {
  const double turn = std::min(Finite(std::abs(degrees.last - degrees.first), "angle"), kFullTurn);
  if (turn == 0) throw ModelerError<ZOLTopOpInError>("TopOpInRevol_ERR_NoTurn");
  const gp_Ax1 line(ToPnt(axis.GetOrigin()), ToDir(axis.GetDirection()));
  gp_Trsf rotation;
  if (const double low = std::min(degrees.first, degrees.last); low != 0) {
    rotation.SetRotation(line, low * ZOLDegreeToRadian);
  }
  Swept swept = SweepCopy(profile, CellsToSweep(profile), rotation, degrees.first < degrees.last, caps, lineage,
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
  Lineage lineage(Journal(), {.used = {profile_, startLimit_, endLimit_}});
  const TopoDS_Shape profile = mode_ == LimitMode::kCloseWithAxis ? Enclosed(profile_, lineage) : ShapeOf(*profile_);
  const auto finish = [&](const TopoDS_Shape& shape) {
    const ZOLBody_var result = MakeBody(Factory(), WithoutInnerWalls(shape));
    if (result) CheckValid(ShapeOf(*result), "revolution");
    return lineage.Finish(result);
  };
  if (!startLimit_ && !endLimit_) return finish(Turned(profile, axis_, {start_, end_}, Caps::kLeftOut, lineage).shape);

  const gp_Pnt onProfile = ToPnt(FarthestFrom(axis_, PointsOf(profile), 0));
  const auto unless = [](const ZOLBody_var& limit, double angle) {
    return limit ? std::nullopt : std::optional(angle);
  };
  for (const Range& turn : OverlongTurns(unless(startLimit_, start_), unless(endLimit_, end_))) {
    const Swept swept = Turned(profile, axis_, turn, Caps::kKept, lineage);
    const Stops stops{MakeStop(startLimit_, {}, swept, kStartCapInfo, lineage),
                      MakeStop(endLimit_, {}, swept, kEndCapInfo, lineage)};
    const auto cut = CutAtStops(swept, stops, profile, lineage);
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
