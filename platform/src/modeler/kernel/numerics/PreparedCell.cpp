#include "modeler/kernel/numerics/PreparedCell.h"

#include <limits>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Extrema_ExtPC.hxx>
#include <IntTools_CommonPrt.hxx>
#include <IntTools_EdgeEdge.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/Tracing.h"

namespace kernel {
namespace {

/// How far a point may lie beside the perpendicular at its foot. The slack lets a fitted curve run along a border.
constexpr double kSlack = 5e-6;
/// The normals around an apex differ by more than this. Those around the pole of a fitted meridian that leaves the axis
/// a quarter of a degree off the right angle differ by less, so its feet are sought around it as on a smooth surface.
/// The feet of a curve that passes above such a pole then do not stick to the pole for a stretch.
constexpr double kApex = 1e-2;
/// How far around a pole a nearer point is looked for.
constexpr double kAroundPole = 10 * ZOLTolerance::kResolution;

bool HasFormula(const BRepAdaptor_Surface& surface) { return surface.GetType() <= GeomAbs_Torus; }

/// Whether the distance, going in the direction of `first`, has a strict minimum. A pole has no such direction.
bool IsLowestAlong(const gp_Vec& first, const gp_Vec& second, const gp_Vec& fromPoint) {
  const double speed = first.Magnitude();
  if (speed < Precision::Confusion()) return true;
  return std::abs(first.Dot(fromPoint)) <= kSlack * speed && 1 + second.Dot(fromPoint) / (speed * speed) > 1e-9;
}

/// A value outside the range is brought back by whole periods if the range is periodic, or else to the nearer end.
double IntoRange(double value, double low, double high, double period) {
  if (period > 0) value -= period * std::round((value - (low + high) / 2) / period);
  return std::clamp(value, low, high);
}

/// The parameters on `edge` at which it meets `other`.
void AddMeetings(const TopoDS_Edge& edge, const TopoDS_Edge& other, std::vector<double>& parameters) {
  IntTools_EdgeEdge meeting(edge, other);
  meeting.SetFuzzyValue(2 * kSlack);
  meeting.Perform();
  for (const IntTools_CommonPrt& common : meeting.CommonParts()) {
    if (common.Type() == TopAbs_VERTEX) {
      parameters.push_back(common.VertexParameter1());
    } else {
      parameters.insert(parameters.end(), {common.Range1().First(), common.Range1().Last()});
    }
  }
}

}  // namespace

PreparedCell::PreparedCell(const TopoDS_Shape& cell) : cell_(cell), box_(BoxOf(cell)) {
  if (cell.ShapeType() == TopAbs_EDGE) curve_ = new BRepAdaptor_Curve(TopoDS::Edge(cell));
  if (cell.ShapeType() != TopAbs_FACE) return;
  surface_ = new BRepAdaptor_Surface(TopoDS::Face(cell));
  classifier_ = std::make_unique<BRepTopAdaptor_FClass2d>(TopoDS::Face(cell), Precision::PConfusion());
  for (const TopoDS_Shape& edge : SubShapes(cell, TopAbs_EDGE)) border_.emplace_back(edge);
  poles_ = PolesOf(TopoDS::Face(cell));
  if (HasFormula(*surface_)) return;

  const Range us{surface_->FirstUParameter(), surface_->LastUParameter()};
  const Range vs{surface_->FirstVParameter(), surface_->LastVParameter()};
  const int columns = std::clamp(2 * surface_->NbUIntervals(GeomAbs_CN), 20, 80);
  const int rows = std::clamp(2 * surface_->NbVIntervals(GeomAbs_CN), 20, 80);
  for (int i = 0; i < columns * rows; ++i) {
    const int column = i / rows, row = i % rows;
    const gp_Pnt2d uv(us.At((column + 0.5) / columns), vs.At((row + 0.5) / rows));
    grid_.emplace_back(uv, surface_->Value(uv.X(), uv.Y()));
  }
}

gp_Dir PreparedCell::NormalAt(const gp_Pnt2d& uv) const {
  BRepLProp_SLProps properties(*surface_, uv.X(), uv.Y(), 2, Precision::Confusion());
  return cell_.Orientation() == TopAbs_REVERSED ? properties.Normal().Reversed() : properties.Normal();
}

gp_Pnt2d PreparedCell::IntoBox(const gp_Pnt2d& uv) const {
  const BRepAdaptor_Surface& s = *surface_;
  return {IntoRange(uv.X(), s.FirstUParameter(), s.LastUParameter(), s.IsUPeriodic() ? s.UPeriod() : 0),
          IntoRange(uv.Y(), s.FirstVParameter(), s.LastVParameter(), s.IsVPeriodic() ? s.VPeriod() : 0)};
}

/// Newton's method from the nearest point of the grid, with each step halved until it brings the point nearer. From a
/// start near the foot it costs 4.3 us on a spline surface, where the kernel's local search costs 15 us and its
/// projection of a point 1.4 ms, for the same feet to 1e-13.
gp_Pnt2d PreparedCell::Descend(const gp_Pnt& point) const {
  return DescendFrom(point, std::min_element(grid_.begin(), grid_.end(), [&](const auto& a, const auto& b) {
                              return a.second.SquareDistance(point) < b.second.SquareDistance(point);
                            })->first);
}

gp_Pnt2d PreparedCell::DescendFrom(const gp_Pnt& point, gp_Pnt2d uv) const {
  for (int iteration = 0; iteration < 40; ++iteration) {
    gp_Pnt at;
    gp_Vec du, dv, duu, dvv, duv;
    surface_->D2(uv.X(), uv.Y(), at, du, dv, duu, dvv, duv);
    const gp_Vec offset(point, at);
    double a = du * du + offset * duu, b = du * dv + offset * duv, c = dv * dv + offset * dvv;
    if (a <= 0 || a * c <= b * b) std::tie(a, b, c) = std::tuple(du * du, du * dv, dv * dv);
    if (a * c <= b * b) break;
    gp_Vec2d step =
        gp_Vec2d(b * (offset * dv) - c * (offset * du), b * (offset * du) - a * (offset * dv)) / (a * c - b * b);
    gp_Pnt2d next = IntoBox(uv.Translated(step));
    for (int i = 0; i < 8 && surface_->Value(next.X(), next.Y()).Distance(point) > offset.Magnitude() + 1e-9; ++i) {
      step /= 2;
      next = IntoBox(uv.Translated(step));
    }
    uv = next;
    if (surface_->Value(uv.X(), uv.Y()).Distance(at) < 1e-10) break;
  }
  return uv;
}

gp_Pnt2d PreparedCell::ParametersOf(const gp_Pnt& point) const {
  double u = 0, v = 0;
  switch (surface_->GetType()) {
    case GeomAbs_Plane:
      ElSLib::Parameters(surface_->Plane(), point, u, v);
      return {u, v};
    case GeomAbs_Cylinder:
      ElSLib::Parameters(surface_->Cylinder(), point, u, v);
      break;
    case GeomAbs_Cone:
      ElSLib::Parameters(surface_->Cone(), point, u, v);
      break;
    case GeomAbs_Sphere:
      ElSLib::Parameters(surface_->Sphere(), point, u, v);
      break;
    case GeomAbs_Torus:
      ElSLib::Parameters(surface_->Torus(), point, u, v);
      break;
    default:
      return Descend(point);
  }
  return IntoBox({u, v});
}

std::optional<Foot> PreparedCell::PerpendicularOnCurve(const gp_Pnt& point) const {
  std::vector<double> candidates{curve_->FirstParameter(), curve_->LastParameter()};
  const Extrema_ExtPC extrema(point, *curve_);
  for (int i = 1; extrema.IsDone() && i <= extrema.NbExt(); ++i) candidates.push_back(extrema.Point(i).Parameter());
  std::optional<Foot> nearest;
  for (const double parameter : candidates) {
    gp_Pnt at;
    gp_Vec first, second;
    curve_->D2(parameter, at, first, second);
    if (!IsLowestAlong(first, second, {point, at})) continue;
    if (!nearest || at.Distance(point) < nearest->distance) nearest = Foot{at, at.Distance(point)};
  }
  return nearest;
}

std::optional<Foot> PreparedCell::FootAt(const gp_Pnt& point, const gp_Pnt2d& uv) const {
  gp_Pnt at;
  gp_Vec du, dv, duu, dvv, duv;
  surface_->D2(uv.X(), uv.Y(), at, du, dv, duu, dvv, duv);
  if (!IsLowestAlong(du, duu, {point, at}) || !IsLowestAlong(dv, dvv, {point, at})) return std::nullopt;
  return Foot{at, at.Distance(point), uv};
}

std::optional<Foot> PreparedCell::AbovePole(const gp_Pnt& point) const {
  for (const Pole& pole : poles_) {
    const gp_Vec toPoint(pole.point, point);
    const double distance = toPoint.Magnitude();
    const Foot atPole{pole.point, distance, pole.departures.front().first};
    if (distance < Precision::Confusion()) return atPole;
    if (pole.spread <= kApex) continue;
    // The point must lie within the cone of the normals around the apex, on either side of the surface.
    const double angle = std::min(toPoint.Angle(pole.axis), M_PI - toPoint.Angle(pole.axis));
    if (distance * std::max(angle - pole.spread, 0.0) > kSlack) continue;
    // Where the apex points away from the point, the surface around it comes nearer than the apex, and the feet lie
    // around it instead.
    const bool isNearest = std::ranges::none_of(pole.departures, [&](const auto& departure) {
      const gp_Pnt2d beside = IntoBox(departure.first.Translated(departure.second * kAroundPole));
      return surface_->Value(beside.X(), beside.Y()).Distance(point) < distance - kSlack;
    });
    if (isNearest) return atPole;
  }
  return std::nullopt;
}

std::optional<Foot> PreparedCell::NearestAroundPoles(const gp_Pnt& point) const {
  std::optional<Foot> nearest;
  for (const Pole& pole : poles_) {
    // Start about as far from the pole as the point lies to the side of the pole's axis.
    const gp_Vec toPoint(pole.point, point);
    const double aside = (toPoint - toPoint.Dot(gp_Vec(pole.axis)) * gp_Vec(pole.axis)).Magnitude();
    for (const auto& [uv, away] : pole.departures) {
      const std::optional<Foot> foot =
          FootAt(point, DescendFrom(point, IntoBox(uv.Translated(away * std::max(aside, kAroundPole)))));
      if (foot && (!nearest || foot->distance < nearest->distance)) nearest = foot;
    }
  }
  return nearest;
}

std::optional<Foot> PreparedCell::Perpendicular(const gp_Pnt& point) const {
  if (curve_) return PerpendicularOnCurve(point);
  if (!surface_) return Nearest(point);
  // A pole where the surface comes to a point is the foot of every point in the cone of its normals.
  if (std::optional<Foot> foot = AbovePole(point)) return foot;
  if (std::optional<Foot> foot = FootAt(point, ParametersOf(point))) return foot;
  // Next to a pole the search stops at the pole, where the parameters are singular, so look around it.
  return NearestAroundPoles(point);
}

Foot PreparedCell::Nearest(const gp_Pnt& point) const {
  if (!curve_ && !surface_) return {SamplePoint(cell_), SamplePoint(cell_).Distance(point)};
  const std::optional<Foot> perpendicular = Perpendicular(point);
  Foot nearest{point, std::numeric_limits<double>::infinity()};
  const auto consider = [&](const gp_Pnt& candidate) {
    if (candidate.Distance(point) < nearest.distance) nearest = {candidate, candidate.Distance(point)};
  };
  if (curve_) {
    if (perpendicular) nearest = *perpendicular;
    consider(curve_->Value(curve_->FirstParameter()));
    consider(curve_->Value(curve_->LastParameter()));
    return nearest;
  }
  if (perpendicular && classifier_->Perform(perpendicular->uv) != TopAbs_OUT) return *perpendicular;
  for (const PreparedCell& edge : border_) consider(edge.Nearest(point).point);
  nearest.uv = ParametersOf(nearest.point);
  return nearest;
}

std::vector<gp_Pnt> PreparedCell::Hits(const gp_Lin& line) const {
  const double reach = line.Location().Distance(box_.CornerMin()) + std::sqrt(box_.SquareExtent()) + 1;
  std::vector<gp_Pnt> hits;
  if (IsFace()) {
    if (!intersector_)
      intersector_ = std::make_unique<IntCurvesFace_Intersector>(TopoDS::Face(cell_), Precision::Confusion());
    intersector_->Perform(line, -reach, reach);
    for (int i = 1; intersector_->IsDone() && i <= intersector_->NbPnt(); ++i) hits.push_back(intersector_->Pnt(i));
    return hits;
  }
  const BRepExtrema_DistShapeShape search(cell_, BRepBuilderAPI_MakeEdge(line, -reach, reach));
  if (!search.IsDone() || search.Value() > ZOLTolerance::kResolution) return hits;
  for (int i = 1; i <= search.NbSolution(); ++i) hits.push_back(search.PointOnShape1(i));
  return hits;
}

Shapes PreparedCell::Clip(const TopoDS_Edge& edge) const {
  const BRepAdaptor_Curve curve(edge);
  std::vector<double> cuts;
  for (const PreparedCell& bound : border_) {
    const TopoDS_Edge& other = TopoDS::Edge(bound.cell_);
    if (!BRep_Tool::IsClosed(other, TopoDS::Face(cell_))) AddMeetings(edge, other, cuts);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.push_back(curve.LastParameter());

  const double step = curve.Resolution(ZOLTolerance::kResolution);
  std::vector<Range> inside;
  double from = curve.FirstParameter();
  for (const double cut : cuts) {
    const Range range{from, cut > curve.LastParameter() - step ? curve.LastParameter() : cut};
    if (range.last - range.first < step) continue;
    from = range.last;
    if (Nearest(curve.Value(range.At(0.5))).distance > ZOLTolerance::kResolution / 2) continue;
    if (inside.empty() || inside.back().last != range.first) inside.push_back(range);
    inside.back().last = range.last;
  }
  return PiecesOf(edge, inside);
}

Support::Support(const TopoDS_Shape& shape) : shape_(shape) {
  for (const TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX}) {
    for (const TopoDS_Shape& cell : SubShapes(shape, type)) cells_.emplace_back(cell);
    if (!cells_.empty()) return;
  }
  throw Failure("search for the nearest point", "the body is empty");
}

Support::Place Support::Nearest(const gp_Pnt& point) const {
  Bnd_Box probe;
  probe.Add(point);
  std::vector<std::pair<double, const PreparedCell*>> byBox;
  for (const PreparedCell& cell : cells_) byBox.emplace_back(cell.Box().Distance(probe), &cell);
  std::sort(byBox.begin(), byBox.end());
  Place nearest;
  for (const auto& [bound, cell] : byBox) {
    if (nearest.cell && bound >= nearest.foot.distance) break;
    const Foot foot = cell->Nearest(point);
    if (!nearest.cell || foot.distance < nearest.foot.distance) nearest = {foot, cell};
  }
  return nearest;
}

bool Support::IsOnBorder(const gp_Pnt& point) const {
  if (!freeEdges_) {
    TopTools_IndexedDataMapOfShapeListOfShape users;
    TopExp::MapShapesAndAncestors(shape_, TopAbs_EDGE, TopAbs_FACE, users);
    freeEdges_.emplace();
    for (const TopoDS_Shape& edge : SubShapes(shape_, TopAbs_EDGE)) {
      if (users.FindFromKey(edge).Extent() == 1) freeEdges_->emplace_back(edge);
    }
  }
  return std::any_of(freeEdges_->begin(), freeEdges_->end(), [&](const PreparedCell& edge) {
    return edge.Nearest(point).distance < ZOLTolerance::kResolution;
  });
}

}  // namespace kernel
