/*
 * Joins surfaces or curves and checks the result, the refusals, the diagnosis data and the
 * journal. The tests combine a few shared pieces, laid so that they touch, leave a small gap,
 * overlap or meet at right angles. Many repeat a case at two levels of a modification flag, since
 * an older level may answer otherwise. Others spoil a modeler operator for as long as a local
 * object lives, to see which error the feature makes of it.
 */
#include "modeler/SurfaceQueries.h"
#include "shape/Reference.h"
#include "shape/features/Assemble.h"
#include "support/Support.h"

namespace {

class Join : public ModelTest {
 protected:
  // This is null when the build left no diagnosis data, which one test relies on.
  static ZOLVar<ZOLRynBuildDiagnosisDataAssemble> DataOf(const ZOLISpecObject_var& join) {
    return ZOLVar<ZOLRynBuildDiagnosisDataAssemble>(join->GetDiagnosisData());
  }
  // Takes the first cell of the first domain, both counted from 1; for a feature with several
  // faces that is just one of them.
  static ZOLCell_var FaceOf(const model::Feature& feature) { return feature->GetBody()->GetDomain(1)->GetCell(1); }

  model::Feature square = document.Add("Square", model::Polygon{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}});
  // The first shares the square's edge at x = 10; the second starts at 10.05 and so leaves a gap
  // of 0.05.
  model::Feature beside = Rectangle(document, 10, 0, 20, 10), apart = Rectangle(document, 10.05, 0, 20, 10);
  // It stands upright on the square's edge at x = 10, at 90 degrees to it.
  model::Feature wall = document.Add("Wall", model::Polygon{{{10, 0, 0}, {10, 0, 10}, {10, 10, 10}, {10, 10, 0}}});
  // The two legs meet at (30, 0, 0) in a right angle.
  model::Feature leg = Line(document, {0, 0, 0}, {30, 0, 0}), otherLeg = Line(document, {30, 0, 0}, {30, 40, 0});
};

TEST_F(Join, RefusesWhatItCannotJoinOrWasAskedToCheck) {
  const auto farLeg = Line(document, {50, 0, 0}, {60, 0, 0});
  // It covers the square from x = 5 to x = 10, so the two overlap instead of meeting at an edge.
  const auto patch = document.Add("Patch", model::Polygon{{{5, 0, 0}, {15, 0, 0}, {15, 10, 0}, {5, 10, 0}}});
  // An input that leaves nothing to join gives an internal error, be it an empty list or the
  // removal of the only element. The two tangency cases meet at 90 degrees, as does the threshold
  // case, whose limit is 45. The mentions are texts that the message must contain, such as the
  // number of pieces or the names of the elements.
  const struct {
    model::Assemble inputs;
    std::string_view key;
    std::vector<std::string> mentions{};
  } cases[] = {
      {{}, "RKNMODELINTERNAL_ERR_900"},
      {{.elements = {square}, .removedSubElements = {square}}, "RKNMODELINTERNAL_ERR_900"},
      {{.elements = {square, leg}}, "RKNMODELINPUT_ERR_300"},
      {{.elements = {PointAt(document, 0, 0)}}, "RKNMODELINPUT_ERR_300"},
      {{.elements = {document.Add(model::Group{{square, leg}})}}, "RKNMODELINPUT_ERR_300"},
      {{.elements = {square}, .removedSubElements = {leg}}, "RKNMODELINPUT_ERR_300"},
      {{.elements = {square}, .mergingDistance = 0.2}, "RKNMODELINPUT_ERR_3800"},
      {{.elements = {square}, .mergingDistance = 0}, "RKNMODELINPUT_ERR_3800"},
      {{.elements = {square, apart}, .mergingDistance = 0.01, .connexityCheck = true}, "RKNMODELINPUT_ERR_810", {"2"}},
      {{.elements = {leg, farLeg}, .connexityCheck = true, .manifoldCheck = true}, "RKNMODELINPUT_ERR_810", {"2"}},
      {{.elements = {leg, otherLeg}, .tangencyCheck = true}, "RKNMODELINPUT_ERR_9600"},
      {{.elements = {square, wall}, .tangencyCheck = true}, "RKNMODELINPUT_ERR_9600"},
      {{.elements = {square, patch}}, "RKNMODELINPUT_ERR_3840", {"Square Patch"}},
      {{.elements = {square, wall}, .thresholdMode = true, .thresholdValue = 45},
       "TopOpInAssemble_ERR_TooSharp",
       {"Square Wall"}},
  };
  for (const auto& [inputs, key, mentions] : cases) EXPECT_TRUE(FailsWith(document.Add(inputs), key, mentions));
  // These legs lie 20 apart and still pass, because for curves the connexity check alone does not
  // refuse; the table has the same pair failing once the manifold check is added.
  EXPECT_TRUE(Builds(document.Add(model::Assemble{.elements = {leg, farLeg}, .connexityCheck = true})));
}

// The largest distance that a join takes still bridges a gap: an element narrower than it is joined as any other.
TEST_F(Join, JoinsAnElementNarrowerThanTheMergingDistance) {
  for (const double gap : {0.0, 0.02}) {
    // The tile is 0.05 wide, half the merging distance, and must neither vanish nor stay a piece
    // of its own: the area grows by 0.0025 and one domain remains.
    const auto tile = Rectangle(document, 10 + gap, 0, 10.05 + gap, 0.05);
    const auto join = document.Add(model::Assemble{.elements = {square, tile}, .mergingDistance = 0.1});
    EXPECT_TRUE(Gives(join, {.size = 100 + 0.05 * 0.05})) << gap;
    EXPECT_EQ(join->GetBody()->GetNbDomains(), 1) << gap;
  }
}

TEST_F(Join, NamesTheElementsOfAOneSidedBand) {
  const auto face = [&](const char* name, model::Points corners) {
    return document.Add(name, model::Polygon{std::move(corners)});
  };
  const ZOLMathPoint p[] = {{0, 0, 0}, {20, 0, 0}, {0, 20, 0}, {0, 0, 20}, {20, 20, 20}};
  model::Features triangles;
  // Each triangle takes three points in a row, wrapping round after the fifth, so i = 3 gives
  // points 3, 4 and 0. Neighbours share an edge, and the closed ring has a half twist: a Moebius
  // band, which can't be oriented.
  for (int i = 0; i < 5; ++i) triangles.Append(face("Triangle", {p[i], p[(i + 1) % 5], p[(i + 2) % 5]}));
  EXPECT_TRUE(FailsWith(document.Add(model::Assemble{triangles}), "RKNMODELINPUT_ERR_3850", {"Triangle"}));
}

TEST_F(Join, OlderLevelsCheckOtherwise) {
  // The gap between the first pair is refused from level 2. A distance of 0.1 + 1e-10 is refused
  // at level 2 but taken as 0.1 at level 3. Three faces on the edge at x = 10 are refused from
  // level 5.
  const struct {
    model::Assemble inputs;
    int passingLevel, failingLevel;
    std::string_view key;
  } cases[] = {
      {{.elements = {square, apart}, .connexityCheck = true}, 1, 2, "RKNMODELINPUT_ERR_810"},
      {{.elements = {square}, .mergingDistance = 0.1 + 1e-10}, 3, 2, "RKNMODELINPUT_ERR_3800"},
      {{.elements = {square, beside, wall}, .manifoldCheck = true}, 4, 5, "RKNMODELINPUT_ERR_600"},
  };
  for (const auto& [inputs, passingLevel, failingLevel, key] : cases) {
    // The feature is added anew for each level, so the second build owes nothing to the first.
    EXPECT_TRUE(Builds(AtLevel(document.Add(inputs), "ModifRKNAssemble", passingLevel)));
    EXPECT_TRUE(FailsWith(AtLevel(document.Add(inputs), "ModifRKNAssemble", failingLevel), key));
  }
}

TEST_F(Join, AFailedCheckShowsAllThatTheChecksFound) {
  // Three lines meet at (30, 0, 0), which breaks the manifold rule, and two meet at a right angle
  // at (30, 40, 0), which breaks tangency. The error names the first problem alone, but the data
  // must hold both.
  const auto join = document.Add(model::Assemble{
      .elements = {leg, otherLeg, Line(document, {30, 0, 0}, {40, 0, 0}), Line(document, {30, 40, 0}, {0, 40, 0})},
      .manifoldCheck = true,
      .tangencyCheck = true});
  ASSERT_TRUE(FailsWith(join, "RKNMODELINPUT_ERR_600"));
  ASSERT_EQ(DataOf(join)->manifoldInfo.Size(), 1);
  // The reported cell must be one of the body kept beside it, or it could not be shown there.
  EXPECT_TRUE(DataOf(join)->manifoldInfo[1]->BelongsTo(DataOf(join)->body));
  ASSERT_EQ(DataOf(join)->GetLocationBodies().Size(), 1);
  EXPECT_TRUE(IsNear(ZOLMeasure::Center(DataOf(join)->GetLocationBodies()[1]), {30, 40, 0}));
}

TEST_F(Join, TranslatesTheModelersRefusalsByTheirIds) {
  // The modeler's error carries the same text in each case, so only the id can select the key. An
  // id without a translation, here 6617, lets the modeler's own key through.
  const std::pair<int, std::string_view> cases[] = {{7505, "RKNMODELINPUT_ERR_3840"},
                                                    {7556, "RKNMODELINPUT_ERR_3820"},
                                                    {7559, "RKNMODELINPUT_ERR_3851"},
                                                    {6617, "TopOpInt_ERR_Failed"}};
  for (const auto& [id, key] : cases) {
    const FailingOperator failing("TopAssemble", ModelerError<ZOLTopOpInError>("TopOpInt_ERR_Failed", id));
    EXPECT_TRUE(FailsWith(Write("AssembleCurves"), key));
  }
  // The type of the error counts as well: this one is a ZOLTopOpIntError, and its id 110 gives an
  // internal key.
  const FailingOperator exhausted("TopAssemble", ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Failed", 110));
  EXPECT_TRUE(FailsWith(Write("AssembleCurves"), "RKNMODELINTERNAL_ERR_5100"));
}

TEST_F(Join, LeavesOutAndShowsWhatOverlaps) {
  const auto join = document.Add(
      model::Assemble{.elements = {square, Rectangle(document, 2, 2, 5, 5), beside}, .suppressMode = true});
  // The small rectangle lies inside the square and is left out, so the area is 100 + 100; its own
  // area of 3 x 3 = 9 is what the data shows.
  ASSERT_TRUE(Gives(join, {.size = 200}));
  EXPECT_EQ(DataOf(join)->messageKey, "SuppressModeKO");
  EXPECT_NEAR(ZOLMeasure::Size(DataOf(join)->GetLocationBodies()[1]), 9, 1e-9);

  // The same feature is built again without the overlap, and the diagnosis of the earlier build
  // must be gone.
  join->Edit<model::Assemble>().elements = {square, beside};
  ASSERT_TRUE(Builds(join));
  EXPECT_FALSE(DataOf(join));
}

TEST_F(Join, SimplifiesAndInvertsAtBothLevels) {
  for (const int level : {0, 1}) {
    const ZOLBody_var body =
        Built(AtLevel(Write("AssembleSimplified"), "RKNAssembleSimplifSoftwareModification", level));
    // Four edges remain when the result is one plain rectangle, and its normal along -z shows the
    // inversion.
    EXPECT_EQ(body->GetAllCells(kCurveDimension).Size(), 4);
    EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(body), {0, 0, -1}));
  }
}

TEST_F(Join, ASimplificationThatFailsLeavesNoResult) {
  // The simplification is spoiled while the argument lives.
  const auto failsWithout = [&](const auto& /*spoiled*/) {
    return FailsWith(AtLevel(Write("AssembleSimplified"), "RKNAssembleSimplifSoftwareModification", 1),
                     "RKNMODELINTERNAL_ERR_900");
  };
  // Either type of error, a missing result and a silent failure all end in the same key. The id
  // 7556, which gives a key of its own when the assembly fails, is not translated here.
  EXPECT_TRUE(failsWithout(FailingOperator("TopSimplify", ModelerError<ZOLTopOpInError>("TopOpInt_ERR_Failed", 7556))));
  EXPECT_TRUE(failsWithout(FailingOperator("TopSimplify", ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Failed"))));
  EXPECT_TRUE(failsWithout(ResultlessOperator("TopSimplify")));
  EXPECT_TRUE(failsWithout(MutelyFailingOperator("TopSimplify")));
}

TEST_F(Join, ReportsWhatARemovalDeletesAndLaysBare) {
  const auto strip = document.Add(model::Shell{{square, beside}});
  // The point (15, 5, 0) lies in the right-hand face, while the middle edge at x = 10 is the one
  // it shares with the square.
  const auto removed = document.Add(model::Reference{.owner = strip, .near = {15, 5, 0}});
  const auto middle = document.Add(model::Reference{strip, kCurveDimension, {10, 5, 0}});
  // The two levels build the same shape and differ in how the report marks the input: as a copy at
  // 3, as no copy at 4.
  for (const auto& [level, key] : {std::pair(3, kCopy), std::pair(4, kNoCopy)}) {
    const auto join = AtLevel(document.Add(model::Assemble{.elements = {strip}, .removedSubElements = {removed}}),
                              "ModifRKNAssemble", level);
    ASSERT_TRUE(Gives(join, {.size = 100}));
    const ZOLProcReport_var report = join->GetStoredReport();
    EXPECT_EQ(report->inputs[1].key, key);
    // The fourth edge of the removed face is the middle one. It survives as a border of the
    // result, so it is not among the deleted cells.
    EXPECT_EQ(report->journal->SearchReportsAbout(FaceOf(removed)).First()->GetFirstObjs().Size(), 4);  // And 3 edges.
    const auto birth = report->journal->SearchReportsAbout(Built(middle)->GetDomain(1)->GetCell(1)).First();
    EXPECT_EQ(birth->GetType(), ZOLNTXJournal::Type::kCreation);
    EXPECT_EQ(birth->GetFirstObjs().Size(), 2);
  }
  const MutelyFailingOperator failing("TopCreateDomains");
  EXPECT_TRUE(FailsWith(document.Add(model::Assemble{.elements = {strip}, .removedSubElements = {removed}}),
                        "RKNMODELINTERNAL_ERR_100"));
}

TEST_F(Join, AnElementGivenAgainIsTakenApartAsOnce) {
  const auto strip = document.Add(model::Shell{{square, beside}});
  const auto removed = document.Add(model::Reference{.owner = strip, .near = {15, 5, 0}});
  const auto middle = document.Add(model::Reference{strip, kCurveDimension, {10, 5, 0}});
  // The area stays 100, as if the strip had been given a single time.
  const auto join = document.Add(model::Assemble{.elements = {strip, strip, strip}, .removedSubElements = {removed}});
  ASSERT_TRUE(Gives(join, {.size = 100}));
  // Each copy lays the middle edge bare, and each of those creations leads to the result.
  const auto births = join->GetStoredReport()->journal->SearchReportsAbout(Built(middle)->GetDomain(1)->GetCell(1));
  EXPECT_EQ(births.Size(), 3);
  for (const ZOLNTXJournalItem_var& birth : births) {
    EXPECT_EQ(birth->GetType(), ZOLNTXJournal::Type::kCreation);
    EXPECT_TRUE(birth->IsActive());
    EXPECT_EQ(birth->GetFirstObjs().Size(), 2);
  }
}

TEST_F(Join, FederatesAsFarAsItsModeReaches) {
  using enum ZOLFederationMode;
  const auto farWall = document.Add(model::Polygon{{{20, 0, 0}, {20, 0, 10}, {20, 10, 10}, {20, 10, 0}}});
  // The square leads on to as many faces as were federated with it. The far wall stands at 90
  // degrees to its neighbour, so the point mode reaches all three faces but the tangent mode stops
  // at two.
  for (const auto& [mode, faces] :
       {std::pair(kNone, 1), {kAll, 3}, {kPointContinuous, 3}, {kTangentContinuous, 2}, {kNoPropagation, 1}}) {
    const auto join = document.Add(
        model::Assemble{.elements = {square, beside, farWall}, .federationMode = mode, .federatedElements = {square}});
    ASSERT_TRUE(Gives(join, {.size = 300}));
    EXPECT_EQ(join->GetStoredReport()->journal->FindLasts(FaceOf(square)).Size(), faces) << static_cast<int>(mode);
  }
  // The gap of 0.05 keeps the two apart, so federating all of them builds but leaves a warning.
  const auto inPieces = document.Add(model::Assemble{.elements = {square, apart}, .federationMode = kAll});
  ASSERT_TRUE(Builds(inPieces));
  EXPECT_TRUE(Warns(inPieces, "RKNMODELINTERNAL_ERR_4720"));
}

TEST_F(Join, TheOldestLevelFederatesEvenWithoutAMode) {
  for (const int level : {0, 1}) {
    const auto join = AtLevel(document.Add(model::Assemble{.elements = {square}, .federatedElements = {square}}),
                              "RKNAssembleFederationSoftwareModification", level);
    ASSERT_TRUE(Gives(join, {.size = 100}));
    // No mode is set, yet level 0 still replaces the face by a clone; from level 1 the result
    // holds the very face of the input.
    EXPECT_EQ(FaceOf(join) != FaceOf(square), level == 0) << "A federated face is a clone.";
  }
}

TEST_F(Join, NeedsReports) {
  ZOLGetHostSettings().activeReport = false;
  EXPECT_TRUE(FailsWith(Write("AssembleCurves"), "RKNMODELINTERNAL_ERR_900"));
}

}  // namespace
