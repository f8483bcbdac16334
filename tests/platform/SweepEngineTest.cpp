// The sweep engine, through the segment sweep: what no circle or conic feature can reach.
#include "modeler/Law.h"
#include "modeler/Sweep.h"
#include "support/Support.h"

namespace {

class SweepEngineTest : public ModelTest {
 protected:
  ZOLLaw_var Constant(double value) { return factory->CreateConstantLaw(0, 1, value); }

  /// Of a segment that leaves the guide at an angle below the xy plane.
  ZOLIQBLFrFTopologicalSweep_var Draft(const ZOLBody_var& guide, double length, double angle = 0) {
    // The drafts of a test report to the one journal of the fixture, where the test can look up
    // what became of the guide.
    const auto sweep = ZOLQBLCreateFrFTopologicalSegmentSweep(factory, ZOLTopData({}, journal), {guide});
    sweep->SetReferenceElement(factory->CreatePlane({}));
    sweep->SetLengthLaws({Constant(length), nullptr});
    sweep->SetAngleLaw(Constant(angle));
    return sweep;
  }

  // Runs the sweep itself, so options must be set before; the tolerance is relative to the
  // expected size.
  static void ExpectSize(const ZOLIQBLFrFTopologicalSweep_var& sweep, double size, int domains = 1) {
    sweep->Run();
    EXPECT_TRUE(ZOLMeasure::IsValid(sweep->GetResult()));
    EXPECT_EQ(sweep->GetResult()->GetNbDomains(), domains);
    EXPECT_NEAR(ZOLMeasure::Size(sweep->GetResult()), size, kExact * size);
  }

  ZOLNTXJournalList_var journal = ZOLNew<ZOLNTXJournalList>();
  const model::Segments square{{{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true};
};

TEST_F(SweepEngineTest, RulesBetweenTwoCurves) {
  const auto first = BodyOf(model::Segment{{0, 0, 0}, {0, 0, 100}});
  const auto second = BodyOf(model::Segments{{{30, 40, 0}, {30, 40, 25}, {30, 40, 100}}});
  const auto between = ZOLQBLCreateFrFTopologicalSegmentSweep(factory, ZOLTopData(), {first, second});
  between->SetLengthLaws({Constant(5), Constant(10)});
  // The curves are 50 apart and the surface reaches 5 beyond the first and 10 beyond the second:
  // 65 * 100.
  ExpectSize(between, 6500);
  EXPECT_EQ(between->GetResult()->GetAllCells(kSurfaceDimension).Size(), 2);
  // Across, the surface runs from -5 to 60 along (0.6, 0.8), so its middle is at 27.5, or (16.5,
  // 22).
  EXPECT_TRUE(IsNear(ZOLMeasure::Center(between->GetResult()), {16.5, 22, 50}));

  const auto mirrored = ZOLQBLCreateFrFTopologicalSegmentSweep(factory, ZOLTopData(), {first});
  mirrored->SetMiddleCurves({second});
  // The second curve is now the middle, so the width doubles to 100.
  ExpectSize(mirrored, 10000);

  const auto tooShort = BodyOf(model::Segment{{5, 0, 0}, {5, 0, 90}});
  EXPECT_THROW(ZOLQBLCreateFrFTopologicalSegmentSweep(factory, ZOLTopData(), {first, tooShort})->Run(),
               ZOLNotSupportedError);
}

TEST_F(SweepEngineTest, ClosesConesAndPyramids) {
  const auto circle = BodyOf(model::Arc{.radius = 20});
  // At 60 degrees a length of 20 reaches 10 outward: a cone from radius 20 to 30 has the area pi *
  // (20 + 30) * 20.
  ExpectSize(Draft(circle, 20, 60), 1000 * kPi);
  // Past 90 degrees the segment leans inward: 40 * cos 120 = -20 brings the radius to 0.
  ExpectSize(Draft(circle, 40, 120), 800 * kPi);  // Up to the apex.

  // Volumes of depth 10. At 45 degrees the circle grows to radius 30 and the square to side 40,
  // giving 10 / 3 * (400 + 800 + 1600); at 135 the square shrinks to a point, giving 400 * 10 / 3.
  const std::tuple<ZOLBody_var, double, double> solids[] = {
      {circle, 45, 19000 * kPi / 3}, {BodyOf(square), 45, 28000.0 / 3}, {BodyOf(square), 135, 4000.0 / 3}};
  for (const auto& [guide, angle, volume] : solids) {
    // The length is 0 because the limit plane at z = -10 sets how far the segments reach.
    const auto frustum = Draft(guide, 0, angle);
    frustum->SetLimitPlanes({factory->CreatePlane({{0, 0, -10}, {0, 0, 1}}), nullptr});
    frustum->SetClosedProfile();
    ExpectSize(frustum, volume);
  }
  // Going inward by 11 passes the middle of a square of side 20, so opposite sides would cross.
  EXPECT_THROW(Draft(BodyOf(square), -11)->Run(), ZOLNotSupportedError);
}

TEST_F(SweepEngineTest, KeepsTheSlopeOnAGuideThatClimbs) {
  const auto sweep = Draft(BodyOf(model::Segment{{0, 0, 0}, {80, 0, 60}}), 10, 60);
  sweep->SetExtrapolatedGuideMode();
  sweep->Run();
  const ZOLFace_var face(sweep->GetResult()->GetAllCells(kSurfaceDimension).First());
  // The slope is held against the xy plane, not against the climbing guide: a face at 60 degrees
  // has a normal with z = cos 60.
  EXPECT_NEAR(face->GetSurface()->EvalNormal(face->GetSurface()->GetLimits().Middle()).z, 0.5, 1e-9);
}

TEST_F(SweepEngineTest, FarEdgesOfCirclesAreExactAndMarked) {
  const auto guide = BodyOf(model::Arc{.radius = 20, .end = 200});
  const auto sweep = Draft(guide, 5);
  // A ring sector: 200 / 360 * pi * (25^2 - 20^2).
  ExpectSize(sweep, 125 * kPi);
  int far = 0;
  for (const ZOLCell_var& edge : sweep->GetResult()->GetAllCells(kCurveDimension)) {
    if (journal->SearchReportsAbout(edge).First()->GetAssociatedInfo() != kSweepFarEdge) continue;
    ++far;
    EXPECT_TRUE(journal->FindFirsts(edge) == guide->GetAllCells(kCurveDimension));
    // An arbitrary parameter, since an approximated circle could be exact at its ends and still
    // stray between them.
    EXPECT_NEAR(ZOLEdge_var(edge)->GetCurve()->EvalPoint(0.123).AsVector().Norm(), 25, 1e-10);
  }
  EXPECT_EQ(far, 1);
}

TEST_F(SweepEngineTest, LeavesOutCornersOnRequest) {
  const auto refused = Draft(BodyOf(square), 5);
  refused->SetFirstOption();
  refused->SetOption(ZOLSweepOption::kRefuseTwist);
  EXPECT_THROW(refused->Run(), ZOLTopOpInError);
  // The corner where the square starts and closes is not listed; the other three are, so the
  // second area ends at half the guide.
  ASSERT_EQ(refused->GetTwistedAreas().size(), 3U);
  EXPECT_NEAR(refused->GetTwistedAreas()[1].end, 0.5, 1e-12);

  refused->SetTwistDetection(ZOLTwistDetection::kLeaveOutWithSetback, 1);
  // A setback of 1 on both sides of three corners takes 6 from the perimeter of 80 and leaves four
  // separate strips.
  ExpectSize(refused, 5 * (80 - 6), 4);
}

TEST_F(SweepEngineTest, FindsWhereAnOffsetPassesTheCentreOfCurvature) {
  // The parabola y = x^2 / 10 has the radius 5 (1 + x^2 / 25)^1.5, which is 5 * 1.25^1.5 at x = 2.5.
  const auto sweep = Draft(BodyOf(model::Bezier{{{-20, 40}, {0, -40}, {20, 40}}}), -5 * std::pow(1.25, 1.5));
  // The offset is longer than the radius of curvature between x = -2.5 and 2.5, so that middle
  // part is left out and two pieces remain.
  sweep->SetTwistDetection(ZOLTwistDetection::kLeaveOut);
  sweep->Run();
  EXPECT_EQ(sweep->GetResult()->GetNbDomains(), 2);
  EXPECT_TRUE(ZOLMeasure::IsValid(sweep->GetResult()));
  ASSERT_EQ(sweep->GetTwistedAreas().size(), 1U);
  // The area ends at x = 2.5, where y = 2.5^2 / 10 = 0.625.
  EXPECT_TRUE(IsNear(sweep->ComputeMovingFrame(sweep->GetTwistedAreas()[0].end)->GetOrigin(), {2.5, 0.625}, 2e-3));
}

TEST_F(SweepEngineTest, SpreadsAKinkOnlyWhenSmoothingCoversIt) {
  const auto arc = document.Add(model::Arc{.radius = 50, .end = 90});
  // The arc arrives at (0, 50) heading along -x and the line leaves at atan(2 / 50), about 2.3
  // degrees: a kink that the smoothing angle of 3 degrees below covers.
  const auto kinked = BodyOf(model::Chain{{arc, Line(document, {0, 50}, {-50, 52})}});
  EXPECT_THROW(Draft(kinked, 5)->Run(), ZOLNotSupportedError);

  const auto smoothed = Draft(kinked, 5);
  smoothed->SetSmoothingMode();
  smoothed->SetSmoothingAngle(3 * ZOLDegreeToRadian);
  smoothed->Run();
  EXPECT_EQ(smoothed->GetResult()->GetNbDomains(), 1);
  EXPECT_TRUE(ZOLMeasure::IsValid(smoothed->GetResult()));
}

}  // namespace
