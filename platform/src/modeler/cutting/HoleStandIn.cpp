#include "modeler/cutting/HoleStandIn.h"

#include <array>
#include <utility>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ElSLib.hxx>
#include <gp_Pln.hxx>

#include "modeler/cutting/Locator.h"

namespace kernel::cutting {
namespace {

/// A box in the parameters of a plane.
struct Rectangle {
  double u0 = HUGE_VAL, v0 = HUGE_VAL, u1 = -HUGE_VAL, v1 = -HUGE_VAL;

  void Add(double u, double v) {
    u0 = std::min(u0, u), v0 = std::min(v0, v), u1 = std::max(u1, u), v1 = std::max(v1, v);
  }
  void Add(const Rectangle& other) {
    Add(other.u0, other.v0);
    Add(other.u1, other.v1);
  }
  bool Holds(double u, double v) const { return u0 <= u && u <= u1 && v0 <= v && v <= v1; }
};

gp_Pnt2d ParametersOf(const gp_Pln& plane, const gp_Pnt& point) {
  double u = 0, v = 0;
  ElSLib::Parameters(plane, point, u, v);
  return {u, v};
}

/// What of the plane a box can hold lies within this rectangle.
Rectangle FootprintOf(const Bnd_Box& box, const gp_Pln& plane) {
  Rectangle footprint;
  const gp_XYZ low = box.CornerMin().XYZ(), high = box.CornerMax().XYZ();
  for (int corner = 0; corner < 8; ++corner) {
    const gp_Pnt2d at = ParametersOf(plane, gp_Pnt(corner & 1 ? high.X() : low.X(), corner & 2 ? high.Y() : low.Y(),
                                                   corner & 4 ? high.Z() : low.Z()));
    footprint.Add(at.X(), at.Y());
  }
  return footprint;
}

bool IsWellInside(const Bnd_Box& box, const gp_Pnt& point) {
  constexpr double kInset = 10 * ZOLTolerance::kResolution;
  const gp_Pnt low = box.CornerMin(), high = box.CornerMax();
  return low.X() + kInset < point.X() && point.X() < high.X() - kInset && low.Y() + kInset < point.Y() &&
         point.Y() < high.Y() - kInset && low.Z() + kInset < point.Z() && point.Z() < high.Z() - kInset;
}

/// The ring of `Make`: points on the border of a rectangle, by how far round it they lie, counterclockwise from its
/// lowest corner, one for each side.
class Ring {
 public:
  explicit Ring(const Rectangle& bounds) : r_(bounds) {}

  /// The foot of the point on the nearest side, and how far round that lies.
  std::pair<gp_Pnt2d, double> Foot(const gp_Pnt2d& point) const {
    const double u = point.X(), v = point.Y(), width = r_.u1 - r_.u0, height = r_.v1 - r_.v0;
    const std::array<double, 4> gaps{v - r_.v0, r_.u1 - u, r_.v1 - v, u - r_.u0};
    const auto side = static_cast<int>(std::min_element(gaps.begin(), gaps.end()) - gaps.begin());
    switch (side) {
      case 0:
        return {{u, r_.v0}, (u - r_.u0) / width};
      case 1:
        return {{r_.u1, v}, 1 + (v - r_.v0) / height};
      case 2:
        return {{u, r_.v1}, 2 + (r_.u1 - u) / width};
      default:
        return {{r_.u0, v}, 3 + (r_.v1 - v) / height};
    }
  }

  /// The corners passed going from `from` to `to` round the ring, one way or the other.
  std::vector<gp_Pnt2d> CornersBetween(double from, double to, bool isCounterclockwise) const {
    const std::array<gp_Pnt2d, 4> corners{gp_Pnt2d(r_.u0, r_.v0), gp_Pnt2d(r_.u1, r_.v0), gp_Pnt2d(r_.u1, r_.v1),
                                          gp_Pnt2d(r_.u0, r_.v1)};
    std::vector<gp_Pnt2d> passed;
    if (isCounterclockwise) {
      if (to <= from) to += 4;
      for (double corner = std::floor(from) + 1; corner < to; ++corner) passed.push_back(corners[Index(corner)]);
    } else {
      if (to >= from) to -= 4;
      for (double corner = std::ceil(from) - 1; corner > to; --corner) passed.push_back(corners[Index(corner)]);
    }
    return passed;
  }

 private:
  static std::size_t Index(double corner) { return static_cast<std::size_t>(std::fmod(corner + 8, 4)); }

  Rectangle r_;
};

/// Whether the straight segment keeps out of the rectangle. The ring's sides always do; a foot's segment runs along an
/// axis.
bool KeepsOut(const gp_Pnt2d& from, const gp_Pnt2d& to, const Rectangle& rectangle) {
  const Rectangle span{std::min(from.X(), to.X()), std::min(from.Y(), to.Y()), std::max(from.X(), to.X()),
                       std::max(from.Y(), to.Y())};
  return span.u1 < rectangle.u0 || rectangle.u1 < span.u0 || span.v1 < rectangle.v0 || rectangle.v1 < span.v0;
}

}  // namespace

std::optional<HoleStandIn> HoleStandIn::Make(const TopoDS_Face& face, const TopoDS_Shape& hole, const Bnd_Box& reach,
                                             const ZOLGeoFactory* factory,
                                             const std::function<bool(const TopoDS_Wire&)>& fits) {
  if (reach.IsVoid() || reach.IsOpen()) return std::nullopt;
  Shapes stored;
  for (TopoDS_Iterator edge(hole); edge.More(); edge.Next()) stored.push_back(edge.Value());
  const std::size_t count = stored.size();
  if (count < kLeastEdges) return std::nullopt;
  // Unrestricted: only its plane is read, and the bounds of its parameters would be found from every edge of the face.
  const BRepAdaptor_Surface surface(face, /*R=*/false);
  if (surface.GetType() != GeomAbs_Plane) return std::nullopt;
  const gp_Pln plane = surface.Plane();

  // The edges must run one after the other, as the fuse makes a wire, for a run of them to mean a stretch of border.
  // The fuse lists them forwards or backwards; `edges` has them forwards.
  const bool isBackward = StartOf(stored[0]).IsSame(EndOf(stored[1]));
  Shapes edges = stored;
  if (isBackward) std::reverse(edges.begin(), edges.end());
  const auto storedAt = [&](std::size_t i) { return isBackward ? count - 1 - i : i; };
  std::vector<bool> isNear(count);
  std::vector<Bnd_Box> boxes(count);
  for (std::size_t i = 0; i < count; ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(edges[i]);
    if (BRep_Tool::Degenerated(edge) || !EndOf(edge).IsSame(StartOf(edges[(i + 1) % count]))) return std::nullopt;
    // A long hole is mostly the same edges at each cut.
    boxes[i] = KeptBoxOf(edge, factory);
    isNear[i] = !boxes[i].IsOut(reach);
  }
  const auto next = [&](std::size_t i, std::size_t step) { return (i + step) % count; };
  std::optional<std::size_t> start;
  std::size_t near = 0;
  for (std::size_t i = 0; i < count; ++i) {
    near += isNear[i] ? 1 : 0;
    if (isNear[i] && !isNear[next(i, count - 1)]) {
      if (start) return std::nullopt;  // Two runs.
      start = i;
    }
  }
  if (!start || near == count) return std::nullopt;
  // Closed by the ring, the run must bound one region: it may meet neither itself nor the far run but at its ends,
  // as a hole that touches itself does.
  ShapeSet runVertices{StartOf(edges[*start])};
  for (std::size_t j = 0; j < near; ++j) {
    if (!runVertices.insert(EndOf(edges[next(*start, j)])).second) return std::nullopt;
  }
  for (std::size_t j = near; j + 1 < count; ++j) {
    if (runVertices.contains(EndOf(edges[next(*start, j)]))) return std::nullopt;
  }
  // Within the reach the two wires have the same edges; their faces are alike there only if one of them passes through.
  const auto passes = [&](const TopoDS_Shape& edge) {
    constexpr int kSamples = 8;
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(edge), first, last);
    if (curve.IsNull()) return false;
    for (int i = 0; i <= kSamples; ++i) {
      if (IsWellInside(reach, curve->Value(first + (last - first) * i / kSamples))) return true;
    }
    return false;
  };
  bool isPassed = false;
  for (std::size_t j = 0; j < near && !isPassed; ++j) isPassed = passes(edges[next(*start, j)]);
  if (!isPassed) return std::nullopt;

  // The closing edges go from the run's end out to a ring round the reach and the run, along it, and back to its start.
  const TopoDS_Vertex runStart = StartOf(edges[*start]), runEnd = EndOf(edges[next(*start, near - 1)]);
  const Rectangle keepOut = FootprintOf(reach, plane);
  Rectangle bounds = keepOut;
  for (std::size_t j = 0; j < near; ++j) bounds.Add(FootprintOf(boxes[next(*start, j)], plane));
  const double clearance =
      0.05 * std::max(bounds.u1 - bounds.u0, bounds.v1 - bounds.v0) + 100 * ZOLTolerance::kResolution;
  bounds.Add(bounds.u0 - clearance, bounds.v0 - clearance);
  bounds.Add(bounds.u1 + clearance, bounds.v1 + clearance);
  const Ring ring(bounds);
  const gp_Pnt2d from = ParametersOf(plane, BRep_Tool::Pnt(runEnd)), to = ParametersOf(plane, BRep_Tool::Pnt(runStart));
  const auto [out, outAt] = ring.Foot(from);
  const auto [in, inAt] = ring.Foot(to);
  if (!KeepsOut(from, out, keepOut) || !KeepsOut(in, to, keepOut)) return std::nullopt;

  const auto pointsRound = [&](bool isCounterclockwise) {
    std::vector<gp_Pnt2d> points{out};
    for (const gp_Pnt2d& corner : ring.CornersBetween(outAt, inAt, isCounterclockwise)) points.push_back(corner);
    points.push_back(in);
    std::erase_if(points, [&, previous = from](const gp_Pnt2d& point) mutable {
      const bool isRepeat = point.Distance(previous) < ZOLTolerance::kResolution;
      if (!isRepeat) previous = point;
      return isRepeat;
    });
    if (!points.empty() && points.back().Distance(to) < ZOLTolerance::kResolution) points.pop_back();
    return points;
  };
  // A hole runs clockwise as its face is seen. The way round that, with the run's vertices, makes such a polygon is
  // the one to try first: the other, which the check would refuse, is tried only if that fails.
  const auto isClockwise = [&](const std::vector<gp_Pnt2d>& points) {
    std::vector<gp_Pnt2d> polygon{to};
    for (std::size_t j = 0; j < near; ++j) {
      polygon.push_back(ParametersOf(plane, BRep_Tool::Pnt(EndOf(edges[next(*start, j)]))));
    }
    polygon.insert(polygon.end(), points.begin(), points.end());
    double twiceArea = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      twiceArea += polygon[i].XY().Crossed(polygon[(i + 1) % polygon.size()].XY());
    }
    const bool isSeenFromBehind = plane.Direct() == (face.Orientation() == TopAbs_REVERSED);
    return (twiceArea < 0) != isSeenFromBehind;
  };
  const bool isCounterclockwiseFirst = isClockwise(pointsRound(true));
  BRep_Builder builder;
  for (const bool isCounterclockwise : {isCounterclockwiseFirst, !isCounterclockwiseFirst}) {
    const std::vector<gp_Pnt2d> points = pointsRound(isCounterclockwise);
    HoleStandIn standIn;
    TopoDS_Vertex corner = runEnd;
    for (std::size_t i = 0; i <= points.size(); ++i) {
      const TopoDS_Vertex following =
          i == points.size() ? runStart
                             : MakeVertex(ElSLib::Value(points[i].X(), points[i].Y(), plane), Precision::Confusion());
      BRepBuilderAPI_MakeEdge edge(corner, following);
      if (!edge.IsDone()) return std::nullopt;
      // The check of the face and the fuse would otherwise project it onto the plane again at each of many asks.
      StoreCurveOnPlane(edge.Edge(), face);
      standIn.closing_.push_back(edge.Edge());
      corner = following;
    }
    // The run keeps its place in the list, and the closing edges take that of the far run, so that the fuse meets the
    // edges that it may divide in the order of the hole.
    builder.MakeWire(standIn.wire_);
    bool isClosed = false;
    for (std::size_t at = 0; at < count; ++at) {
      if (isNear[storedAt(at)]) {
        builder.Add(standIn.wire_, stored[at]);
      } else if (!std::exchange(isClosed, true)) {
        for (std::size_t j = 0; j < standIn.closing_.size(); ++j) {
          builder.Add(standIn.wire_, standIn.closing_[isBackward ? standIn.closing_.size() - 1 - j : j]);
        }
      }
    }
    standIn.wire_.Closed(true);
    if (!fits(standIn.wire_)) continue;
    for (std::size_t j = near; j < count; ++j) {
      standIn.far_.push_back(edges[next(*start, j)]);
      standIn.farBox_.Add(boxes[next(*start, j)]);
    }
    standIn.farRun_ = MakeCompound(standIn.far_);
    return standIn;
  }
  return std::nullopt;
}

bool HoleStandIn::IsIn(const TopoDS_Shape& face) const {
  bool isIn = false;
  ForEachSubShape(face, TopAbs_EDGE, [&](const TopoDS_Shape& edge) { isIn = isIn || edge.IsSame(closing_.front()); });
  return isIn;
}

std::optional<TopoDS_Shape> HoleStandIn::SplicedInto(const TopoDS_Shape& piece) const {
  ShapeMap<std::size_t> orderOf;
  for (std::size_t i = 0; i < closing_.size(); ++i) orderOf.emplace(closing_[i], i);
  TopoDS_Shape whole = piece.EmptyCopied();
  BRep_Builder builder;
  bool isSpliced = false;
  for (TopoDS_Iterator wire(piece); wire.More(); wire.Next()) {
    Shapes edges;
    std::vector<std::optional<std::size_t>> positions(closing_.size());
    std::optional<bool> isSameWay;
    for (TopoDS_Iterator edge(wire.Value()); edge.More(); edge.Next()) {
      if (const auto found = orderOf.find(edge.Value()); found != orderOf.end()) {
        // The closing edges run as they were handed, or all the other way when the piece faces the other way.
        const bool isSame = edge.Value().Orientation() == closing_[found->second].Orientation();
        if (positions[found->second] || (isSameWay && *isSameWay != isSame)) return std::nullopt;
        isSameWay = isSame;
        positions[found->second] = edges.size();
      }
      edges.push_back(edge.Value());
    }
    if (!isSameWay) {
      builder.Add(whole, wire.Value());
      continue;
    }
    if (isSpliced || std::ranges::any_of(positions, [](const auto& at) { return !at; })) return std::nullopt;
    isSpliced = true;
    // They follow each other in the list, forwards or backwards, perhaps wrapping round its end.
    const std::size_t size = closing_.size(), total = edges.size();
    const auto isListed = [&](bool isForwards) {
      for (std::size_t j = 0; j < size; ++j) {
        if (*positions[j] != (*positions[0] + (isForwards ? j : total - j)) % total) return false;
      }
      return true;
    };
    const bool isForwards = isListed(true);
    if (!isForwards && !isListed(false)) return std::nullopt;
    TopoDS_Wire spliced;
    builder.MakeWire(spliced);
    for (const TopoDS_Shape& edge : edges) {
      const auto found = orderOf.find(edge);
      if (found == orderOf.end()) {
        builder.Add(spliced, edge);
        continue;
      }
      if (found->second != 0) continue;  // The first stands for the whole far run.
      for (std::size_t j = 0; j < far_.size(); ++j) {
        const TopoDS_Shape& far = far_[isForwards ? j : far_.size() - 1 - j];
        builder.Add(spliced, *isSameWay ? far : far.Reversed());
      }
    }
    spliced.Closed(true);
    builder.Add(whole, spliced);
  }
  if (!isSpliced) return std::nullopt;
  return whole;
}

}  // namespace kernel::cutting
