// Smoothing hides its joints inside edges, where no check on vertices sees them: these tests walk along the result.
#include "modeler/Assemble.h"
#include "modeler/Smoothing.h"
#include "modeler/WireQueries.h"
#include "support/Support.h"

namespace {

using namespace ZOLRynUtilitiesBody;

class Smoothing : public ModelTest {
 protected:
  // Smooths and checks what holds for any order: a valid result, no joint left to smooth, and a
  // reported deviation within the one allowed.
  static ZOLSmoothed Smooth(const ZOLBody_var& body, ZOLContinuityOrder order, double deviation) {
    const ZOLSmoothed smoothed =
        AdvancedSmoothBody(ZOLTopData(), {.body = body, .order = order, .deviation = deviation});
    EXPECT_TRUE(ZOLMeasure::IsValid(smoothed.body));
    // Despite its name, the query is expected to be false for a smoothed body and true for the
    // wire with a gap in the last test.
    EXPECT_FALSE(IsBodyCorrectlySmoothed(smoothed.body, order));
    EXPECT_LE(smoothed.deviation, deviation);
    return smoothed;
  }

  /// Over small steps between two ratios: the greatest turn, the greatest change of curvature, and the distance.
  struct Walk {
    // The turn is in degrees and the jump in curvature, 1 / radius; both are between neighbouring
    // samples, so they depend on the step as well as on the shape.
    double turn = 0, jump = 0, distance = 0;
  };
  static Walk WalkAlong(const ZOLBody_var& body, const ZOLBody_var& original, double from = 0, double to = 1) {
    constexpr int kSteps = 400;
    const auto curvatureAt = [&](const ZOLMathPoint& point) {
      const double radius = GetCurvatureData(body, point).radius;
      // A radius of 0 means straight, so it gives curvature 0 instead of a division by zero.
      return radius == 0 ? 0 : 1 / radius;
    };
    Walk walk;
    ZOLWirePoint last = *GetTangent(body, from);
    for (int i = 1; i <= kSteps; ++i) {
      // The factor 1.0 keeps i / kSteps from being an integer division, which would hold the walk
      // at its start until the last step.
      const ZOLWirePoint here = *GetTangent(body, std::lerp(from, to, 1.0 * i / kSteps));
      walk.turn = std::max(walk.turn, here.tangent.GetAngleTo(last.tangent) * ZOLRadianToDegree);
      walk.jump = std::max(walk.jump, std::abs(curvatureAt(here.point) - curvatureAt(last.point)));
      walk.distance = std::max(walk.distance, ZOLMeasure::Distance(original, here.point));
      last = here;
    }
    return walk;
  }
};

TEST_F(Smoothing, RoundsEveryCornerOfAClosedWireWithinTheDeviation) {
  const ZOLBody_var square = BodyOf(model::Segments{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, true});
  const ZOLBody_var round = Smooth(square, ZOLContinuityOrder::kTangency, 0.5).body;
  EXPECT_TRUE(IsAClosedWire(round));
  const Walk walk = WalkAlong(round, square);
  // A corner left sharp would show as a turn of 90 between two samples. An arc that cuts a corner
  // by 0.5 has a radius near 1.2, which at steps of about 0.095 turns some 4.5 degrees a step.
  EXPECT_LT(walk.turn, 10);
  EXPECT_LE(walk.distance, 0.5);
}

TEST_F(Smoothing, EvensOutTheCurvatureBetweenALineAndAnArc) {
  const ZOLBody_var hook = BodyOf(
      model::Chain{{Line(document, {10, -10, 0}, {10, 0, 0}), document.Add(model::Arc{.radius = 10, .end = 90})}});
  // Line and arc are already tangent, so the very same body is handed back.
  EXPECT_EQ(Smooth(hook, ZOLContinuityOrder::kTangency, 0.01).body, hook);
  // The joint lies at 10 / (10 + 5 pi), about 0.39, inside the stretch walked, which leaves out
  // the ends of the wire.
  const Walk walk = WalkAlong(Smooth(hook, ZOLContinuityOrder::kCurvature, 0.01).body, hook, 0.25, 0.55);
  EXPECT_LT(walk.jump, 0.01);  // It was 0.1.
  EXPECT_LE(walk.distance, 0.01);
}

TEST_F(Smoothing, PassesOverAnEdgeTooShortToRoundAtBothEnds) {
  // The two right angles are 0.002 apart, less than the deviation of 0.01, so the result may pass
  // by the short edge instead of rounding both corners on it.
  const ZOLBody_var step = BodyOf(model::Segments{{{0, 0, 0}, {10, 0, 0}, {10, 0.002, 0}, {20, 0.002, 0}}});
  EXPECT_LT(WalkAlong(Smooth(step, ZOLContinuityOrder::kTangency, 0.01).body, step).turn, 0.01);
}

TEST_F(Smoothing, ClosesAGapAndKeepsItsCorner) {
  const auto join = ZOLQBLCreateTopAssemble(
      factory, ZOLTopData(),
      {BodyOf(model::Segment{{0, 0, 0}, {10, 0, 0}}), BodyOf(model::Segment{{10, 0.04, 0}, {10, 10, 0}})});
  // Wider than the gap of 0.04, so the two segments become one wire that still has the gap.
  join->SetMergingDistance(0.1);
  join->Run();
  EXPECT_TRUE(IsBodyCorrectlySmoothed(join->GetResult(), ZOLContinuityOrder::kPosition));
  const auto joints = GetWireJoints(Smooth(join->GetResult(), ZOLContinuityOrder::kPosition, 0.05).body);
  ASSERT_EQ(joints.size(), 1);
  EXPECT_NEAR(joints[0].angle, kPi / 2, 1e-9);
  // The ends meet halfway across the gap, each moved by 0.02, within the 0.05 allowed.
  EXPECT_TRUE(IsNear(joints[0].vertex->GetCellPoint(), {10, 0.02, 0}));
}

}  // namespace
