#include "modeler/fillet/Ends.h"

#include <algorithm>
#include <array>
#include <limits>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <TopExp.hxx>
#include <gp_Pln.hxx>

#include "modeler/Split.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel::fillet {
namespace {

using Ribbon = ZOLDynFilletRibbon::Definition;
constexpr double kResolution = ZOLTolerance::kResolution;
constexpr int kStationsAcross = 24;
constexpr int kStepsOfLength = 64;

/// Whether the ends of the ribbon are cut back across it, from one place where a line of contact leaves its support to
/// the other.
bool IsCutBack(const Ribbon& ribbon) {
  return ribbon.relimitation == ZOLDynFilletRibbon::Relimitation::kStraight ||
         ribbon.extent == ZOLDynFilletRibbon::Extent::kSmooth;
}

/// One end of a track, and the parameters at which the two lines of contact leave their supports there.
struct End {
  bool isLast = false;
  std::array<double, 2> exits{};

  /// Towards the rest of the track.
  double Inwards() const { return isLast ? -1 : 1; }
  double Inner() const { return isLast ? std::min(exits[0], exits[1]) : std::max(exits[0], exits[1]); }
  double Outer() const { return isLast ? std::max(exits[0], exits[1]) : std::min(exits[0], exits[1]); }
};

double ExitOf(const Track& track, std::size_t rail, bool isLast) {
  const IsHeld isOn = [&](const std::optional<Ball>& ball) { return IsOnFace(track.rails[rail], rail, ball); };
  const auto touches = [&](const auto& station) { return isOn(station.second); };
  const auto& balls = track.balls;
  if (isLast) {
    if (touches(*balls.rbegin())) return track.Last();
    const auto inside = std::find_if(balls.rbegin(), balls.rend(), touches);
    if (inside != balls.rend()) return LastHeld(isOn, track.solve, *inside, track.Last()).first;
  } else {
    if (touches(*balls.begin())) return track.First();
    const auto inside = std::find_if(balls.begin(), balls.end(), touches);
    if (inside != balls.end()) return LastHeld(isOn, track.solve, *inside, track.First()).first;
  }
  throw Failure("fillet", "a ribbon that touches one support only");
}

double PolylineLength(const Section& section, int steps) {
  double length = 0;
  for (int i = 1; i <= steps; ++i)
    length += section.PointAt(1.0 * i / steps).DistanceTo(section.PointAt(1.0 * (i - 1) / steps));
  return length;
}

/// The chords fall short by a share that shrinks as the square of their length, which two polylines cancel.
double LengthOf(const Section& section) {
  return (4 * PolylineLength(section, 2 * kStepsOfLength) - PolylineLength(section, kStepsOfLength)) / 3;
}

/// The point at that share of the section's length from its start.
ZOLMathPoint AtShareOfLength(const Section& section, double share) {
  std::vector<double> lengths{0};
  for (int i = 1; i <= kStepsOfLength; ++i) {
    const double step =
        section.PointAt(1.0 * i / kStepsOfLength).DistanceTo(section.PointAt(1.0 * (i - 1) / kStepsOfLength));
    lengths.push_back(lengths.back() + step);
  }
  const double target = share * lengths.back();
  const auto after = std::upper_bound(lengths.begin(), lengths.end(), target);
  const auto i = std::clamp<std::ptrdiff_t>(after - lengths.begin(), 1, kStepsOfLength);
  const double within = (target - lengths[i - 1]) / std::max(lengths[i] - lengths[i - 1], 1e-300);
  return section.PointAt((static_cast<double>(i - 1) + within) / kStepsOfLength);
}

/// The tangent of the border of the support at a point on it; none where the point is on no border of its face.
std::optional<ZOLMathVector> BorderAt(const PreparedCell& face, const ZOLMathPoint& point) {
  double nearest = std::numeric_limits<double>::infinity();
  gp_Vec tangent;
  for (const TopoDS_Shape& edge : SubShapes(face.Cell(), TopAbs_EDGE)) {
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(TopoDS::Edge(edge), first, last);
    if (curve.IsNull()) continue;
    GeomAPI_ProjectPointOnCurve projection(ToPnt(point), curve, first, last);
    if (projection.NbPoints() == 0 || projection.LowerDistance() >= nearest) continue;
    nearest = projection.LowerDistance();
    gp_Pnt at;
    curve->D1(projection.LowerDistanceParameter(), at, tangent);
  }
  if (nearest > kResolution) return std::nullopt;
  return ToMath(tangent);
}

/// How fast the end must move along the track, for a share of the section, to run along the border of the support
/// where the line of contact leaves it. Zero where there is no border.
double SlopeAt(const Track& track, const Ribbon& ribbon, const End& end, std::size_t rail) {
  const double exit = end.exits[rail];
  const Ball ball = track.At(exit);
  const std::optional<ZOLMathVector> border = BorderAt(*track.rails[rail].face, ball.touches[rail].point);
  if (!border) return 0;
  const Section section = SectionOn(ball, ribbon);
  const std::vector<ZOLMathPoint>& poles = section.poles;
  const ZOLMathVector tangent = rail == 0 ? poles[1] - poles[0] : poles.back() - poles[poles.size() - 2];
  const ZOLMathVector across = LengthOf(section) / tangent.Norm() * tangent;
  const double step = end.Inwards() * 1e-4 * std::max(1.0, track.Last() - track.First());
  const ZOLMathVector along = (track.At(exit + step).touches[rail].point - ball.touches[rail].point) / step;
  // The border is a combination of the two, in the plane that the ribbon shares with the support.
  const double aa = Dot(across, across), ab = Dot(across, along), bb = Dot(along, along);
  const double ar = Dot(across, *border), br = Dot(along, *border);
  const double determinant = aa * bb - ab * ab;
  const double a = (ar * bb - br * ab) / determinant, b = (br * aa - ar * ab) / determinant;
  if (!std::isfinite(a) || std::abs(a) * std::sqrt(aa) < 1e-3 * border->Norm()) {
    throw ZOLNotSupportedError("fillet", "a smooth end where a border runs along the line of contact");
  }
  return b / a;
}

double Hermite(double s, double from, double fromSlope, double to, double toSlope) {
  const double s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * from + (s3 - 2 * s2 + s) * fromSlope + (3 * s2 - 2 * s3) * to + (s3 - s2) * toSlope;
}

/// A cutter, and whether the side to keep is that of its normal.
struct Cutter {
  TopoDS_Face face;
  bool keepsNormalSide = true;
  double reach = 0;  ///< The parameter of the track that the cut comes nearest to the rest of it at.
};

/// How far in the plane cuts: at shares of the section, the first place on the way in that is on the side kept.
double StraightReach(const Track& track, const Ribbon& ribbon, const End& end, const ZOLMathPlane& plane) {
  constexpr int kShares = 8, kMostSteps = 64;
  const double step = end.Inwards() * std::abs(end.exits[0] - end.exits[1]) / kShares;
  const double limit = end.isLast ? track.First() : track.Last();
  double reach = end.Outer();
  for (int i = 0; i <= kShares; ++i) {
    double at = end.Outer();
    const auto isCut = [&] {
      return plane.HeightOf(AtShareOfLength(SectionOn(track.At(at), ribbon), 1.0 * i / kShares)) < 0;
    };
    for (int j = 0; j < kMostSteps && (at - limit) * end.Inwards() < 0 && isCut(); ++j) at += step;
    reach = end.isLast ? std::min(reach, at) : std::max(reach, at);
  }
  return reach;
}

/// The plane through both places that is nearest to across the ribbon.
Cutter StraightCut(const Track& track, const Ribbon& ribbon, const End& end) {
  const Ball first = track.At(end.exits[0]), second = track.At(end.exits[1]);
  const ZOLMathPoint from = first.touches[0].point, to = second.touches[1].point;
  const ZOLMathVector chord = to - from;
  const ZOLMathVector inwards = track.At(end.Inner()).center - track.At(end.Outer()).center;
  ZOLMathVector normal = inwards - Dot(inwards, chord) / chord.SquareNorm() * chord;
  // Wide enough for the sections between the two places, and no wider.
  const double size = chord.Norm() + 1.5 * std::max(first.radius, second.radius);
  const ZOLMathPlane plane(Midpoint(from, to), normal);
  const gp_Pln kernelPlane(ToPnt(plane.GetOrigin()), ToDir(normal));
  return {BRepBuilderAPI_MakeFace(kernelPlane, -size, size, -size, size).Face(), true,
          StraightReach(track, ribbon, end, plane)};
}

/// Across the ribbon from one place to the other, tangent to the borders there: at a share of the length of each
/// section, the parameter on the track follows a cubic. The cutter is made of rays from the ball's centre through it.
std::optional<Cutter> SmoothCut(const Track& track, const Ribbon& ribbon, const End& end) {
  const double fromSlope = SlopeAt(track, ribbon, end, 0), toSlope = SlopeAt(track, ribbon, end, 1);
  const double scale = std::abs(end.exits[0] - end.exits[1]) + std::abs(fromSlope) + std::abs(toSlope);
  if (scale <= kResolution) return std::nullopt;
  Sections rays;
  std::vector<double> shares;
  double reach = end.Outer();
  for (int i = 0; i <= kStationsAcross; ++i) {
    const double share = 1.0 * i / kStationsAcross;
    const double at = Hermite(share, end.exits[0], fromSlope, end.exits[1], toSlope);
    reach = end.isLast ? std::min(reach, at) : std::max(reach, at);
    if (at < track.First() - kResolution || at > track.Last() + kResolution) {
      throw ZOLNotSupportedError("fillet", "a smooth end that runs beyond both supports");
    }
    const Ball ball = track.At(std::clamp(at, track.First(), track.Last()));
    const ZOLMathVector ray = AtShareOfLength(SectionOn(ball, ribbon), share) - ball.center;
    rays.push_back(SegmentSection(ball.center + 0.5 * ray, ball.center + 1.5 * ray));
    shares.push_back(share);
  }
  // On a little beyond the borders of the ribbon, so that the cut goes right across.
  constexpr double kBeyond = 0.1;
  const auto beyond = [&](const Section& end, const Section& next) {
    Section ray = end;
    for (std::size_t i = 0; i < ray.poles.size(); ++i) {
      ray.poles[i] = end.poles[i] + kBeyond * kStationsAcross * (end.poles[i] - next.poles[i]);
    }
    return ray;
  };
  rays.insert(rays.begin(), beyond(rays[0], rays[1]));
  shares.insert(shares.begin(), -kBeyond);
  rays.push_back(beyond(rays.back(), rays[rays.size() - 2]));
  shares.push_back(1 + kBeyond);
  const Handle(Geom_BSplineSurface) surface = InterpolateSections(rays, shares, 3);

  const ZOLMathVector inwards = track.At(end.Inner()).center - track.At(end.Outer()).center;
  gp_Pnt point;
  gp_Vec du, dv;
  surface->D1(0.5, 0.5, point, du, dv);
  const bool keepsNormalSide = Dot(ToMath(du.Crossed(dv)), inwards) > 0;
  return Cutter{BRepBuilderAPI_MakeFace(surface, Precision::Confusion()).Face(), keepsNormalSide, reach};
}

ZOLBody_var Cut(const ZOLBody_var& ribbon, const Cutter& cutter, const ZOLTopData& data) {
  const ZOLGeoFactory_var factory = ribbon->GetFactory();
  const ZOLBody_var tool = MakeBody(factory, cutter.face);
  const auto side = cutter.keepsNormalSide ? ZOLHybSelectionMode::kPlus : ZOLHybSelectionMode::kMinus;
  const auto split = ZOLQBLCreateTopSplitShell(factory, data, ribbon, tool, side, ZOLHybExtrapolationMode::kNone);
  split->Run();
  factory->Remove(tool);
  ZOLBody_var result = split->GetResult();
  if (!result) throw Failure("fillet", "an end that cannot be cut");
  factory->Remove(ribbon);
  return result;
}

/// The stretch of a track that its end cuts leave whole.
using Span = std::array<double, 2>;

/// A cutter that meets the ribbon elsewhere too would take away more than the end.
void CheckKept(const ZOLBody_var& body, const Track& track, const Span& span, const Ribbon& ribbon) {
  constexpr int kSamples = 8;
  for (int i = 1; i < kSamples && span[0] < span[1]; ++i) {
    const Ball ball = track.At(std::lerp(span[0], span[1], 1.0 * i / kSamples));
    if (Distance(ShapeOf(*body), ToPnt(SectionOn(ball, ribbon).PointAt(0.5))) > kResolution) {
      throw ZOLNotSupportedError("fillet", "an end whose cut meets the ribbon elsewhere too");
    }
  }
}

/// The patch of one track, cut back at each end that asks for it.
ZOLBody_var CutTrack(const ZOLBody_var& patch, const Track& track, const Ribbon& ribbon, const ZOLTopData& data) {
  const bool isStraight = ribbon.relimitation == ZOLDynFilletRibbon::Relimitation::kStraight;
  ZOLBody_var body = patch;
  Span span{track.First(), track.Last()};
  for (const bool isLast : {false, true}) {
    const End end{isLast, {ExitOf(track, 0, isLast), ExitOf(track, 1, isLast)}};
    if (isStraight && std::abs(end.exits[0] - end.exits[1]) <= kResolution) continue;
    const std::optional<Cutter> cutter = isStraight ? StraightCut(track, ribbon, end) : SmoothCut(track, ribbon, end);
    if (!cutter) continue;
    body = Cut(body, *cutter, data);
    span[isLast ? 1 : 0] = cutter->reach;
  }
  if (body != patch) CheckKept(body, track, span, ribbon);
  return body;
}

/// A bounded piece of a curve.
struct Stretch {
  Handle(Geom_Curve) curve;
  double first = 0, last = 0;
};

/// The share of a ray's length, from its start, over which it is inside a box; none when it misses.
std::optional<double> ReachInside(const gp_Pnt2d& from, const gp_Dir2d& direction, const std::array<double, 4>& box) {
  double enters = 0, leaves = std::numeric_limits<double>::infinity();
  for (int axis = 0; axis < 2; ++axis) {
    const double start = from.Coord(axis + 1), speed = direction.Coord(axis + 1);
    const double low = box[2 * axis], high = box[2 * axis + 1];
    if (std::abs(speed) < gp::Resolution()) {
      if (start < low || start > high) return std::nullopt;
      continue;
    }
    const double a = (low - start) / speed, b = (high - start) / speed;
    enters = std::max(enters, std::min(a, b));
    leaves = std::min(leaves, std::max(a, b));
  }
  if (leaves <= enters + Precision::PConfusion()) return std::nullopt;
  return leaves;
}

/// A curve on the face's surface from the rail's touch along the section there, with its range: straight in the
/// face's parameters, to where they leave the face's range. None where that way misses the face.
std::optional<Stretch> AcrossAt(const Ball& ball, std::size_t rail, const TopoDS_Face& face, const Ribbon& ribbon) {
  const std::vector<ZOLMathPoint>& poles = SectionOn(ball, ribbon).poles;
  const gp_Vec along = ToVec(rail == 0 ? poles[1] - poles[0] : poles[poles.size() - 2] - poles.back());
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face);
  const gp_Pnt2d& uv = ball.touches[rail].uv;
  gp_Pnt point;
  gp_Vec du, dv;
  surface->D1(uv.X(), uv.Y(), point, du, dv);
  // The way in the parameters whose image is nearest to the section's tangent.
  const double uu = du.Dot(du), uw = du.Dot(dv), ww = dv.Dot(dv), au = along.Dot(du), aw = along.Dot(dv);
  const double determinant = uu * ww - uw * uw;
  const gp_Vec2d way((au * ww - aw * uw) / determinant, (aw * uu - au * uw) / determinant);
  if (!std::isfinite(way.X()) || !std::isfinite(way.Y()) || way.Magnitude() < gp::Resolution()) return std::nullopt;
  std::array<double, 4> box{};
  BRepTools::UVBounds(face, box[0], box[1], box[2], box[3]);
  const gp_Dir2d direction(way);
  const std::optional<double> reach = ReachInside(uv, direction, box);
  if (!reach) return std::nullopt;
  const TopoDS_Edge onSurface = BRepBuilderAPI_MakeEdge(new Geom2d_Line(uv, direction), surface, 0, *reach);
  BRepLib::BuildCurve3d(onSurface, Precision::Confusion());
  Stretch stretch;
  stretch.curve = BRep_Tool::Curve(onSurface, stretch.first, stretch.last);
  return stretch;
}

/// Whether the other support is there where the ball ends. Only then has a piece beyond the end of this one something
/// to join: past a support that a maximum end has outrun, this one is cut along its line of contact alone.
bool IsFacedAtEnd(const Track& track, const Ball& ball, std::size_t rail) {
  const std::size_t other = rail == 0 ? 1 : 0;
  return track.rails[other].face->Nearest(ToPnt(ball.touches[other].point)).distance <= kResolution;
}

/// A new edge on a stretch of a curve, between vertices of its own or shared.
TopoDS_Edge EdgeOn(const Stretch& stretch, const TopoDS_Vertex& first, const TopoDS_Vertex& last) {
  const BRep_Builder builder;
  TopoDS_Edge edge;
  builder.MakeEdge(edge, stretch.curve, Precision::Confusion());
  builder.Add(edge, first.Oriented(TopAbs_FORWARD));
  builder.Add(edge, last.Oriented(TopAbs_REVERSED));
  builder.Range(edge, stretch.first, stretch.last);
  return edge;
}

/// A vertex that both points lie within.
TopoDS_Vertex VertexAt(const gp_Pnt& point, const gp_Pnt& other) {
  return MakeVertex(point, std::max(Precision::Confusion(), 2 * point.Distance(other)));
}

}  // namespace

Shapes TrimPath(const std::vector<Track>& tracks, const std::vector<TopoDS_Edge>& contacts, std::size_t rail,
                const Ribbon& ribbon) {
  // A straight or smooth end runs across from where one line of contact leaves its support to where the other does,
  // over what lies beyond either: that support is trimmed along the whole line of contact.
  const bool isCutBack = IsCutBack(ribbon);
  ShapeMap<TopoDS_Vertex> kept;  // The path's copies of the ribbon's vertices, which tracks that meet share.
  Shapes edges;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const Track& track = tracks[i];
    const TopoDS_Edge& contact = contacts[i];
    if (contact.IsNull()) continue;
    Stretch line;
    line.curve = BRep_Tool::Curve(contact, line.first, line.last);
    if (line.curve.IsNull()) throw Failure("fillet", "a line of contact without a curve");
    const bool isForward = contact.Orientation() != TopAbs_REVERSED;
    // Whether the track runs as the curve does; on a closed one either answer serves.
    const gp_Pnt trackStart = ToPnt(track.balls.begin()->second.touches[rail].point);
    const bool runsAlong =
        trackStart.Distance(line.curve->Value(line.first)) <= trackStart.Distance(line.curve->Value(line.last));
    std::array<TopoDS_Vertex, 2> ends;  // Of the new line of contact, as its curve runs.
    std::array<Shapes, 2> across;       // From each end of it, outwards.
    for (const bool isLast : {false, true}) {
      const Ball& stored = isLast ? track.balls.rbegin()->second : track.balls.begin()->second;
      const bool isCurveEnd = isLast == runsAlong;
      const TopoDS_Vertex vertex = isCurveEnd ? TopExp::LastVertex(contact) : TopExp::FirstVertex(contact);
      if (RunsOn(stored, tracks) || isCutBack) {
        auto [found, isNew] = kept.try_emplace(vertex);
        if (isNew) found->second = MakeVertex(BRep_Tool::Pnt(vertex), BRep_Tool::Tolerance(vertex));
        ends[isCurveEnd] = found->second;
        continue;
      }
      const Ball ball = track.At(isLast ? track.Last() : track.First());
      const gp_Pnt touch = ToPnt(ball.touches[rail].point);
      GeomAPI_ProjectPointOnCurve onLine(touch, line.curve, line.first, line.last);
      const double at = onLine.NbPoints() > 0 ? onLine.LowerDistanceParameter() : isCurveEnd ? line.last : line.first;
      (isCurveEnd ? line.last : line.first) = at;
      const gp_Pnt point = line.curve->Value(at);
      const TopoDS_Face& face = TopoDS::Face(track.rails[rail].face->Cell());
      const std::optional<Stretch> way =
          IsFacedAtEnd(track, ball, rail) ? AcrossAt(ball, rail, face, ribbon) : std::nullopt;
      ends[isCurveEnd] = VertexAt(point, way ? way->curve->Value(way->first) : point);
      if (!way) continue;
      const TopoDS_Vertex far = MakeVertex(way->curve->Value(way->last), Precision::Confusion());
      across[isCurveEnd].push_back(EdgeOn(*way, ends[isCurveEnd], far));
    }
    if (line.last - line.first < Precision::PConfusion()) continue;
    const TopoDS_Edge edge = EdgeOn(line, ends[0], ends[1]);
    edges.push_back(isForward ? TopoDS_Shape(edge) : edge.Reversed());
    // The path goes into the start of the line of contact, and out of its end.
    for (const TopoDS_Shape& way : across[0]) edges.push_back(isForward ? way.Reversed() : way);
    for (const TopoDS_Shape& way : across[1]) edges.push_back(isForward ? way : way.Reversed());
  }
  return edges;
}

ZOLListPtrZOLBody CutEnds(const ZOLBody_var& ribbonBody, const std::vector<Track>& tracks, const Shapes& patches,
                          const Ribbon& ribbon, const ZOLTopData& data) {
  if (!IsCutBack(ribbon)) return {ribbonBody};
  // Each patch is cut alone, so that a cutter cannot reach the patch of another track.
  const ZOLGeoFactory_var factory = ribbonBody->GetFactory();
  ZOLListPtrZOLBody parts;
  ZOLOrientedCells whole;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const ZOLOrientedCell cell = OrientedCellOf(factory, patches[i]);
    const ZOLBody_var patch = ZOLCreateBodyOnCells(factory, {cell});
    const ZOLBody_var cut = CutTrack(patch, tracks[i], ribbon, data);
    if (cut == patch) {
      whole.Append(cell);
      factory->Remove(patch);
    } else {
      parts.Append(cut);
    }
  }
  if (parts.IsEmpty()) return {ribbonBody};
  if (!whole.IsEmpty()) parts.Append(ZOLCreateBodyOnCells(factory, whole));
  factory->Remove(ribbonBody);
  return parts;
}

}  // namespace kernel::fillet
