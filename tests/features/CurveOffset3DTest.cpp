/*
 * Builds offsets of wires in space and compares them with lengths, points and error keys worked
 * out by hand. The tests add a feature to the document, set its level where that matters, and let
 * helpers such as Built, Gives or FailsWith update it before its body, report or diagnosis is
 * read. Simple shapes come from numbers in the code, others from named scenes. Failures inside a
 * build are provoked by a watch or a missing operator, which has to exist before the feature
 * updates.
 */
#include "modeler/WireQueries.h"
#include "shape/features/CurveOffset3D.h"
#include "support/Support.h"

namespace {

using Diagnosis = ZOLRynBuildDiagnosisData3DCurveOffset;
constexpr std::string_view kFlag = "ModifRKN3DCurveOffsetBuild";

class CurveOffset3DTest : public ModelTest {
 protected:
  // The direction is z. Seen from above, a positive offset goes to the right of the direction of
  // travel, so a line along x with offset 5 moves to y = -5. Setting inverted swaps the sides.
  model::Feature Offset(const model::Feature& curve, double offset, double radius = 3, bool inverted = false) {
    return document.Add(
        model::CurveOffset3D{curve, document.Add(model::Direction{{0, 0, 1}}), offset, radius, 1, inverted});
  }
  model::Feature Through(const model::Points& points, bool closed = false) {
    return document.Add(model::Segments{points, closed});
  }
};

TEST_F(CurveOffset3DTest, GivesTheSameCurvesAtEveryLevel) {
  const auto circle = document.Add(model::Arc{.radius = 20});
  const auto box = Through({{0, 0}, {40, 0}, {40, 30}, {0, 30}}, true);
  // The wire starts in the middle of a side, so the place where the loop closes is no corner and
  // must not get a rounding. With -5 it has to match the box at 5 inverted.
  const auto boxFromItsSide = Through({{20, 0}, {40, 0}, {40, 30}, {0, 30}, {0, 0}}, true);
  const auto zigzag = Through({{0, 0}, {30, 0}, {30, 30}, {60, 30}});
  // The arc of radius 2 cannot be offset inwards by 5, so its piece disappears and the two lines
  // meet at (-3, -3): 27 + 27 - 2 * 3 + 1.5 pi.
  const auto tightBend =
      document.Add(model::Chain{{Line(document, {2, -30}, {2, 0}), document.Add(model::Arc{.radius = 2, .end = 90}),
                                 Line(document, {0, 2}, {-30, 2})}});
  // The second line is drawn towards the corner, against the direction of the wire. The side must
  // follow the wire, which puts this piece at x = 45; following the edge would put it at x = 55.
  const auto againstItsEdge =
      document.Add(model::Chain{{Line(document, {0, 0}, {50, 0}), Line(document, {50, -50}, {50, 0})}});
  const struct {
    model::Feature curve;
    double offset, radius;
    bool inverted;
    // A rounded right angle takes the radius off both its sides and adds a quarter circle. The box
    // offset outwards by 5 measures 50 by 40, so radius 3 gives 180 - 8 * 3 + 6 pi = 156 + 6 pi.
    double length;
  } cases[] = {
      {circle, 5, 3, true, 30 * kPi},
      {circle, 0, 3, false, 40 * kPi},
      {box, 5, 3, false, 156 + 6 * kPi},
      {box, 5, 5, false, 140 + 10 * kPi},
      {box, 5, 8, false, 116 + 16 * kPi},
      {box, 5, 3, true, 76 + 6 * kPi},
      {boxFromItsSide, -5, 3, false, 76 + 6 * kPi},
      {zigzag, 5, 3, false, 78 + 3 * kPi},
      {tightBend, -5, 3, false, 48 + 1.5 * kPi},
      {againstItsEdge, 5, 3, false, 84 + 1.5 * kPi},
  };
  for (int level = 0; level <= 5; ++level) {
    for (const auto& one : cases) {
      EXPECT_TRUE(Gives(AtLevel(Offset(one.curve, one.offset, one.radius, one.inverted), kFlag, level),
                        {.dimension = kCurveDimension, .size = one.length}))
          << "case " << &one - cases << " at level " << level;
    }
  }
}

TEST_F(CurveOffset3DTest, ACurveThatClimbsKeepsItsHeightsAndGetsSmoothCorners) {
  const auto climbing = Through({{0, 0, 0}, {50, 0, 10}, {50, -50, 40}});
  for (const double side : {5, -5}) {
    const auto offset = Offset(climbing, side, 8);
    const ZOLBody_var wire = Built(offset);
    // The ends move sideways by the offset and keep heights 0 and 40. For side 5 the wire runs
    // from (0, -5, 0) to (45, -50, 40).
    EXPECT_TRUE(IsNear(ZOLRynUtilitiesBody::GetTangent(wire, 0.0)->point, {0, -side, 0}));
    EXPECT_TRUE(IsNear(ZOLRynUtilitiesBody::GetTangent(wire, 1.0)->point, {50 - side, -50, 40}));
    EXPECT_TRUE(ZOLRynUtilitiesBody::GetSharpVertices(wire).IsEmpty());

    // Measured before the edit, since the next build replaces the body. The lengths must differ,
    // or the tension would have no effect on the corners.
    const double slack = ZOLMeasure::Size(wire);
    offset->Edit<model::CurveOffset3D>().cornerTension = 2;
    EXPECT_TRUE(ZOLRynUtilitiesBody::GetSharpVertices(Built(offset)).IsEmpty());
    EXPECT_GT(std::abs(ZOLMeasure::Size(offset->GetBody()) - slack), 1e-4);
  }
}

TEST_F(CurveOffset3DTest, TheLoopInsideAFreeCurveGivesWayToACorner) {
  // y = x x / 4 has radius 2 at its apex. A circle of radius 8 touches it at y = 15, about the point (0, 17).
  const auto parabola = document.Add(model::Bezier{{{-20, 100}, {0, -100}, {20, 100}}});
  // The tangent at (20, 100) is along (1, 10), so this normal points into the bend.
  const ZOLMathVector inwards = 5 * ZOLMathDirection(-10, 1, 0);
  for (const int level : {2, 3, 5}) {
    const ZOLBody_var wire = Built(AtLevel(Offset(parabola, -5), kFlag, level));
    // Two branches of the offset parabola and the corner between them.
    EXPECT_EQ(wire->GetAllCells(kCurveDimension).Size(), 3);
    // The corner of radius 3 keeps the centre (0, 17), because 5 + 3 is the radius 8 of the
    // touching circle. Its lowest point is therefore at y = 14.
    EXPECT_NEAR(ZOLMeasure::Distance(wire, {0, 14}), 0, 1e-3);
    EXPECT_TRUE(IsNear(ZOLRynUtilitiesBody::GetTangent(wire, 1.0)->point, ZOLMathPoint{20, 100} + inwards, 1e-3));
    EXPECT_TRUE(ZOLRynUtilitiesBody::GetSharpVertices(wire).IsEmpty());
  }
}

TEST_F(CurveOffset3DTest, EveryEdgeAndBothEndsComeFromTheCurve) {
  for (const char* scene : {"CurveOffset3DInsideBend", "CurveOffset3DOutsideBend", "CurveOffset3DClosed"}) {
    const auto offset = Write(scene);
    const ZOLBody_var wire = Built(offset), curve = offset->GetInputFeatures().First()->GetBody();
    ZOLListPtrZOLCell named = wire->GetAllCells(kCurveDimension);
    const ZOLExtremities ends = ZOLRynUtilitiesBody::GetWireExtremities(wire);
    // A closed wire has no two distinct ends, so there the edges alone are checked.
    if (ends.first != ends.last) named.AppendAll(ZOLListPtrZOLCell{ends.first, ends.last});
    for (const ZOLCell_var& cell : named) {
      const ZOLListPtrZOLCell origins = offset->GetStoredReport()->journal->FindFirsts(cell);
      EXPECT_TRUE(!origins.IsEmpty() && origins.First()->BelongsTo(curve)) << scene;
    }
  }
}

TEST_F(CurveOffset3DTest, PiecesThatCannotBeJoinedAreShown) {
  const auto bend = Through({{0, 0}, {50, 0}, {50, -50}});
  // The offset pieces are 45 long each, too short for a corner of radius 100. Both are then
  // expected among the error bodies.
  const auto offset = Offset(bend, 5, 100);
  EXPECT_TRUE(FailsWith(offset, "RKNMODELINTERNAL_ERR_4100"));
  EXPECT_EQ(ZOLVar<Diagnosis>(offset->GetDiagnosisData())->GetErrorBodies().Size(), 2);
  EXPECT_TRUE(FailsWith(Offset(bend, 5, 0), "RKNMODELINTERNAL_ERR_4300"));

  // Comes after the other builds of this test, which need the operator for their own results.
  const MissingOperator noProjection("Projected2DCorner");
  EXPECT_TRUE(FailsWith(Offset(bend, 5), "RKNMODELINTERNAL_ERR_4450"));
}

TEST_F(CurveOffset3DTest, APieceThatTakesNoCornerIsDropped) {
  // Offset by 5, the short chamfer lies beyond the point (45, -5) where its neighbours meet, so
  // the result is that of a plain right angle: 45 + 45 - 6 + 1.5 pi.
  const auto chamfered = Through({{0, 0}, {49, 0}, {50, -1}, {50, -50}});
  EXPECT_TRUE(Gives(Offset(chamfered, 5), {.dimension = kCurveDimension, .size = 84 + 1.5 * kPi}));
}

TEST_F(CurveOffset3DTest, ASweepThatKeepsTwistingIsTriedFourTimes) {
  const auto offset = Write("CurveOffset3DSmooth");
  int attempts = 0;
  ZOLOperatorWatch watch;
  watch.beforeRun = [&](const ZOLIQBLOperatorBase& op) {
    // The option tells the sweep's runs from those of other operators, which go on undisturbed.
    if (!op.GetOptions().contains("SetTwistDetection")) return;
    ++attempts;
    throw ModelerError<ZOLTopOpInError>("TopOpInSweep_ERR_7027", 7027);
  };
  EXPECT_TRUE(FailsWith(offset, "TopOpInSweep_ERR_7027"));
  EXPECT_EQ(attempts, 4);
}

// Before the setbacks, a twist limit whose moving frame cannot be computed gets no vertex, and the build goes on: here
// to the corners, which without the limits' points cannot tell how to join the pieces.
TEST_F(CurveOffset3DTest, AnOlderTwistLimitWithoutAFrameIsLeftOut) {
  // Counts over both levels together, so the check at the end is on their sum.
  int asked = 0;
  ZOLOperatorWatch watch;
  watch.beforeQuery = [&](const ZOLIQBLOperatorBase&, std::string_view query) {
    if (query != "ComputeMovingFrame") return;
    ++asked;
    throw ModelerError<ZOLTopOpInError>("TopOpInSweep_ERR_7027", 7027);
  };
  for (const int level : {2, 3}) {
    EXPECT_TRUE(FailsWith(AtLevel(Write("CurveOffset3DInsideBend"), kFlag, level), "RKNMODELINTERNAL_ERR_4100"))
        << level;
  }
  EXPECT_EQ(asked, 4);
}

TEST_F(CurveOffset3DTest, DebugModesShowTheStepsAndTheSweep) {
  const auto offset = Write("CurveOffset3DInsideBend");
  // The data must belong to the feature before it builds, as the names are collected during the
  // build.
  const ZOLVar<Diagnosis> data(offset->GetDefaultDiagnosisData());
  offset->SetDiagnosisData(data);
  data->SetDebugRepMode(true);
  ASSERT_TRUE(Builds(offset));
  EXPECT_EQ(data->GetDebugNames(),
            (ZOLListValZOLUnicodeString{"TwistBegin_1", "TwistEnd_1", "SweepBoundary_1", "SweepBoundary_2",
                                        "Corner3DFirstInput", "Corner3DSecondInput", "ResultCorner3D_NoTrim"}));
  data->SetDebugSweepMode(true);
  // Changing a mode on the data does not by itself mark the feature as out of date. Without this
  // the body of the first build could be checked again.
  offset->SetUpdateState(false);
  EXPECT_TRUE(Gives(offset, {.domains = 2, .size = 500}));
}

}  // namespace
