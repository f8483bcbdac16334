/*
 * Lengthens open wires at chosen ends, by a length or up to a limit body. Requests are only
 * gathered at first; Compute then finds each one's wire end, follows a path onwards from it, fits
 * an edge to the path and ties that edge to the wire's own vertex. The path is a line or circle in
 * space, or a walk over the support's surface. The result is a new body whose wires take the old
 * cells with the new edges before or after them, so the input wires stay as they were.
 */
#include "modeler/WireExtrapolation.h"

#include <map>

#include <BRep_Builder.hxx>
#include <TopExp.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/numerics/SurfaceWalk.h"
#include "modeler/kernel/numerics/Tracing.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

ZOLTopOpInError Refusal(std::string_view key, ZOLWireExtrapolationErrorId id) {
  return ModelerError<ZOLTopOpInError>(key, id);
}

/// The way onwards from an end of a wire, by its length.
struct Path {
  std::function<gp_Pnt(double)> point;
  double length = 0;  ///< As far as it is known, which is less than was asked for where it closes or its surface ends.
  bool closes = false;
};

// Goes on along the circle that has the end's tangent and curvature. With curvature 0.1 the radius
// is 10, and a quarter turn leads 10 ahead and 10 inwards. The length is cut at one full turn,
// here about 62.8, and `closes` tells that it was reached.
Path FreePath(const WireView::Station& end, double length) {
  const gp_Pnt start = ToPnt(end.point);
  const gp_Vec ahead = ToVec(end.tangent);
  const double curvature = end.curvature.Norm();
  // An almost straight end takes a line, which also keeps the divisions by the curvature below
  // away from zero.
  if (curvature < 1e-9) return {[=](double s) { return start.Translated(s * ahead); }, length};
  const gp_Vec inwards = ToVec(end.curvature) / curvature;
  const auto point = [=](double s) {
    return start.Translated((std::sin(s * curvature) * ahead + (1 - std::cos(s * curvature)) * inwards) / curvature);
  };
  return {point, std::min(length, ZOL2PI / curvature), length >= ZOL2PI / curvature};
}

Path PathOn(const Support& support, const WireView::Station& end, double length) {
  const gp_Pnt start = ToPnt(end.point);
  const gp_Vec ahead = ToVec(end.tangent);
  // Looks a little ahead of the end, so that where the end lies on an edge between two faces, the
  // face that the wire is heading for is taken.
  const PreparedCell& face = *support.Nearest(start.Translated(10 * kResolution * ahead)).cell;
  if (!face.IsFace()) throw ZOLNotSupportedError("extrapolation", "a support that is no surface");
  if (face.Surface().GetType() == GeomAbs_Plane) return FreePath(end, length);

  const Foot foot = face.Nearest(start);
  // The part of the curvature that lies in the surface, across the tangent. The rest follows from
  // the shape of the surface. Without curvature it is zero, and the walk does not turn sideways.
  const double turn = ToVec(end.curvature) * gp_Vec(face.NormalAt(foot.uv)).Crossed(ahead);
  const double longestStep = std::sqrt(face.Box().SquareExtent()) / 200;
  // Walkers by the length at which each stands. The one at 0 is always there, so every length from
  // 0 on has a walker at or before it.
  std::map<double, SurfaceWalker> steps{{0, SurfaceWalker(face, foot.uv, ahead, turn)}};
  double reached = 0;
  while (reached < length && steps.size() < 10'000) {
    const SurfaceWalker& last = steps.rbegin()->second;
    if (support.Distance(last.Point()) > kResolution) break;
    // Turns by about 0.02 radians a step at most: a curvature of 0.1 allows a step of 0.2, unless
    // a 200th of the face's box diagonal is less.
    const double step = std::min(longestStep, 0.02 / std::max(last.Curvature(), 1e-9));
    steps.emplace(reached += step, last.After(step));
  }
  const auto point = [steps = std::move(steps)](double s) {
    // The last walker at or before `s`. With walkers at 0, 0.2 and 0.4, a length of 0.3 starts
    // from the one at 0.2 and goes on by 0.1.
    const auto& [from, walker] = *std::prev(steps.upper_bound(s));
    return walker.After(s - from).Point();
  };
  return {point, std::min(reached, length)};
}

/// The path cannot reach the limit sooner than its distance from it, so that is a safe step.
std::optional<double> FirstMeeting(const Path& path, const Support& limit) {
  // This holds because `s` is a length along the path. For a line that meets a plane after 16 and
  // starts 8 away from it, `s` runs through 8, 12, 14 and on towards 16, the gap halving each
  // time.
  double gap = limit.Distance(path.point(0));
  if (gap < kResolution) return 0;
  double s = 0;
  for (int steps = 0; s + gap <= path.length + kResolution && steps < 100'000; ++steps) {
    const double next = limit.Distance(path.point(s + gap));
    // Below the resolution it still goes on while the gap shrinks, so that the meeting is placed
    // more closely than the first point within tolerance.
    if (gap < kResolution && (next >= gap || gap < 1e-10)) break;
    s += gap;
    gap = next;
  }
  return gap < kResolution ? std::optional(s) : std::nullopt;
}

void CheckStaysOn(const Support& support, const Path& path, double length) {
  // The wire's end may itself lie off the support, so the path is allowed that distance as well.
  const double tolerance = support.Distance(path.point(0)) + kResolution;
  for (const double s : Range{0, length}.Divided(64)) {
    const Foot foot = support.Nearest(path.point(s)).foot;
    if (foot.distance <= tolerance) continue;
    // A nearest point on the border means that the path has run off the support; any other one
    // means that it has left the face it was walking on while the support goes on.
    if (support.IsOnBorder(foot.point)) throw Refusal("TopOpInExtrapol_ERR_LeavesSupport", kExtrapolLeavesSupportId);
    throw ZOLNotSupportedError("extrapolation", "a curve that goes on over another face of its support");
  }
}

/// How far a path must be followed to be sure that it does not meet the limit.
double ReachFor(const ZOLMathPoint& start, const ZOLBody& limit) {
  Bnd_Box both = BoxOf(ShapeOf(limit));
  both.Add(ToPnt(start));
  return 4 * std::sqrt(both.SquareExtent());
}

/// The edge that leads away from the end; none when it would have no length.
std::optional<TopoDS_Edge> Extension(const WireView::Station& end, double length, const ZOLBody_var& limit,
                                     const std::optional<Support>& support) {
  // The length of a request with a limit is only a placeholder, replaced here by a search range
  // and later by the length to the meeting.
  if (limit) length = ReachFor(end.point, *limit);
  if (length < kResolution) return std::nullopt;
  const Path path = support ? PathOn(*support, end, length) : FreePath(end, length);
  if (limit) {
    const std::optional<double> meeting = FirstMeeting(path, Support(ShapeOf(*limit)));
    if (!meeting) throw Refusal("TopOpInExtrapol_ERR_LimitNotReached", kExtrapolLimitNotReachedId);
    // The end lies on the limit already.
    if (*meeting == 0) return std::nullopt;
    length = *meeting;
  } else if (path.closes) {
    throw Refusal("TopOpInExtrapol_ERR_ClosesOnItself", kExtrapolClosesOnItselfId);
  }
  // Comes before the length check, so that leaving the support can be reported as such rather than
  // as a path that is too short.
  if (support) CheckStaysOn(*support, path, std::min(length, path.length));
  if (length > path.length + kResolution) throw ZOLNotSupportedError("extrapolation", "so many turns on a support");

  // A wire may lie a little off its support. The extension starts where the wire ends, and settles down on the way.
  const gp_Vec gap(path.point(0), ToPnt(end.point));
  // The whole gap is added at the start, half of it midway and none at the end. The length cannot
  // be zero here, as shorter ones than the resolution have returned.
  const auto point = [&](double s) { return path.point(s).Translated((1 - s / length) * gap); };
  return FitEdge({.point = point, .last = length, .spans = 16}, "extrapolation");
}

/// The same edge, starting on a vertex that is already there, and ending on `other` too if it comes to it.
TopoDS_Edge Attached(const TopoDS_Edge& edge, const TopoDS_Vertex& start, const TopoDS_Vertex& other) {
  const TopoDS_Vertex far = TopExp::LastVertex(edge);
  const bool closes = SamplePoint(far).Distance(SamplePoint(other)) < Precision::Confusion();
  // The empty copy keeps the curve but no vertices. Adding the wire's own vertex makes the
  // extension share it with the wire, instead of merely starting at the same place.
  TopoDS_Shape copy = edge.EmptyCopied();
  BRep_Builder().Add(copy, start.Oriented(TopAbs_FORWARD));
  BRep_Builder().Add(copy, (closes ? other : far).Oriented(TopAbs_REVERSED));
  return TopoDS::Edge(copy);
}

/// Whether an extension comes to the other end of its wire and goes on, over the wire itself.
bool RunsPast(const TopoDS_Edge& extension, const TopoDS_Vertex& other) {
  const gp_Pnt end = SamplePoint(other);
  // An extension that stops at the other end just closes the wire and is accepted; only one that
  // passes through that end and stops elsewhere counts.
  return SamplePoint(TopExp::LastVertex(extension)).Distance(end) > kResolution &&
         Support(extension).Distance(end) < kResolution;
}

struct WireEnd {
  TopoDS_Vertex vertex, opposite;
  WireView::Station station;  ///< With the tangent pointing away from the wire.
  bool isStart;
  ZOLDomain_var wire;
};

// Finds the end by its place, not by the identity of the vertex. Closed wires are passed over, and
// the first wire in domain order with an end within the resolution is taken.
WireEnd EndAt(const ZOLBody& body, const ZOLMathPoint& place) {
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    const ZOLWire_var wire(domain);
    if (!wire || wire->IsClosed()) continue;
    const auto [first, last] = wire->GetExtremities();
    const bool isStart = first->GetCellPoint().DistanceTo(place) < last->GetCellPoint().DistanceTo(place);
    const ZOLVertex_var end = isStart ? first : last;
    if (end->GetCellPoint().DistanceTo(place) > kResolution) continue;
    const WireView view(*wire);
    WireView::Station station = view.At(isStart ? 0 : view.Length());
    station.point = end->GetCellPoint();
    // Only the tangent is reversed: curvature points to the same side whichever way the curve is
    // run.
    if (isStart) station.tangent = -station.tangent;
    return {TopoDS::Vertex(ShapeOf(*end)), TopoDS::Vertex(ShapeOf(*(isStart ? last : first))), station, isStart,
            domain};
  }
  throw Refusal("TopOpInExtrapol_ERR_NotAnEnd", kExtrapolNotAnEndId);
}

}  // namespace

void ZOLWireExtrapolator::SetLength(const ZOLVertex_var& end, double length) {
  if (!end) throw Refusal("TopOpInExtrapol_ERR_NotAnEnd", kExtrapolNotAnEndId);
  // Zero is accepted and leaves the end as it is.
  if (Finite(length, "length") < 0) throw Refusal("TopOpInExtrapol_ERR_BadLimit", kExtrapolBadLimitId);
  requests_.push_back({end, length});
  Note(length);
}

void ZOLWireExtrapolator::SetUpToBody(const ZOLVertex_var& end, const ZOLBody_var& limit) {
  if (!end) throw Refusal("TopOpInExtrapol_ERR_NotAnEnd", kExtrapolNotAnEndId);
  if (!limit) throw Refusal("TopOpInExtrapol_ERR_BadLimit", kExtrapolBadLimitId);
  requests_.push_back({end, 0, limit});
  Note(limit);
}

ZOLBody_var ZOLWireExtrapolator::Compute() {
  const std::optional<Support> support = support_ ? std::optional(Support(ShapeOf(*support_))) : std::nullopt;
  JournalRecorder recorder(Journal(), {.changed = {wire_}});
  std::unordered_map<ZOLDomain_var, ZOLOrientedCells> before, after;
  for (const Request& request : requests_) {
    WireEnd end = EndAt(*wire_, request.end->GetCellPoint());
    // Without curvature the extension leaves straight along the tangent, or without turning
    // sideways on a support.
    if (continuity_ != ZOLWireContinuity::kCurvature) end.station.curvature = {};
    const std::optional<TopoDS_Edge> extension = Extension(end.station, request.length, request.limit, support);
    if (!extension) continue;
    if (refusesOverlap_ && RunsPast(*extension, end.opposite)) {
      throw Refusal("TopOpInExtrapol_ERR_ClosesOnItself", kExtrapolClosesOnItselfId);
    }
    const TopoDS_Edge edge = Attached(*extension, end.vertex, end.opposite);
    // The edge runs away from the wire. At the start it is therefore used in the negative sense,
    // so that the lengthened wire runs through it towards its old start.
    recorder.Generated(end.vertex, edge);
    (end.isStart ? before : after)[end.wire] = {{CellOf(Factory(), edge), end.isStart ? kNegative : kPositive}};
  }

  const ZOLBody_var result = Factory()->CreateBody();
  // Wires without a request are rebuilt too, with empty lists before and after. The order of the
  // three lists keeps the cells in the order in which the wire runs.
  for (const ZOLDomain_var& old : wire_->GetDomains()) {
    const ZOLDomain_var domain = result->CreateDomain(old->GetDimension());
    for (const ZOLOrientedCells& cells : {before[old], old->GetOrientedCells(), after[old]}) {
      for (const ZOLOrientedCell& use : cells) domain->AddCell(use.cell, use.orientation);
    }
  }
  return recorder.Finish(result);
}

ZOLBody_var ZOLIQBLTopExtrapolWireOpe::Compute() {
  SetStatus(kDone);
  // Must be set before the shared Compute, which reads it for each extension.
  refusesOverlap_ = true;
  return ZOLWireExtrapolator::Compute();
}

ZOLVar<ZOLIQBLTopExtrapolWireOpe> ZOLQBLCreateTopExtrapolWireOpe(const ZOLGeoFactory_var& factory,
                                                                 const ZOLTopData& data, const ZOLBody_var& wire,
                                                                 const ZOLBody_var& support) {
  if (!wire) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopExtrapolWireOpe>({"TopExtrapolWireOpe", factory, data}, wire, support,
                                                      ZOLWireContinuity::kTangent);
}

ZOLVar<ZOLIQBLWireExtrapolationOp> ZOLQBLCreateWireExtrapolationOp(const ZOLGeoFactory_var& factory,
                                                                   const ZOLTopData& data, const ZOLBody_var& wire) {
  if (!wire) return nullptr;
  // With curvature kept, a wire that ends in an arc goes on round the same circle.
  return ZOLCreateOperator<ZOLIQBLWireExtrapolationOp>({"WireExtrapolationOp", factory, data}, wire, nullptr,
                                                       ZOLWireContinuity::kCurvature);
}

ZOLVar<ZOLIQBLExtrapolateBody> ZOLQBLCreateExtrapolateBody(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& wire) {
  if (!wire) return nullptr;
  // With the tangent alone, that wire would go on in a straight line.
  return ZOLCreateOperator<ZOLIQBLExtrapolateBody>({"ExtrapolateBody", factory, data}, wire, nullptr,
                                                   ZOLWireContinuity::kTangent);
}
