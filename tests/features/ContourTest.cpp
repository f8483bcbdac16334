/*
 * Checks the feature that cuts a set of curves where they meet and chains the pieces into a
 * contour on a plane. The helper Contour adds the feature with its curves and the largest gap to
 * bridge, and the tests compare lengths and ends with sums worked out by hand. Refusals are
 * checked down to the key and the element named, also with the operator replaced by one that
 * fails, gives no result or is absent.
 */
#include "Growth.h"
#include "shape/features/Contour.h"
#include "support/Support.h"

namespace {

class ContourTest : public ModelTest {
 protected:
  ZOLISpecObject_var Contour(const model::Features& curves, double value = 0) {
    return document.Add(model::Contour{document.Add(model::Plane{}), curves, value});
  }
};

TEST_F(ContourTest, KeepsTheLongEndsOfAnOpenChain) {
  // The lines cross at (0, 0). The overhangs of 2 and 1 are dropped and the long sides of 10 and
  // 22 remain.
  const auto hook = Contour({Line(document, {0, 10}, {0, -2}), Line(document, {22, 0}, {-1, 0})});
  EXPECT_TRUE(Gives(hook, {.dimension = kCurveDimension, .size = 32, .start = {{0, 10}}, .end = {{22, 0}}}));
}

TEST_F(ContourTest, CutsCurvesThatMeetTwice) {
  // The arc and the line meet at (-10, 0) and (10, 0). The 20 degrees of arc and the 5 of line
  // beyond either point fall away, leaving half a circle and its diameter.
  const auto arc = document.Add(model::Arc{.radius = 10, .start = -20, .end = 200});
  EXPECT_TRUE(
      Gives(Contour({arc, Line(document, {-15, 0}, {15, 0})}), {.dimension = kCurveDimension, .size = 20 + 10 * kPi}));
}

TEST_F(ContourTest, BridgesGapsUpToItsValue) {
  // The gap is 0.05 wide: a value of 0.1 bridges it, and 0.01 leaves two domains with the same
  // total length.
  const model::Features curves{Line(document, {0, 0}, {10, 0}), Line(document, {10.05, 0}, {10.05, 10})};
  EXPECT_TRUE(Gives(Contour(curves, 0.1), {.dimension = kCurveDimension, .size = 20}));
  EXPECT_TRUE(Gives(Contour(curves, 0.01), {.dimension = kCurveDimension, .domains = 2, .size = 20}));
}

TEST_F(ContourTest, SaysWhyThereIsNoContour) {
  const auto circle = document.Add(model::Arc{.radius = 10});
  EXPECT_TRUE(FailsWith(Contour({circle}, -0.5), "RKNMODELINTERNAL_ERR_900"));
  EXPECT_TRUE(FailsWith(Contour({}), "TopOpInContour_ERR_NoCurve"));
  // The line crosses the whole circle, so at both crossings the chain could go on in more than one
  // way.
  EXPECT_TRUE(FailsWith(Contour({circle, Line(document, {0, -15}, {0, 15})}), "TopOpInContour_ERR_Branch"));
  EXPECT_TRUE(FailsWith(Contour({circle, Line(document, {0, 0, 1}, {5, 0, 1})}), "TopOpInContour_ERR_OffSupport",
                        {"Element 2"}));
}

// Every end of a curve that fits within the gap meets every other end near it: a thousand such curves on a grid kept
// the fuse busy for over ten seconds. A curve alone has nothing else to meet.
TEST_F(ContourTest, RefusesACurveAmongOthersThatFitsWithinTheGap) {
  // With a value of 15 the first line, 10 long, fits within the gap and the second, 30 long, does
  // not, so the error names element 1.
  const model::Features curves{Line(document, {0, 0}, {10, 0}), Line(document, {10.05, 0}, {10.05, 30})};
  EXPECT_TRUE(FailsWith(Contour(curves, 15), "TopOpInContour_ERR_WithinGap", {"Element 1"}));
  EXPECT_TRUE(
      Gives(Contour({document.Add(model::Arc{.radius = 10})}, 100), {.dimension = kCurveDimension, .size = 20 * kPi}));

  const auto grid = Write("ContourOfOverhangingSides");
  grid->Edit<model::Contour>().value = 30;
  grid->GetInputSets().front()->WalkMembers({.onList = [&](const ZOLMemberList& list) {
    scenes::GrowList(document, list, 1000, scenes::ListGrowth::kDistinct, 2);
  }});
  EXPECT_TRUE(FailsWith(grid, "TopOpInContour_ERR_WithinGap"));
}

TEST_F(ContourTest, NeverSucceedsWithoutAResult) {
  EXPECT_TRUE(FailsWith(Contour({document.Add(model::Bodiless{})}), "RKNMODELINTERNAL_ERR_900"));
  {
    const ResultlessOperator resultless("ContourTopOperator");
    EXPECT_TRUE(FailsWith(Write("ContourOfOverhangingSides"), "RKNMODELINTERNAL_ERR_900"));
  }
  const MissingOperator missing("ContourTopOperator");
  EXPECT_TRUE(FailsWith(Write("ContourOfOverhangingSides"), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(ContourTest, ShowsTheFirstDiagnosisOfARefusal) {
  auto refusal = ModelerError<ZOLTopOpInError>("TopOpInt_ERR_Failed");
  // The key expected below is that of the first entry here, neither that of the error which
  // carries the list nor that of the second entry.
  refusal.SetDiagnosisList({ModelerError<ZOLNTXDiagnosis>("TopOpInContour_ERR_Branch"),
                            ModelerError<ZOLNTXDiagnosis>("TopOpInContour_ERR_NoCurve")});
  const FailingOperator failing("ContourTopOperator", refusal);
  EXPECT_TRUE(FailsWith(Write("ContourOfOverhangingSides"), "TopOpInContour_ERR_Branch"));
}

}  // namespace
