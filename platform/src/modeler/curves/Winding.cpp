/*
 * Builds helix and spiral wires by winding a point about an axis and fitting edges through the
 * result. Each Compute checks its inputs, sets up a frame whose third direction is the winding
 * axis, and describes the curve by angle, radius and height in that frame. A helix takes its
 * height from a climb function of the angle and its radius from a cone or a profile; a spiral
 * stays at height zero and varies its radius with the angle. Fitting uses points alone, or points
 * with two derivatives where those exist. Inputs that cannot be wound are thrown as errors, not
 * repaired.
 */
#include "modeler/Winding.h"

#include "modeler/Points.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/numerics/Roots.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;
using ZOLTolerance::kResolution;

namespace {

ZOLTopOpInError Refusal(std::string_view key) { return ModelerError<ZOLTopOpInError>(key); }

ZOLMathPoint PointOf(const ZOLBody_var& body) {
  const std::optional<ZOLMathPoint> point = ZOLPointOfBody(body);
  if (!point) throw LocatedOn({body}, Refusal("TopOpInWinding_ERR_NoPoint"));
  return *point;
}

/// Angles run from the frame's first direction towards its second.
gp_Pnt Wound(const ZOLMathAxis& frame, double angle, double radius, double height) {
  return ToPnt(frame.GetOrigin() +
               ConvertCoordinates(frame, {radius * std::cos(angle), radius * std::sin(angle), height}));
}

void CheckAngle(double angle) {
  if (Finite(angle, "angle") <= ZOLTolerance::AngularEpsilon) throw Refusal("TopOpInWinding_ERR_NoAngle");
}

// Twelve spans a turn, with twelve as the least even for a small part of a turn: an angle of 5 pi
// gives 30, and pi / 2 still gives 12. The clamp works on the double before the cast, so a huge
// angle cannot overflow the int, nor can the fourfold count in JetSpansFor.
int SpansFor(double angle) {
  constexpr double kPerTurn = 12, kBeyondAnyFit = 1e6;
  return static_cast<int>(std::clamp(kPerTurn * angle / ZOL2PI, kPerTurn, kBeyondAnyFit));
}

/// About as many as a quintic that meets the curvature at both ends of each span needs to keep it within 1e-7.
int JetSpansFor(double angle) { return 4 * SpansFor(angle); }

/// A value and its first two derivatives.
using Derivatives = std::array<double, 3>;

/// The point of a helix by some parameter, from the angle, the radius and the height by that parameter.
CurveJet WoundJet(const ZOLMathAxis& frame, const Derivatives& angle, const Derivatives& radius,
                  const Derivatives& height) {
  const gp_Vec x = ToVec(frame.GetFirstDirection()), y = ToVec(frame.GetSecondDirection()),
               z = ToVec(frame.GetThirdDirection());
  // `out` points from the axis to the curve and `along` is its derivative by the angle; the
  // derivative of `along` is minus `out`. The return value is the product and chain rules applied
  // to r * out + height * z, so a constant radius with da = 1 leaves -r * out as the radial second
  // derivative.
  const gp_Vec out = std::cos(angle[0]) * x + std::sin(angle[0]) * y,
               along = std::cos(angle[0]) * y - std::sin(angle[0]) * x;
  const auto& [r, dr, ddr] = radius;
  const double da = angle[1], dda = angle[2];
  return {ToPnt(frame.GetOrigin()).Translated(r * out + height[0] * z), dr * out + r * da * along + height[1] * z,
          (ddr - r * da * da) * out + (2 * dr * da + r * dda) * along + height[2] * z};
}

/// On the axis at the height of the start point, which its first direction leads to.
ZOLMathAxis FrameOf(const ZOLHelixDefinition& helix, const ZOLMathPoint& start) {
  const std::optional<ZOLMathLine> axis = ZOLRynUtilitiesBody::IsALinearCurve(helix.axis);
  if (!axis) throw LocatedOn({helix.axis}, Refusal("TopOpInHelix_ERR_Axis"));
  // A start point on the axis would leave no outward direction to measure angles from.
  PositiveLength(axis->DistanceTo(start), "distance of the start point from the axis");
  // `helix.direction` turns the axis so that heights grow along `up`, and `helix.orientation`
  // turns the second direction, which reverses the sense of winding without changing the climb.
  // Angle zero at height zero and the start radius is then the start point itself.
  const ZOLMathVector outwards = start - axis->Project(start), up = helix.direction * axis->GetDirection();
  return {axis->Project(start), outwards, helix.orientation * Cross(up, outwards), up};
}

/// The point of the helix at a station of its profile, by the length along the profile.
CurveJet JetAlong(const ZOLMathAxis& frame, const ZOLMathFunctionX& climb, const WireView::Station& at, double angle) {
  const gp_Vec z = ToVec(frame.GetThirdDirection()), tangent = ToVec(at.tangent), bend = ToVec(at.curvature);
  const gp_Vec fromAxis(ToPnt(frame.GetOrigin()), ToPnt(at.point));
  const Derivatives height{fromAxis * z, tangent * z, bend * z};
  const gp_Vec outwards = fromAxis - height[0] * z, tangentAcross = tangent - height[1] * z;
  // Differentiating radius * radius = outwards * outwards gives the growth, and once more gives
  // the second derivative passed below. Both divide by the radius, so this must not be called
  // where the profile touches the axis.
  const double radius = outwards.Magnitude(), growth = tangentAcross * outwards / radius;
  // The angle is known only through climb(angle) = height, so its derivatives come from
  // differentiating that equation by the length: the first is height' / climb', the second
  // (height'' - climb'' * turning^2) / climb'. A climb rate of zero would break both.
  const double rise = climb.Eval(angle, 1), turning = height[1] / rise;
  return WoundJet(
      frame, {angle, turning, (height[2] - climb.Eval(angle, 2) * turning * turning) / rise},
      {radius, growth,
       (bend - height[2] * z) * outwards / radius + (tangentAcross.SquareMagnitude() - growth * growth) / radius},
      height);
}

/// The profile from the start point on, in the sense in which it climbs.
WireView ClimbingFrom(const ZOLBody& profile, const ZOLMathPoint& start, const ZOLMathVector& up) {
  const WireView whole(profile);
  for (const WireView& way : {whole, whole.Reversed()}) {
    const WireView::Foot foot = way.Project(start);
    // On a closed profile the stretch ahead runs round the loop and ends just before it returns to
    // the start point, so its two ends stay distinct.
    const double end = way.IsClosed() ? foot.length + way.Length() - 2 * kResolution : way.Length();
    const Shapes edges = EdgesOf(way.Cut(foot.length, end));
    if (foot.distance > kResolution || edges.empty()) continue;
    const WireView ahead(edges);
    // The sense is judged by the first kResolution of length. A profile that leaves the start
    // point level in both senses matches neither and is refused.
    if (Dot(ahead.PointAt(kResolution) - ahead.PointAt(0), up) > 0) return ahead;
  }
  throw Refusal("TopOpInHelix_ERR_Profile");
}

/// Its parameter is the length along the profile, in which the radius stays smooth where the profile levels off.
Shapes AlongProfile(const WireView& profile, const ZOLMathAxis& frame, const ZOLMathFunctionX& climb,
                    const ZOLMathInterval& angles) {
  constexpr int kSteps = 200;
  const ZOLMathLine axis(frame.GetOrigin(), frame.GetThirdDirection());
  const auto height = [&](double length) {
    return Dot(profile.PointAt(length) - axis.GetOrigin(), axis.GetDirection());
  };
  const auto climbs = [&](double length) { return Dot(profile.TangentAt(length), axis.GetDirection()) > -1e-9; };
  // Inverting the height below needs it to grow with the length, so only the stretch up to where
  // the profile starts to descend is used. The small negative bound in `climbs` lets level
  // stretches pass.
  const double top = SplitAtSignChanges(climbs, kResolution, profile.Length(), kSteps)[1];
  if (height(top) < climb.Eval(angles.high) - kResolution) throw Refusal("TopOpInHelix_ERR_Profile");

  const auto angle = [&](double length) {
    return Invert([&](double t) { return climb.Eval(t); }, height(length), angles.low, angles.high);
  };
  const auto point = [&](double length) {
    return Wound(frame, angle(length), axis.DistanceTo(profile.PointAt(length)), height(length));
  };
  // Where the height stops growing with the angle, or the profile meets the axis, the angle is no smooth function of
  // the length, and the helix is fitted through points.
  const bool risesEverywhere =
      std::min(climb.Eval(angles.low, 1), climb.Eval(angles.high, 1)) > ZOLTolerance::LengthEpsilon;
  const auto isSmooth = [&](double from, double to) {
    return risesEverywhere &&
           std::min(axis.DistanceTo(profile.PointAt(from)), axis.DistanceTo(profile.PointAt(to))) > kResolution;
  };
  // The lengths at which the profile reaches the heights of the first and last angle. Heights
  // count from the start point, so a start angle whose climb is not zero begins part of the way
  // up.
  const double first = Invert(height, climb.Eval(angles.low), 0, top),
               last = Invert(height, climb.Eval(angles.high), 0, top);
  Shapes edges;
  for (const WireView::Span& span : profile.Spans()) {
    // With `first` at 4 and `last` at 7, a span from 0 to 10 is cut down to 4 to 7, and the next,
    // from 10 to 15, gives 10 to 7 and is skipped.
    const double from = std::max(span.start, first), to = std::min(span.end, last);
    if (to - from <= kResolution / 2) continue;
    const double turn = angle(to) - angle(from);
    const auto jet = [&](double length) {
      // At a joint between spans the tangent and curvature may differ on its two sides. Taking the
      // side by the nearer end keeps each edge on the derivatives of its own span.
      const auto side = length > (from + to) / 2 ? WireView::kArriving : WireView::kLeaving;
      return JetAlong(frame, climb, profile.At(length, side), angle(length));
    };
    edges.push_back(isSmooth(from, to)
                        ? FitEdgeByJets({.jet = jet, .first = from, .last = to, .spans = JetSpansFor(turn)}, "helix")
                        : FitEdge({.point = point, .first = from, .last = to, .spans = SpansFor(turn)}, "helix"));
  }
  return EdgesOf(ChainInOrder(edges, kResolution));
}

/// `slope` is the growth of the radius with the height.
TopoDS_Edge OnCone(const ZOLMathAxis& frame, double startRadius, double slope, const ZOLMathFunctionX& climb,
                   const ZOLMathInterval& angles) {
  // The radius is linear in the height. A start radius of 10 with slope -0.5 reaches the apex at
  // height 20, which is allowed; at height 21 it would be -0.5 and is refused.
  if (startRadius + slope * climb.Eval(angles.high) < -kResolution) throw Refusal("TopOpInHelix_ERR_Taper");
  const auto jet = [&](double angle) {
    const Derivatives height{climb.Eval(angle), climb.Eval(angle, 1), climb.Eval(angle, 2)};
    const Derivatives radius{startRadius + slope * height[0], slope * height[1], slope * height[2]};
    return WoundJet(frame, {angle, 1, 0}, radius, height);
  };
  return FitEdgeByJets(
      {.jet = jet, .first = angles.low, .last = angles.high, .spans = JetSpansFor(angles.high - angles.low)}, "helix");
}

}  // namespace

ZOLBody_var ZOLIQBLTopHelixOperator::Compute() {
  // Without a height law the climb is linear: a pitch of 10 rises 20 over an angle of 4 pi.
  const ZOLMathFunctionX climb = heightLaw_ ? heightLaw_->GetMathFunction()
                                            : ZOLMathPolynomX({0, PositiveLength(definition_.pitch, "pitch") / ZOL2PI});
  const ZOLMathInterval angles{definition_.startAngle, definition_.endAngle};
  CheckAngle(angles.high - angles.low);
  PositiveLength(climb.Eval(angles.high) - climb.Eval(angles.low), "height");
  // Towards a right angle the tangent taken below grows without bound.
  if (Finite(taperAngle_, "taper angle") > ZOLPI / 2 - ZOLTolerance::kAngularResolution) {
    throw Refusal("TopOpInHelix_ERR_Taper");
  }

  const ZOLMathPoint start = PointOf(definition_.startPoint);
  const ZOLMathAxis frame = FrameOf(definition_, start);
  const double radius = start.DistanceTo(frame.GetOrigin()),
               slope = static_cast<int>(taperDirection_) * std::tan(taperAngle_);
  // A profile takes precedence: the radius then comes from it, and the taper, though still
  // checked, has no effect.
  const Shapes edges =
      profile_ ? AlongProfile(ClimbingFrom(*profile_, start, frame.GetThirdDirection()), frame, climb, angles)
               : Shapes{OnCone(frame, radius, slope, climb, angles)};
  return JournalRecorder(Journal(), {.used = {definition_.axis, profile_}}).Finish(MakeWireBody(Factory(), edges));
}

ZOLBody_var ZOLIQBLTopSpiralOperator::Compute() {
  const std::optional<ZOLMathPlane> plane = ZOLRynUtilitiesBody::IsBodyAPlanarShell(start_.support);
  if (!plane) throw ZOLNotSupportedError("spiral", "a support that is not flat", start_.support);
  const ZOLMathVector across = Cross(plane->GetNormal(), start_.reference);
  // Fails for a reference along the plane's normal, for a zero one, and, because the comparison is
  // negated, for one that is not a number.
  if (!(across.Norm() > 1e-6 * start_.reference.Norm())) throw Refusal("TopOpInSpiral_ERR_Reference");
  CheckAngle(end_.angle);
  if (std::min(Finite(start_.radius, "start radius"), Finite(end_.radius, "end radius")) < -kResolution) {
    throw Refusal("TopOpInSpiral_ERR_Radius");
  }

  // Crossing `across` with the normal again gives the part of the reference that lies in the
  // plane, where angle zero points. Clockwise winding only flips the second direction.
  const ZOLMathAxis frame(plane->Project(PointOf(start_.center)), Cross(across, plane->GetNormal()),
                          start_.clockwise ? -across : across);
  const auto point = [&](double angle) {
    // The radius changes evenly with the angle: from 2 to 6 over 4 pi, it is 4 after one turn.
    return Wound(frame, angle, std::lerp(start_.radius, end_.radius, angle / end_.angle), 0);
  };
  const TopoDS_Edge edge = FitEdge({.point = point, .last = end_.angle, .spans = SpansFor(end_.angle)}, "spiral");
  return JournalRecorder(Journal(), {.used = {start_.support}}).Finish(MakeBody(Factory(), edge));
}

ZOLVar<ZOLIQBLTopHelixOperator> ZOLQBLCreateTopHelixOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                             const ZOLHelixDefinition& definition) {
  // Only missing bodies are caught here, with a null result; unsuitable values surface as
  // exceptions from Compute.
  if (!definition.startPoint || !definition.axis) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopHelixOperator>({"TopHelixOperator", factory, data}, definition);
}

ZOLVar<ZOLIQBLTopSpiralOperator> ZOLQBLCreateTopSpiralOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                               const ZOLSpiralStart& start) {
  // Only the start is handed over here, while Compute also needs the end angle and radius, and
  // refuses an end angle that is not positive.
  if (!start.center || !start.support) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopSpiralOperator>({"TopSpiralOperator", factory, data}, start);
}
