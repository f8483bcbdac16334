/*
 * Cuts wires, shells and volumes and compares the length, area or volume of what is kept with
 * values worked out by hand. The fixture has short makers for the wire and shell operators, and
 * two helpers that run an operator, check that its result is valid and turn the outcome into a
 * single number. Because a missing result and an error become numbers too, most tests are tables
 * of cases that go through one loop. Each row of the split tables is cut twice, once for each
 * side.
 */
#include "modeler/ClosureVertex.h"
#include "modeler/Split.h"
#include "modeler/Trim.h"
#include "modeler/VolumeCuts.h"
#include "support/Support.h"

namespace {

using enum ZOLHybSelectionMode;
// Shell splits prolong their cutter in tangency, so a cutter that stops inside the shell can still
// divide it.
constexpr auto kProlonged = ZOLHybExtrapolationMode::kTangent;

class CuttingTest : public ModelTest {
 protected:
  // A null result passes, since a side may be left with nothing. A result that exists has to be
  // valid, so each test that comes through here checks that too.
  template <class Operator>
  static ZOLBody_var Result(const ZOLVar<Operator>& op) {
    op->Run();
    EXPECT_TRUE(!op->GetResult() || ZOLMeasure::IsValid(op->GetResult()));
    return op->GetResult();
  }
  /// 0 for no result, and minus the id of an error.
  template <class Operator>
  static double SizeOf(const ZOLVar<Operator>& op) {
    try {
      const ZOLBody_var result = Result(op);
      return result ? ZOLMeasure::Size(result) : 0;
    } catch (const ZOLTopOpInError& error) {
      // A size is not negative, so an error cannot be taken for one. Other exceptions pass through
      // and fail the test.
      return -error.GetId();
    }
  }

  auto SplitWire(const ZOLBody_var& wire, const ZOLBody_var& cutter, ZOLHybSelectionMode side) {
    return ZOLQBLCreateTopSplitWire(factory, data, wire, cutter, side);
  }
  auto SplitShell(const ZOLBody_var& shell, const ZOLBody_var& cutter, ZOLHybSelectionMode side) {
    return ZOLQBLCreateTopSplitShell(factory, data, shell, cutter, side, kProlonged);
  }
  auto TrimWire(const ZOLBody_var& first, const ZOLBody_var& second, ZOLHybSelectionMode sides) {
    return ZOLQBLCreateTopTrimWire(factory, data, first, second, sides);
  }
  ZOLBody_var At(double x, double y) { return Built(PointAt(document, x, y)); }
  ZOLBody_var Segment(const ZOLMathPoint& from, const ZOLMathPoint& to) { return Built(Line(document, from, to)); }

  const ZOLTopData data{};
  ZOLBody_var line = Segment({0, 0}, {100, 0});
  ZOLBody_var circle = BodyOf(model::Arc{.radius = 10});
};

// Both numbers are in the terms of SizeOf: what is left on the plus and on the minus side, 0 for
// nothing, or minus the id of the error expected.
struct SplitCase {
  const char* what;
  ZOLBody_var element, cutter;
  double plus, minus;
};

TEST_F(CuttingTest, WireSplitsKeepTheSideAskedFor) {
  // With a point or a curve, plus is what comes after the cut along the wire; with a plane it is
  // the side the normal points to, hence 30 and 70 for the one that faces back. The circle about
  // (50, 6) crosses at x = 42 and x = 58, so plus is the 16 between and minus the two outer
  // pieces, 42 + 42. The parabola meets the line halfway, at x = 80 / 4 = 20. The chord y = 5 cuts
  // 120 degrees off a circle of radius 10, a third of 20 pi.
  const std::vector<SplitCase> cases = {
      {"point", line, At(30, 0), 70, 30},
      {"own start", line, At(0, 0), 100, 0},
      {"own end", line, At(100, 0), 0, 100},
      {"miss", line, At(30, 1), -kCutterMissesId, -kCutterMissesId},
      {"crossing with a small gap", line, Segment({30, -5, 5e-4}, {30, 5, 5e-4}), 70, 30},
      {"two crossings", line, BodyOf(model::Arc{.center = {50, 6}, .radius = 10}), 16, 84},
      {"tangent circle", line, BodyOf(model::Arc{.center = {40, 10}, .radius = 10}), 60, 40},
      {"parabola", line, BodyOf(model::Bezier{{{0, -10}, {0, 0}, {80, 10}}}), 80, 20},
      {"plane that faces back", line, BodyOf(model::Plane{{30, 0}, {-1, 1, 0}}), 30, 70},
      {"closed, cut once", circle, At(0, 10), -kCutterDoesNotSeparateId, -kCutterDoesNotSeparateId},
      {"closed, cut twice", circle, BodyOf(model::InfiniteLine{{0, 5}}), 20 * kPi / 3, 40 * kPi / 3},
      {"closed, by a plane", circle, BodyOf(model::Plane{{5, 0}, {1, 0, 0}}), 20 * kPi / 3, 40 * kPi / 3},
  };
  // A new operator is made for each side, so neither result depends on the other run.
  for (const auto& [what, element, cutter, plus, minus] : cases) {
    EXPECT_NEAR(SizeOf(SplitWire(element, cutter, kPlus)), plus, 1e-5) << what;
    EXPECT_NEAR(SizeOf(SplitWire(element, cutter, kMinus)), minus, 1e-5) << what;
  }
}

// The ray from x = -40 still has an infinite edge. Cutting it at x = 90 must clear that mark as
// well as bound the edge, and 130 is left.
TEST_F(CuttingTest, InfinityFollowsThePieces) {
  const ZOLBody_var ray = Result(SplitWire(BodyOf(model::InfiniteLine{}), At(-40, 0), kPlus));
  EXPECT_TRUE(ray->GetDomain(1)->GetCell(1)->IsInfinite());
  const ZOLBody_var stretch = Result(SplitWire(ray, At(90, 0), kMinus));
  EXPECT_FALSE(stretch->GetDomain(1)->GetCell(1)->IsInfinite());
  EXPECT_NEAR(ZOLMeasure::Size(stretch), 130, 1e-9);
}

TEST_F(CuttingTest, AClosedWireOpensAtItsNewClosureVertex) {
  const ZOLClosureResult closure = ZOLQBLTopInsertClosureVertex(factory, circle, At(0, 10), data);
  // The wire of the closure is used next, so the test stops here if there is none.
  ASSERT_EQ(closure.status, ZOLClosureStatus::kDone);
  const auto split = SplitWire(closure.wire, At(-10, 0), kPlus);
  // A single cut does not separate a closed wire unless the closure vertex counts as a second one.
  // Plus then runs from 180 degrees round to the vertex at 90, three quarters of 20 pi. The option
  // has to be set before the run.
  split->SetClosedWireOption(ZOLIQBLHybSplit::ClosedWire::kOpensAtClosureVertex);
  EXPECT_NEAR(SizeOf(split), 15 * kPi, 1e-9);

  // Both failures come back as a status, not as an exception. The point is 1 off the circle in the
  // first; in the second it is on the line, but the line is open.
  EXPECT_EQ(ZOLQBLTopInsertClosureVertex(factory, circle, At(0, 11), data).status, ZOLClosureStatus::kPointOffWire);
  EXPECT_EQ(ZOLQBLTopInsertClosureVertex(factory, line, At(5, 0), data).status, ZOLClosureStatus::kOpenWire);
}

TEST_F(CuttingTest, WireTrimsJoinTangentAndEndContacts) {
  struct Case {
    const char* what;
    ZOLBody_var first, second;
    ZOLHybSelectionMode sides;
    double length;
    ZOLMathPoint start;
  };
  // Crosses the line at x = 30 with 20 of its length before the crossing and 50 after it; the line
  // has 30 before and 70 after.
  const ZOLBody_var across = Segment({30, -20}, {30, 50});
  // Starts at (60, 0) in tangency with the line and ends at (70, 10), so the contact is at its own
  // end.
  const ZOLBody_var corner = BodyOf(model::Arc{.center = {60, 10}, .radius = 10, .start = 270, .end = 360});
  // Its first leg, along x = 65, crosses the corner arc at about y = 1.3, while its last leg
  // touches the arc's start. The trim has to take the tangent contact: 13 + 65 + 5 + 60 = 143
  // before the arc.
  const ZOLBody_var hook = BodyOf(model::Segments{{{65, 8}, {65, -5}, {0, -5}, {0, 0}, {100, 0}}});
  // The result runs in the direction of the first wire. With after and after, the second wire is
  // therefore turned round: from (30, 50) down to the crossing, then along the line, 50 + 70. In
  // the closing case both ends of the first wire lie on the line, and 30 + 50 + 40 makes a closed
  // triangle.
  const std::vector<Case> cases = {
      {"after, after", line, across, kPlusPlus, 120, {30, 50}},
      {"before, after", line, across, kMinusPlus, 80, {0, 0}},
      {"after, before", line, across, kPlusMinus, 90, {30, -20}},
      {"before, before", line, across, kMinusMinus, 50, {0, 0}},
      {"corner", line, corner, kMinusPlus, 60 + 5 * kPi, {0, 0}},
      {"corner that also crosses", hook, corner, kMinusPlus, 143 + 5 * kPi, {65, 8}},
      {"end to end", line, Segment({100, 20}, {100, 0}), kMinusMinus, 120, {0, 0}},
      {"overlap", line, Segment({80, 0}, {150, 0}), kMinusPlus, 150, {0, 0}},
      {"small gap", line, Segment({30, 4e-4}, {30, 20}), kMinusPlus, 50 - 4e-4, {0, 0}},
      {"closing", BodyOf(model::Segments{{{20, 0}, {20, 30}, {60, 0}}}), line, kPlusPlus, 120, {20, 0}},
  };
  for (const auto& [what, first, second, sides, length, start] : cases) {
    const ZOLBody_var result = Result(TrimWire(first, second, sides));
    // The pieces have to be joined into one wire, not just kept side by side.
    ASSERT_EQ(result->GetNbDomains(), 1) << what;
    EXPECT_NEAR(ZOLMeasure::Size(result), length, 1e-6) << what;
    EXPECT_TRUE(IsNear(ZOLWire_var(result->GetDomain(1))->GetExtremities().first->GetCellPoint(), start)) << what;
  }
}

TEST_F(CuttingTest, TheSidesOfAWireOnASupportNeedASurface) {
  // The support passed is the line itself, which has no surface to tell one side of a wire from
  // the other. That is refused for a cutter that crosses as well as for one that coincides with
  // it.
  for (const ZOLBody_var& cutter : {line, Segment({30, -20}, {30, 50})}) {
    EXPECT_THROW(ZOLQBLCreateTopSplitOnSupport(factory, data, line, kPositive, cutter, line)->Run(), ZOLTopOpInError);
    EXPECT_THROW(ZOLQBLCreateTopTrimOnSupport(factory, data, line, kPositive, cutter, kNegative, line)->Run(),
                 ZOLTopOpInError);
  }
}

TEST_F(CuttingTest, ShellSplitsKeepTheSideAskedFor) {
  const ZOLBody_var tube = Built(Tube(document, 10, 40)), square = Built(Rectangle(document, 0, 0, 10, 10));
  // The plane z = 15 + x / 2 has a mean height of 15 on the tube, so 2 pi * 10 * 15 = 300 pi lies
  // below it and 500 pi of the 800 pi above.
  const ZOLBody_var slanted = BodyOf(model::Plane{{0, 0, 15}, {-1, 0, 2}});
  const ZOLBody_var skin = BodyOf(model::Shell{{document.Add(model::Box{{0, 0, 0}, {10, 20, 30}})}});
  // For a curve, plus is on its left as seen from the side the shell faces: the line at x = 4
  // keeps 4 * 10 of the square. For a surface it is the side of the normal. The short arc and the
  // short line are prolonged until they divide the shell, but one ruling only slits the tube.
  // Cutters that merely touch the shell or run along its border leave it whole on one side and
  // nothing on the other.
  const std::vector<SplitCase> cases = {
      {"slanted plane", tube, slanted, 500 * kPi, 300 * kPi},
      {"again along its own border", Result(SplitShell(tube, slanted, kPlus)), slanted, 500 * kPi, 0},
      {"miss", tube, BodyOf(model::Plane{{0, 0, 50}}), -kCutterMissesId, -kCutterMissesId},
      {"one ruling", tube, Segment({0, 10, 0}, {0, 10, 40}), -kCutterDoesNotSeparateId, -kCutterDoesNotSeparateId},
      {"circle on it", tube, BodyOf(model::Arc{.center = {0, 0, 10}, .radius = 10}), 600 * kPi, 200 * kPi},
      {"short arc", tube, BodyOf(model::Arc{.center = {0, 0, 10}, .radius = 10, .start = 40, .end = 90}), 600 * kPi,
       200 * kPi},
      {"short line", square, Segment({4, 2}, {4, 8}), 40, 60},
      {"line on the border", square, Segment({0, 0}, {10, 0}), 100, 0},
      {"narrow wall", square, BodyOf(model::Polygon{{{4, 2, -1}, {4, 8, -1}, {4, 8, 1}, {4, 2, 1}}}), 60, 40},
      {"tangent wall", square, BodyOf(model::Prism{document.Add(model::Arc{{4, -1, 5}, 5, {0, 1, 0}}), {0, 12, 0}}),
       100, 0},
      {"plane on a face", skin, BodyOf(model::Plane{}), 2200, 0},
  };
  for (const auto& [what, element, cutter, plus, minus] : cases) {
    EXPECT_NEAR(SizeOf(SplitShell(element, cutter, kPlus)), plus, 1e-3) << what;
    EXPECT_NEAR(SizeOf(SplitShell(element, cutter, kMinus)), minus, 1e-3) << what;
  }
  // A short line like this divides the single square above, but on one face of a box's skin it is
  // refused.
  EXPECT_THROW(SplitShell(skin, Segment({4, 2, 30}, {4, 8, 30}), kPlus)->Run(), ZOLNotSupportedError);
}

TEST_F(CuttingTest, VolumesAreSplitAddedAndRemoved) {
  const ZOLBody_var box = BodyOf(model::Box{{0, 0, 0}, {10, 20, 30}});
  // The extrapolation defaults to the enumerator of value zero. Each call builds its own operator
  // on the same box, so the splits do not add up.
  const auto split = [&](const ZOLBody_var& cutter, ZOLDynSplitType side, ZOLIQBLDynSplit::Extrapolation type = {}) {
    const auto op = ZOLQBLCreateDynSplit(factory, data, box, side);
    op->SetCuttingBody(cutter);
    op->SetExtrapolationType(type);
    return SizeOf(op);
  };
  // Lies at z = 12 but covers only part of the box's section. As it stands it leaves no result;
  // prolonged, it cuts off the upper 18 * 200 = 3600.
  const ZOLBody_var patch = Built(Rectangle(document, -5, 5, 5, 10, 12));
  EXPECT_NEAR(split(BodyOf(model::Plane{{0, 0, 12}}), ZOLDynSplitType::kMinus), 2400, 1e-6);
  EXPECT_EQ(split(patch, ZOLDynSplitType::kPlus), 0);
  EXPECT_NEAR(split(patch, ZOLDynSplitType::kPlus, ZOLIQBLDynSplit::Extrapolation::kTangent), 3600, 1e-6);

  // Centred on a corner of the box, so an eighth of its 288 pi is inside. Removing takes away 36
  // pi, and adding brings the other 252 pi.
  const ZOLBody_var ball = BodyOf(model::Ball{.radius = 6});
  EXPECT_NEAR(SizeOf(ZOLQBLCreateDynBoolean(factory, data, ZOLDynBooleanType::kRemove, box, ball)), 6000 - 36 * kPi,
              1e-4);
  EXPECT_NEAR(SizeOf(ZOLQBLCreateDynBoolean(factory, data, ZOLDynBooleanType::kAdd, box, ball)), 6000 + 252 * kPi,
              1e-4);
}

}  // namespace
