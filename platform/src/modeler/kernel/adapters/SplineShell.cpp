/*
 * Makes one face for each surface and lets neighbours share cells as they are added. Add hands the
 * four borders to EdgeOn, which looks up the end vertices by position, then an edge between them
 * with nearly the same points, and makes what it does not find. These lookups grow with each Add,
 * so a later surface joins the earlier ones, and Shell collects the faces. Small gaps go into the
 * tolerances of edges and vertices.
 */
#include "modeler/kernel/adapters/SplineShell.h"

#include <array>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <TopExp.hxx>
#include <gce_MakeCirc.hxx>

namespace kernel {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

/// A curve between two parameters.
struct Path {
  Handle(Geom_Curve) curve;
  double first = curve->FirstParameter(), last = curve->LastParameter();

  gp_Pnt At(double fraction) const { return curve->Value(std::lerp(first, last, fraction)); }
};

using Points = SplineShell::Points;

Points PointsAlong(const Path& path) {
  Points points;
  // The 23 points make 22 intervals, so index 11 is the exact half that SimplestCurve and EdgeOn
  // read.
  const int intervals = static_cast<int>(points.size()) - 1;
  for (int i = 0; i <= intervals; ++i) points[i] = path.At(1.0 * i / intervals);
  return points;
}

/// The greatest distance between points of the two lists at equal fractions.
double Deviation(const Points& a, const Points& b) {
  double deviation = 0;
  for (std::size_t i = 0; i < a.size(); ++i) deviation = std::max(deviation, a[i].Distance(b[i]));
  return deviation;
}

bool IsAPoint(const Path& path, const Points& along) {
  const gp_Pnt& start = along.front();
  // A closed border also ends where it starts, so points inside it must be tested too.
  const std::array fractions{0.15, 0.4, 0.7};
  return along.back().Distance(start) <= kResolution &&
         std::all_of(fractions.begin(), fractions.end(),
                     [&](double fraction) { return path.At(fraction).Distance(start) <= kResolution; });
}

/// A curve that a border may take, with its points.
struct Candidate {
  Path path;
  Points points;
  double deviation;  ///< The greatest distance from the border.
};

/// The line or the circle along which the path runs evenly, or else the path itself.
Candidate SimplestCurve(const Path& path, const Points& along, double tolerance) {
  const gp_Pnt &start = along.front(), &half = along[along.size() / 2], &end = along.back();
  const gp_Pnt quarter = path.At(0.25);
  const auto candidate = [&](const Path& simpler) {
    const Points points = PointsAlong(simpler);
    return Candidate{simpler, points, Deviation(points, along)};
  };
  // A closed border gives a line no direction. As points are compared at equal fractions, a
  // straight border that runs unevenly is not replaced either.
  if (start.Distance(end) > kResolution) {
    Candidate line = candidate({new Geom_Line(start, gp_Vec(start, end)), 0, start.Distance(end)});
    if (line.deviation <= tolerance) return line;
  }
  // Start, quarter and half define the circle, because after a full turn the end coincides with
  // the start. The normal follows the sense of travel and vanishes for points in a line. Four
  // times the angle of the quarter gives the whole, and the minimum cuts off rounding beyond a
  // full turn.
  const gp_Vec normal = gp_Vec(start, quarter).Crossed(gp_Vec(quarter, half));
  const gce_MakeCirc through(start, quarter, half);
  if (normal.Magnitude() < Precision::Confusion() || !through.IsDone()) return {path, along, 0};
  const gp_Pnt center = through.Value().Location();
  const gp_Vec radial(center, start);
  const double angle = std::min(ZOL2PI, 4 * radial.Angle(gp_Vec(center, quarter)));
  Candidate arc = candidate({new Geom_Circle(gp_Ax2(center, normal, radial), radial.Magnitude()), 0, angle});
  return arc.deviation <= tolerance ? arc : Candidate{path, along, 0};
}

/// From one corner of a surface to another, over the parameters of the edge.
Handle(Geom2d_Curve) CurveOnSurface(const TopoDS_Edge& edge, const gp_Pnt2d& from, const gp_Pnt2d& to) {
  const std::array poles{from, to};
  std::array knots{0.0, 1.0};
  const std::array multiplicities{2, 2};
  if (!BRep_Tool::Degenerated(edge)) BRep_Tool::Range(edge, knots[0], knots[1]);
  return new Geom2d_BSplineCurve({poles[0], 1, 2}, {knots[0], 1, 2}, {multiplicities[0], 1, 2}, 1);
}

TopoDS_Edge UnlessDegenerated(const TopoDS_Edge& edge) { return BRep_Tool::Degenerated(edge) ? TopoDS_Edge() : edge; }

}  // namespace

TopoDS_Vertex SplineShell::VertexAt(const gp_Pnt& point) {
  const BRep_Builder builder;
  // The map narrows the search to a band in X, and the full distance decides. A vertex that is
  // found stays in place, and its tolerance grows to cover the new point.
  const auto end = verticesByX_.upper_bound(point.X() + kResolution);
  for (auto near = verticesByX_.lower_bound(point.X() - kResolution); near != end; ++near) {
    const double distance = BRep_Tool::Pnt(near->second).Distance(point);
    if (distance > kResolution) continue;
    builder.UpdateVertex(near->second, 2 * distance);
    return near->second;
  }
  return verticesByX_.emplace(point.X(), MakeVertex(point, Precision::Confusion()))->second;
}

TopoDS_Edge SplineShell::EdgeOn(const Handle(Geom_Curve) & border, double tolerance) {
  const BRep_Builder builder;
  const Path path{border};
  const Points along = PointsAlong(path);
  const TopoDS_Vertex first = VertexAt(along.front()), last = VertexAt(along.back());
  std::vector<MadeEdge>& made = edgesFrom_[first];
  double deviation = 0;
  // Equal ends are not enough, as the two halves of a circle share both, so the points decide. The
  // deviation of the match is left behind for the tolerance below.
  const auto same = std::find_if(made.begin(), made.end(), [&](const MadeEdge& edge) {
    if (!TopExp::LastVertex(edge.edge).IsSame(last)) return false;
    deviation = Deviation(edge.points, along);
    return deviation <= kResolution + tolerance;
  });
  TopoDS_Edge edge = same == made.end() ? TopoDS_Edge() : same->edge;
  if (edge.IsNull()) {
    builder.MakeEdge(edge);
    builder.Add(edge, first.Oriented(TopAbs_FORWARD));
    builder.Add(edge, last.Oriented(TopAbs_REVERSED));
    if (IsAPoint(path, along)) {
      builder.Degenerated(edge, true);
      builder.UpdateVertex(first, 2 * along.front().Distance(along[along.size() / 2]) + tolerance);
      return edge;
    }
    const Candidate simplest = SimplestCurve(path, along, tolerance);
    builder.UpdateEdge(edge, simplest.path.curve, Precision::Confusion());
    builder.Range(edge, simplest.path.first, simplest.path.last);
    made.push_back({edge, simplest.points});
    deviation = simplest.deviation;
  }
  // UpdateEdge only ever raises the tolerance, so 0 leaves it as it is. With a tolerance of
  // 3.01e-5, a deviation of 1e-5 gives 5.01e-5.
  builder.UpdateEdge(edge, deviation < Precision::Confusion() / 10 ? 0 : 2 * deviation + tolerance);
  // A valid vertex is at least as tolerant as its edges.
  for (const TopoDS_Vertex& vertex : {first, last}) builder.UpdateVertex(vertex, BRep_Tool::Tolerance(edge));
  return edge;
}

SplineShell::Patch SplineShell::Add(const Handle(Geom_BSplineSurface) & surface, double error) {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  surface->Bounds(u0, u1, v0, v1);
  // In this order the borders run once around the parameter rectangle, counter-clockwise. Iso
  // curves run with ascending parameters, so the last two are reversed.
  const std::array<Border, 4> borders{{{surface->VIso(v0), {u0, v0}, {u1, v0}, TopAbs_FORWARD},
                                       {surface->UIso(u1), {u1, v0}, {u1, v1}, TopAbs_FORWARD},
                                       {surface->VIso(v1), {u0, v1}, {u1, v1}, TopAbs_REVERSED},
                                       {surface->UIso(u0), {u0, v0}, {u0, v1}, TopAbs_REVERSED}}};
  std::array<TopoDS_Edge, 4> edges;
  for (int i = 0; i < 4; ++i) edges[i] = EdgeOn(borders[i].curve, 3 * error + Precision::Confusion());

  const BRep_Builder builder;
  TopoDS_Face face;
  builder.MakeFace(face, surface, Precision::Confusion());
  TopoDS_Wire wire;
  builder.MakeWire(wire);
  const auto onSurface = [&](int i) { return CurveOnSurface(edges[i], borders[i].from, borders[i].to); };
  for (int i = 0; i < 4; ++i) {
    // Where a surface closes on itself, two opposite borders are one edge. It needs both curves in
    // one call, the first for its forward use and the second for its reversed use, as a separate
    // call would replace the curve set before. The later visit only adds the edge to the wire.
    const bool isSeam = edges[i].IsSame(edges[(i + 2) % 4]);
    if (!isSeam) builder.UpdateEdge(edges[i], onSurface(i), face, 0);
    if (isSeam && i < 2) builder.UpdateEdge(edges[i], onSurface(i), onSurface(i + 2), face, 0);
    builder.Add(wire, edges[i].Oriented(borders[i].orientation));
  }
  wire.Closed(true);
  builder.Add(face, wire);
  patches_.push_back({face, UnlessDegenerated(edges[3]), UnlessDegenerated(edges[1]), UnlessDegenerated(edges[0]),
                      UnlessDegenerated(edges[2])});
  return patches_.back();
}

TopoDS_Shell SplineShell::Shell() const {
  const BRep_Builder builder;
  TopoDS_Shell shell;
  builder.MakeShell(shell);
  for (const Patch& patch : patches_) builder.Add(shell, patch.face);
  return shell;
}

}  // namespace kernel
