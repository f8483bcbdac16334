// The generic sweep, and what its kinds share: twisted areas, relimiters and diagnosis data.
#include "shape/BaseBuild.h"
#include "shape/Extensions.h"
#include "shape/features/SweepCircle.h"
#include "shape/features/SweepConic.h"
#include "shape/features/SweepSegment.h"
#include "support/Support.h"

namespace {

// Checks the options that sweep kinds share by building small scenes and comparing the outcome
// with an expected error key or a computed area. Most twist tests start from Twisted, which puts
// the given options on one stored pipe whose radius exceeds that of its turn. Before and After
// place points by length from that turn, so that Pipes can predict the area from the straight
// lengths that remain. Where the body alone does not tell enough, a test turns on diagnosis mode
// before the build and reads the operator through DataOf, or counts and disturbs operator runs
// with a watch.
class SweepTest : public ModelTest {
 protected:
  /// A pipe of radius 10 along 50 of line, a quarter turn of radius 5 and 50 of line.
  ZOLISpecObject_var Twisted(const model::Sweep& options) {
    const auto sweep = Write("SweepCircleTwistLeftOut");
    // Replaces the options of the scene as a whole, so a field that a test does not name has its
    // default and not the value stored in the scene.
    sweep->Edit<model::Sweep>() = options;
    return sweep;
  }
  /// The point of that pipe's centre curve at a length before the turn, or after it.
  model::Feature Before(double length) { return PointAt(document, 5, -length); }
  // The turn is centred at the origin and goes from (5, 0) to (0, 5), so After(30) is (-30, 5), 30
  // beyond its end.
  model::Feature After(double length) { return PointAt(document, -length, 5); }
  // The circumference is 2 * 10 * pi, so the area is 20 pi times the length of centre curve that
  // is left. The count is that of the separate pieces.
  static Answer Pipes(int count, double length) { return {.domains = count, .size = 20 * kPi * length}; }

  static ZOLRynBuildDiagnosisDataSweep_var DataOf(const ZOLISpecObject_var& sweep) {
    return ZOLRynBuildDiagnosisDataSweep_var(sweep->GetDiagnosisData());
  }

  static constexpr auto kManaged = ZOLTwistedAreaMode::kStandard;
  // Two lines of 50 and a quarter of a circle of radius 5, about 107.85. Setbacks are fractions of
  // this whole length, arc included, so 5 / kLength stands for a length of 5.
  static constexpr double kLength = 100 + 2.5 * kPi;
};

TEST_F(SweepTest, WithoutTypeObjectOrPreviewNothingHappens) {
  const auto bare = document.Add(model::Sweep{});
  EXPECT_TRUE(Builds(bare));
  EXPECT_FALSE(bare->GetBody());
  // Both lists start with one entry, so the sum of 2 after the call shows that neither was emptied
  // or added to.
  for (const auto& sweep : {bare, Write("SweepConicTwoGuides")}) {
    ZOLListPtrZOLBody bodies{nullptr};
    std::vector<int> information{7};
    EXPECT_EQ(ZOLVar<ZOLIRKNPreviewMultiple>(sweep)->ComputeMultipleSolutions(bodies, information), 0);
    EXPECT_EQ(bodies.Size() + information.size(), 2U);
  }
}

// The pipe's radius of 10 does not fit round a turn of radius 5. Cutting points alone do not
// remove the turn while no mode is chosen, and a pair helps only if the turn lies between its
// points. Level 0 builds without any of this.
TEST_F(SweepTest, RefusesATwistUnlessItIsLeftOut) {
  EXPECT_TRUE(FailsWith(Twisted({}), "TopOpInSweep_ERR_7027"));
  EXPECT_TRUE(FailsWith(Twisted({.cuttingPoints = {Before(1), After(1)}}), "TopOpInSweep_ERR_7027"));
  EXPECT_TRUE(FailsWith(Twisted({.pointPairs = {Before(20), Before(10)}}), "TopOpInSweep_ERR_7027"));
  EXPECT_TRUE(Builds(AtLevel(Twisted({}), "ModifRKNSweepCircleBuild", 0)));

  // The pair removes 1 before the turn, the turn itself and 2 after it, which leaves 97 of the 100
  // straight. The third point has no partner and changes nothing.
  EXPECT_TRUE(Gives(Twisted({.pointPairs = {Before(1), After(2), After(30)}}), Pipes(2, 97)));
  // The setback applies on both sides of the turn: 0.1 of about 107.85 is cut from each line, so
  // about 78.43 of straight length remains.
  EXPECT_TRUE(Gives(Twisted({.setback = 0.1, .twistedAreaMode = kManaged}), Pipes(2, 100 - 0.2 * kLength)));
}

// The first failing build already fixes the levels on the type. Lowering the flag afterwards must
// not alter the outcome, or a feature would change its behaviour between two updates.
TEST_F(SweepTest, AFailureLeavesTheTypeWithTheLevelsThatItReadFirst) {
  const auto sweep = Twisted({});
  ASSERT_TRUE(FailsWith(sweep, "TopOpInSweep_ERR_7027"));
  const auto& flags = ZOLSoftwareModification::GetAll();
  const auto flag = std::find_if(flags.begin(), flags.end(),
                                 [](auto* known) { return known->GetName() == "ModifRKNSweepCircleBuild"; });
  ASSERT_NE(flag, flags.end());
  (*flag)->SetCurrentLevel(0);  // At which the twist would be left out.
  EXPECT_TRUE(FailsWith(sweep, "TopOpInSweep_ERR_7027"));
}

// The pair takes out 40 to 30 before the turn. The setback gives an area from 5 before to 5 after
// it, and the cutting points at 2 and 20 after it give another, which overlaps and merges into one
// that ends at 20. The pieces left are 10, 25 and 30 long, 65 in all. The point at 40 has no
// partner.
TEST_F(SweepTest, SecondRunKeepsThePairsAndMergesTheCuttingPoints) {
  const auto sweep =
      Twisted({.pointPairs = {Before(40), Before(30)},
               .cuttingPoints = {After(2), document.Add(model::Point{{-20, 5}}, model::CuttingPoint{}), After(40)},
               .setback = 5 / kLength,
               .twistedAreaMode = ZOLTwistedAreaMode::kSimilar});
  ZOLGetHostSettings().diagnosisMode = true;
  ASSERT_TRUE(Gives(sweep, Pipes(3, 100 - 10 - 5 - 20)));
  const ZOLSweepAreas& areas = DataOf(sweep)->GetSweepOperator()->GetAreas();
  ASSERT_EQ(areas.size(), 2U);
  EXPECT_EQ(areas[0].kind, ZOLSweepAreaKind::kCutOut);
  EXPECT_EQ(areas[1].kind, ZOLSweepAreaKind::kSimilar);
  EXPECT_EQ(sweep->GetStoredReport()->inputs.Size(), 6);
}

// The two cutting points enclose 20 to 10 before the turn, an area of its own that takes the kind
// of its first point. The turn follows as a second area with the mode of the sweep. Lengths of 30,
// 10 and 50 remain.
TEST_F(SweepTest, ACuttingPointGivesItsKindToTheAreaThatItStarts) {
  const auto start = document.Add(model::Point{{5, -20}}, model::CuttingPoint{ZOLTwistedAreaMode::kCanonical});
  const auto sweep = Twisted({.cuttingPoints = {start, Before(10)}, .twistedAreaMode = kManaged});
  ZOLGetHostSettings().diagnosisMode = true;
  ASSERT_TRUE(Gives(sweep, Pipes(3, 90)));
  const ZOLSweepAreas& areas = DataOf(sweep)->GetSweepOperator()->GetAreas();
  EXPECT_EQ(areas.at(0).kind, ZOLSweepAreaKind::kCanonical);
  EXPECT_EQ(areas.at(1).kind, ZOLSweepAreaKind::kStandard);
}

TEST_F(SweepTest, RefusesPairsThatOverlapAndNeverRunsThrice) {
  // The pairs span 40 to 20 and 30 to 10 before the turn, so they share the stretch from 30 to 20.
  const model::Features overlapping{Before(40), Before(20), Before(30), Before(10)};
  EXPECT_TRUE(
      FailsWith(Twisted({.pointPairs = overlapping, .twistedAreaMode = kManaged}), "RKNMODELINTERNAL_ERR_5600"));

  const auto sweep = Twisted({.twistedAreaMode = kManaged});
  int runs = 0;
  ZOLOperatorWatch watch;
  // Without this operator the twist is still reported after the second run. The count shows that
  // the build then gives up instead of trying again.
  watch.mayCreate = [](std::string_view name) { return name != "TopVertex"; };
  watch.beforeRun = [&](const ZOLIQBLOperatorBase& op) { runs += op.GetName() == "FrFTopologicalCircleSweep"; };
  EXPECT_TRUE(FailsWith(sweep, "TopOpInSweep_ERR_7027"));
  EXPECT_EQ(runs, 2);
}

TEST_F(SweepTest, CornersAreMitredUnlessTheyCountAsTwists) {
  const auto center = document.Add(model::Segments{{{0, 0, 0}, {50, 0, 0}, {50, 50, 0}, {50, 50, 50}}});
  const auto pipe = [&](const model::Sweep& options) {
    return document.Add(options, model::SweepCircle{ZOLSweepCircleSubType::kCenterAndRadius, {center}, {}, {10}});
  };
  // A mitre keeps the full centre length of 150, hence 20 pi * 150. At the first corner, (50, 0,
  // 0), the outer edge reaches (60, -10) and the inner one (40, 10).
  EXPECT_TRUE(Gives(pipe({}), {.size = 3000 * kPi, .through = {{60, -10, 0}, {40, 10, 0}}}));
  // The setback is 0.1 of 150, so 15 goes on each side of both corners. Pieces of 35, 20 and 35
  // remain, 90 in all.
  EXPECT_TRUE(Gives(pipe({.setback = 0.1, .twistedAreaMode = kManaged, .cornersAreTwists = true}), Pipes(3, 90)));
}

TEST_F(SweepTest, AKinkNeedsSmoothingOrADeviationThatCoversItsGap) {
  // Two degrees open a gap of 0.07 in a pipe of radius 2.
  const double kink = 2 * ZOLDegreeToRadian;
  // The line is 50 long and reaches (50, 0) two degrees off the tangent with which the arc starts
  // there.
  const auto lead = Line(document, {50 + 50 * std::sin(kink), -50 * std::cos(kink)}, {50, 0});
  const auto center = document.Add(model::Chain{{lead, document.Add(model::Arc{.radius = 50, .end = 90})}});
  const auto pipe = [&](const model::Sweep& options) {
    return document.Add(options, model::SweepCircle{ZOLSweepCircleSubType::kCenterAndRadius, {center}, {}, {2}});
  };
  const Answer whole{.size = 4 * kPi * (50 + 25 * kPi), .tolerance = kFitted};
  EXPECT_TRUE(Gives(pipe({.smoothing = true, .smoothingAngle = 3}), whole));
  EXPECT_TRUE(Gives(pipe({.deviationMode = true, .deviation = 0.1}), whole));

  // An angle and a deviation that would suffice have no effect while neither smoothing nor the
  // deviation mode is switched on.
  EXPECT_TRUE(FailsWith(pipe({.smoothingAngle = 3, .deviation = 0.1}), "Modeler_ERR_NotSupported"));
  // Here the switches are on, but 1 degree is below the kink of 2, and 0.02 is below the gap of
  // 0.07.
  EXPECT_TRUE(FailsWith(pipe({.smoothing = true, .smoothingAngle = 1}), "Modeler_ERR_NotSupported"));
  EXPECT_TRUE(FailsWith(pipe({.deviationMode = true, .deviation = 0.02}), "Modeler_ERR_NotSupported"));
}

TEST_F(SweepTest, OnAClosedSpineAnAreaRunsFromItsFirstPointToItsSecond) {
  const auto ring = document.Add(model::Arc{.radius = 50});
  // The first point lies 20 outside the ring and still marks the place nearest to it, (0, 50).
  const auto north = PointAt(document, 0, 70), west = PointAt(document, -50, 0);
  const auto without = [&](const model::Features& pair) {
    return document.Add(model::Sweep{.pointPairs = pair},
                        model::SweepCircle{ZOLSweepCircleSubType::kCenterAndRadius, {ring}, {}, {10}});
  };
  // From north to west is a quarter of the ring, 25 pi long, so 75 pi is left. Exchanging the
  // points removes the other three quarters, past the start of the arc.
  EXPECT_TRUE(Gives(without({north, west}), Pipes(1, 75 * kPi)));
  EXPECT_TRUE(Gives(without({west, north}), Pipes(1, 25 * kPi)));
}

TEST_F(SweepTest, TheDialogKeepsAnOperatorThatStillAnswers) {
  ZOLGetHostSettings().diagnosisMode = true;
  const auto relimited = Write("SweepCircleRelimited");
  ASSERT_TRUE(Builds(relimited));
  ASSERT_EQ(DataOf(relimited)->GetListOfAxes().size(), 2U);
  EXPECT_TRUE(IsNear(DataOf(relimited)->GetListOfAxes()[1].GetOrigin(), {30, 0, 70}));
  EXPECT_TRUE(IsNear(DataOf(relimited)->GetSweepOperator()->ComputeMovingFrame(0.5)->GetOrigin(), {30, 0, 45}));
  const int objects = factory->GetCensus().objects;
  relimited->ClearDiagnosisData();
  // Clearing the data releases objects that only the diagnosis kept alive. The body of the feature
  // must outlast them.
  EXPECT_LT(factory->GetCensus().objects, objects);
  EXPECT_FALSE(relimited->GetBody()->IsNull());

  const auto refused = Twisted({});
  EXPECT_TRUE(FailsWith(refused, "TopOpInSweep_ERR_7027"));
  // The operator of a refused sweep can still tell where the twist begins: after the first line,
  // at 50 of about 107.85, or 0.4636.
  EXPECT_NEAR(DataOf(refused)->GetSweepOperator()->GetTwistedAreas().at(0).start, 50 / kLength, 1e-9);
}

TEST_F(SweepTest, TheDialogGetsTheOperatorWhenAnInputOfItIsRefused) {
  ZOLGetHostSettings().diagnosisMode = true;
  const auto conic = Write("SweepConicTwoGuides"), segment = Write("SweepSegmentMiddleCurve");
  conic->Edit<model::SweepConic>().parameter = {1.0};
  segment->Edit<model::SweepSegment>().secondCurve = document.Add(model::Bodiless{});
  EXPECT_TRUE(FailsWith(conic, "RKNMODELINPUT_ERR_2352"));
  EXPECT_TRUE(FailsWith(segment, "RKNMODELINTERNAL_ERR_2100"));
  for (const auto& sweep : {conic, segment}) {
    EXPECT_NEAR(DataOf(sweep)->GetSweepOperator()->ComputeMovingFrame(0.5).value().GetOrigin().z, 50, 1e-6);
  }
}

TEST_F(SweepTest, OneFeatureCannotBeBothRelimiters) {
  const auto plane = document.Add(model::Plane{{0, 0, 30}});
  const auto limited = [&](const char* scene) {
    const auto sweep = Write(scene);
    sweep->Edit<model::Sweep>().relimiters = {{{plane}, {plane}}};
    return sweep;
  };
  // The newer levels refuse the repeated plane before anything is trimmed, and the older levels
  // below still build with it.
  EXPECT_TRUE(FailsWith(limited("SweepCircleThreeGuides"), "RKNMODELINPUT_ERR_14900"));
  EXPECT_TRUE(FailsWith(limited("SweepConicTwoGuides"), "RKNMODELINPUT_ERR_14900"));
  EXPECT_TRUE(Builds(AtLevel(limited("SweepCircleThreeGuides"), "ModifRKNSweepCircleBuild", 3)));
  EXPECT_TRUE(Builds(AtLevel(limited("SweepConicTwoGuides"), "ModifRKNSweepConicBuild", 2)));
  EXPECT_TRUE(Builds(AtLevel(limited("SweepSegmentTwoGuides"), "ModifRKNSweepSegmentBuild3", 13)));
}

TEST_F(SweepTest, OnlyTheCircleRetriesARelimitationWithTheSidesExchanged) {
  const auto plane = document.Add(model::Plane{{0, 0, 30}});
  for (const char* scene : {"SweepCircleThreeGuides", "SweepConicTwoGuides"}) {
    const auto sweep = Write(scene);
    sweep->Edit<model::Sweep>().relimiters = {{{plane, true}, {}}};
    bool hasFailed = false;
    ZOLOperatorWatch watch;
    watch.beforeRun = [&](const ZOLIQBLOperatorBase& op) {
      // The exchange returns the old value, so only the first split of each sweep throws. A second
      // attempt meets a working operator, which tells a kind that retries from one that passes the
      // error on.
      if (op.GetName() == "TopSplitWire" && !std::exchange(hasFailed, true)) throw InternalError900();
    };
    EXPECT_TRUE(sweep->GetInternalTypeObject()->IsOfType("RKNSweepCircle")
                    ? Gives(sweep, {.size = 700 * kPi})
                    : FailsWith(sweep, "RKNMODELINTERNAL_ERR_900"));
  }
}

}  // namespace
