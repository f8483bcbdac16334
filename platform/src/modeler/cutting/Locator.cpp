/*
 * Measures how far points lie from vertices, edges and faces, and reads tangents and normals that
 * follow a cell's orientation. A Locator boxes its cells once, when it is built; a query ranks
 * them by the distance of their boxes and then computes exact feet in that order until the boxes
 * lie too far. Within and Nearest share this one search and differ only in whether the limit
 * shrinks as feet are found. The free functions after them hold no state and need no Locator.
 */
#include "modeler/cutting/Locator.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <Extrema_ExtPC.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Surface.hxx>

#include "modeler/kernel/adapters/Guard.h"

namespace kernel::cutting {
namespace {

// Slack on the nearest distance, so that rounding does not drop cells that share the nearest
// vertex or edge: beside a foot at 2, one at 2.00000005 still counts.
constexpr double kTie = 1e-7;

// The ends are measured besides the extrema, which are only the places where the curve runs square
// to the line to the point. For a straight edge from 0 to 10 and a point at 12 on its line, the
// end at 10 is the foot. Of equal distances the first one tried stays.
Foot FootOnEdge(const TopoDS_Edge& edge, const gp_Pnt& point) {
  const BRepAdaptor_Curve curve(edge);
  Foot best{edge, {}, Locator::kAnyDistance};
  const auto consider = [&](double parameter) {
    const gp_Pnt on = curve.Value(parameter);
    if (on.Distance(point) < best.distance) best = {edge, on, on.Distance(point), parameter};
  };
  consider(curve.FirstParameter());
  consider(curve.LastParameter());
  const Extrema_ExtPC extrema(point, curve);
  for (int i = 1; extrema.IsDone() && i <= extrema.NbExt(); ++i) consider(extrema.Point(i).Parameter());
  return best;
}

/// On a plane the foot is where the point projects, when that is inside the face: the search for it over the whole face
/// finds the same foot at many times the cost.
std::optional<Foot> FootInsidePlane(const TopoDS_Face& face, const gp_Pnt& point) {
  TopLoc_Location location;
  const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face, location));
  if (plane.IsNull()) return std::nullopt;
  // The plane comes without the face's location, so the point goes into the plane's own frame and
  // the foot comes back out of it.
  const gp_Pnt local = point.Transformed(location.Transformation().Inverted());
  double u = 0, v = 0;
  ElSLib::Parameters(plane->Pln(), local, u, v);
  // When the projection falls on the border or outside, the nearest point may lie on an edge, so
  // the general search has to find it.
  if (BRepClass_FaceClassifier(TopoDS::Face(face.Oriented(TopAbs_FORWARD)), gp_Pnt2d(u, v), Precision::Confusion())
          .State() != TopAbs_IN)
    return std::nullopt;
  const gp_Pnt foot = plane->Value(u, v).Transformed(location.Transformation());
  return Foot{face, foot, foot.Distance(point)};
}

// Takes a vertex, an edge or a face. Only the foot on an edge gets a parameter; the others leave
// it at 0.
Foot FootOn(const TopoDS_Shape& cell, const gp_Pnt& point) {
  if (cell.ShapeType() == TopAbs_VERTEX) return {cell, SamplePoint(cell), SamplePoint(cell).Distance(point)};
  if (cell.ShapeType() == TopAbs_EDGE) return FootOnEdge(TopoDS::Edge(cell), point);
  if (auto inside = FootInsidePlane(TopoDS::Face(cell), point)) return std::move(*inside);
  const BRepExtrema_DistShapeShape nearest(cell, BRepBuilderAPI_MakeVertex(point).Vertex(), Extrema_ExtFlag_MIN);
  if (!nearest.IsDone()) throw Failure("cut", "no nearest point on a face");
  return {cell, nearest.PointOnShape1(1), nearest.Value()};
}

gp_Vec UnitAlong(const gp_Vec& vector, const TopoDS_Shape& cell) {
  if (vector.Magnitude() <= gp::Resolution()) return {};
  return cell.Orientation() == TopAbs_REVERSED ? -vector.Normalized() : vector.Normalized();
}

}  // namespace

Locator::Locator(Shapes cells) : cells_(std::move(cells)) {
  for (const TopoDS_Shape& cell : cells_) boxes_.push_back(BoxOf(cell));
}

std::vector<Foot> Locator::Within(const gp_Pnt& point, double distance) const {
  return Search(point, distance, /*onlyNearest=*/false);
}

std::vector<Foot> Locator::Nearest(const gp_Pnt& point, double within) const {
  return Search(point, within, /*onlyNearest=*/true);
}

std::vector<Foot> Locator::Search(const gp_Pnt& point, double within, bool onlyNearest) const {
  Bnd_Box probe;
  probe.Add(point);
  std::vector<std::pair<double, std::size_t>> candidates;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (const double bound = boxes_[i].Distance(probe); bound <= within) candidates.emplace_back(bound, i);
  }
  // Pairs sort by box distance, then by index, so cells with equal bounds are measured in the
  // order they were given.
  std::sort(candidates.begin(), candidates.end());
  std::vector<Foot> feet;
  for (const auto& [bound, index] : candidates) {
    if (bound > within) break;
    feet.push_back(FootOn(cells_[index], point));
    // A foot bounds the answer, so the limit falls and farther boxes are skipped. With boxes at 1,
    // 2 and 5 and the first foot at 3, the second cell is still measured, but the third ends the
    // loop.
    if (onlyNearest) within = std::min(within, feet.back().distance + kTie);
  }
  // A box within the limit does not put its cell there, and earlier feet were measured before the
  // limit fell.
  std::erase_if(feet, [&](const Foot& foot) { return foot.distance > within; });
  std::stable_sort(feet.begin(), feet.end(), [](const Foot& a, const Foot& b) { return a.distance < b.distance; });
  return feet;
}

Shapes TopCells(const ZOLBody& body) {
  Shapes cells;
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) cells.push_back(ShapeOf(use));
  }
  return cells;
}

// The parameter is the curve's own, also on a reversed edge: only the resulting vector is turned.
gp_Vec TangentOf(const TopoDS_Shape& edge, double parameter) {
  return UnitAlong(BRepAdaptor_Curve(TopoDS::Edge(edge)).DN(parameter, 1), edge);
}

gp_Vec NormalOf(const TopoDS_Shape& face, const gp_Pnt& point) {
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(face));
  // This surface includes the face's location, so the point is projected as it is. A caller that
  // knows the parameters spares this search with the other overload.
  return NormalOf(face, surface, ShapeAnalysis_Surface(surface).ValueOfUV(point, Precision::Confusion()));
}

gp_Vec NormalOf(const TopoDS_Shape& face, const Handle(Geom_Surface) & surface, const gp_Pnt2d& uv) {
  gp_Pnt on;
  gp_Vec du, dv;
  surface->D1(uv.X(), uv.Y(), on, du, dv);
  // Where the two derivatives are parallel or one vanishes, as at the apex of a cone, the product
  // is zero and so is the answer.
  return UnitAlong(du.Crossed(dv), face);
}

}  // namespace kernel::cutting
