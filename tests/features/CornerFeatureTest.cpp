/*
 * Checks corners that round two elements or the vertices of a wire, in a plane and in space.
 * Preview and build are tied together: a preview lists the possible arcs with a row of six numbers
 * each, and such a row, put back as the solution, must build the same arc. AtLevel replays older
 * levels of the corner flag, whose results are partly the same and partly different on purpose.
 * Expected lengths subtract what the arc cuts from its sides and add the arc, so for a right angle
 * of radius 5 they change by -10 + 2.5 pi.
 */
#include "modeler/WireQueries.h"
#include "shape/Extensions.h"
#include "shape/Reference.h"
#include "shape/features/Corner.h"
#include "support/Support.h"

namespace {

using enum ZOLRKNCornerTrimMode;
constexpr std::string_view kFlag = "ModifRKNCornerBuild";

class CornerFeatureTest : public ModelTest {
 protected:
  // Updates the corner before asking for its solutions and returns their number. The bodies and
  // rows of the fixture are filled anew, so results of an earlier call must be used before the
  // next one.
  int Preview(const ZOLISpecObject_var& corner) {
    corner->Update();
    return ZOLVar<ZOLIRKNPreviewMultiple>(corner)->ComputeMultipleSolutions(bodies, rows);
  }
  // Picks the vertex of the wire at the given point, which lets a corner round that vertex instead
  // of the whole wire.
  model::Feature VertexOf(const model::Feature& wire, const ZOLMathPoint& near) {
    return document.Add(model::Reference{wire, kPointDimension, near});
  }

  ZOLListPtrZOLBody bodies;
  std::vector<int> rows;
};

TEST_F(CornerFeatureTest, EachRowOfThePreviewBuildsItsOwnArc) {
  for (const int level : {3, 5}) {
    const auto corner = AtLevel(
        document.Add(model::Corner{
            .first = Line(document, {-50, 0}, {50, 0}), .second = Line(document, {0, -50}, {0, 50}), .radius = 10}),
        kFlag, level);
    ASSERT_EQ(Preview(corner), 4);
    ASSERT_EQ(rows.size(), 24u);
    for (int i = 1; i <= 4; ++i) {
      // Bodies count from 1 but the numbers in rows from 0, so the row of body 3 starts at index
      // 12.
      const int* row = &rows[6 * (i - 1)];
      // Left of the x axis is +y, and left of the y axis is -x.
      const double reach = 10 - 20 / kPi;
      // The circle has its centre 10 from both axes. The centroid of a quarter arc lies 2 * 10 /
      // pi = 6.37 from that centre along both axes, which leaves 3.63 to either line. The first
      // two numbers of the row are the signs of the sides.
      const ZOLMathPoint center{-row[1] * reach, row[0] * reach};
      EXPECT_TRUE(IsNear(ZOLMeasure::Center(bodies[i]), center));
      corner->Edit<model::Corner>().solution = {row[0], row[1], row[2], row[3], row[4], row[5]};
      corner->Edit<model::Corner>().trimMode = kNone;
      EXPECT_TRUE(Gives(corner, {.dimension = kCurveDimension, .size = 5 * kPi, .center = center}));
      corner->Edit<model::Corner>().trimMode = kFirst;
      // Trimming the first line keeps one half of it, 50 long, less the 10 up to the point of
      // contact.
      EXPECT_TRUE(Gives(corner, {.dimension = kCurveDimension, .size = 40 + 5 * kPi}));
    }
  }
}

TEST_F(CornerFeatureTest, OlderFeaturesRoundAVertexBetweenItsSidesAndPreviewOnlyThatCorner) {
  const auto old = AtLevel(Write("CornerOnVertex"), kFlag, 2);
  EXPECT_TRUE(Gives(old, Named("CornerOnVertex").answer));
  EXPECT_TRUE(NoneOf(CheckJournal(old, Journal::kComplete)));
  EXPECT_EQ(Preview(Write("CornerOnVertex")), 0);

  // The wire crosses its own first edge, where further circles touch both sides.
  const auto hook = document.Add(model::Segments{{{0, 0}, {40, 0}, {40, 40}, {-20, 40}, {30, -20}}});
  const auto corner = document.Add(model::Corner{.onVertex = true, .first = VertexOf(hook, {40, 0}), .radius = 5});
  ASSERT_EQ(Preview(AtLevel(corner, kFlag, 2)), 1);
  EXPECT_EQ(rows.size(), 6u);
  EXPECT_NEAR(ZOLMeasure::Distance(bodies[1], {39, 2}), 0, 1e-6);
}

TEST_F(CornerFeatureTest, A3DCornerIsTangentToBothElementsAtEveryLevel) {
  for (const int level : {4, 5}) {
    const auto corner = AtLevel(Write("Corner3D"), kFlag, level);
    auto& inputs = corner->Edit<model::Corner>();
    inputs.first = Line(document, {50, 0, 25}, {0, 0, 0});
    inputs.solution = {-1, -1, -1, -1, 1, ZOLIQBLTopCorner::kClockwise};
    const ZOLBody_var arc = Built(corner);
    // On the first line z is half of x, so contact at x = 10 means z = 5.
    EXPECT_TRUE(IsNear(ZOLRynUtilitiesBody::GetTangent(arc, 0.0)->point, {10, 0, 5}));
    EXPECT_TRUE(IsNear(ZOLRynUtilitiesBody::GetTangent(arc, 0.0)->tangent, ZOLMathDirection(-2, 0, -1), 1e-3));
    EXPECT_TRUE(IsNear(ZOLRynUtilitiesBody::GetTangent(arc, 1.0)->tangent, ZOLMathDirection(0, 1, 0), 1e-3));

    // The first line keeps the part from (50, 0, 25) to (10, 0, 5), which is 40 along x and 20
    // along z, and the second keeps 40. The arc is measured before the trim mode changes and the
    // corner is built anew.
    const double size = std::hypot(40, 20) + ZOLMeasure::Size(arc) + 40;
    corner->Edit<model::Corner>().trimMode = kBoth;
    EXPECT_TRUE(Gives(corner, {.dimension = kCurveDimension, .size = size, .start = {{50, 0, 25}}}));
    EXPECT_TRUE(NoneOf(CheckJournal(corner, Journal::kComplete)));
  }
}

TEST_F(CornerFeatureTest, OnlyTheNewest3DCornerDoesWithoutADirection) {
  const auto undirected = [&] {
    const auto corner = Write("Corner3D");
    // The direction is present but marked as not defined, which level 4 refuses and the newest
    // level accepts. The stored solution is reset as well, so it cannot steer the choice.
    corner->Edit<model::Corner>().direction = document.Add(model::Direction{.vector = {0, 0, 1}, .defined = false});
    corner->Edit<model::Corner>().solution = {};
    return corner;
  };
  EXPECT_TRUE(FailsWith(AtLevel(undirected(), kFlag, 4), "RKNMODELINPUT_ERR_9021"));
  EXPECT_TRUE(Gives(undirected(), Named("Corner3D").answer));
}

TEST_F(CornerFeatureTest, VerticesThatTakeNoCornerStaySharpAndAreCountedOnce) {
  // The last side is only 2 long, too short for the 5 that a radius of 5 needs at a right angle,
  // so the vertex (40, 40) stays sharp. The other corner turns the length 82 into 72 + 2.5 pi.
  const auto wire = document.Add(model::Segments{{{0, 0}, {40, 0}, {40, 40}, {42, 40}}});
  const auto corner = document.Add(model::Corner{.onVertex = true, .first = wire, .radius = 5});
  EXPECT_TRUE(Gives(corner, {.dimension = kCurveDimension, .size = 72 + 2.5 * kPi}));
  EXPECT_TRUE(Warns(corner, "RKNMODELINTERNAL_WARNING_2861"));
  EXPECT_EQ(corner->Edit<model::Corner>().sharpVertexCount, 1);
  // A second build with the same inputs leaves no warning, so the sharp vertex is reported only
  // the first time.
  EXPECT_TRUE(Builds(corner));
  EXPECT_TRUE(corner->GetWarnings().empty());

  // A corner whose run answers a failure is none, though it left a body behind: with none, nothing is rounded.
  const MutelyFailingOperator failing("CornerOnVertexOperator");
  EXPECT_TRUE(FailsWith(Write("CornerOnSharpVertices"), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(CornerFeatureTest, TheVerticesOfAWireInSpaceAreRoundedEachInItsOwnPlane) {
  // The first corner lies in the plane z = 0 and the second in x = 20, so no single plane serves
  // both. Two corners of radius 5 turn the length 60 into 40 + 5 pi.
  const auto stair = document.Add(model::Segments{{{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {20, 20, 20}}});
  const auto free = document.Add(model::Direction{.vector = {0, 0, 1}, .defined = false});
  EXPECT_TRUE(
      Gives(document.Add(model::Corner{
                .type = ZOLRKNCornerType::k3D, .onVertex = true, .first = stair, .direction = free, .radius = 5}),
            {.dimension = kCurveDimension, .size = 40 + 5 * kPi}));
  EXPECT_TRUE(Gives(document.Add(model::Corner{.onVertex = true, .first = VertexOf(stair, {20, 20, 0}), .radius = 5}),
                    {.dimension = kCurveDimension, .size = 2.5 * kPi, .end = {{20, 20, 5}}}));
}

TEST_F(CornerFeatureTest, AnyVertexOfAClosedWireCanBeRounded) {
  const auto box = document.Add(model::Segments{{{0, 0}, {40, 0}, {40, 30}, {0, 30}}, true});
  for (const int level : {2, 5}) {
    // (0, 0) is where the closed wire starts and ends, and (40, 0) lies between two of its sides.
    // The second point of a pair lies on the expected arc: (1, 2) is 5 away from the centre (5,
    // 5).
    for (const auto& [vertex, onArc] : {std::pair<ZOLMathPoint, ZOLMathPoint>{{0, 0}, {1, 2}}, {{40, 0}, {39, 2}}}) {
      const auto corner =
          document.Add(model::Corner{.onVertex = true,
                                     .first = VertexOf(box, vertex),
                                     .radius = 5,
                                     .trimMode = kBoth,
                                     .solution = {.mode = 1, .option = ZOLIQBLTopCorner::kCounterClockwise}});
      ASSERT_TRUE(Gives(AtLevel(corner, kFlag, level),
                        {.dimension = kCurveDimension, .size = 130 + 2.5 * kPi, .through = {onArc}}));
      EXPECT_TRUE(ZOLRynUtilitiesBody::IsAClosedWire(corner->GetBody()));
      EXPECT_TRUE(NoneOf(CheckJournal(corner, Journal::kComplete)));
    }
  }
}

TEST_F(CornerFeatureTest, ACircleThatTouchesAnElementTwiceHasTheMergedRankFromLevel1) {
  // Circles of radius 10 about (10, 10) and (10, -10) touch the short line at (10, 0) and both
  // sides of the cup, x = 0 and x = 20. Level 0 must give no rank of -2, and level 1 one for each
  // of the four solutions.
  const auto cup = document.Add(model::Segments{{{0, 30}, {0, -40}, {20, -40}, {20, 30}}});
  for (const int level : {0, 1}) {
    const auto corner =
        document.Add(model::Corner{.first = cup, .second = Line(document, {5, 0}, {15, 0}), .radius = 10});
    ASSERT_EQ(Preview(AtLevel(corner, kFlag, level)), 4);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), -2), 4 * level);
  }
}

TEST_F(CornerFeatureTest, TheEnvironmentCanAskForAWarningWhenTheRadiusIsMissed) {
  // A quarter turn of a helix of radius 10 that climbs at 45 degrees, whose radius of curvature is 20.
  const auto helix = Write("Corner3D"), flat = Write("CornerTrimmed");
  // The lines touch the helix at (10, 0, 0) and (0, 10, 5 pi). Seen from above the quarter turn is
  // 5 pi long, as much as it climbs, hence the 45 degrees.
  helix->Edit<model::Corner>().first = Line(document, {50, 0, -40}, {0, 0, 10});
  helix->Edit<model::Corner>().second = Line(document, {0, 0, 5 * kPi - 10}, {0, 50, 5 * kPi + 40});
  const auto onlyHelixWarns = [&] {
    // This runs only in the child process of the exit test below, so the environment of the test
    // program itself stays as it was.
    setenv("FWB_CORNER_CHECK_IF_INPUT_RADIUS_IS_MET", "1", 1);
    return Builds(helix) && Warns(helix, "RKNMODELINTERNAL_WARNING_2862") && Builds(flat) &&
           flat->GetWarnings().empty();
  };
  // In this style the child starts the program again and runs this test from its beginning, so no
  // corner may be built above this line: it would read the switch before it is set.
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // The switch is read once in a process.
  EXPECT_EXIT(std::_Exit(onlyHelixWarns() ? 0 : 1), testing::ExitedWithCode(0), "");
  EXPECT_TRUE(Builds(helix));
  EXPECT_TRUE(helix->GetWarnings().empty());
}

TEST_F(CornerFeatureTest, ErrorsNameWhatIsWrong) {
  const auto wire = document.Add(model::Segments{{{50, 0}, {0, 0}, {0, 50}}});
  const auto x = Line(document, {50, 0}, {0, 0}), y = Line(document, {0, 0}, {0, 50});
  const auto end = VertexOf(wire, {50, 0}), point = PointAt(document, 0, 0);
  const auto apart = document.Add(model::Group{{wire, Line(document, {9, 9}, {20, 20})}});
  // The vertex at an end of the wire has one side only, and the error names it together with its
  // wire. A radius of 60 exceeds the sides of 50, and its key depends on whether one vertex, a
  // whole wire or two elements are rounded. The last three cases leave the radius out, which also
  // gives different keys for two elements and for vertices.
  const std::tuple<model::Corner, const char*, std::vector<std::string>> cases[] = {
      {{.onVertex = true, .first = end, .radius = 5}, "RKNMODELINPUT_ERR_9002", {end->GetName(), wire->GetName()}},
      {{.onVertex = true, .first = point, .radius = 5}, "RKNMODELINPUT_ERR_9001", {point->GetName()}},
      {{.onVertex = true, .first = apart, .radius = 5}, "RKNUIINPUT_ERR_800", {apart->GetName()}},
      {{.onVertex = true, .first = VertexOf(wire, {0, 0}), .radius = 60}, "RKNMODELINTERNAL_ERR_2800", {}},
      {{.onVertex = true, .first = wire, .radius = 60}, "RKNMODELINTERNAL_ERR_900", {}},
      {{.first = x, .second = Line(document, {0, 0, 6}, {0, 50, 6}), .radius = 5}, "RKNMODELINPUT_ERR_9010", {}},
      {{.first = x, .second = y, .radius = 60}, "RKNMODELINTERNAL_ERR_2860", {}},
      {{.first = x, .second = y, .radius = 5, .solution = {.mode = -1}}, "RKNMODELINTERNAL_ERR_900", {}},
      {{.first = x, .second = y}, "System_ERR_Null", {}},
      {{.onVertex = true, .first = VertexOf(wire, {0, 0})}, "RKNMODELINTERNAL_ERR_1100", {}},
      {{.onVertex = true, .first = wire}, "RKNMODELINTERNAL_ERR_1100", {}},
  };
  for (const auto& [inputs, key, names] : cases) EXPECT_TRUE(FailsWith(document.Add(inputs), key, names));
}

}  // namespace
