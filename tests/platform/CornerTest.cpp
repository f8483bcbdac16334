/*
 * Runs the corner operator, which looks for circles tangent to two or three elements, on small
 * plane figures whose circles can be worked out by hand. The fixture builds the elements and
 * drives the operator: Run comes first, then NextSolution steps from one solution to the next, and
 * centre, radius, signing and body are read from the operator for the solution it stands on.
 * Further tests carry a solution's signing over to a second operator, join the arc to its trimmed
 * elements, and check which supports and elements are refused.
 */
#include "modeler/CornerServices.h"
#include "modeler/WireQueries.h"
#include "support/Support.h"

namespace {

using namespace ZOLRKNCornerOpe;
using TrimMode = ZOLRKNCornerTrimMode;

class CornerOperatorTest : public ModelTest {
 protected:
  ZOLBody_var Segment(const ZOLMathPoint& from, const ZOLMathPoint& to) { return BodyOf(model::Segment{from, to}); }
  ZOLIQBLTopCorner_var Bitangent(const ZOLBody_var& first, const ZOLBody_var& second, double radius) {
    return ZOLQBLCreateTopCornerBiTgt(factory, data, first, second, ground, radius);
  }

  // Uses the operator up: afterwards it stands behind its last solution, so a test that needs the
  // current one has to step through the solutions itself. NextSolution is called before the first
  // read as well as between reads.
  static std::vector<ZOLTangentCircle> CirclesOf(const ZOLIQBLTopCorner_var& corner) {
    corner->Run();
    std::vector<ZOLTangentCircle> circles;
    while (corner->NextSolution()) circles.push_back(corner->GetCenterAndRadius());
    return circles;
  }

  // The order counts, since solution i is compared with expected point i. The sizes are compared
  // first, which keeps the index within both lists and lets an empty list state that there is no
  // solution.
  static testing::AssertionResult HasCenters(const ZOLIQBLTopCorner_var& corner, const model::Points& expected) {
    const std::vector<ZOLTangentCircle> circles = CirclesOf(corner);
    if (circles.size() != expected.size()) return testing::AssertionFailure() << circles.size() << " solutions";
    for (std::size_t i = 0; i < circles.size(); ++i) {
      if (auto near = IsNear(circles[i].center, expected[i]); !near) return near << " in solution " << i + 1;
    }
    return testing::AssertionSuccess();
  }

  ZOLTopData data;
  // The plane that the circles lie in. The members below are built by functions of the fixture and
  // its base, which are ready by then because a base is constructed before the members.
  ZOLBody_var ground = BodyOf(model::Plane{});
  ZOLBody_var xAxis = Segment({-20, 0}, {20, 0}), yAxis = Segment({0, -20}, {0, 20});
};

TEST_F(CornerOperatorTest, FindsTheCirclesWithinTheEndsInTheOrderOfTheirContacts) {
  // Circles of radius 5 on both axes have their centres 5 from each. They are sorted by the
  // contact on the first element, here x = -5 before x = 5, and then by the contact on the second.
  EXPECT_TRUE(HasCenters(Bitangent(xAxis, yAxis, 5), {{-5, -5}, {-5, 5}, {5, -5}, {5, 5}}));
  // Segments that start at the crossing leave one quadrant of the four.
  EXPECT_TRUE(HasCenters(Bitangent(Segment({0, 0}, {20, 0}), Segment({0, 0}, {0, 20}), 5), {{5, 5}}));
  // Here the contacts (5, 0) and (0, 5) are the very ends of the segments, and an end still counts
  // as within.
  EXPECT_TRUE(HasCenters(Bitangent(Segment({0, 0}, {5, 0}), Segment({0, 0}, {0, 5}), 5), {{5, 5}}));
  // A centre 10 above the axis is 6 above the point, so it lies sqrt(100 - 36) = 8 to either side.
  // A centre 10 below the axis would be 14 from the point, which is too far.
  EXPECT_TRUE(HasCenters(Bitangent(xAxis, BodyOf(model::Point{{0, 4}}), 10), {{-8, 10}, {8, 10}}));
  // Outside the circle of radius 8 the centres are 13 from its own.
  EXPECT_TRUE(HasCenters(Bitangent(xAxis, BodyOf(model::Arc{.radius = 8, .end = 180}), 5), {{-12, 5}, {12, 5}}));
  // Two edges meet at the contact.
  EXPECT_TRUE(HasCenters(Bitangent(BodyOf(model::Segments{{{0, 0}, {5, 0}, {9, 0}}}), yAxis, 5), {{5, -5}, {5, 5}}));

  // Between parallels 10 apart a circle of radius 5 fits anywhere along them. With no single
  // position to give, the answer is no solution, and the run does not throw.
  EXPECT_TRUE(HasCenters(Bitangent(xAxis, Segment({-20, 10}, {20, 10}), 5), {}));
  // The second segment lies at z = 1, out of the plane of the axis.
  EXPECT_TRUE(HasCenters(Bitangent(xAxis, Segment({0, -20, 1}, {0, 20, 1}), 5), {}));
}

TEST_F(CornerOperatorTest, TouchesFreeCurves) {
  // The parabola y = x^2 / 3 has the normal (-4, 3) / 5 at (2, 4/3); 1 along it lies (6/5, 29/15).
  const auto parabola = BodyOf(model::Bezier{{{0, 0}, {3, 0}, {6, 12}}});
  // The centre is 1 to the right of the line x = 0.2. A circle below the parabola would also fit,
  // with its centre near (1.2, -0.7), but it would touch the line below its start at y = 1.5.
  EXPECT_TRUE(HasCenters(Bitangent(parabola, Segment({0.2, 1.5}, {0.2, 9}), 1), {{1.2, 29.0 / 15}}));

  // About (0, 15/2), the whole parabola is touched at its apex and where x = 3 sqrt(2).
  const auto whole = BodyOf(model::Bezier{{{-6, 12}, {0, -12}, {6, 12}}});
  const auto circles =
      CirclesOf(ZOLQBLCreateTopCornerTgtCenterOnPt(factory, data, whole, BodyOf(model::Point{{0, 7.5}}), ground));
  // Asserted, not expected, because the loop reads three entries.
  ASSERT_EQ(circles.size(), 3u);
  // The circles follow the curve, so the apex is the middle one, 7.5 from the point. The outer
  // contacts are at y = 6, and sqrt(18 + 1.5^2) = 4.5.
  for (const int i : {0, 1, 2}) EXPECT_NEAR(circles[i].radius, i == 1 ? 7.5 : 4.5, 1e-6);
}

TEST_F(CornerOperatorTest, FindsTheCirclesInASharpBend) {
  // About (0, 1), y = 50 x^2 is touched at its apex and twice where y = 0.99, all within 1.5% of its parameters.
  const auto hairpin = BodyOf(model::Bezier{{{-10, 5000}, {0, -5000}, {10, 5000}}});
  // The outer contacts are at x = -0.141 and x = 0.141 on a curve that is 20 wide, so a search in
  // coarse steps would see one contact where there are three.
  const auto circles =
      CirclesOf(ZOLQBLCreateTopCornerTgtCenterOnPt(factory, data, hairpin, BodyOf(model::Point{{0, 1}}), ground));
  ASSERT_EQ(circles.size(), 3u);
  // At y = 0.99 the square of x is 0.0198, and 0.0198 + 0.01^2 = 0.0199.
  for (const int i : {0, 1, 2}) EXPECT_NEAR(circles[i].radius, i == 1 ? 1 : std::sqrt(0.0199), 1e-6);
}

// Each of the three circles can be touched from outside or with the solution around it, which
// makes 2 * 2 * 2 = 8 solutions.
TEST_F(CornerOperatorTest, ThreeCirclesAreTouchedByEight) {
  const auto about = [&](double angle) {
    return BodyOf(model::Arc{.center = {10 * std::cos(angle), 10 * std::sin(angle)}, .radius = 2});
  };
  // No support is passed here; the three circles share a plane of their own.
  const auto corner =
      ZOLQBLCreateTopCornerTriTangent(factory, data, about(0), about(ZOL2PI / 3), about(-ZOL2PI / 3), nullptr);
  const auto circles = CirclesOf(corner);
  EXPECT_EQ(circles.size(), 8u);
  // By symmetry two of the eight are centred on the origin: one inside the ring of circles with
  // radius 10 - 2, one around it with radius 10 + 2. The order of the eight is left open, hence
  // the search.
  for (const double radius : {8, 12}) {
    EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [&](const ZOLTangentCircle& circle) {
      return IsNear(circle.center, {}) && std::abs(circle.radius - radius) < 1e-6;
    }));
  }
}

TEST_F(CornerOperatorTest, EachSignatureSelectsItsSolutionAgain) {
  // The zigzag crosses the axis three times, so that ranks are needed.
  const auto zigzag = BodyOf(model::Segments{{{-15, -9}, {-5, 9}, {5, -9}, {15, 9}}});
  // Each crossing gives four circles, one per quadrant: 1 * 4 for the axis, 3 * 4 for the zigzag.
  for (const auto& [other, radius, count] : {std::tuple(yAxis, 5, 4), std::tuple(zigzag, 1, 12)}) {
    const auto all = Bitangent(xAxis, other, radius);
    all->Run();
    ASSERT_EQ(all->CountSolutions(), count);
    while (all->NextSolution()) {
      const ZOLRKNCornerSigning signing = GetCurrentCornerSigning(*all);
      const auto one = Bitangent(xAxis, other, radius);
      // The orientations narrow the search and so have to be set before Run. Rank and choice then
      // pick among the solutions that are left.
      one->SetOrientations(signing.firstOrientation, signing.secondOrientation, 0);
      one->Run();
      // A successful find also makes the solution current in the second operator, so its centre
      // can be read without NextSolution.
      ASSERT_TRUE(SmartFindCorrectSolution(*one, signing.rank, signing.choice, data));
      EXPECT_TRUE(IsNear(one->GetCenterAndRadius().center, all->GetCenterAndRadius().center));
      // No pair of orientations has as many as nine solutions, so this rank finds nothing. It is
      // asked for last, once the centre has been read.
      EXPECT_FALSE(SmartFindCorrectSolution(*one, 9, signing.choice, data));
    }
  }
}

// The path runs towards -x and then turns to +y, a right turn. The centre (10, 10) lies to the
// right of both segments, which gives the negative orientations and the clockwise choice.
TEST_F(CornerOperatorTest, SignsARightTurn) {
  const auto corner = Bitangent(Segment({50, 0}, {0, 0}), Segment({0, 0}, {0, 50}), 10);
  corner->Run();
  const ZOLBody_var arc = corner->GetResult();
  EXPECT_EQ(GetCurrentCornerSigning(*corner), (ZOLRKNCornerSigning{-1, -1, -1, -1, 1, ZOLIQBLTopCorner::kClockwise}));
  EXPECT_TRUE(IsNear(ZOLRynUtilitiesBody::GetTangent(arc, 0.0)->point, {10, 0}));
  // A quarter of a circle of radius 10.
  EXPECT_NEAR(ZOLMeasure::Size(arc), 5 * kPi, 1e-6);
}

TEST_F(CornerOperatorTest, TrimsTheElementsThatItIsAskedTo) {
  // Both segments run only 9 past the crossing, less than the radius of 10. That rules out three
  // quadrants and leaves the circle about (10, 10).
  const auto first = Segment({30, 0}, {-9, 0}), second = Segment({0, 50}, {0, -9});
  // The corner is made with the elements in the opposite order to the trim below, so the trim has
  // to match the arc's ends to its own first and second.
  const auto corner = Bitangent(second, first, 10);
  corner->Run();
  const ZOLBody_var arc = corner->GetResult();
  // The arc touches at (10, 0) and (0, 10), which leaves 30 - 10 = 20 of the first segment and 50
  // - 10 = 40 of the second. The wire starts at the start of the first element, or of the second
  // when only that one is trimmed.
  const struct {
    TrimMode mode;
    double legs;
    ZOLMathPoint start;
  } cases[] = {{TrimMode::kBoth, 60, {30, 0}}, {TrimMode::kFirst, 20, {30, 0}}, {TrimMode::kSecond, 40, {0, 50}}};
  for (const auto& [mode, legs, start] : cases) {
    const ZOLBody_var wire = TrimCornerOnSupport(factory, data, arc, first, second, mode);
    ASSERT_EQ(wire->GetNbDomains(), 1);
    EXPECT_TRUE(ZOLMeasure::IsValid(wire));
    EXPECT_NEAR(ZOLMeasure::Size(wire), legs + 5 * kPi, 1e-6);
    EXPECT_EQ(ZOLRynUtilitiesBody::GetWireExtremities(wire).first->GetCellPoint(), start);
  }
  // The arc does not end on this second segment, so there is nothing to join and the result is
  // null.
  EXPECT_FALSE(TrimCornerOnSupport(factory, data, arc, first, Segment({1, 0}, {1, 50}), TrimMode::kBoth));
}

TEST_F(CornerOperatorTest, RoundsAnyVertexOfAClosedWire) {
  // One closed wire serves as both elements, so the corner lies between two of its own edges.
  const auto frame = BodyOf(model::Segments{{{0, 0}, {40, 0}, {40, 30}, {0, 30}}, true});
  const auto corner = Bitangent(frame, frame, 5);
  // With both sides trimmed the body of a solution is the whole wire with one vertex rounded, not
  // just the arc. This and the choice are set before Run.
  corner->SetRelimitation(TrimMode::kBoth);
  corner->SetSolutionChoice(ZOLIQBLTopCorner::kCounterClockwise);
  corner->Run();
  EXPECT_EQ(corner->CountSolutions(), 4);
  while (corner->NextSolution()) {
    const ZOLBody_var wire = corner->GetSolutionBody();
    EXPECT_TRUE(ZOLRynUtilitiesBody::IsAClosedWire(wire));
    // The perimeter is 140. Rounding takes 5 off each of two edges and adds a quarter circle of
    // radius 5.
    EXPECT_NEAR(ZOLMeasure::Size(wire), 130 + 2.5 * kPi, 1e-6);
  }
}

// A tube is refused in either role, as the support and as an element, although the other arguments
// are good.
TEST_F(CornerOperatorTest, RefusesCurvedSupportsAndSurfaces) {
  const auto tube = Built(Tube(document, 10, 10));
  EXPECT_THROW(ZOLQBLCreateTopCornerBiTgt(factory, data, xAxis, yAxis, tube, 5)->Run(), ZOLNotSupportedError);
  EXPECT_THROW(Bitangent(xAxis, tube, 5)->Run(), ZOLNotSupportedError);
}

}  // namespace
