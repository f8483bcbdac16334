// Which side of a cutter a piece lies on.
#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>

#include "modeler/cutting/Locator.h"
#include "modeler/cutting/Pieces.h"

namespace kernel::cutting {
namespace {

/// A point on a cut and the direction in which a cell leaves it.
struct Probe {
  gp_Pnt point;
  gp_Vec inwards;
};

Probe ProbeAt(const TopoDS_Shape& cut, const TopoDS_Shape& cell) {
  const gp_Pnt point = SamplePoint(cut);
  if (cut.ShapeType() == TopAbs_FACE) return {point, -NormalOf(cut, point)};
  if (cut.ShapeType() == TopAbs_EDGE) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(cut));
    const gp_Vec along = TangentOf(cut, (curve.FirstParameter() + curve.LastParameter()) / 2);
    return {point, NormalOf(cell, point).Crossed(along)};
  }
  const BRepAdaptor_Curve curve(TopoDS::Edge(cell));
  const bool isStart = cut.Orientation() == TopAbs_FORWARD;
  const bool isFirst = isStart == (cell.Orientation() == TopAbs_FORWARD);
  return {point, TangentOf(cell, isFirst ? curve.FirstParameter() : curve.LastParameter()) * (isStart ? 1 : -1)};
}

/// The plane of a cutter that is one planar face, and its normal on the face's plus side.
struct Plane {
  gp_Pnt origin;
  gp_Vec normal;
};

std::optional<Plane> PlaneOf(const Shapes& cutter) {
  if (cutter.size() != 1 || cutter.front().ShapeType() != TopAbs_FACE) return std::nullopt;
  const Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(TopoDS::Face(cutter.front())));
  if (plane.IsNull()) return std::nullopt;
  return Plane{plane->Location(), NormalOf(cutter.front(), plane, gp_Pnt2d(0, 0))};
}

/// The normal of faces that all lie on one plane and face one way: the same wherever it is taken.
std::optional<gp_Vec> OneNormalOf(const Shapes& faces) {
  if (faces.empty() || faces.front().ShapeType() != TopAbs_FACE) return std::nullopt;
  TopLoc_Location location;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(faces.front()), location);
  if (Handle(Geom_Plane)::DownCast(surface).IsNull()) return std::nullopt;
  const auto isAlike = [&](const TopoDS_Shape& face) {
    TopLoc_Location at;
    return face.ShapeType() == TopAbs_FACE && face.Orientation() == faces.front().Orientation() &&
           BRep_Tool::Surface(TopoDS::Face(face), at) == surface && at.IsEqual(location);
  };
  if (!std::all_of(faces.begin(), faces.end(), isAlike)) return std::nullopt;
  return NormalOf(faces.front(), BRep_Tool::Surface(TopoDS::Face(faces.front())), gp_Pnt2d(0, 0));
}

/// A surface, or a wire on a surface: something with two sides.
class Divider {
 public:
  Divider(const Shapes& cutter, Shapes support, double tolerance)
      : plane_(PlaneOf(cutter)),
        cutter_(plane_ ? Shapes() : cutter),
        supportNormal_(OneNormalOf(support)),
        supportCells_(std::move(support)),
        tolerance_(tolerance) {}

  /// Judged at the cuts, where it cannot be mistaken. None when the piece leaves none of them at an angle.
  std::optional<ZOLOrientation> SideAtCuts(const Piece& piece, const ShapeSet& cuts) const {
    constexpr double kStep = 20 * ZOLTolerance::kResolution, kLeastSlope = 0.02;
    const TopAbs_ShapeEnum cutType = cuts.begin()->ShapeType();
    for (const TopoDS_Shape& cell : piece.cells) {
      for (TopExp_Explorer cut(cell, cutType); cut.More(); cut.Next()) {
        if (!cuts.contains(cut.Current()) || cut.Current().Orientation() == TopAbs_INTERNAL) continue;
        const auto [point, inwards] = ProbeAt(cut.Current(), cell);
        const double rise = HeightOf(point.Translated(inwards * kStep)) - HeightOf(point);
        if (std::abs(rise) > kLeastSlope * kStep) return rise > 0 ? kPositive : kNegative;
      }
    }
    return std::nullopt;
  }

  /// None when the piece lies on the cutter.
  std::optional<ZOLOrientation> SideOfInside(const Piece& piece) const {
    for (const TopoDS_Shape& cell : piece.cells) {
      const double height = HeightOf(SamplePoint(cell));
      if (std::abs(height) > tolerance_) return height > 0 ? kPositive : kNegative;
    }
    return std::nullopt;
  }

 private:
  /// The signed distance. The pieces on either side of a cut probe it at the same point, which is measured once
  /// unless a plane gives it at once.
  double HeightOf(const gp_Pnt& point) const {
    if (plane_) return gp_Vec(plane_->origin, point).Dot(plane_->normal);
    const auto known = std::find_if(heights_.begin(), heights_.end(), [&](const auto& measured) {
      return measured.first.X() == point.X() && measured.first.Y() == point.Y() && measured.first.Z() == point.Z();
    });
    if (known != heights_.end()) return known->second;
    const double height = MeasuredHeightOf(point);
    heights_.emplace_back(point, height);
    return height;
  }

  /// At a crease, the cell that faces the point most squarely has the right sign.
  double MeasuredHeightOf(const gp_Pnt& point) const {
    double height = 0;
    for (const Foot& foot : cutter_.Nearest(point)) {
      const double candidate = gp_Vec(foot.point, point).Dot(PlusDirection(foot, point));
      if (std::abs(candidate) > std::abs(height)) height = candidate;
    }
    return height;
  }

  gp_Vec PlusDirection(const Foot& foot, const gp_Pnt& point) const {
    if (foot.cell.ShapeType() == TopAbs_FACE) return NormalOf(foot.cell, foot.point);
    return NormalBeneath(point).Crossed(TangentOf(foot.cell, foot.parameter));
  }

  /// A support of many faces on one plane, as the pieces of a plane cut again and again are, needs no search.
  gp_Vec NormalBeneath(const gp_Pnt& point) const {
    if (supportNormal_) return *supportNormal_;
    if (!support_) support_.emplace(supportCells_);
    const Foot beneath = support_->Nearest(point).front();
    return NormalOf(beneath.cell, beneath.point);
  }

  /// A planar face's foot lies on its plane, whether inside the face or on its border: the distance to the plane is
  /// then the height, and no foot is searched for.
  std::optional<Plane> plane_;
  Locator cutter_;
  std::optional<gp_Vec> supportNormal_;
  Shapes supportCells_;
  mutable std::optional<Locator> support_;  ///< Made when first searched.
  double tolerance_;
  mutable std::vector<std::pair<gp_Pnt, double>> heights_;
};

void LabelAlongWire(const Imprint& wire, Pieces& pieces) {
  ShapeMap<ZOLOrientation> sides;
  for (const Shapes& edges : wire.domains) {
    const auto isCut = [&](const TopoDS_Shape& edge) {
      return wire.cuts.contains(StartOf(edge)) || wire.cuts.contains(EndOf(edge));
    };
    if (std::none_of(edges.begin(), edges.end(), isCut)) continue;
    ZOLOrientation side = kNegative;
    for (std::size_t i = 0; i < edges.size(); ++i) {
      if (i > 0 && !StartOf(edges[i]).IsSame(EndOf(edges[i - 1]))) {
        throw ZOLNotSupportedError("cut", "choosing a side along a branched wire");
      }
      if (wire.cuts.contains(StartOf(edges[i]))) side = Reversed(side);
      sides[edges[i]] = side;
    }
  }
  for (Piece& piece : pieces) {
    if (const auto found = sides.find(piece.cells.front()); found != sides.end()) piece.side = found->second;
  }
}

bool IsMet(const Piece& piece, const Imprint& imprint) {
  if (const std::optional<ShapeSet>& met = imprint.cutCells) {
    return std::ranges::any_of(piece.cells, [&](const TopoDS_Shape& cell) { return met->contains(cell); });
  }
  const ShapeSet& cuts = imprint.cuts;
  const TopAbs_ShapeEnum type = cuts.begin()->ShapeType();
  bool isMet = false;
  for (const TopoDS_Shape& cell : piece.cells) {
    ForEachSubShape(cell, type, [&](const TopoDS_Shape& bounding) { isMet = isMet || cuts.contains(bounding); });
    if (isMet) return true;
  }
  return false;
}

}  // namespace

Pieces SidedPieces(const Imprint& imprint, Pieces pieces, const Shapes& cutter, const ZOLBody_var& support,
                   double tolerance) {
  if (imprint.cuts.empty()) return pieces;
  const Shapes cutterFaces = SubShapes(MakeCompound(cutter), TopAbs_FACE);
  const bool isWire = pieces.front().cells.front().ShapeType() == TopAbs_EDGE;
  if (isWire && cutterFaces.empty() && !support) {
    LabelAlongWire(imprint, pieces);
    return pieces;
  }
  const Divider divider =
      !cutterFaces.empty()
          ? Divider(cutterFaces, {}, tolerance)
          : Divider(cutter, support ? SubShapes(ShapeOf(*support), TopAbs_FACE) : CellsNearCuts(imprint), tolerance);
  for (Piece& piece : pieces) {
    // A piece that no cut bounds, as most pieces of a body cut again and again are, has no side at the cuts.
    const bool isMet = IsMet(piece, imprint);
    piece.side = isMet ? divider.SideAtCuts(piece, imprint.cuts) : std::nullopt;
    if (!piece.side && (!cutterFaces.empty() || isMet)) piece.side = divider.SideOfInside(piece);
  }
  return pieces;
}

ZOLOrientation FirstSide(ZOLHybSelectionMode mode) {
  return mode == ZOLHybSelectionMode::kPlusPlus || mode == ZOLHybSelectionMode::kPlusMinus ? kPositive : kNegative;
}

ZOLOrientation SecondSide(ZOLHybSelectionMode mode) {
  return mode == ZOLHybSelectionMode::kPlusPlus || mode == ZOLHybSelectionMode::kMinusPlus ? kPositive : kNegative;
}

}  // namespace kernel::cutting
