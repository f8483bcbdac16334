/*
 * Checks which border curves a boundary feature returns and how it refuses its inputs, by building
 * it on one small plate and comparing lengths, end points, error keys and journal entries. The
 * fixture supplies the plate and two limit points; Limited fills in a set of inputs, and Boundary
 * turns such a set into a feature with chosen flags at level 0. The checkers then build that
 * feature. Some tests repeat one set of inputs at old and current levels, so their expected
 * lengths are best read side by side.
 */
#include "ExtractModels.h"
#include "shape/features/Boundary.h"
#include "support/Support.h"

namespace {

using namespace extraction;
using enum ZOLBoundaryType;

// Members initialize in the order written, so plate has to stay ahead of edge, which refers to it.
// The expected answers imply a 40 by 30 outline of length 140 and a hole of radius 5 about (20,
// 15). Both limit points lie 3 off the outline and act through their projections, (10, 0) for
// below and (40, 20) for beside.
class BoundaryTest : public ModelTest {
 protected:
  /// With the flags of the given numbers at level 0.
  ZOLISpecObject_var Boundary(const model::Boundary& inputs, std::initializer_list<int> oldFlags = {}) {
    const auto boundary = document.Add(inputs);
    for (const int number : oldFlags) AtLevel(boundary, "ModifRKNBoundaryBuild" + BuildFromNum(number), 0);
    return boundary;
  }
  model::Boundary Limited(ZOLBoundaryType type, const model::Feature& first, const model::Feature& second = {},
                          ZOLOrientation side = kPositive) const {
    return {.element = edge, .type = type, .firstLimit = first, .secondLimit = second, .firstOrientation = side};
  }

  const model::Feature plate = Plate(document);
  const model::Feature edge = document.Add("Edge", model::Reference{plate, kCurveDimension, {20, 0}});
  const model::Feature below = PointAt(document, 10, -3), beside = PointAt(document, 43, 20);
};

TEST_F(BoundaryTest, TakesWhatItsTypeAndLimitsSay) {
  const auto inverted =
      document.Add(model::Reference{.owner = plate, .dimension = kCurveDimension, .near = {20, 0}, .isInverted = true});
  const auto origin = VertexOf(plate, {0, 0}), corner = VertexOf(plate, {40, 30});
  // From (10, 0) to (40, 20) the outline measures 30 + 20 = 50 one way and 140 - 50 = 90 the
  // other; the negative side takes the 90 and swaps the ends. Limits at (10, 0) and (4, 0) leave
  // 140 - 6 = 134, because the way runs round the closed outline. A second limit without a first
  // changes nothing, hence the full 140.
  const std::pair<model::Boundary, Answer> cases[] = {
      {{edge, kPoint}, Wire(140)},
      {{edge, kTangent}, WireFromTo(40, {0, 0}, {40, 0})},
      {{inverted, kTangent}, WireFromTo(40, {40, 0}, {0, 0})},
      {{edge, kAllContours, document.Add(model::Group{{plate, Rectangle(document, 0, 0, 1, 1, 9)}})},
       Wire(144 + 10 * kPi, 3)},
      {{Hook(document), kWholeObject}, {.dimension = kPointDimension, .domains = 2, .size = 2, .center = {{11, 2.5}}}},
      {Limited(kPoint, below, beside, kNegative), WireFromTo(90, {40, 20}, {10, 0})},
      {Limited(kPoint, origin, corner), WireFromTo(70, {0, 0}, {40, 30})},
      {Limited(kPoint, {}, beside), Wire(140)},
      {Limited(kTangent, below, {}, kNegative), WireFromTo(10, {0, 0}, {10, 0})},
      {Limited(kTangent, below, Line(document, {25, -1}, {25, 1})), WireFromTo(15, {10, 0}, {25, 0})},
      {Limited(kTangent, origin, below), WireFromTo(10, {0, 0}, {10, 0})},
      {Limited(kAllContours, below), WireFromTo(140, {10, 0}, {10, 0})},
      {Limited(kAllContours, PointAt(document, 20, 18)), WireFromTo(10 * kPi, {20, 20}, {20, 20})},
      // A hole runs clockwise. The longer way passes the circle's own vertex.
      {Limited(kAllContours, PointAt(document, 20, 18), PointAt(document, 17, 15)),
       WireFromTo(7.5 * kPi, {20, 20}, {15, 15})},
      {Limited(kAllContours, PointAt(document, 20, 18), PointAt(document, 17, 15), kNegative),
       WireFromTo(2.5 * kPi, {15, 15}, {20, 20})},
      {Limited(kPoint, below, PointAt(document, 4, -1)), WireFromTo(134, {10, 0}, {4, 0})},
  };
  for (const auto& [inputs, answer] : cases) {
    const auto boundary = Boundary(inputs);
    ASSERT_TRUE(Gives(boundary, answer)) << answer.size;
    EXPECT_TRUE(NoneOf(CheckJournal(boundary, Journal::kComplete))) << answer.size;
  }
}

TEST_F(BoundaryTest, NamesTheInputAtFault) {
  const auto nothing = document.Add("Nothing", model::Bodiless{}), box = BoxShell(document);
  const auto bent = document.Add("Bent", model::Reference{plate, kCurveDimension, {20, 0}, {{40, 15}}});
  struct Case {
    model::Boundary inputs;
    const char* key;
    std::vector<std::string> mentions;
  };
  // The last four limits fail in different ways. x = 50 is past the end of the edge at (40, 0);
  // the plane x = 20 cuts the outline twice, at (20, 0) and (20, 30); the line from (5, 0) to (9,
  // 0) runs along the edge; the vertex (40, 0) is the edge's end, with nothing left beyond it.
  const Case cases[] = {
      {{}, "RKNMODELINPUT_ERR_1401", {}},
      {{{}, kWholeObject}, "RKNMODELINPUT_ERR_1401", {}},
      {{box, kWholeObject, plate}, "RKNMODELINPUT_ERR_1402", {"Plate"}},
      {{nothing, kWholeObject}, "RKNMODELINPUT_ERR_1403", {"Nothing"}},
      {{plate}, "RKNMODELINPUT_ERR_1403", {"Plate"}},
      {{{}, kPoint, plate}, "RKNMODELINPUT_ERR_1404", {"Plate"}},
      {{edge, kPoint, nothing}, "RKNMODELINPUT_ERR_1404", {"Nothing"}},
      {{nothing, kPoint, plate}, "RKNMODELINPUT_ERR_4800", {}},
      {{edge, kPoint, box}, "RKNMODELINPUT_ERR_1400", {"Edge"}},
      {{bent, kTangent}, "RKNMODELINPUT_ERR_1410", {"Bent"}},
      {{document.Add("Ring", model::Arc{.radius = 1}), kWholeObject}, "RKNMODELINPUT_ERR_1420", {"Ring"}},
      {{EdgeOf(Band(document), {2, 0, 15})}, "RKNMODELINPUT_ERR_1430", {}},
      {{document.Add("Empty", model::Group{}), kWholeObject}, "RKNMODELINPUT_ERR_1430", {"Empty"}},
      {{edge, static_cast<ZOLBoundaryType>(5)}, "RKNMODELINTERNAL_ERR_1100", {}},
      {Limited(kPoint, nothing), "RKNMODELINPUT_ERR_900", {}},
      {Limited(kPoint, Line(document, {0, 0, 5}, {1, 0, 5})), "RKNMODELINPUT_ERR_900", {}},
      {Limited(kPoint, below, nothing), "RKNMODELINPUT_ERR_1000", {}},
      {Limited(kTangent, PointAt(document, 50, -3)), "RKNMODELINPUT_ERR_1600", {}},
      {Limited(kPoint, document.Add(model::Plane{{20, 0}, {1, 0, 0}})), "RKNMODELINPUT_ERR_1800", {}},
      {Limited(kPoint, Line(document, {5, 0}, {9, 0})), "RKNMODELINPUT_ERR_1900", {}},
      {Limited(kTangent, VertexOf(plate, {40, 0})), "RKNMODELINPUT_ERR_2000", {}},
  };
  for (const auto& [inputs, key, mentions] : cases) EXPECT_TRUE(FailsWith(Boundary(inputs), key, mentions)) << key;
  EXPECT_TRUE(Builds(Boundary({bent, kTangent}, {3})));
}

TEST_F(BoundaryTest, AClosedShellIsAFailureOnlyWhenNoOtherDomainHasABorder) {
  const auto box = BoxShell(document);
  // The box adds nothing to the sum: 140 for the outline and 10 pi for the hole, in two domains,
  // are the plate's own borders.
  EXPECT_TRUE(Gives(Boundary({document.Add(model::Group{{box, plate}}), kWholeObject}), Wire(140 + 10 * kPi, 2)));
  EXPECT_FALSE(Builds(Boundary({box, kWholeObject})));
}

TEST_F(BoundaryTest, ALimitThatCannotBeAppliedLeavesTheWholeBorder) {
  // An applied limit would give the outline alone, 140; here both loops come back. The feature has
  // an error and a result at once, so the result is measured with CheckAnswer, which also works
  // after a failed build.
  const auto old = Boundary(Limited(kAllContours, below), {2});
  EXPECT_TRUE(FailsWith(old, "RKNMODELINPUT_ERR_900"));
  EXPECT_TRUE(NoneOf(CheckAnswer(old, Wire(140 + 10 * kPi, 2))));

  const ResultlessOperator noCopy("TopToolsDuplicateDomains");
  const auto uncopied = Boundary(Limited(kAllContours, below, PointAt(document, 30, 0), kNegative), {5});
  EXPECT_TRUE(FailsWith(uncopied, "RKNMODELINPUT_ERR_900"));
  EXPECT_TRUE(NoneOf(CheckAnswer(uncopied, Wire(140 + 10 * kPi, 2))));
}

TEST_F(BoundaryTest, OnlyNewerFeaturesSearchAllLoopsAndJournalThoseDropped) {
  const model::Boundary onOutline = Limited(kAllContours, below),
                        onHole = Limited(kAllContours, PointAt(document, 20, 18));
  EXPECT_TRUE(Builds(Boundary(onOutline, {8})));
  EXPECT_TRUE(FailsWith(Boundary(onHole, {8}), "RKNMODELINPUT_ERR_900"));

  const ZOLCell_var hole = Built(EdgeOf(plate, {20, 20}))->GetDomain(1)->GetCell(1);
  // The build has to come first, as the stored report is read from its result. The limit picks the
  // outline, so a journal entry about the hole records a loop that was dropped.
  const auto mentionsHole = [&](const ZOLISpecObject_var& boundary) {
    return Built(boundary) && !boundary->GetStoredReport()->journal->SearchReportsAbout(hole).IsEmpty();
  };
  EXPECT_TRUE(mentionsHole(Boundary(onOutline)));
  EXPECT_FALSE(mentionsHole(Boundary(onOutline, {6})));
}

TEST_F(BoundaryTest, OlderFeaturesHaveAnOrientationForEachLimit) {
  model::Boundary inputs = Limited(kPoint, below, beside, kNegative);
  // At the current level the same inputs also give 90, but from (40, 20) to (10, 0). Here the
  // second orientation has a say too: making it positive selects the other way round, 140 - 90 =
  // 50.
  EXPECT_TRUE(Gives(Boundary(inputs, {5}), WireFromTo(90, {10, 0}, {40, 20})));
  inputs.secondOrientation = kPositive;
  EXPECT_TRUE(Gives(Boundary(inputs, {5}), WireFromTo(50, {40, 20}, {10, 0})));
}

TEST_F(BoundaryTest, TheLevelsDecideWhatIsTakenWithoutPropagation) {
  // The two edges, 40 and 30 long, meet at the corner (40, 0). An answer of 70 means that both
  // were taken, 40 that the second was left out.
  const auto both = document.Add(model::Reference{plate, kCurveDimension, {20, 0}, {{40, 15}}});
  const model::Boundary inputs{both, kNoPropagation};
  EXPECT_TRUE(Gives(Boundary(inputs), Wire(70)));
  EXPECT_TRUE(Gives(Boundary(inputs, {5}), Wire(70)));
  EXPECT_TRUE(Gives(Boundary(inputs, {5, 7}), Wire(40)));
  EXPECT_FALSE(Built(Boundary(inputs, {7})));

  // The limit at (10, 0) is not applied at this level: the edge keeps its 40 instead of being cut
  // to 10 or 30.
  const auto oldest = Boundary(Limited(kNoPropagation, below), {4});
  EXPECT_TRUE(Gives(oldest, Wire(40)));
  EXPECT_FALSE(oldest->GetStoredConfiguration());
}

TEST_F(BoundaryTest, DropsOnlyTheWarningAboutClosedWires) {
  const auto boundary = Boundary({edge});
  ZOLOperatorWatch watch;
  // The hook adds both warnings while the build is running, so a count of one afterwards shows
  // that the build itself took the other away.
  watch.beforeRun = [&](const ZOLIQBLOperatorBase&) {
    boundary->AddWarning({"TopObInBoolWarningClosedWirePositionning_ERR_4705", kModelerCatalog});
    boundary->AddWarning({"TopOpInt_ERR_Failed", kModelerCatalog});
  };
  ASSERT_TRUE(Builds(boundary));
  ASSERT_EQ(boundary->GetWarnings().size(), 1U);
  EXPECT_TRUE(Warns(boundary, "TopOpInt_ERR_Failed"));
}

}  // namespace
