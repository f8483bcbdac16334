/*
 * Builds circles tangent to lines, curves and points and compares them with centers and radii that
 * follow from plane geometry. A preview lists the candidate circles with a record of integers for
 * each; storing a record back in the feature must make the build yield that same circle. Other
 * tests pin a behaviour level, since the same inputs may build at one level and be refused at the
 * next.
 */
#include "shape/Extensions.h"
#include "shape/features/CircleBitangentPoint.h"
#include "shape/features/CircleBitangentRadius.h"
#include "shape/features/CircleCenterTangent.h"
#include "shape/features/CircleTritangent.h"
#include "support/Support.h"

namespace {

using Bitangent = model::CircleBitangentRadius;
constexpr std::string_view kBitangentFlag = "ModifRKNCircleBitangentRadiusBuild";

// The circle is updated before it is asked for its candidates. The count must equal the number of
// bodies, because ChoiceAt derives the record length from that number.
struct Preview {
  explicit Preview(const ZOLISpecObject_var& circle) {
    circle->Update();
    const int count = ZOLVar<ZOLIRKNPreviewMultiple>(circle)->ComputeMultipleSolutions(bodies, information);
    EXPECT_EQ(count, bodies.Size());
  }

  /// The record at that position, as a dialog would store it.
  ZOLCircleChoice ChoiceAt(int position) const {
    // A record holds orientations, as many sides, then rank and choice. Six integers for one body
    // give length 6 and 6 / 2 - 1 = 2 elements. Without a body this would divide by zero.
    const std::size_t length = information.size() / bodies.Size(), elements = length / 2 - 1;
    const int* record = information.data() + length * (position - 1);
    ZOLCircleChoice choice{.rank = record[length - 2], .choice = record[length - 1]};
    std::copy_n(record, elements, choice.orientations.begin());
    std::copy_n(record + elements, elements, choice.sides.begin());
    return choice;
  }

  ZOLListPtrZOLBody bodies;
  std::vector<int> information;
};

class TangentCircleTest : public ModelTest {
 protected:
  struct Circle {
    ZOLMathPoint center;
    double radius;
  };

  /// The preview lists just these circles, and each record builds its own.
  template <class Kind>
  void ExpectCandidates(const Kind& kind, const std::vector<Circle>& expected) {
    SCOPED_TRACE(Kind::kTypeObject);
    const auto circle = document.Add(model::Circle{}, kind);
    const Preview preview(circle);
    ASSERT_EQ(preview.bodies.Size(), std::ssize(expected));
    for (const auto& [center, radius] : expected) {
      int position = 1;
      // The order of the candidates is left open. The search stops at the last position even
      // without a match, so the index stays valid and the next expectation reports the miss.
      while (position < preview.bodies.Size() && !IsNear(ZOLMeasure::Center(preview.bodies[position]), center))
        ++position;
      EXPECT_TRUE(IsNear(ZOLMeasure::Center(preview.bodies[position]), center));
      circle->template Edit<Kind>().solution = preview.ChoiceAt(position);
      EXPECT_TRUE(Gives(circle, {.dimension = kCurveDimension, .size = 2 * kPi * radius, .center = center}));
      // The feature also publishes its center in entries 1 to 3 and its radius in entry 4.
      const ZOLRawColldouble data = circle->GetListDouble(strRKNCenterMath).value();
      EXPECT_TRUE(IsNear(ZOLMathPoint{data[1], data[2], data[3]}, center));
      EXPECT_NEAR(data[4], radius, 1e-6);
    }
  }

  model::Feature Point(double x, double y, double z = 0) { return PointAt(document, x, y, z); }
  model::Feature Parallel(double y) { return Line(document, {-20, y}, {20, y}); }

  const model::Feature xAxis = Parallel(0), yAxis = Line(document, {0, -20}, {0, 20});
  const model::Feature ground = document.Add(model::Plane{});
};

TEST_F(TangentCircleTest, EachRecordOfThePreviewBuildsItsCandidate) {
  // Without a support the plane has to come from the elements, and the candidates must stay the
  // same.
  for (const model::Feature& support : {ground, model::Feature()}) {
    ExpectCandidates(Bitangent{xAxis, yAxis, support, 5}, {{{5, 5}, 5}, {{5, -5}, 5}, {{-5, 5}, 5}, {{-5, -5}, 5}});
    // The center is 10 above the axis and 10 from (0, 4), so x * x + 6 * 6 = 100 and x is 8 or -8.
    // Below the axis it would be at least 14 from the point.
    ExpectCandidates(Bitangent{Point(0, 4), xAxis, support, 10}, {{{-8, 10}, 10}, {{8, 10}, 10}});
    // A center (r, r) at distance r from (1, 2) gives r * r - 6 * r + 5 = 0, so r is 1 or 5.
    ExpectCandidates(model::CircleBitangentPoint{xAxis, yAxis, Point(1, 2), support}, {{{1, 1}, 1}, {{5, 5}, 5}});
    ExpectCandidates(model::CircleCenterTangent{Point(3, 4), xAxis, support}, {{{3, 4}, 4}});
    ExpectCandidates(model::CircleCenterTangent{yAxis, xAxis, support, 4}, {{{0, 4}, 4}, {{0, -4}, 4}});
    // The lines bound a triangle with corners (0, 0), (40, 0) and (0, 30), with one circle inside
    // and three outside. The largest touches the axes at 60, beyond the end of xAxis at 20, hence
    // the longer lines.
    ExpectCandidates(model::CircleTritangent{Line(document, {-99, 0}, {99, 0}), Line(document, {0, -99}, {0, 99}),
                                             Line(document, {120, -60}, {-80, 90}), support},
                     {{{10, 10}, 10}, {{-20, 20}, 20}, {{30, -30}, 30}, {{60, 60}, 60}});
    ExpectCandidates(model::CircleTritangent{xAxis, Point(-4, 8), Point(4, 8), support}, {{{0, 5}, 5}});
  }
}

TEST_F(TangentCircleTest, Refusals) {
  const auto fails = [&](const auto& kind, std::string_view key, const std::vector<std::string>& mentions = {}) {
    return FailsWith(document.Add("Ring", model::Circle{}, kind), key, mentions);
  };
  const std::string_view kNoCircle = "RKNMODELINTERNAL_ERR_2860", kUnusable = "RKNMODELINTERNAL_ERR_1100";
  EXPECT_TRUE(fails(Bitangent{xAxis, Parallel(20), ground, 5}, kNoCircle));
  EXPECT_TRUE(fails(model::CircleBitangentPoint{xAxis, Parallel(5), Point(0, 9), ground}, kNoCircle));
  EXPECT_TRUE(fails(model::CircleTritangent{xAxis, Parallel(5), Parallel(9), ground}, kNoCircle));

  // With no support these pairs fix no plane: two points, a point on the line, and two lines that
  // cross at different heights.
  EXPECT_TRUE(fails(Bitangent{Point(0, 0), Point(1, 0), nullptr, 5}, kUnusable));
  EXPECT_TRUE(fails(Bitangent{Point(1, 0), xAxis, nullptr, 5}, kUnusable));
  EXPECT_TRUE(fails(Bitangent{xAxis, Line(document, {0, -9, 1}, {0, 9, 1}), nullptr, 5}, kUnusable));
  // A support that is given but has no body does not count as absent: it fails under another key,
  // and the message names it.
  EXPECT_TRUE(fails(Bitangent{xAxis, yAxis, document.Add("Lost", model::Bodiless{}), 5}, "RKNMODELINTERNAL_ERR_2100",
                    {"Lost"}));

  // A rank that no candidate has.
  Bitangent stale{.first = xAxis, .second = yAxis, .support = ground, .radius = 5, .solution = {.rank = 9}};
  EXPECT_TRUE(fails(stale, "RKNMODELINTERNAL_ERR_900"));
  stale.trimMode = ZOLRKNCornerTrimMode::kBoth;
  EXPECT_TRUE(FailsWith(document.Add(model::Circle{ZOLCircleLimitation::kTrimmed}, stale), "RKNMODELINPUT_ERR_9000"));
  EXPECT_TRUE(fails(
      model::CircleCenterTangent{.center = Point(3, 4), .tangent = xAxis, .support = ground, .solution = {.rank = 9}},
      "RKNMODELINTERNAL_ERR_3150", {"Ring"}));
}

TEST_F(TangentCircleTest, KeptNormalHoldsTheChoiceWhenAnElementTurnsRound) {
  // Left of the x axis is +y only as long as the plane is seen from above.
  const auto center = document.Add(model::Segment{{0, -20}, {0, 20}});
  const auto circle = document.Add(model::Circle{}, model::CircleCenterTangent{center, xAxis, ground, 4});
  // This build with the support has to come first: the normal kept from it stands in for the
  // support once that is cleared.
  ASSERT_TRUE(Builds(circle));
  circle->Edit<model::CircleCenterTangent>().support = nullptr;
  for (const double y : {20, -20}) {
    // The second pass turns the center line round. A normal taken afresh from the two lines would
    // flip and move the center to (0, -4).
    center->Edit<model::Segment>() = {{0, -y}, {0, y}};
    EXPECT_TRUE(Gives(circle, {.dimension = kCurveDimension, .size = 8 * kPi, .center = {{0, 4}}}));
  }

  const auto old = AtLevel(Write("CircleBitangentRadiusWhole"), kBitangentFlag, 2);
  ASSERT_TRUE(Builds(old));
  EXPECT_EQ(ZOLVar<ZOLIRKNTangentCircle>(old)->GetPlaneNormal(), ZOLMathVector());
}

TEST_F(TangentCircleTest, TrimsOnlyATrimmedArcWithARank) {
  const struct {
    ZOLCircleLimitation limitation;
    int rank;
    double length;
  } cases[] = {{ZOLCircleLimitation::kAngles, 1, 30 + 2.5 * kPi},
               {ZOLCircleLimitation::kTrimmed, 0, 2.5 * kPi},
               {ZOLCircleLimitation::kComplement, 1, 7.5 * kPi},
               {ZOLCircleLimitation::kWhole, 1, 10 * kPi}};
  // The whole circle is 10 * pi long, so the radius is 5, a quarter 2.5 * pi and the rest 7.5 *
  // pi. Only the first row has 30 of length beyond the arc; the others give a bare arc or circle.
  for (const auto& [limitation, rank, length] : cases) {
    const auto circle = Write("CircleBitangentRadiusTrimmingInItsOwnPlane");
    circle->Edit<model::Circle>().limitation = limitation;
    circle->Edit<Bitangent>().solution.rank = rank;
    EXPECT_TRUE(Gives(circle, {.dimension = kCurveDimension, .size = length}));
  }
  for (const int level : {3, 4}) {
    const auto circle = AtLevel(Write("CircleBitangentRadiusTrimmingInItsOwnPlane"), kBitangentFlag, level);
    ASSERT_TRUE(Builds(circle));
    EXPECT_EQ(circle->GetStoredReport()->inputs.First().key, level == 4 ? kCopy : kNoCopy);
  }
}

TEST_F(TangentCircleTest, AStaleChoiceIsForgivenFromLevel2) {
  const Bitangent stale{.first = xAxis,
                        .second = yAxis,
                        .support = ground,
                        .radius = 5,
                        .solution = {.rank = 1, .choice = ZOLIQBLTopCorner::kCounterClockwise}};
  // The center (-5, 5) is to the left of both axes. Level 1 refuses the same choice with the key
  // used when no circle exists.
  EXPECT_TRUE(Gives(AtLevel(document.Add(model::Circle{}, stale), kBitangentFlag, 2),
                    {.dimension = kCurveDimension, .size = 10 * kPi, .center = {{-5, 5}}}));
  EXPECT_TRUE(FailsWith(AtLevel(document.Add(model::Circle{}, stale), kBitangentFlag, 1), "RKNMODELINTERNAL_ERR_2860"));
}

TEST_F(TangentCircleTest, PreviewMergesArcsOfOneCircleFromLevel1) {
  // The circle of radius 5 about the origin touches both legs.
  const auto legs = document.Add(model::Segments{{{5, -1}, {5, 5}, {-1, 5}}});
  const auto previewAt = [&](int level) {
    const auto circle =
        document.Add(model::Circle{ZOLCircleLimitation::kTrimmed}, Bitangent{legs, Point(3, -4), ground, 5});
    return Preview(AtLevel(circle, kBitangentFlag, level));
  };
  // The legs are touched at (5, 0) and (0, 5), which gives two arcs of one circle. Level 0 lists
  // two records of six that differ only in rank, 1 and 2; level 1 returns one body of two domains
  // and one record of rank -2.
  const Preview merged = previewAt(1), apart = previewAt(0);
  ASSERT_EQ(merged.bodies.Size(), 1);
  EXPECT_EQ(merged.bodies.First()->GetNbDomains(), 2);
  EXPECT_EQ(merged.information, (std::vector{1, 1, 1, 1, -2, 1}));
  EXPECT_EQ(apart.information, (std::vector{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1}));
}

TEST_F(TangentCircleTest, ACurveBesideAPointIsGivenItsSideFromLevel5) {
  // The orientation asks for the left of the axis, and the side for its right.
  const Bitangent torn{.first = xAxis,
                       .second = Point(0, 4),
                       .support = ground,
                       .radius = 10,
                       .solution = {{1, 1}, {-1, 1}, 1, ZOLIQBLTopCorner::kCounterClockwise}};
  EXPECT_TRUE(Gives(AtLevel(document.Add(model::Circle{}, torn), kBitangentFlag, 4),
                    {.dimension = kCurveDimension, .size = 20 * kPi, .through = {{0, 4}}}));
  // Side -1 asks for a center below the axis, where a circle of radius 10 cannot reach (0, 4), so
  // no candidate is left once the side counts.
  EXPECT_TRUE(FailsWith(AtLevel(document.Add(model::Circle{}, torn), kBitangentFlag, 5), "RKNMODELINTERNAL_ERR_2860"));
}

}  // namespace
