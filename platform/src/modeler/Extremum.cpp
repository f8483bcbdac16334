/*
 * Finds the part of a body that reaches furthest along a direction and returns it as a new body of
 * faces, edges and vertices. Compute builds a Summit, which measures the greatest height once, as
 * a distance to a plane laid above the shape, and keeps the points where that height is reached.
 * It then offers the Summit level faces, level edges, ridges inside faces and lastly the bare
 * points. An addition is skipped when a point of it already lies on something found, so this
 * order, from the highest dimension down, decides what the result holds.
 */
#include "modeler/Extremum.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/numerics/PreparedCell.h"
#include "modeler/kernel/numerics/Tracing.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

constexpr double kResolution = ZOLTolerance::kResolution;
/// Heights this close are the same. It is tight, because a round top stays within it over the root of that distance.
constexpr double kSameHeight = 1e-6;

/// Collects what lies at the top of a shape, from the highest dimension down.
class Summit {
 public:
  Summit(const TopoDS_Shape& shape, const gp_Dir& up) : up_(up) {
    const Bnd_Box box = BoxOf(shape);
    // The added 1 keeps the ceiling clear of the shape even when the box has no extent. For a flat
    // box of 3 by 4 the diagonal is 5 and the size 6: the ceiling lies 6 above the centre while no
    // corner is further than 2.5 from it, and its half-width of 6 covers the whole shape from
    // above, so the shortest way to it runs straight up.
    size_ = std::sqrt(box.SquareExtent()) + 1;
    const gp_Pnt above((box.CornerMin().XYZ() + box.CornerMax().XYZ()) / 2 + size_ * up.XYZ());
    const TopoDS_Face ceiling = BRepBuilderAPI_MakeFace(gp_Pln(above, up), -size_, size_, -size_, size_);
    const BRepExtrema_DistShapeShape search(shape, ceiling);
    if (!search.IsDone()) throw Failure("extremum", "no highest point was found");
    // The height is measured along the direction from the origin, so it can be negative. A ceiling
    // at 10 with a least distance of 4 gives a top at 6.
    height_ = above.XYZ() * up.XYZ() - search.Value();
    for (int i = 1; i <= search.NbSolution(); ++i) {
      peaks_.push_back(Polished(search.PointOnShape1(i), PreparedCell(search.SupportOnShape1(i))));
    }
  }

  void AddIfLevel(const TopoDS_Shape& cell) {
    // An edge of a level face passes the first test but lies on that face, so the second test
    // leaves it out.
    if (IsLevel(cell) && !Holds(SamplePoint(cell))) found_.emplace_back(cell);
  }

  /// A ridge, such as the top of a lying cylinder, passes through a peak.
  void AddRidges(const TopoDS_Face& face) {
    const PreparedCell prepared(face);
    const BRepAdaptor_Surface& box = prepared.Surface();
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
    std::vector<gp_Pnt> touching;
    for (const gp_Pnt& peak : peaks_) {
      const Foot foot = prepared.Nearest(peak);
      if (foot.distance > kResolution) continue;
      touching.push_back(peak);
      // A curve of constant U runs along V, so it takes the V range of the face, and the other way
      // round below.
      AddRidge(prepared, surface->UIso(foot.uv.X()), {box.FirstVParameter(), box.LastVParameter()});
      AddRidge(prepared, surface->VIso(foot.uv.Y()), {box.FirstUParameter(), box.LastUParameter()});
    }
    // Two peaks on one face may be joined by a ridge that follows neither parameter direction. The
    // middle between them, brought back onto the face, shows it: if it is at the top and nothing
    // found covers it, the call fails rather than answer with loose points of a longer ridge.
    for (std::size_t i = 1; i < touching.size(); ++i) {
      const gp_Pnt between = prepared.Nearest((touching[0].XYZ() + touching[i].XYZ()) / 2).point;
      const bool isApart = between.Distance(touching[0]) > kResolution && between.Distance(touching[i]) > kResolution;
      if (isApart && IsTop(between) && !Holds(between)) {
        throw ZOLNotSupportedError("extremum", "a ridge that runs askew over a face");
      }
    }
  }

  void AddPeaks() {
    for (const gp_Pnt& peak : peaks_) {
      // Each vertex added takes part in the next test, so a peak that was found twice gives one
      // vertex.
      if (!Holds(peak)) found_.emplace_back(BRepBuilderAPI_MakeVertex(peak).Shape());
    }
  }

  Shapes Cells() const {
    Shapes cells;
    for (const PreparedCell& cell : found_) cells.push_back(cell.Cell());
    return cells;
  }

 private:
  /// The kernel finds the height well, but the place only roughly. The foot of a point far above it is much nearer.
  gp_Pnt Polished(gp_Pnt peak, const PreparedCell& cell) const {
    // The second round starts from the improved place. A foot that is ten resolutions or more away
    // is taken for another spot of the cell and ignored, and without a foot the peak stays as it
    // was.
    for (int i = 0; i < 2; ++i) {
      const std::optional<Foot> foot = cell.Perpendicular(peak.Translated(100 * size_ * gp_Vec(up_)));
      if (foot && foot->point.Distance(peak) < 10 * kResolution) peak = foot->point;
    }
    return peak;
  }

  bool IsTop(const gp_Pnt& point) const { return std::abs(point.XYZ() * up_.XYZ() - height_) < kSameHeight; }

  /// Below the top nothing bulges, so a face is level when its edges and a point inside are.
  bool IsLevel(const TopoDS_Shape& cell) const {
    // The sample point alone would not do, since it may be the top of a dome whose edges lie
    // lower. The edges alone would not do either, since a level rim can surround a hollow. A cell
    // without edges is judged by its sample point only.
    return std::ranges::all_of(SubShapes(cell, TopAbs_EDGE),
                               [&](const TopoDS_Shape& edge) {
                                 const BRepAdaptor_Curve curve(TopoDS::Edge(edge));
                                 return std::ranges::all_of(RangeOf(curve.Edge()).Divided(11),
                                                            [&](double t) { return IsTop(curve.Value(t)); });
                               }) &&
           IsTop(SamplePoint(cell));
  }

  bool Holds(const gp_Pnt& point) const {
    return std::ranges::any_of(found_,
                               [&](const PreparedCell& cell) { return cell.Nearest(point).distance < kResolution; });
  }

  void AddRidge(const PreparedCell& face, const Handle(Geom_Curve) & curve, const Range& range) {
    // The start is compared with a place inside the range, not with the end, because the ends of a
    // closed curve coincide anyway.
    if (curve->Value(range.first).Distance(curve->Value(range.At(0.4))) < 10 * kResolution) return;  // A pole.
    const TopoDS_Edge line = BRepBuilderAPI_MakeEdge(curve, range.first, range.last);
    // The curve spans the parameter box of the face, which can reach beyond its outline. Clipping
    // leaves the pieces on the face, and a ridge met again through a second peak is dropped by
    // AddIfLevel.
    if (!IsLevel(line)) return;
    for (const TopoDS_Shape& piece : face.Clip(line)) AddIfLevel(piece);
  }

  gp_Dir up_;
  double size_ = 0, height_ = 0;
  // One point for each solution of the search, so a flat top can give several and points may
  // repeat.
  std::vector<gp_Pnt> peaks_;
  std::vector<PreparedCell> found_;
};

}  // namespace

ZOLBody_var ZOLIQBLBodyExtremum::Compute() {
  if (HasInfiniteCell(*body_)) throw ZOLNotSupportedError("extremum", "an infinite element");
  if (body_->GetDimension() == kNoDimension) return nullptr;
  if (outwards_.Norm() < ZOLTolerance::LengthEpsilon) throw Failure("extremum", "the direction has no length");
  const TopoDS_Shape& shape = ShapeOf(*body_);
  Summit summit(shape, ToDir(outwards_));
  // Faces must come before edges, or the edges around a level face would be added as results of
  // their own.
  for (const TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE}) {
    for (const TopoDS_Shape& cell : SubShapes(shape, type)) summit.AddIfLevel(cell);
  }
  for (const TopoDS_Shape& face : SubShapes(shape, TopAbs_FACE)) summit.AddRidges(TopoDS::Face(face));
  summit.AddPeaks();

  Shapes edges, others;
  // Edges are set apart because only they go through WithSharedEnds, while the faces and vertices
  // are copied.
  for (const TopoDS_Shape& cell : summit.Cells()) (cell.ShapeType() == TopAbs_EDGE ? edges : others).push_back(cell);
  const TopoDS_Shape top =
      MakeCompound({BRepBuilderAPI_Copy(MakeCompound(others)), MakeCompound(WithSharedEnds(edges))});
  return JournalRecorder(Journal(), {.used = {body_}}).Finish(MakeBody(Factory(), top));
}

ZOLVar<ZOLIQBLBodyExtremum> ZOLQBLCreateDirBodyExtremumCoord(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLBody_var& body, ZOLMinMax which,
                                                             const ZOLMathVector& direction) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLBodyExtremum>({"DirBodyExtremumCoord", factory, data}, body, which, direction);
}

ZOLVar<ZOLIQBLBodyExtremum> ZOLQBLCreateBodyExtremumCoord(const ZOLBody_var& body, const ZOLTopData& data,
                                                          ZOLMinMax which, ZOLCoordinateAxis axis) {
  if (!body) return nullptr;
  constexpr ZOLMathVector kAxes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  // The axis value is the index into the table, so the enumeration has to run from 0 to 2 in the
  // order x, y, z.
  return ZOLCreateOperator<ZOLIQBLBodyExtremum>({"BodyExtremumCoord", body->GetFactory(), data}, body, which,
                                                kAxes[static_cast<int>(axis)]);
}
