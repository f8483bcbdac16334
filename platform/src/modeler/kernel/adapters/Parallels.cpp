/*
 * Builds the curve that runs beside a wire on a support, and measures geodesic distances from a
 * wire. ParallelOf fits one Side to each span through points from SidewaysStepper, then lets
 * Bridge cut back, lengthen or connect neighbouring sides at each joint. Bridge changes the kept
 * ranges of both its sides, so pieces are cut and checked only after the last joint. A positive
 * distance lies towards the face normal crossed with the wire's tangent. GeodesicDistance runs the
 * same stepper backwards, searching for the place and distance that reach a given point.
 */
#include "modeler/kernel/adapters/Parallels.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <ShapeAnalysis_Curve.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/numerics/SurfaceWalk.h"

namespace kernel {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

ZOLNotSupportedError Refusal(std::string_view whichCase) { return {"parallel", whichCase}; }

bool IsFlat(const PreparedCell& face) { return face.Surface().GetType() == GeomAbs_Plane; }

/// Finds the points of the support at a given distance sideways from points of a wire.
class SidewaysStepper {
 public:
  SidewaysStepper(const WireView& wire, const Support& support) : wire_(wire), support_(support) {}

  /// Among the faces under that point of the wire, the one that lies on the side of `sense`.
  const PreparedCell& FaceBeside(const WireView::Span& span, double length, double sense) const {
    if (support_.Cells().size() == 1) return support_.Cells().front();
    // The probe stays clear of the span's ends, where the wire may turn into a neighbour. Half the
    // span as upper limit keeps the bounds of the clamp in order on a very short span.
    const double inset = std::min(20 * kResolution, (span.end - span.start) / 2);
    const WireView::Station station = wire_.At(std::clamp(length, span.start + inset, span.end - inset));
    const Support::Place under = support_.Nearest(ToPnt(station.point));
    const gp_Vec across = gp_Vec(under.cell->NormalAt(under.foot.uv)).Crossed(ToVec(station.tangent));
    // The probe goes half an inset sideways. With an inset of 20 resolutions it lies 10 away: if
    // the face continues there, its nearest point is less than 5 away; if the wire runs along its
    // border, about 10, and another face that touches the foot is taken.
    const gp_Pnt probe = under.foot.point.Translated(std::copysign(inset / 2, sense) * across);
    if (under.cell->Nearest(probe).distance < inset / 4) return *under.cell;
    for (const PreparedCell& face : support_.Cells()) {
      if (&face != under.cell && face.Nearest(under.foot.point).distance < kResolution) return face;
    }
    return *under.cell;
  }

  gp_Pnt Step(const WireView::Span& span, double length, double distance, bool isGeodesic) const {
    // At a corner one length belongs to two spans with different tangents. In the span from 0 to
    // 2, length 2 takes the arriving tangent and length 0 the leaving one, so each side keeps its
    // own direction.
    const auto side = length > (span.start + span.end) / 2 ? WireView::kArriving : WireView::kLeaving;
    const WireView::Station station = wire_.At(length, side);
    const PreparedCell& face = FaceBeside(span, length, distance);
    const gp_Pnt point = ToPnt(station.point);
    const Foot foot = IsFlat(face) ? *face.Perpendicular(point) : face.Nearest(point);
    const gp_Vec tangent = ToVec(station.tangent);
    const gp_Vec across = gp_Vec(face.NormalAt(foot.uv)).Crossed(tangent).Normalized();
    // On a plane the geodesic and the chord are the same straight line. A distance near zero must
    // also end here, because AtChord normalizes the chord, which has no direction at its own
    // start.
    if (IsFlat(face) || std::abs(distance) < 1e-9) return foot.point.Translated(distance * across);

    // Always the same number of steps, so that the result is a smooth function of the position along the wire.
    constexpr int kSteps = 32;
    // The sign of the distance carries over to the steps: -16 gives 32 steps of -0.5, away from
    // `across`.
    SurfaceWalker walker(face, foot.uv, across);
    for (int i = 0; i < kSteps; ++i) walker = walker.After(distance / kSteps);
    if (isGeodesic) return walker.Point();
    // A chord length has no sign. The side is settled by the walked point, from which Newton's
    // method starts.
    return AtChord(face.Surface(), walker.Parameters().XY(), foot.point, tangent, std::abs(distance));
  }

 private:
  /// Newton's method for the point of the surface that is at that distance, in the plane across the tangent.
  static gp_Pnt AtChord(const BRepAdaptor_Surface& surface, gp_XY uv, const gp_Pnt& from, const gp_Vec& tangent,
                        double distance) {
    for (int i = 0; i < 30; ++i) {
      gp_Pnt point;
      gp_Vec du, dv;
      surface.D1(uv.X(), uv.Y(), point, du, dv);
      // Two equations in u and v: the chord has no part along the tangent, and its length is the
      // distance. Their derivatives are the products of du and dv with the tangent and with the
      // chord's direction, and the step solves that 2 by 2 system by Cramer's rule.
      const gp_Vec chord(from, point), away = chord.Normalized();
      const double offPlane = chord * tangent, excess = chord.Magnitude() - distance;
      if (std::hypot(offPlane, excess) < 1e-10) return point;
      const double determinant = (du * tangent) * (dv * away) - (dv * tangent) * (du * away);
      if (std::abs(determinant) < 1e-14) break;
      uv -= gp_XY(offPlane * (dv * away) - excess * (dv * tangent), excess * (du * tangent) - offPlane * (du * away)) /
            determinant;
    }
    throw Failure("parallel", "the support has no point at that distance");
  }

  const WireView& wire_;
  const Support& support_;
};

/// The parallel of one edge, and the part of it that remains once the corners are cut.
struct Side {
  BRepAdaptor_Curve curve;
  // Starts as the whole fitted range. Inner corners shorten it, and a mitre may extend it past the
  // end of a straight edge.
  Range kept;

  gp_Lin TangentAt(double parameter) const { return {curve.Value(parameter), curve.DN(parameter, 1)}; }
  double ParameterOf(const gp_Pnt& point) const {
    gp_Pnt foot;
    double parameter = 0;
    ShapeAnalysis_Curve().Project(curve, point, Precision::Confusion(), foot, parameter, /*AdjustToEnds=*/false);
    return parameter;
  }
};

Side SideOf(const WireView& wire, const WireView::Span& span, const SidewaysStepper& stepper,
            const ParallelRule& rule) {
  // The rule takes a fraction of the whole wire, not of the span: at length 2.5 of a wire of
  // length 10 it is asked for distance(0.25).
  const auto point = [&](double s) { return stepper.Step(span, s, rule.distance(s / wire.Length()), rule.isGeodesic); };
  const std::vector<double> lengths = Range{span.start, span.end}.Divided(32);
  gp_Pnt before = point(span.start);
  for (std::size_t i = 1; i < lengths.size(); ++i) {
    const gp_Pnt next = point(lengths[i]);
    // Past the centre of curvature the points run against the wire. On a circle of radius 2, a
    // parallel 3 inwards lands on the opposite side and moves backwards; at exactly 2 all points
    // coincide and the product is zero, which is refused too.
    if (gp_Vec(before, next) * ToVec(wire.TangentAt((lengths[i - 1] + lengths[i]) / 2)) <= 0) {
      throw Refusal("a distance beyond the curve's radius of curvature");
    }
    before = next;
  }
  const TopoDS_Edge edge = FitEdge({.point = point, .first = span.start, .last = span.end}, "parallel");
  return {BRepAdaptor_Curve(edge), RangeOf(edge)};
}

/// Cuts both sides back to their crossing that is nearest to the corner, if they have one.
bool TrimAtCrossing(Side& arriving, Side& leaving, const gp_Pnt& corner) {
  // A closed wire of one span has the same side before and after its joint, and an edge meets
  // itself everywhere.
  if (&arriving == &leaving) return false;
  const BRepExtrema_DistShapeShape search(arriving.curve.Edge(), leaving.curve.Edge());
  if (!search.IsDone() || search.Value() > kResolution) return false;
  gp_Pnt crossing = search.PointOnShape1(1);
  for (int i = 2; i <= search.NbSolution(); ++i) {
    if (search.PointOnShape1(i).Distance(corner) < crossing.Distance(corner)) crossing = search.PointOnShape1(i);
  }
  // In a square of side 10 with the parallel 1 inside, the arriving side now ends 9 along and the
  // leaving one starts 1 along.
  arriving.kept.last = arriving.ParameterOf(crossing);
  leaving.kept.first = leaving.ParameterOf(crossing);
  return true;
}

TopoDS_Edge ArcAbout(const gp_Pnt& center, const gp_Lin& from, const gp_Pnt& to) {
  // The axis is radius crossed with direction, so the circle leaves `from` in the direction of
  // travel. Both ends must be equally far from the centre, which Bridge checks before the call.
  const gp_Vec radius(center, from.Location());
  const gp_Circ circle(gp_Ax2(center, radius.Crossed(from.Direction()), radius), radius.Magnitude());
  return BRepBuilderAPI_MakeEdge(circle, from.Location(), to);
}

/// A straight side grows to the point where the two tangents meet; a curved one gets a segment.
Shapes Mitre(Side& arriving, Side& leaving) {
  const gp_Lin out = arriving.TangentAt(arriving.kept.last), in = leaving.TangentAt(leaving.kept.first);
  const gp_Vec a(out.Direction()), b(in.Direction()), gap(out.Location(), in.Location()), normal = a.Crossed(b);
  if (normal.Magnitude() < 1e-6) throw Refusal("a sharp corner at which the curve turns back");
  // The tip is `ahead` beyond the end of one side and `behind` before the start of the other. For
  // a right angle with the parallel 1 outside, the gap is (1, 1) between directions (1, 0) and (0,
  // 1), and both come to 1.
  const double ahead = gap.Crossed(b) * normal / normal.SquareMagnitude();
  const double behind = a.Crossed(gap) * normal / normal.SquareMagnitude();
  const gp_Pnt tip = out.Location().Translated(ahead * a);
  // In space the two tangents may pass without meeting. The tip lies on the first by construction,
  // so only the second is tested.
  if (in.Distance(tip) > kResolution) throw Refusal("an outer corner on a curved support");
  if (ahead < 0 || behind < 0) throw Refusal("a distance at which a whole edge vanishes");
  Shapes segments;
  if (arriving.curve.GetType() == GeomAbs_Line) {
    // A line's parameter is a length, so the range can grow by the distance itself.
    arriving.kept.last += ahead;
  } else if (ahead > kResolution) {
    segments.push_back(BRepBuilderAPI_MakeEdge(out.Location(), tip));
  }
  if (leaving.curve.GetType() == GeomAbs_Line) {
    leaving.kept.first -= behind;
  } else if (behind > kResolution) {
    segments.push_back(BRepBuilderAPI_MakeEdge(tip, in.Location()));
  }
  return segments;
}

/// The edges that lead from one side of a corner to the other, which may be cut back or lengthened instead.
Shapes Bridge(Side& arriving, Side& leaving, const WireView::Joint& joint, const Support& support, bool isRound) {
  const gp_Lin out = arriving.TangentAt(arriving.kept.last);
  const gp_Pnt in = leaving.curve.Value(leaving.kept.first), vertex = ToPnt(joint.leaving.point);
  const gp_Vec gap(out.Location(), in);
  if (gap.Magnitude() < kResolution) return {};
  if (joint.Angle() < 1e-6) throw Refusal("a distance that jumps");
  // At an inner corner the sides have already passed each other, so the gap points back against
  // the travel. For the square, 1 inside gives the gap (-1, -1) against tangents that add up to
  // (1, 1), hence -2; 1 outside gives +2.
  const bool isInner = gap * ToVec(joint.arriving.tangent + joint.leaving.tangent) < -1e-9;
  if (isInner) {
    if (TrimAtCrossing(arriving, leaving, vertex)) return {};
    throw Refusal("a distance at which a whole edge vanishes");
  }
  const Support::Place under = support.Nearest(vertex);
  if (!IsFlat(*under.cell)) {
    // Straight sides may well meet on a ruled support, such as the mitred faces of a sweep.
    if (arriving.curve.GetType() == GeomAbs_Line && leaving.curve.GetType() == GeomAbs_Line) {
      return Mitre(arriving, leaving);
    }
    throw Refusal("an outer corner on a curved support");
  }
  const gp_Pln plane = under.cell->Surface().Plane();
  if (!isRound || plane.Distance(out.Location()) > kResolution || plane.Distance(in) > kResolution) {
    return Mitre(arriving, leaving);
  }
  const gp_Pnt center = under.cell->Perpendicular(vertex)->point;
  // An arc needs one radius; sides at different distances from the corner have none in common.
  if (std::abs(center.Distance(in) - center.Distance(out.Location())) > Precision::Confusion()) {
    throw Refusal("a distance that jumps");
  }
  return {ArcAbout(center, {out.Location(), ToDir(joint.arriving.tangent)}, in)};
}

/// A parallel at a constant distance comes nearer to the wire than that only where it has crossed itself.
void CheckKeepsItsDistance(const std::vector<Side>& sides, const WireView& wire, const SidewaysStepper& stepper,
                           const ParallelRule& rule) {
  const double distance = rule.distance(0);
  if (std::ranges::any_of(Range{0, 1}.Divided(7), [&](double t) { return rule.distance(t) != distance; })) return;
  // The chord of a geodesic is shorter than the geodesic, by an amount that changes along the wire.
  double chord = std::abs(distance);
  for (const WireView::Span& span : wire.Spans()) {
    for (const double s : Range{span.start, span.end}.Divided(8)) {
      chord = std::min(chord, stepper.Step(span, s, distance, rule.isGeodesic).Distance(ToPnt(wire.PointAt(s))));
    }
  }
  for (const Side& side : sides) {
    for (const double t : side.kept.Divided(16)) {
      // With a chord of 10, a point 9.4 from the wire is refused and one at 9.6 passes. Only kept
      // ranges are sampled, since the ends cut off at inner corners do come nearer.
      if (wire.Project(ToMath(side.curve.Value(t))).distance < 0.95 * chord)
        throw Refusal("a result that crosses itself");
    }
  }
}

}  // namespace

std::vector<ParallelPiece> ParallelOf(const WireView& wire, const Support& support, const ParallelRule& rule) {
  const SidewaysStepper stepper(wire, support);
  std::vector<Side> sides;
  for (const WireView::Span& span : wire.Spans()) sides.push_back(SideOf(wire, span, stepper, rule));

  const std::vector<WireView::Joint> joints = wire.Joints();
  std::vector<Shapes> bridges(sides.size());
  for (std::size_t i = 0; i < joints.size(); ++i) {
    // When the distance changes from 1 to 2 around a closed wire, the ends do not meet, and the
    // last joint gets no bridge.
    const bool staysOpen = i + 1 == sides.size() && std::abs(rule.distance(1) - rule.distance(0)) > kResolution;
    if (!staysOpen)
      bridges[i] = Bridge(sides[i], sides[(i + 1) % sides.size()], joints[i], support, rule.roundsCorners);
  }

  std::vector<ParallelPiece> pieces;
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const Side& side = sides[i];
    // Only now have both ends been cut. In a square of side 10 with the parallel 6 inside, a side
    // would run from 6 to 4, so nothing of it remains.
    if (side.kept.last - side.kept.first < side.curve.Resolution(kResolution)) {
      throw Refusal("a distance at which a whole edge vanishes");
    }
    pieces.push_back({PiecesOf(side.curve.Edge(), {side.kept}).front(), wire.Spans()[i].edge});
    for (const TopoDS_Shape& edge : bridges[i]) pieces.push_back({edge, joints[i].vertex});
  }
  CheckKeepsItsDistance(sides, wire, stepper, rule);
  return pieces;
}

double GeodesicDistance(const WireView& wire, const Support& support, const gp_Pnt& point) {
  const SidewaysStepper stepper(wire, support);
  const WireView::Foot nearest = wire.Project(ToMath(point));
  if (nearest.distance < kResolution) return nearest.distance;
  const auto reach = [&](double length, double distance) {
    return stepper.Step(wire.Spans()[wire.SpanIndexAt(length)], length, distance, /*isGeodesic=*/true);
  };
  // Gauss-Newton on the place and the distance, from the straight answer.
  double length = nearest.length, distance = nearest.distance;
  // The projection gives a distance without a side, so both signs are tried and the one that lands
  // nearer is kept.
  if (reach(length, -distance).Distance(point) < reach(length, distance).Distance(point)) distance = -distance;
  for (int i = 0; i < 20; ++i) {
    // Past the middle the nudge goes backwards, so that the nudged place stays on the wire.
    const double nudge = length > wire.Length() / 2 ? -1e-5 : 1e-5;
    const gp_Pnt at = reach(length, distance);
    const gp_Vec miss(at, point), outwards = gp_Vec(at, reach(length, distance + nudge)) / nudge;
    const gp_Vec along = gp_Vec(at, reach(length + nudge, distance)) / nudge;
    if (miss.Magnitude() < 1e-9) break;
    // Moving outwards changes the point at about unit speed, so the miss along it is the
    // correction. Moving along the wire does not, hence the division by the squared speed, with a
    // floor for places where geodesics converge.
    distance += miss * outwards;
    length = std::clamp(length + miss * along / std::max(along * along, 1e-6), 0.0, wire.Length());
  }
  return std::abs(distance);
}

}  // namespace kernel
