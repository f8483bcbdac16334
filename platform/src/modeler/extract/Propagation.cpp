#include "modeler/Propagation.h"

#include <cstdint>
#include <map>
#include <numeric>
#include <unordered_set>
#include <vector>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Curve2d.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_CLProps.hxx>
#include <BRep_Tool.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/containers/SmallSet.h"
#include "modeler/kernel/topology/CellData.h"
#include "modeler/kernel/topology/Shapes.h"

using namespace kernel;

namespace {

constexpr TopAbs_ShapeEnum kTypes[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE, TopAbs_SOLID};

ZOLOrientedCells OrientedCellsIn(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape, ZOLDimension dimension) {
  ZOLOrientedCells cells;
  if (dimension == kNoDimension) return cells;
  for (const TopoDS_Shape& cell : SubShapes(shape, kTypes[dimension])) cells.Append(OrientedCellOf(factory, cell));
  return cells;
}

ZOLOrientedCell Turned(const ZOLOrientedCell& use) { return {use.cell, Reversed(use.orientation)}; }

/// How an oriented edge sets out.
struct Departure {
  ZOLOrientedCell edge;
  ZOLMathPoint point;
  ZOLMathVector tangent;
  double curvature;

  explicit Departure(const ZOLOrientedCell& use)
      : edge(use), point(ZOLEdge_var(use.cell)->GetVertices(use.orientation).first->GetCellPoint()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(ShapeOf(*use.cell)));
    const double parameter = use.orientation == kPositive ? curve.FirstParameter() : curve.LastParameter();
    BRepLProp_CLProps properties(curve, parameter, 2, Precision::Confusion());
    gp_Dir direction;
    properties.Tangent(direction);
    tangent = use.orientation * ToMath(direction);
    curvature = properties.Curvature();
  }
};

/// `back` leads back into the edge by which the walk has arrived.
bool Continues(const Departure& back, const Departure& next, const ZOLEdgeContinuity& continuity) {
  constexpr double kStraight = 1e-9;
  if (back.point.DistanceTo(next.point) > continuity.distance) return false;
  if (continuity.order == ZOLEdgeContinuity::kPoint) return true;
  if (next.tangent.GetAngleTo(-back.tangent) > continuity.angle) return false;
  const auto [smaller, larger] = std::minmax(back.curvature, next.curvature);
  return continuity.order == ZOLEdgeContinuity::kTangent || larger < kStraight ||
         smaller >= continuity.curvature * larger;
}

class EdgeWalk {
 public:
  EdgeWalk(const ZOLListPtrZOLCell& edges, const ZOLEdgeContinuity& continuity) : continuity_(continuity) {
    for (const ZOLCell_var& edge : edges) {
      for (const ZOLOrientation orientation : {kPositive, kNegative}) {
        const Departure departure({edge, orientation});
        departures_.emplace(Key(departure.point), departure);
      }
    }
  }

  /// The edges that follow `last`, as far as the walk has not been there.
  ZOLOrientedCells After(ZOLOrientedCell last) {
    ZOLOrientedCells edges;
    visited_.insert(last.cell);
    while (const std::optional<ZOLOrientedCell> next = Next(last)) {
      if (!visited_.insert(next->cell).second) break;
      edges.Append(last = *next);
    }
    return edges;
  }

 private:
  /// The position along a skew direction, which keeps apart the ends that lie in one plane of the axes.
  static double Key(const ZOLMathPoint& point) { return Dot(point.AsVector(), ZOLMathDirection(3, 5, 7)); }

  /// An edge that touches the end comes before those across a gap, which could be the far side of a short edge.
  std::optional<ZOLOrientedCell> Next(const ZOLOrientedCell& last) const {
    const Departure back(Turned(last));
    ZOLOrientedCells touching, apart;
    const auto end = departures_.upper_bound(Key(back.point) + continuity_.distance);
    for (auto at = departures_.lower_bound(Key(back.point) - continuity_.distance); at != end; ++at) {
      const Departure& next = at->second;
      const bool isWayBack = next.edge.cell == last.cell && next.edge.orientation != last.orientation;
      if (isWayBack || !Continues(back, next, continuity_)) continue;
      (next.point.DistanceTo(back.point) <= ZOLTolerance::kResolution ? touching : apart).Append(next.edge);
    }
    apart.RemoveIf([&](const ZOLOrientedCell& edge) { return visited_.contains(edge.cell); });
    const ZOLOrientedCells& found = touching.IsEmpty() ? apart : touching;
    return found.Size() == 1 ? std::optional(found.First()) : std::nullopt;
  }

  ZOLEdgeContinuity continuity_;
  std::multimap<double, Departure> departures_;
  std::unordered_set<ZOLCell_var> visited_;
};

/// A face seen along one of its edges. Its normals are those of the kernel's face properties, from the restricted
/// surface of the face; the bounds of the face, which cost many times more than a normal, are those that its cell
/// keeps.
class Side {
 public:
  Side(const ZOLOrientedCell& face, const TopoDS_Edge& edge)
      : trace_(edge, TopoDS::Face(ShapeOf(face))), isReversed_(face.orientation == kNegative) {
    const TopoDS_Face& shape = TopoDS::Face(ShapeOf(*face.cell));
    const ZOLSurLimits& bounds = UVBoundsOf(*face.cell);
    surface_.Initialize(shape, /*Restriction=*/false);
    TopLoc_Location location;
    surface_.ChangeSurface().Load(BRep_Tool::Surface(shape, location), bounds.low.u, bounds.high.u, bounds.low.v,
                                  bounds.high.v);
  }

  /// `ratio` runs from 0 to 1 along the edge.
  ZOLMathVector NormalAt(double ratio) const {
    const gp_Pnt2d uv = trace_.Value(std::lerp(trace_.FirstParameter(), trace_.LastParameter(), ratio));
    gp_Pnt point;
    gp_Vec du, dv;
    surface_.D1(uv.X(), uv.Y(), point, du, dv);
    const gp_Vec normal = du.Crossed(dv);
    return ToMath(isReversed_ ? normal.Reversed() : normal);
  }

 private:
  BRepAdaptor_Curve2d trace_;
  BRepAdaptor_Surface surface_;
  bool isReversed_;
};

bool AreTangent(const Side& face, const Side& other) {
  const auto ratios = {0.02, 0.25, 0.5, 0.75, 0.98};
  return std::all_of(ratios.begin(), ratios.end(), [&](double ratio) {
    return face.NormalAt(ratio).GetAngleTo(other.NormalAt(ratio)) <= ZOLTolerance::kAngularResolution;
  });
}

/// The edge as each of its traces on the face: a seam has two, one on each side, and the face may have a crease there.
std::vector<TopoDS_Edge> TracesOn(const ZOLOrientedCell& face, const TopoDS_Edge& edge) {
  if (!BRep_Tool::IsClosed(edge, TopoDS::Face(ShapeOf(*face.cell)))) return {edge};
  return {edge, TopoDS::Edge(edge.Reversed())};
}

/// Both faces seen along the edge as it runs: the tangency test and, where it fails, the convexity test read them.
struct Sides {
  Sides(const ZOLOrientedCell& face, const TopoDS_Edge& edge, const ZOLOrientedCell& other)
      : near(face, edge), far(other, edge) {}

  Side near, far;
};

/// Whether a side of one face meets a side of the other smoothly. Which trace of a seam the kernel hands out depends on
/// the face's orientation, so each is asked: the answer is then the same when both faces are turned round. The first
/// trace of each face is the edge as it runs, whose sides are `plain`.
bool MeetSmoothly(const Sides& plain, const ZOLOrientedCell& face, const TopoDS_Edge& edge,
                  const ZOLOrientedCell& other) {
  const std::vector<TopoDS_Edge> near = TracesOn(face, edge), far = TracesOn(other, edge);
  for (std::size_t i = 0; i < near.size(); ++i) {
    std::optional<Side> nearTurned;
    const Side& here = i == 0 ? plain.near : nearTurned.emplace(face, near[i]);
    for (std::size_t j = 0; j < far.size(); ++j) {
      std::optional<Side> farTurned;
      if (AreTangent(here, j == 0 ? plain.far : farTurned.emplace(other, far[j]))) return true;
    }
  }
  return false;
}

/// Two faces that an edge bounds, by their serials, and whether they are used with the same orientation.
struct FacePair {
  std::uint64_t lower, higher;
  bool isSameSense;

  bool operator==(const FacePair&) const = default;
};
/// Of an edge, whether two faces that it bounds meet smoothly along it: the answer for the last pair asked about.
struct Tangency {
  Memo<bool, FacePair> isTangent;
};

/// Whether the faces meet smoothly along the edge. The edge keeps the answer for the last pair of faces, which is the
/// pair of every body that holds both when the edge bounds only two: a rebuild then reads no surface nor trace. Both
/// the pair and the answer stay the same when the two faces are swapped or both turned round. Where the answer is not
/// known, the sides that it takes are made in `sides`, if given, for the caller to read again.
bool AreTangentAlong(const ZOLOrientedCell& face, const ZOLCell& edge, const ZOLOrientedCell& other,
                     std::optional<Sides>* sides = nullptr) {
  const auto [lower, higher] = std::minmax(face.cell->GetKernel().serial, other.cell->GetKernel().serial);
  const FacePair pair{lower, higher, face.orientation == other.orientation};
  return edge.GetKernel().EnsureCache().slots.Get<Tangency>().isTangent.Get(*edge.GetFactory(), pair, [&] {
    const TopoDS_Edge& shape = TopoDS::Edge(ShapeOf(edge));
    std::optional<Sides> own;
    const Sides& made = (sides ? *sides : own).emplace(face, shape, other);
    return MeetSmoothly(made, face, shape, other);
  });
}

/// What MayCross cannot tell from the tangency kept: the tangency itself, or the turn of the faces.
bool AskSides(const ZOLOrientedCell& face, const ZOLCell& edge, ZOLOrientation sense, const ZOLOrientedCell& other,
              ZOLCrossing crossing, std::int8_t& tangency) {
  std::optional<Sides> sides;
  if (tangency < 0) tangency = AreTangentAlong(face, edge, other, &sides);
  if (tangency > 0) return true;
  if (crossing == ZOLCrossing::kTangent) return false;
  const TopoDS_Edge& shape = TopoDS::Edge(ShapeOf(edge));
  if (!sides) sides.emplace(face, shape, other);
  const BRepAdaptor_Curve curve(shape);
  const ZOLMathVector tangent = ToMath(curve.DN(std::midpoint(curve.FirstParameter(), curve.LastParameter()), 1));
  const ZOLMathVector turn = Cross(sides->near.NormalAt(0.5), sides->far.NormalAt(0.5));
  const bool isConvex = Dot(turn, sense * tangent) > 0;
  return isConvex == (crossing == ZOLCrossing::kTangentOrConvex);
}

/// `edge` runs as it does in `face`, with the face on its left, in sense `sense` of its own. `tangency` keeps whether
/// the faces meet smoothly along it, once that is asked: a flood over a shell that it has crossed before reads no more.
bool MayCross(const ZOLOrientedCell& face, const ZOLCell& edge, ZOLOrientation sense, const ZOLOrientedCell& other,
              ZOLCrossing crossing, std::int8_t& tangency) {
  if (crossing == ZOLCrossing::kAny || tangency > 0) return true;
  if (tangency == 0 && crossing == ZOLCrossing::kTangent) return false;
  return AskSides(face, edge, sense, other, crossing, tangency);
}

/// Whether the edge is a seam of one of the faces around it, and another face meets it there: each side of the seam
/// then counts as a face. Uses alone cannot tell, since a body may hold a face twice.
bool IsSeamMetByAnother(const ZOLCell& edge, const ZOLBody_var& body, const std::vector<ZOLCell*>& around) {
  if (around.size() < 2 || edge.GetNbBoundedCells(body) <= 2) return false;
  const TopoDS_Edge& shape = TopoDS::Edge(ShapeOf(edge));
  return std::any_of(around.begin(), around.end(),
                     [&](const ZOLCell* face) { return BRep_Tool::IsClosed(shape, TopoDS::Face(ShapeOf(*face))); });
}

/// The domain of a body that is one shell whose faces its domain lists once each, so that they are its cells.
const ZOLDomain* LoneShellOf(const ZOLBody& body) {
  if (body.GetNbDomains() != 1) return nullptr;
  const ZOLDomain& domain = *body.GetDomains().First();
  const auto& index = domain.GetKernel().index;
  // The index, once made, tells of repeats.
  const bool isLone = domain.GetDimension() == kSurfaceDimension && index &&
                      std::ssize(index->layout.OfDimension(kSurfaceDimension)) == domain.GetNbCells();
  return isLone ? &domain : nullptr;
}

/// The faces of a shell across each edge of each of its faces, by their positions in the shell's list of faces, as a
/// flood over it meets them: a few compact arrays, where the cells, their caches and the index lie scattered. A face's
/// row is made when a flood first leaves that face. A lone shell keeps them.
struct FaceNeighbours {
  struct Crossing {
    const ZOLCell* edge;  // The shell holds it.
    int other;            ///< The position of the face across, or 0 when it is not in the list.
    std::int8_t sense;    ///< Of the edge in the face: +1 or -1.
    bool isBranching;     ///< The edge bounds three or more faces, or is a seam that another face meets.
    /// Whether the two faces meet smoothly along the edge: -1 until it is asked.
    std::int8_t tangency = -1;
  };
  struct Row {
    int first = -1;  ///< In `crossings`, or -1 until the row is made.
    int count = 0;
  };
  std::vector<Row> rows;  ///< By position, from 1.
  std::vector<Crossing> crossings;
  SmallMap<const ZOLCell*, int> positions;  ///< The first position of each face.
  CellMoveCheck tangenciesFound;
};

void Start(FaceNeighbours& neighbours, const ZOLOrientedCells& faces) {
  neighbours.rows.resize(faces.Size() + 1);
  neighbours.positions.Reserve(faces.Size());
  for (int position = 1; position <= faces.Size(); ++position)
    neighbours.positions.TryEmplace(faces[position].cell.get(), position);
}

/// The crossings out of the face at `position`, made now if they were not.
const FaceNeighbours::Row& RowOf(FaceNeighbours& neighbours, const ZOLOrientedCells& faces, int position,
                                 const ZOLBody_var& body) {
  FaceNeighbours::Row& row = neighbours.rows[position];
  if (row.first >= 0) return row;
  const ZOLOrientedCell& face = faces[position];
  const auto first = static_cast<int>(neighbours.crossings.size());
  std::vector<ZOLCell*> around;
  for (const auto& [edge, met] : ForwardBoundaryOf(*face.cell)) {
    const auto sense = static_cast<std::int8_t>(BoundaryOrientation(face, met));
    BoundedCellsIn(*edge, body, around);
    const bool isBranching = around.size() > 2 || IsSeamMetByAnother(*edge, body, around);
    for (const ZOLCell* neighbour : around) {
      const int* other = neighbours.positions.Find(neighbour);
      if (other && *other == position) continue;
      neighbours.crossings.push_back({edge.get(), other ? *other : 0, sense, isBranching});
    }
  }
  row = {first, static_cast<int>(neighbours.crossings.size()) - first};
  return row;
}

ZOLOrientedCells Flood(const ZOLBody_var& body, const ZOLListPtrZOLCell& seeds, ZOLCrossing crossing) {
  // A lone shell keeps the crossings of its faces from one flood to the next; another body's last for this one.
  const ZOLDomain* shell = LoneShellOf(*body);
  const ZOLOrientedCells listed = shell ? ZOLOrientedCells() : ZOLGetCellUses(*body, kSurfaceDimension);
  const ZOLOrientedCells& faces = shell ? shell->GetOrientedCells() : listed;
  FaceNeighbours own;
  FaceNeighbours& neighbours = shell ? shell->GetKernel().slots.Get<FaceNeighbours>() : own;
  if (neighbours.rows.empty()) Start(neighbours, faces);
  if (neighbours.tangenciesFound.HasMoved(*body->GetFactory())) {
    for (FaceNeighbours::Crossing& crossing : neighbours.crossings) crossing.tangency = -1;
  }

  std::vector<bool> isReached(faces.Size() + 1);
  // Positions of reached faces, in the order in which they were reached: those from `next` on are the front.
  std::vector<int> reached;
  const auto reach = [&](int position) {
    isReached[position] = true;
    reached.push_back(position);
  };
  for (const ZOLCell_var& seed : seeds) {
    if (const int* position = neighbours.positions.Find(seed.get()); position && !isReached[*position])
      reach(*position);
  }
  const bool needsSides = crossing == ZOLCrossing::kTangentOrConcave || crossing == ZOLCrossing::kTangentOrConvex;
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const int position = reached[next];
    const FaceNeighbours::Row row = RowOf(neighbours, faces, position, body);
    for (int at = row.first; at < row.first + row.count; ++at) {
      FaceNeighbours::Crossing& across = neighbours.crossings[at];
      if (needsSides && across.isBranching)
        throw ZOLNotSupportedError("face selection",
                                   "an edge of three or more faces, or a seam that another face meets");
      const int other = across.other;
      if (other == 0 || isReached[other]) continue;
      const auto sense = static_cast<ZOLOrientation>(across.sense);
      if (MayCross(faces[position], *across.edge, sense, faces[other], crossing, across.tangency)) reach(other);
    }
  }
  ZOLOrientedCells found;
  for (int position = 1; position <= faces.Size(); ++position) {
    if (isReached[position]) found.Append(faces[position]);
  }
  return found;
}

}  // namespace

ZOLOrientedCells ZOLGetCellUses(const ZOLBody& body, ZOLDimension dimension) {
  // The shape of a lone shell is made of its faces as they are in it: the kernel's shape and the factory's table need
  // not be searched.
  if (dimension == kSurfaceDimension) {
    if (const ZOLDomain* shell = LoneShellOf(body)) return shell->GetOrientedCells();
  }
  return OrientedCellsIn(body.GetFactory(), ShapeOf(body), dimension);
}

ZOLOrientedCells ZOLGetCellUses(const ZOLOrientedCell& cell, ZOLDimension dimension) {
  if (dimension == kNoDimension || dimension != cell.cell->GetDimension() - 1) {
    return OrientedCellsIn(cell.cell->GetFactory(), ShapeOf(cell), dimension);
  }
  return BoundaryUsesOf(cell);
}

ZOLOrientedCells ZOLWalkEdges(const ZOLOrientedCell& seed, const ZOLListPtrZOLCell& candidates,
                              const ZOLEdgeContinuity& continuity) {
  ZOLEdgeContinuity checked = continuity;
  checked.distance = std::max(Finite(continuity.distance, "distance threshold"), ZOLTolerance::LengthEpsilon);
  Finite(continuity.angle, "angular threshold");
  Finite(continuity.curvature, "curvature threshold");
  return Guarded("edge propagation", [&] {
    EdgeWalk walk(candidates, checked);
    const ZOLOrientedCells ahead = walk.After(seed), behind = walk.After(Turned(seed));
    ZOLOrientedCells run;
    for (int i = behind.Size(); i >= 1; --i) run.Append(Turned(behind[i]));
    run.Append(seed);
    run.AppendAll(ahead);
    return run;
  });
}

ZOLOrientedCells ZOLFloodFaces(const ZOLBody_var& body, const ZOLListPtrZOLCell& seeds, ZOLCrossing crossing) {
  return Guarded("face propagation", [&] { return Flood(body, seeds, crossing); });
}
