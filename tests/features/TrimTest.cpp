/*
 * Trims wires, surfaces, volumes and points against each other and checks the length or area kept,
 * the error raised or the options given to the operators. A test loads a scene or assembles a trim
 * from simple shapes, and often changes it through `Inputs` between builds, so later checks run
 * with the earlier edits still in place. The element lists count from 1: the third line is
 * `elements[3]`.
 */
#include "shape/Reference.h"
#include "shape/Relimitation.h"
#include "shape/features/Trim.h"
#include "support/Support.h"

namespace {

constexpr std::string_view kFlag = "ModifRKNTrimBuild";

class TrimTest : public ModelTest {
 protected:
  static model::Trim& Inputs(const model::Feature& trim) { return trim->Edit<model::Trim>(); }
  static Answer Length(double length) { return {.dimension = kCurveDimension, .size = length}; }

  model::Feature line = Line(document, {0, 0}, {100, 0});
};

// Each size is one side of the first element plus one of the second, so opposite pairs add up to
// the whole: 50 + 120 = 80 + 90 = 170 for the wires, 1200 + 500 = 900 + 800 = 1700 for the
// surfaces. On the support the first orientation picks the other side: {1, 1} gives 90, as {-1, 1}
// does without it.
TEST_F(TrimTest, OrientationsChooseTheSides) {
  struct Case {
    model::TrimStep step;
    double wires, onSupport, surfaces;
  };
  for (const auto& [step, wires, onSupport, surfaces] : {Case{{1, 1}, 50, 90, 1200}, Case{{1, -1}, 80, 120, 900},
                                                         Case{{-1, 1}, 90, 50, 800}, Case{{-1, -1}, 120, 80, 500}}) {
    SCOPED_TRACE(testing::Message() << step.first << ", " << step.second);
    for (const auto& [scene, answer] :
         {std::pair("TrimWires", Length(wires)), std::pair("TrimWiresOnSupport", Length(onSupport)),
          std::pair("TrimSurfaces", Answer{.size = surfaces})}) {
      const auto trim = Write(scene);
      Inputs(trim).steps = {step};
      EXPECT_TRUE(Gives(trim, answer)) << scene;
    }
  }
}

TEST_F(TrimTest, TrimsVolumesAsTheirSkins) {
  const model::Features cubes{document.Add(model::Box{{0, 0, 0}, {10, 10, 10}}),
                              document.Add(model::Box{{5, 5, 5}, {15, 15, 15}})};
  // Each cube has a skin of 600, of which three squares of 5 x 5, or 75, lie inside the other
  // cube. The outer parts make 2 x 525 = 1050, the inner ones 2 x 75 = 150.
  EXPECT_TRUE(Gives(document.Add(model::Trim{cubes}), {.size = 1050}));
  EXPECT_TRUE(Gives(document.Add(model::Trim{.elements = cubes, .steps = {{-1, -1}}}), {.size = 150}));
}

TEST_F(TrimTest, ExtendsACutThatStopsShortUnlessToldNotTo) {
  // The wall stands at x = 30 and spans only y = 2 to 8, so its cut reaches neither long edge of
  // the sheet, at y = 0 and 10, and must be extended to divide it. With extending off, the
  // diagnosis shows a body of 420, the wall's own 6 x 70.
  const auto wall = document.Add(model::Polygon{{{30, 2, -20}, {30, 8, -20}, {30, 8, 50}, {30, 2, 50}}});
  const auto trim = document.Add(model::Trim{{Rectangle(document, 0, 0, 100, 10), wall}});
  EXPECT_TRUE(Gives(trim, {.size = 1000}));
  Inputs(trim).extrapolate = false;
  ZOLGetHostSettings().diagnosisMode = true;
  EXPECT_TRUE(FailsWith(trim, "TopOpInCut_ERR_7560"));
  EXPECT_NEAR(ZOLMeasure::Size(trim->GetDiagnosisData()->GetLocationBodies().First()), 420, 1e-6);
}

TEST_F(TrimTest, RefusesUnlikeElementsAndTellsItsIntersection) {
  const auto sheet = Rectangle(document, 0, 0, 10, 10), companion = PointAt(document, 0, 0);
  const auto trim = document.Add(model::Trim{.elements = {sheet, line}, .intersection = companion});
  EXPECT_TRUE(FailsWith(trim, "RKNMODELINPUT_ERR_6500"));
  // The failed trim passes its message on to the intersection feature that goes with it.
  EXPECT_EQ(companion->GetUpdateError()->GetNLSMessage(), trim->GetUpdateError()->GetNLSMessage());
  Inputs(trim).support = sheet;
  EXPECT_TRUE(FailsWith(trim, "RKNMODELINPUT_ERR_6400"));
  Inputs(trim).mode = ZOLTrimMode::kPieces;
  EXPECT_TRUE(FailsWith(trim, "RKNMODELINPUT_ERR_120", {line->GetName()}));
}

TEST_F(TrimTest, NoSolutionIsOnlyRaisedUnderTest) {
  const model::Features points{PointAt(document, 0, 0), PointAt(document, 1, 0)};
  const auto quiet = document.Add(model::Trim{points}), tried = document.Add(model::Trim{points}, model::Test{});
  document.Update();
  // Without the test context Build returns success and leaves the missing solution as an error on
  // the feature. With it, the same input throws.
  EXPECT_EQ(ZOLVar<ZOLIBuild>(quiet)->Build(), S_OK);
  EXPECT_TRUE(IsAKindOf<ZOLRynErrNoSolution>(*quiet->GetUpdateError()));
  EXPECT_THROW(ZOLVar<ZOLIBuild>(tried)->Build(), ZOLMfErrUpdate);
  EXPECT_TRUE(FailsWith(tried, "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(TrimTest, InfiniteResultsDependOnTheLevel) {
  const auto ray = [&] {
    return document.Add(model::Trim{{line, document.Add(model::InfiniteLine{{30, 0}, {0, 1, 0}})}});
  };
  EXPECT_TRUE(Builds(AtLevel(ray(), kFlag, 7)));
  EXPECT_TRUE(FailsWith(AtLevel(ray(), kFlag, 8), "RKNMODELINTERNAL_ERR_1250"));
  // Level 8 refuses the infinite curve, but the current level accepts it again. Two infinite
  // planes are still refused there.
  EXPECT_TRUE(Builds(ray()));
  const model::Features planes{document.Add(model::Plane{}), document.Add(model::Plane{{0, 0, 0}, {1, 0, 0}})};
  EXPECT_TRUE(FailsWith(document.Add(model::Trim{planes}), "RKNMODELINTERNAL_ERR_1250"));
}

TEST_F(TrimTest, OlderLevelsKeepTheirResultsAndReports) {
  const auto lastPairOnly = AtLevel(Write("TrimSuccessively"), kFlag, 0);
  EXPECT_TRUE(Gives(lastPairOnly, Length(130)));
  EXPECT_EQ(lastPairOnly->GetStoredReport()->inputs.Size(), 6);

  // The support's index in the report differs by level, 3, then 1, then 3 again, so whoever reads
  // stored inputs by index depends on the level.
  for (const auto& [level, place] : {std::pair(0, 3), std::pair(2, 1), std::pair(3, 3)}) {
    const auto trim = AtLevel(Write("TrimWiresOnSupport"), kFlag, level);
    ASSERT_TRUE(Builds(trim));
    EXPECT_TRUE(trim->GetStoredReport()->inputs[place].feature == Inputs(trim).support) << level;
  }
  // The second step keeps what lies below y = 40: of the corner from (0, 0), or of the whole second line.
  for (const auto& [level, length] : {std::pair(5, 130), std::pair(6, 140)}) {
    const auto trim = AtLevel(Write("TrimSuccessively"), kFlag, level);
    Inputs(trim).support = document.Add(model::Plane{});
    Inputs(trim).steps = {{-1, -1}, {1, 1}};
    EXPECT_TRUE(Gives(trim, Length(length))) << level;
  }
  for (const int level : {3, 4}) {
    const auto inactive = AtLevel(document.Add(model::Trim{{line, line}}), kFlag, level);
    // The line is built first so that the inactive trim has a built input. The trim yields a body
    // at level 3 and none at level 4.
    Built(line);
    inactive->SetInactive(true);
    EXPECT_EQ(static_cast<bool>(Built(inactive)), level == 3);
  }
}

TEST_F(TrimTest, TheKeepRemoveModeCameWithLevelTwo) {
  for (const int level : {1, 2}) {
    const auto options = OptionsOf(AtLevel(Write("TrimWiresByPoints"), kFlag, level), "TopTrimWireWithKeepRemove");
    EXPECT_EQ(options.at(0).contains("SetKeepRemoveMode"), level == 2);
  }
}

TEST_F(TrimTest, AStepOnlyHeedsCellsOfItsOwnOperands) {
  const auto trim = Write("TrimSuccessively");
  // Both cells lie on the third line, which is an operand of the second step only, so the first
  // step ignores them. The corner measures 80, as the failed step below shows, which leaves 30 for
  // the third line.
  Inputs(trim).keep = {document.Add(model::Reference{Inputs(trim).elements[3], kPointDimension, {0, 40}})};
  Inputs(trim).remove = {document.Add(model::Reference{Inputs(trim).elements[3], kPointDimension, {100, 40}})};
  // The second step keeps all of the first one's corner, and the start of the third line.
  EXPECT_TRUE(Gives(trim, Length(110)));
}

TEST_F(TrimTest, AFailedStepShowsTheResultSoFar) {
  const auto trim = Write("TrimSuccessively");
  // At y = 60 the third line misses the corner, so the second step fails and the diagnosis holds
  // the first step's result.
  Inputs(trim).elements[3] = Line(document, {0, 60}, {100, 60});
  EXPECT_TRUE(FailsWith(trim, "TopOpInCut_ERR_7550"));
  EXPECT_NEAR(ZOLMeasure::Size(trim->GetDiagnosisData()->GetLocationBodies().First()), 80, 1e-6);
}

TEST_F(TrimTest, PiecesAreChecked) {
  const auto wires = Write("TrimWirePieces");
  // The -1 raises nothing, while Slope is recorded with 3 meetings and has 2. Diagnosis mode lets
  // such a mismatch pass, so it is on for the piece checks that follow and has to be off again
  // before the next mismatch is expected.
  Inputs(wires).intersections = {2, -1, 3};
  EXPECT_TRUE(FailsWith(wires, "RKNMODELINTERNAL_ERR_4800", {"Slope", "3", "2"}));
  ZOLGetHostSettings().diagnosisMode = true;
  EXPECT_TRUE(Gives(wires, Length(120)));
  Inputs(wires).pieces = {{1}, {3}};
  EXPECT_TRUE(FailsWith(wires, "RKNMODELINPUT_ERR_810", {"2"}));
  EXPECT_NEAR(ZOLMeasure::Size(wires->GetDiagnosisData()->GetLocationBodies().First()), 20, 1e-6);
  Inputs(wires).pieces = {{2}, {4}};
  EXPECT_TRUE(FailsWith(wires, "RKNMODELINTERNAL_ERR_900"));

  // A wire far off meets none, and one given again is the same wire, which does not meet itself: the pieces stay, and
  // so do its meetings. But those of a wire are summed over the other places of the list, where the wire given again
  // stands twice: the second wire's recorded two no longer hold.
  const auto more = Write("TrimWirePieces");
  Inputs(more).elements.Append(Line(document, {200, 0}, {260, 0}));
  EXPECT_TRUE(Gives(more, Length(120)));
  Inputs(more).elements.Append(Inputs(more).elements.First());
  ZOLGetHostSettings().diagnosisMode = false;
  EXPECT_TRUE(FailsWith(more, "RKNMODELINTERNAL_ERR_4800", {Inputs(more).elements[2]->GetName(), "now has 3"}));
  Inputs(more).intersections = {};
  EXPECT_TRUE(Gives(more, Length(120)));

  const auto surfaces = Write("TrimSurfaces");
  Inputs(surfaces).mode = ZOLTrimMode::kPieces;
  Inputs(surfaces).defaultPieces = true;
  EXPECT_TRUE(FailsWith(surfaces, "RKNMODELINPUT_ERR_600"));
  Inputs(surfaces).checkManifold = false;
  // All pieces are kept: 1700 is the 1200 + 500 of two opposite orientations. Such a result is
  // refused until the manifold check is off.
  EXPECT_NEAR(ZOLMeasure::Size(Built(surfaces)), 1700, 1e-6);
  Inputs(surfaces).elements.Append(Inputs(surfaces).elements.First());
  EXPECT_NEAR(ZOLMeasure::Size(Built(surfaces)), 1700, 1e-6);
}

}  // namespace
