/*
 * Builds a skin between two curves, each of which may have to leave a support with tangent or
 * curvature continuity. Compute lays the curves down where needed, has Matching cut them into
 * corresponding strips, and turns each strip into one panel, which MakeShell joins. Within a
 * strip, ribs run from the first curve to the second, and each side supplies the poles nearest to
 * it. Matching has to outlive the flanks, which keep references to it. Cases whose ribs the
 * coupling by ratio does not happen to satisfy are refused rather than approximated.
 */
#include "modeler/Blend.h"

#include "modeler/Law.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Planar.h"
#include "modeler/loft/Departure.h"
#include "modeler/loft/Panels.h"
#include "modeler/sweep/Spine.h"

namespace kernel::loft {
namespace {

using Side = ZOLIQBLTopBlend::Side;

constexpr double kResolution = ZOLTolerance::kResolution;
constexpr int kSamples = 16;

// Without a support there is nothing to be tangent to, so the order falls to 0 whatever continuity
// was asked for.
int OrderOf(const Side& side) { return side.support ? std::clamp(static_cast<int>(side.continuity), 0, 2) : 0; }

/// One side's share of the poles of each rib.
class Flank {
 public:
  Flank(const Matching& matching, std::size_t index, const Side& side)
      : matching_(matching), index_(index), side_(side) {
    if (OrderOf(side) == 0) return;
    const double sense = Composed(side.supportOrientation, side.curveOrientation);
    // The same sense is preferred on every strip. It counts only for strips inside the support; at
    // a border of the support Departure leads off it regardless.
    departure_.emplace(matching, index, side.support, [=](std::size_t, const ZOLMathVector&) { return sense; });
    if (side.borders[0] == ZOLIQBLTopBlend::Border::kFollowsSupport) departure_->FollowSupportEdge(0);
    if (side.borders[1] == ZOLIQBLTopBlend::Border::kFollowsSupport)
      departure_->FollowSupportEdge(matching.Strips().size());
  }

  /// From the curve inwards.
  std::vector<ZOLMathPoint> Poles(std::size_t strip, double fraction, int degree) const {
    const std::vector<Piece>& pieces = matching_.Strips()[strip].pieces;
    std::vector poles{pieces[index_].At(fraction).point};
    if (!departure_) return poles;
    // The speed scales with the distance to the matching point on the other curve, so the shape of
    // a rib does not depend on the size of the gap.
    const double speed = TensionAt(strip, fraction) * poles[0].DistanceTo(pieces[1 - index_].At(fraction).point);
    // A Bezier curve of degree n starts with the derivative n * (P1 - P0), hence the division.
    // With degree 3, a chord of 6 and tension 1, the second pole lies 2 along the direction.
    const ZOLMathVector step = speed / degree * departure_->DirectionAt(strip, fraction);
    poles.push_back(poles[0] + step);
    if (OrderOf(side_) == 1) return poles;
    // Solves n * (n - 1) * (P2 - 2 * P1 + P0) = speed² * curvature for P2, so that the rib starts
    // with the curvature of the support. The degree is at least 3 here, as this side alone
    // contributes 2 to it.
    poles.push_back(poles[1] + step +
                    speed * speed / (degree * (degree - 1)) * departure_->CurvatureAt(strip, fraction));
    return poles;
  }

 private:
  double TensionAt(std::size_t strip, double fraction) const {
    if (!side_.tension) return 1;
    const Strip& at = matching_.Strips()[strip];
    // The law runs over ratios along the first curve, for the second side as well.
    const double tension = Finite(side_.tension->Evaluate(std::lerp(at.from, at.to, fraction)), "tension");
    if (tension <= 0) throw NoSurface("a tension is not positive");
    return tension;
  }

  const Matching& matching_;
  std::size_t index_;
  const Side& side_;
  std::optional<Departure> departure_;
};

// The sides bring order + 1 poles each, which together make the degree + 1 poles of a single
// Bezier segment. Tangency on one side and curvature on the other give degree 1 + 2 + 1 = 4 and 2
// + 3 = 5 poles.
Panels Bridge(const Matching& matching, const Side& first, const Side& second) {
  const Flank start(matching, 0, first), end(matching, 1, second);
  const int degree = OrderOf(first) + OrderOf(second) + 1;
  std::vector<double> knots(degree + 1, 0);
  // Degree 3 gives 0, 0, 0, 0, 1, 1, 1, 1: clamped, so the ribs end on the curves.
  knots.resize(2 * knots.size(), 1);
  Panels panels;
  for (std::size_t strip = 0; strip < matching.Strips().size(); ++strip) {
    // Straight ribs need no fitting where the two pieces have exact rows; otherwise they are
    // fitted like the others.
    if (const auto rows = degree == 1 ? ExactRows(matching.Strips()[strip]) : std::nullopt) {
      panels.Add({{InterpolateSections(rows->curves, {0, 1})}});
      continue;
    }
    panels.Add(FitRibs([&](double fraction) {
      Section rib{degree, knots, start.Poles(strip, fraction, degree), std::vector<double>(degree + 1, 1)};
      const std::vector<ZOLMathPoint> rest = end.Poles(strip, fraction, degree);
      // The second side lists its poles from its own curve inwards, so they are appended
      // backwards.
      rib.poles.insert(rib.poles.end(), rest.rbegin(), rest.rend());
      return Sections{rib};
    }));
  }
  return panels;
}

// Types without a coupling of their own, such as spine and developable, fall back to ratio;
// Compute then tests whether the resulting ribs suit them.
ZOLSectionCoupling CouplingOf(ZOLTopBlendType type) {
  if (type == ZOLTopBlendType::kTangency) return ZOLSectionCoupling::kTangency;
  if (type == ZOLTopBlendType::kCurvature) return ZOLSectionCoupling::kCurvature;
  return type == ZOLTopBlendType::kVertices ? ZOLSectionCoupling::kVertices : ZOLSectionCoupling::kRatio;
}

/// Runs and starts the second curve so that the ribs are shortest.
void Untwist(std::vector<WireView>& curves, Matching::Rules& rules) {
  const WireView& first = curves[0];
  const auto startOf = [&](const WireView& second) {
    // An open curve can start only at its end, a closed one at the foot of the first curve's
    // start.
    return second.IsClosed() ? second.Project(first.PointAt(0)).length : 0;
  };
  const auto spread = [&](const WireView& second) {
    const double start = startOf(second);
    double sum = 0;
    for (int i = 0; i <= kSamples; ++i) {
      sum += first.PointAt(first.Length() * i / kSamples)
                 .DistanceTo(second.PointAt(start + second.Length() * i / kSamples));
    }
    return sum;
  };
  // The comparison is strict, so on equal sums the curve keeps the orientation it was given.
  if (WireView reversed = curves[1].Reversed(); spread(reversed) < spread(curves[1])) curves[1] = std::move(reversed);
  // This tie has to be the first, because Matching takes the origins of closed sections from the
  // front one. For open curves it is {0, 0} and merges with the start.
  rules.ties.insert(rules.ties.begin(), {0, startOf(curves[1])});
  rules.startsAtFirstTie = true;
}

/// Refuses the case unless the two ends of every sampled rib pass the test.
template <class Test>
void RequireOfRibs(const Matching& matching, std::string_view whichCase, const Test& test) {
  for (const Strip& strip : matching.Strips()) {
    for (int i = 0; i <= kSamples; ++i) {
      const double fraction = 1.0 * i / kSamples;
      if (!test(strip.pieces[0].At(fraction), strip.pieces[1].At(fraction)))
        throw ZOLNotSupportedError("blend", whichCase);
    }
  }
}

// A rib passes if both its ends have a place on the spine and at the same length, within the
// resolution.
void RequireRibsAcross(const Matching& matching, const ZOLBody& curve) {
  const sweep::Spine spine(curve, {});
  RequireOfRibs(matching, "a spine that couples the curves otherwise than by ratio", [&](const auto& a, const auto& b) {
    const std::optional<double> from = spine.LengthThrough(a.point), to = spine.LengthThrough(b.point);
    return from && to && std::abs(*from - *to) <= kResolution;
  });
}

// A ruled surface is developable where its tangent plane stays the same along each ruling. The
// plane at either end is spanned by the chord and the tangent there, so the two cross products
// must point the same way. A chord of no length has no plane to compare and passes.
void RequireDevelopable(const Matching& matching) {
  RequireOfRibs(matching, "a developable surface that couples the curves otherwise than by ratio",
                [](const auto& a, const auto& b) {
                  const ZOLMathVector chord = b.point - a.point;
                  return chord.Norm() <= kResolution || Cross(chord, a.tangent).GetAngleTo(Cross(chord, b.tangent)) <=
                                                            ZOLTolerance::kAngularResolution;
                });
}

}  // namespace
}  // namespace kernel::loft

ZOLBody_var ZOLIQBLTopBlend::Compute() {
  using namespace kernel::loft;
  ZOLListPtrZOLBody operands;
  std::vector<kernel::WireView> curves;
  for (const Side& side : sides_) {
    operands.Append(LaidDownIfNeeded(Data(), side.curve, side.support, layDownTolerance_));
    // The view is taken of the curve as laid down, not of the one given, so that it lies on its
    // support.
    curves.push_back(ViewOfCurve(operands.Last(), side.curveOrientation));
  }
  Matching::Rules rules{.coupling = CouplingOf(type_), .cornerAngle = cornerAngle_};
  if (type_ == ZOLTopBlendType::kAvoidTwist) Untwist(curves, rules);
  // The couplings are projected only now, since Untwist may have reversed the second curve and
  // lengths count from its start.
  for (const Tie& tie : TiesOfCouplings(couplings_, curves)) rules.ties.push_back(tie);

  const Matching matching(std::move(curves), rules);
  if (!matching.UnmatchedVertices().empty()) throw NoSurface("they differ in the number of vertices to couple");
  // Curves that touch at some points still pass; only a mean distance within the resolution
  // refuses them.
  if (matching.MeanDistance(0, 1) <= kResolution) throw NoSurface("two of them coincide");
  if (type_ == ZOLTopBlendType::kSpine && spine_) RequireRibsAcross(matching, *spine_);
  if (type_ == ZOLTopBlendType::kDevelopable) {
    // The list of sides counts from 1, unlike the curves and the pieces of a strip.
    if (OrderOf(sides_[1]) + OrderOf(sides_[2]) > 0)
      throw ZOLNotSupportedError("blend", "a developable surface with tangencies");
    RequireDevelopable(matching);
  }

  kernel::JournalRecorder recorder(Journal(), {.used = operands});
  const TopoDS_Shape shell = MakeShell(Bridge(matching, sides_[1], sides_[2]), matching, recorder);
  // Ruled between curves along one line, as a curve and itself reversed, the ribs lie along the curves: a surface of
  // no area, which the kernel finds malformed at times and not at others.
  const double longer = std::max(matching.Sections()[0].Length(), matching.Sections()[1].Length());
  // The bound is the area of a band one resolution wide along the longer curve.
  if (kernel::AreaOf(shell) <= kResolution * longer) throw NoSurface("they lie along one another");
  kernel::CheckValid(shell, "blend");
  return recorder.Finish(kernel::MakeBody(Factory(), shell));
}

ZOLVar<ZOLIQBLTopBlend> ZOLQBLCreateTopBlend(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const std::array<ZOLBody_var, 2>& curves,
                                             const std::array<ZOLBody_var, 2>& supports) {
  if (!curves[0] || !curves[1]) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopBlend>({"TopBlend", factory, data}, ZOLIQBLTopBlend::Side{curves[0], supports[0]},
                                            ZOLIQBLTopBlend::Side{curves[1], supports[1]});
}
