/*
 * These tests extend curves and surfaces past a boundary, by a length or up to a limit, and
 * compare the result with hand-computed sizes, ends and centres. Each case is a model::Extrapol
 * struct that the fixture adds to the document, while At pins the feature to an older level of one
 * flag, whose results must not change. Others swap modeler operators for missing, failing or
 * resultless ones to see that the error reaches the user. The fixture's segment and plate are
 * shared by most cases and carry names, because error messages are searched for them.
 */
#include <algorithm>
#include <cstdlib>

#include "modeler/Errors.h"
#include "object/Settings.h"
#include "shape/Extensions.h"
#include "shape/OffsetDiagnosis.h"
#include "shape/features/Extrapol.h"
#include "support/Support.h"

namespace {

using Propagation = ZOLExtrapolPropagation;
using Limit = model::ExtrapolLimit;
// Short names, also used as the default continuity in By and UpTo.
constexpr auto kTangent = ZOLExtrapolContinuity::kTangent, kCurvature = ZOLExtrapolContinuity::kCurvature;

class ExtrapolTest : public ModelTest {
 protected:
  // A limit by length. Tangent unless told otherwise, so a case that says nothing about continuity
  // goes on straight.
  static Limit By(const model::Feature& boundary, double length, ZOLExtrapolContinuity continuity = kTangent) {
    return {.boundary = boundary, .length = length, .continuity = continuity};
  }
  // A limit by an element: the extension runs until it meets the limit, and no length is given.
  static Limit UpTo(const model::Feature& boundary, const model::Feature& limit,
                    ZOLExtrapolContinuity continuity = kTangent) {
    return {.boundary = boundary, .type = ZOLExtrapolLimitType::kUpTo, .upTo = limit, .continuity = continuity};
  }
  // The expected curve on the x axis. Both ends are compared as well as the length, so from must
  // be the smaller one and the direction counts.
  static Answer AlongX(double from, double to) {
    return {.dimension = kCurveDimension, .size = to - from, .start = {{from, 0}}, .end = {{to, 0}}};
  }
  model::Feature WallAt(double x) { return document.Add(model::Plane{{x, 0, 0}, {1, 0, 0}}); }
  // Puts the common prefix before the flag, so "Build8" sets ModifRKNExtrapolBuild8. Calls can be
  // nested in AtLevel to set a second flag on the same feature.
  model::Feature At(const std::string& flag, int level, const model::Extrapol& inputs) {
    return AtLevel(document.Add(inputs), "ModifRKNExtrapol" + flag, level);
  }
  // Checks each case as a new feature with no level set. Rows count from 1 in the failure message,
  // because the structs do not print in a readable way.
  void ExpectAnswers(const std::vector<std::pair<model::Extrapol, Answer>>& cases) {
    int row = 0;
    for (const auto& [inputs, answer] : cases) {
      ++row;
      EXPECT_TRUE(Gives(document.Add(inputs), answer)) << "row " << row;
    }
  }

  // The segment lies on the lower border of the plate, so the plate can serve as its support. The
  // plate measures 20 x 10, an area of 200 that the expected sizes start from.
  model::Feature segment = document.Add("Segment", model::Segment{{0, 0}, {10, 0}});
  model::Feature start = PointAt(document, 0, 0), end = PointAt(document, 10, 0);
  model::Feature plate = document.Add("Plate", model::Polygon{{{0, 0}, {20, 0}, {20, 10}, {0, 10}}});
  model::Feature right = Line(document, {20, 0}, {20, 10}), left = Line(document, {0, 0}, {0, 10});
};

TEST_F(ExtrapolTest, Curves) {
  // The quarter circle ends at (0, 10) heading towards -x. In tangency 5 more lead to (-5, 10); in
  // curvature 5 pi more are another quarter, ending at (-10, 0).
  const auto quarter = document.Add(model::Arc{.radius = 10, .end = 90}), top = PointAt(document, 0, 10);
  // Without assembly one extension comes alone, but two come with the segment between them, as in
  // -7 to 11. A length of 0 is accepted beside a second limit that does extend. With
  // constantDistance the curve grows by 10, the segment's own length, and not by the 1 given.
  ExpectAnswers({
      {{.element = quarter, .first = By(top, 5), .assemble = false},
       {.dimension = kCurveDimension, .size = 5, .start = {{0, 10}}, .end = {{-5, 10}}}},
      {{.element = quarter, .first = By(top, 5 * kPi, kCurvature)},
       {.dimension = kCurveDimension, .size = 10 * kPi, .start = {{10, 0}}, .end = {{-10, 0}}}},
      {{.element = segment, .first = By(start, 3), .assemble = false}, AlongX(-3, 0)},
      {{.element = segment, .first = By(start, 0), .assemble = false, .second = By(end, 4)}, AlongX(10, 14)},
      {{.element = segment, .first = By(end, 1), .assemble = false, .second = UpTo(start, WallAt(-7))}, AlongX(-7, 11)},
      {{.element = segment, .first = By(end, 1), .constantDistance = true}, AlongX(0, 20)},
      {{.element = segment, .first = UpTo(end, WallAt(15)), .support = plate}, AlongX(0, 15)},
  });
}

// A circle on a ball of radius 10 at 60 degrees round an axis 60 degrees from z passes over the pole (0, 0, 10). An
// arc of it, in curvature, goes on along it over the pole; in tangency it goes on along the great circle.
TEST_F(ExtrapolTest, ACurveOnABallGoesOnOverAPole) {
  // The plane of the circle is 5 from the ball's centre, so its radius is the root of 100 - 25.
  const double radius = std::sqrt(75.0), sixth = kPi / 3;
  // Taking the cross product in this order makes angles grow about the axis in the same sense as
  // those of the arc, so that on() and the arc agree.
  const ZOLMathVector axis{0, std::sqrt(0.75), 0.5}, first{1, 0, 0}, second = Cross(axis, first);
  // At 270 degrees this gives (0, 0, 10), the pole. The arc covers 180 to 240 degrees, and another
  // sixth of the circle goes over 270 to 300.
  const auto on = [&](double angle) {
    return ZOLMathPoint{} + 5 * axis + radius * (std::cos(angle) * first + std::sin(angle) * second);
  };
  const auto arc = document.Add(
      model::Arc{.center = ZOLMathPoint{} + 5 * axis, .radius = radius, .normal = axis, .start = 180, .end = 240});
  const auto ball = document.Add(model::Ball{.radius = 10});
  const auto end = document.Add(model::Point{on(4 * sixth)});
  ExpectAnswers({
      {{.element = arc, .first = By(end, radius * sixth, kCurvature), .support = ball},
       {.dimension = kCurveDimension, .size = radius * 2 * sixth, .start = on(3 * sixth), .end = on(5 * sixth)}},
  });
  // The great circle leaves the arc's end at a right angle to the radius of the ball and the arc's tangent.
  const ZOLMathVector out = on(4 * sixth) - ZOLMathPoint{},
                      tangent = std::cos(4 * sixth) * second - std::sin(4 * sixth) * first;
  // A length of 10 on a great circle of radius 10 is one radian. The vector out already has length
  // 10, while the tangent is a unit vector and has to be scaled.
  const ZOLMathPoint beyond = ZOLMathPoint{} + std::cos(1.0) * out + 10 * std::sin(1.0) * tangent;
  ExpectAnswers({
      {{.element = arc, .first = By(end, 10), .support = ball},
       {.dimension = kCurveDimension, .size = radius * sixth + 10, .start = on(3 * sixth), .end = beyond}},
  });
}

TEST_F(ExtrapolTest, LevelsOfCurves) {
  // In curvature, level 0 adds just 1 instead of reaching the wall at 25. The tangent case below
  // reaches it even at level 0, so the difference belongs to curvature.
  const model::Extrapol curved{.element = segment, .first = UpTo(end, WallAt(25), kCurvature)};
  EXPECT_TRUE(Gives(At("Build8", 0, curved), AlongX(0, 11)));
  EXPECT_TRUE(Gives(At("Build8", 1, curved), AlongX(0, 25)));
  EXPECT_TRUE(Gives(At("Build8", 0, {.element = segment, .first = UpTo(end, WallAt(25))}), AlongX(0, 25)));

  // Without assembly, level 0 still returns the segment together with its extension on a support;
  // level 1 returns the extension alone. Extending the start instead shows the same at the other
  // end, -4 to 10.
  const model::Extrapol supported{.element = segment, .first = By(end, 4), .assemble = false, .support = plate};
  EXPECT_TRUE(Gives(At("Build8", 0, supported), AlongX(0, 14)));
  EXPECT_TRUE(Gives(At("Build8", 1, supported), AlongX(10, 14)));
  const auto floor = Rectangle(document, -20, -20, 20, 20);
  EXPECT_TRUE(Gives(At("Build8", 0, {.element = segment, .first = By(start, 4), .assemble = false, .support = floor}),
                    AlongX(-4, 10)));

  // The limit runs from y = 3 to y = 6 and does not touch the x axis. Level 1 uses the whole line
  // through it, which crosses at (18, 0); level 0 finds no meeting point and names the segment.
  const model::Extrapol beside{.element = segment, .first = UpTo(end, Line(document, {18, 3}, {18, 6}))};
  EXPECT_TRUE(FailsWith(At("Build7", 0, beside), "RKNMODELINTERNAL_ERR_3420", {"Segment"}));
  EXPECT_TRUE(Gives(At("Build7", 1, beside), AlongX(0, 18)));
}

TEST_F(ExtrapolTest, FlatSurfaces) {
  // The lower border climbs at 45 degrees to the corner (20, 0). Going on along it, an extension
  // of 4 loses a triangle of 4 * 4 / 2 = 8 from its 40, so 32 is expected; with normal ends the
  // full 40 remains.
  const auto trapezoid = document.Add(model::Polygon{{{0, -20}, {20, 0}, {20, 10}, {0, 10}}});
  // This plane is x - y = 22. It cuts the extension at x = 22 below and at x = 32 above, so the
  // widths 2 and 12 average 7 over a height of 10: 70.
  const auto slanted = document.Add(model::Plane{{22, 0, 0}, {1, -1, 0}});
  const auto rim = document.Add(model::Arc{.radius = 10});
  const auto disc = document.Add(model::Face{rim});
  // A boundary covering part of a side extends just that part: 4 * 5 = 20. Point propagation goes
  // round all four sides, so 1 more on each gives 22 * 12 = 264, or 64 for the extension alone.
  // The further boundary counts in curvature but not in tangency: 240 against 220. The disc grows
  // from radius 10 to 12, 144 pi, whose ring is 44 pi.
  ExpectAnswers({
      {{.element = plate, .first = By(Line(document, {20, 6}, {20, 2}), 5)}, {.size = 220, .through = {{25, 6}}}},
      {{.element = trapezoid, .first = By(right, 4), .assemble = false}, {.size = 32, .through = {{24, 4}}}},
      {{.element = trapezoid, .first = By(right, 4), .assemble = false, .extremities = ZOLExtremityCondition::kNormal},
       {.size = 40}},
      {{.element = trapezoid, .first = By(right, 4), .assemble = false, .constantDistance = true}, {.size = 32}},
      {{.element = plate, .first = By(right, 1), .propagation = Propagation::kPoint, .constantDistance = true},
       {.size = 22 * 12}},
      {{.element = plate, .first = UpTo(right, slanted), .assemble = false}, {.size = 70, .through = {{32, 10}}}},
      {{.element = plate, .first = By(right, 1), .propagation = Propagation::kPoint}, {.size = 22 * 12}},
      {{.element = plate, .first = By(right, 1, kCurvature), .assemble = false, .propagation = Propagation::kPoint},
       {.size = 64}},
      {{.element = plate, .first = By(right, 2), .furtherBoundaries = {left}}, {.size = 220}},
      {{.element = plate, .first = By(right, 2, kCurvature), .furtherBoundaries = {left}}, {.size = 240}},
      {{.element = plate, .first = By(right, 2, kCurvature), .assemble = false, .furtherBoundaries = {left}},
       {.domains = 2, .size = 40}},
      {{.element = plate, .first = By(right, 2), .extendBorders = true}, {.size = 220}},
      {{.element = disc, .first = By(rim, 2)}, {.size = 144 * kPi, .tolerance = kFitted}},
      {{.element = disc, .first = By(rim, 2), .assemble = false, .constantDistance = true},
       {.size = 44 * kPi, .tolerance = kFitted}},
  });
}

TEST_F(ExtrapolTest, CurvedSurfaces) {
  // This one circle serves as the lower rim of both the tube and the dome.
  const auto equator = document.Add(model::Arc{.radius = 10});
  // The dome is a hemisphere of 200 pi. In tangency it goes on as a cylinder, 20 pi * 5 = 100 pi.
  // In curvature it goes on as a ball, where a zone measures 20 pi times its height: 30 degrees
  // reach down 5, so 100 pi.
  const auto dome =
      document.Add(model::Revolved{document.Add(model::Arc{.radius = 10, .normal = {0, -1, 0}, .end = 90})});
  // A quarter of a tube, 100 pi in area. In tangency it goes on as a flat strip of 5 * 20. In
  // curvature the wall at x = -5 is met 30 degrees further on, so 120 degrees of the full 400 pi
  // make 400 pi / 3.
  const auto wall = Tube(document, 10, 20, 0, 90), ruling = Line(document, {0, 10, 0}, {0, 10, 20});
  // The parabola y = x * x / 20 ends at its apex, where its radius is 10.
  const auto trough = document.Add(model::Prism{document.Add(model::Bezier{{{-10, 5}, {-5, 0}, {0, 0}}}), {0, 0, 2}});
  // For the last row, 5 pi is a quarter of a circle of radius 10, so the trough's extension ends
  // at (10, 10) and covers 5 pi * 2. The partial ruling, from 5 to 9, gives 4 * 5 = 20.
  ExpectAnswers({
      {{.element = Tube(document, 10, 20), .first = By(equator, 5)}, {.size = 500 * kPi, .center = {{0, 0, 7.5}}}},
      {{.element = dome, .first = By(equator, 5), .assemble = false}, {.size = 100 * kPi, .center = {{0, 0, -2.5}}}},
      {{.element = dome, .first = By(equator, 10 * kPi / 6, kCurvature)}, {.size = 300 * kPi, .tolerance = kFitted}},
      {{.element = dome, .first = By(equator, 10 * kPi / 6, kCurvature), .assemble = false},
       {.size = 100 * kPi, .tolerance = kFitted}},
      {{.element = wall, .first = By(ruling, 5), .assemble = false}, {.size = 100, .center = {{-2.5, 10, 10}}}},
      {{.element = wall, .first = UpTo(ruling, WallAt(-5), kCurvature)}, {.size = 400 * kPi / 3}},
      {{.element = wall, .first = By(Line(document, {0, 10, 5}, {0, 10, 9}), 5, kCurvature), .assemble = false},
       {.size = 20}},
      {{.element = dome,
        .first = By(equator, 10 * kPi / 4, kCurvature),
        .assemble = false,
        .propagation = Propagation::kTangent},
       {.size = 100 * std::sqrt(2) * kPi, .tolerance = kFitted}},
      // The plane z = 30 + x / 2 adds as much on one side as it takes on the other.
      {{.element = Tube(document, 10, 20),
        .first = UpTo(document.Add(model::Arc{.center = {0, 0, 20}, .radius = 10}),
                      document.Add(model::Plane{{0, 0, 30}, {-1, 0, 2}}))},
       {.size = 600 * kPi, .through = {{10, 0, 35}}, .tolerance = kFitted}},
      {{.element = trough, .first = By(Line(document, {0, 0, 0}, {0, 0, 2}), 5 * kPi, kCurvature), .assemble = false},
       {.size = 10 * kPi, .through = {{10, 10, 1}}}},
  });
}

TEST_F(ExtrapolTest, LevelsOfSurfaces) {
  // The wall at 32 is 12 past the plate. At level 1501 a curvature extension up to a limit is
  // refused with a key of its own.
  const model::Extrapol upTo{.element = plate, .first = UpTo(right, WallAt(32), kCurvature)};
  EXPECT_TRUE(FailsWith(At("Build2", 1501, upTo), "RKNMODELINPUT_ERR_9801"));
  const model::Extrapol alone{.element = plate, .first = By(right, 3, kCurvature), .assemble = false};
  // Three different older settings must lead to the same flat extension: 3 * 10 = 30, centred 1.5
  // past the border at x = 20.
  for (const auto& older : {At("Build2", 1500, alone), At("Build6", 0, alone), At("Build10", 1, alone)}) {
    EXPECT_TRUE(Gives(older, {.size = 30, .center = {{21.5, 5, 0}}}));
  }

  // The bend leaves the end of the segment in tangency and is a quarter circle of radius 4, 2 pi
  // long. Extending the wall by 2 adds 20 along the segment and 4 pi along the bend.
  const auto bend = document.Add(model::Arc{.center = {10, 4, 0}, .radius = 4, .start = 270, .end = 360});
  const auto wall = document.Add(model::Prism{document.Add(model::Chain{{segment, bend}}), {0, 0, 5}});
  model::Extrapol along{
      .element = wall, .first = By(segment, 2), .assemble = false, .propagation = Propagation::kTangent};
  // At level 0 a tangent extension ignores the propagation and stays on the picked edge; level 1
  // follows the bend. In curvature level 0 follows it already.
  EXPECT_TRUE(Gives(At("Build4", 0, along), {.size = 20}));
  EXPECT_TRUE(Gives(At("Build4", 1, along), {.size = 20 + 4 * kPi}));
  along.first.continuity = kCurvature;
  EXPECT_TRUE(Gives(At("Build4", 0, along), {.size = 20 + 4 * kPi}));
}

// Each row breaks a single input and expects an error key with the names of the features to blame.
// An empty list checks the key alone.
TEST_F(ExtrapolTest, BadInputsAreNamed) {
  const auto stray = document.Add("Stray", model::Segment{{0, 0, 9}, {5, 0, 9}});
  const auto middle = document.Add("Middle", model::Point{{5, 0, 0}});
  const auto circle = document.Add("Circle", model::Arc{.radius = 10});
  const auto box = document.Add("Box", model::Box{{0, 0, 0}, {20, 10, 5}});
  const auto pair = document.Add("Pair", model::Group{{left, right}});
  // Some rows turn on numbers. The support ends at x = 20, and a length of 15 from (10, 0) would
  // need 25. A length of 0 is an error when nothing else is extended, though it is allowed beside
  // a second limit.
  const std::tuple<model::Extrapol, std::string_view, std::vector<std::string>> cases[] = {
      {{.element = segment, .first = By(middle, 1)}, "RKNMODELINTERNAL_ERR_1020", {"Middle", "Segment"}},
      {{.element = box, .first = By(plate, 1)}, "RKNMODELINTERNAL_ERR_1020", {"Plate", "Box"}},
      {{.element = segment, .first = By(end, 1), .second = By(stray, 1)}, "RKNMODELINTERNAL_ERR_1020", {"Stray"}},
      {{.element = circle, .first = By(end, 1)}, "RKNMODELINPUT_ERR_1421", {"Circle"}},
      {{.element = plate, .first = By(middle, 1)}, "RKNMODELINPUT_ERR_9800", {"Middle", "Plate"}},
      {{.element = plate, .first = By(pair, 1)}, "RKNMODELINPUT_ERR_700", {"Pair"}},
      {{.element = plate, .first = By(right, 1), .furtherBoundaries = {stray}}, "RKNMODELINTERNAL_ERR_1000", {"Stray"}},
      {{.element = segment, .first = By(end, 1), .support = WallAt(40)}, "RKNMODELINTERNAL_ERR_1000", {"Segment"}},
      {{.element = segment, .first = By(end, 15), .support = plate}, "RKNMODELINTERNAL_ERR_3430", {"Plate"}},
      {{.element = segment, .first = By(end, -1)}, "RKNMODELINTERNAL_ERR_3450", {"Segment"}},
      {{.element = segment, .first = By(end, 0)}, "RKNMODELINTERNAL_ERR_900", {}},
      {{.element = plate, .first = UpTo(right, WallAt(-5))}, "TopOpInExtrapol_ERR_LimitNotReached", {}},
      {{.element = plate, .first = By(right, 1), .propagation = static_cast<ZOLExtrapolPropagation>(99)},
       "RKNMODELINTERNAL_ERR_1100",
       {}},
      {{.element = plate, .first = By(right, 1), .extremities = static_cast<ZOLExtremityCondition>(-1)},
       "ModelerInput_ERR_UnknownOption",
       {}},
  };
  for (const auto& [inputs, key, names] : cases) EXPECT_TRUE(FailsWith(document.Add(inputs), key, names));

  // The hole has a radius of 2, so 3 inwards would run past the centre. That has to fail with and
  // without a constant distance, whatever the key.
  const auto hole = document.Add(model::Arc{.center = {0, 0, 0}, .radius = 2});
  const auto washer = document.Add(model::Face{circle, {hole}});
  for (const bool isCut : {false, true}) {
    const model::Extrapol pastTheCenter{
        .element = washer, .first = By(hole, 3), .assemble = false, .constantDistance = isCut};
    EXPECT_FALSE(Builds(document.Add(pastTheCenter)));
  }
}

// These inputs are well formed but beyond what the modeler does. They share one key, so the words
// looked for in the message tell which restriction was hit.
TEST_F(ExtrapolTest, WhatIsBeyondTheModelerIsRefused) {
  // The line at x = 5 crosses the inside of the plate and is not part of its border. The line at x
  // = 25 could limit a curve but not a surface.
  const std::pair<model::Extrapol, std::string> cases[] = {
      {{.element = plate, .first = By(Line(document, {5, 0}, {5, 10}), 1)}, "free border"},
      {{.element = plate, .first = By(right, 1), .edgesToExtend = {segment, end}}, "edges to extend"},
      {{.element = plate, .first = UpTo(right, Line(document, {25, 0}, {25, 10}))}, "no surface"},
      {{.element = plate, .first = By(right, 1, kCurvature), .constantDistance = true}, "constant distance"},
  };
  for (const auto& [inputs, words] : cases)
    EXPECT_TRUE(FailsWith(document.Add(inputs), "Modeler_ERR_NotSupported", {words}));
}

TEST_F(ExtrapolTest, AnExtensionMayCloseItsElementButNotRunOverIt) {
  // Half a circle of radius 10 has 10 pi left to go. That length exactly closes it to 20 pi; 40 is
  // more than 31.4 and would run over the arc.
  const auto arc = document.Add("Arc", model::Arc{.radius = 10, .end = 180}), far = PointAt(document, -10, 0);
  const auto curveBy = [&](double length) {
    return document.Add(model::Extrapol{.element = arc, .first = By(far, length, kCurvature)});
  };
  EXPECT_TRUE(Gives(curveBy(10 * kPi), {.dimension = kCurveDimension, .size = 20 * kPi}));
  EXPECT_TRUE(FailsWith(curveBy(40), "RKNMODELINTERNAL_ERR_3421", {"Arc"}));

  // The same limit for a surface: the half tube of 200 pi closes to 400 pi. Past that it is
  // refused with another key and no mention of the element's name.
  const auto wall = Tube(document, 10, 20, 0, 180), ruling = Line(document, {10, 0, 0}, {10, 0, 20});
  const auto surfaceBy = [&](double length) {
    return document.Add(model::Extrapol{.element = wall, .first = By(ruling, length, kCurvature)});
  };
  EXPECT_TRUE(Gives(surfaceBy(10 * kPi), {.size = 400 * kPi}));
  EXPECT_TRUE(FailsWith(surfaceBy(40), "Modeler_ERR_NotSupported", {"its own surface"}));
}

TEST_F(ExtrapolTest, TheReportListsWhatStoredNamesRelyOn) {
  const auto limit = Line(document, {18, 3}, {18, 6}), wall = WallAt(32), floor = Rectangle(document, -20, -20, 20, 20);
  const model::Extrapol inSpace{.element = segment, .first = UpTo(end, limit)};
  // The order of the inputs is part of what is compared, as is the copy key of an element. The
  // limit comes ahead of the segment, but at level 0 of Build8 it is not listed at all. With a
  // further boundary, the first one appears twice and the further one not.
  const std::pair<model::Feature, ZOLReportInputs> cases[] = {
      {document.Add(inSpace), {{limit}, {segment, kCopy}}},
      {At("Build8", 0, {.element = segment, .first = UpTo(end, Line(document, {18, -3}, {18, 3}))}),
       ZOLReportInputs{ZOLReportInput{segment, kCopy}}},
      {document.Add(
           model::Extrapol{.element = segment, .first = By(start, 1), .second = UpTo(end, limit), .support = floor}),
       {{start}, {segment}, {floor}, {limit}, {end}}},
      {document.Add(model::Extrapol{.element = plate, .first = By(right, 1), .furtherBoundaries = {left}}),
       {{right}, {right}, {plate, kCopy}}},
      {document.Add(model::Extrapol{.element = plate, .first = UpTo(right, wall, kCurvature), .assemble = false}),
       {{right}, {plate}, {wall}}},
  };
  // Two inputs are equal when both the feature and the key agree; anything else they hold is not
  // compared.
  const auto same = [](const ZOLReportInput& a, const ZOLReportInput& b) {
    return a.feature == b.feature && a.key == b.key;
  };
  int row = 0;
  for (const auto& [feature, expected] : cases) {
    ++row;
    // An assertion, because a feature that did not build may have no report to read on the next
    // line.
    ASSERT_TRUE(Builds(feature)) << "row " << row;
    EXPECT_TRUE(std::ranges::equal(feature->GetStoredReport()->inputs, expected, same)) << "row " << row;
  }
}

TEST_F(ExtrapolTest, LevelsOfTheJournal) {
  // Builds before reading the journal, then tells whether at least one item matches. It does not
  // count them.
  const auto reports = [](const model::Feature& feature, const auto& isSought) {
    Built(feature);
    return std::ranges::any_of(feature->GetStoredReport()->journal->GetAllItems(), isSought);
  };
  const auto isCreation = [](const ZOLNTXJournalItem_var& item) {
    return item->GetType() == ZOLNTXJournal::Type::kCreation;
  };
  const model::Extrapol extended{.element = plate, .first = By(right, 2), .extendBorders = true};
  // Level 1500 records no creation and 1501 does. Setting the flag without a number to 0 brings
  // the creation back even at 1500, so that flag takes precedence over Build2.
  EXPECT_FALSE(reports(At("Build2", 1500, extended), isCreation));
  EXPECT_TRUE(reports(At("Build2", 1501, extended), isCreation));
  EXPECT_TRUE(reports(AtLevel(At("Build2", 1500, extended), "ModifRKNExtrapolBuild", 0), isCreation));

  // The constructed object need not be a vertex, so the handle is tested before its point is read.
  // The point sought is the end at the wall, x = 15.
  const auto marksNewEnd = [](const ZOLNTXJournalItem_var& item) {
    const ZOLVertex_var vertex(item->GetConstructedObject());
    return item->GetAssociatedInfo() == 1 && vertex && IsNear(vertex->GetCellPoint(), {15, 0, 0});
  };
  const model::Extrapol supported{.element = segment, .first = UpTo(end, WallAt(15)), .support = plate};
  EXPECT_FALSE(reports(At("Build7", 0, supported), marksNewEnd));
  EXPECT_TRUE(reports(At("Build7", 1, supported), marksNewEnd));

  // The whole line through a straight limit is made from a point of its own.
  const auto limit = Line(document, {18, 3}, {18, 6});
  // Looks for an item whose first object belongs to neither the segment nor the limit. The list
  // must be known not to be empty before its first object is taken, so the order of the conditions
  // matters.
  const auto fromNoInput = [&](const ZOLNTXJournalItem_var& item) {
    const auto isOf = [&](const model::Feature& input) {
      return item->GetFirstObjs().First()->BelongsTo(Built(input));
    };
    return !item->GetFirstObjs().IsEmpty() && !isOf(segment) && !isOf(limit);
  };
  EXPECT_TRUE(reports(At("Build7", 1, {.element = segment, .first = UpTo(end, limit)}), fromNoInput));
}

TEST_F(ExtrapolTest, ARefusalIsToldInTheWordsOfItsDiagnoses) {
  // One body marks the place of the diagnosis and the other its context. They are kept apart so
  // that the end of the test can tell what became of each.
  const ZOLBody_var place = factory->CreateBody(), context = factory->CreateBody();
  auto first = ModelerError<ZOLNTXDiagnosis>("TopOpInExtrapol_ERR_BadLimit");
  first.SetLocation({{place}, {context}});
  const auto second = ModelerError<ZOLNTXDiagnosis>("TopOpInExtrapol_ERR_LimitNotReached");
  auto refusal = ModelerError<ZOLTopOpInError>("TopOpInt_ERR_Failed");
  refusal.SetDiagnosisList({first, second});
  // The refusal is complete by this point. It is raised in place of the real operator while this
  // object lives, which includes the build below.
  const FailingOperator failing("SkinExtrapolation", refusal);

  const auto extrapol = document.Add(model::Extrapol{.element = plate, .first = By(right, 1)});
  ASSERT_FALSE(Builds(extrapol));
  const std::string message = extrapol->GetUpdateError()->GetNLSMessage();
  // The diagnoses are numbered from 1, each with its text followed by its advice on a new line.
  // The order is that of the list.
  EXPECT_NE(message.find("1. " + first.GetNLSDiagnostic() + "\n" + first.GetNLSAdvice() + "\n2. " +
                         second.GetNLSDiagnostic()),
            std::string::npos)
      << message;
  // Only the place is handed on to the diagnosis data for display. The context is gone once the
  // build has failed, so it is not left behind in the model.
  EXPECT_EQ(ZOLVar<ZOLRynBuildDiagnosisDataOffset>(extrapol->GetDiagnosisData())->bodies, ZOLListPtrZOLBody{place});
  EXPECT_TRUE(context->IsNull());
}

TEST_F(ExtrapolTest, AMissingExtensionIsNotCut) {
  // A constant distance needs a cut after the extension has been made. Here there is no extension,
  // and the build must stop with an error before the cut.
  const MissingOperator missing("FuzzyExtrapolOpe");
  const model::Extrapol inputs{
      .element = plate, .first = By(right, 1, kCurvature), .assemble = false, .constantDistance = true};
  EXPECT_TRUE(FailsWith(document.Add(inputs), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(ExtrapolTest, AnExtensionThatIsNotCutOffIsNotSoughtOnTheOtherSide) {
  // Centred on the origin, where a piece that is not there would seem to lie.
  const auto centred = document.Add(model::Polygon{{{-10, -5}, {10, -5}, {10, 5}, {-10, 5}}});
  const model::Extrapol inputs{
      .element = centred, .first = By(Line(document, {10, -5}, {10, 5}), 3, kCurvature), .assemble = false};
  // Building once without interference proves the inputs good, at 3 * 10 = 30. The failure below
  // can then come only from the suppressed split.
  ASSERT_TRUE(Gives(document.Add(inputs), {.size = 30}));
  int splits = 0;
  ZOLOperatorWatch watch;
  // The name is tested first, so splits counts calls of TopSplitShell alone, and just the first of
  // them gives no result. A later attempt on the other side would succeed and hide the loss.
  watch.answersNone = [&](const ZOLIQBLOperatorBase& op) { return op.GetName() == "TopSplitShell" && ++splits == 1; };
  EXPECT_TRUE(FailsWith(document.Add(inputs), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(ExtrapolTest, AnOlderCurveOnASupportNeedsItsLayDownOperatorAndItsAnswer) {
  const model::Extrapol supported{.element = segment, .first = By(end, 4), .assemble = false, .support = plate};
  {
    // The inner block ends the life of this object, so that the operator exists again before the
    // resultless one takes its place.
    const MissingOperator missing("LayDownOperator");
    EXPECT_TRUE(FailsWith(At("Build8", 0, supported), "System_ERR_Null"));
  }
  // The segment lies on the plate, and the lay-down says so, but without a body that is no answer.
  const ResultlessOperator resultless("LayDownOperator");
  EXPECT_TRUE(FailsWith(At("Build8", 0, supported), "RKNMODELINTERNAL_ERR_1000", {"Segment", "Plate"}));
}

/// The setting is read when the library is loaded, so this takes a new process.
TEST_F(ExtrapolTest, ASettingAdmitsSurfacesInSeveralPieces) {
  const auto pieces = document.Add(model::Group{{Rectangle(document, 50, 0, 60, 10), plate}});
  // The pieces are 100 and 200, and the boundary lies on the second, so assembly gives 320 in two
  // domains and the extension alone is 20. The inputs are changed step by step; tangency is still
  // refused with the setting on.
  const auto behaves = [&] {
    model::Extrapol inputs{.element = pieces, .first = By(right, 2, kCurvature)};
    if (!Gives(document.Add(inputs), {.domains = 2, .size = 320})) return false;
    inputs.assemble = false;
    if (!Gives(document.Add(inputs), {.size = 20})) return false;
    inputs.first.continuity = kTangent;
    return static_cast<bool>(FailsWith(document.Add(inputs), "RKNMODELINPUT_ERR_9802te"));
  };
  // In this style the child process starts the test program anew, so the library is loaded again
  // with the variable already set. A plain fork would keep the value read earlier.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  setenv("FWB_EXTRAPOL_ALLOW_MULTIDOMAIN_BODIES", "1", 1);
  // The exit code carries the answer, because a failed expectation in the child would not be
  // counted by the parent. Leaving through _Exit skips the destructors and exit handlers.
  EXPECT_EXIT(std::_Exit(behaves() ? 0 : 1), testing::ExitedWithCode(0), "");
  // The variable is removed again so that it does not reach processes started by later tests.
  unsetenv("FWB_EXTRAPOL_ALLOW_MULTIDOMAIN_BODIES");
}

TEST_F(ExtrapolTest, ErrorsOfTheWireOperatorAreTranslated) {
  // Each row has the operator's error number, then the key with a support, then the key without
  // one. The two differ for 7108, 7109 and 6056, for example 3446 on a support and 3442 in space,
  // so both ways are run.
  const std::tuple<int, std::string, std::string> cases[] = {
      {7107, "3445", "3445"}, {7108, "3446", "3442"}, {7109, "3447", "3443"},
      {7110, "3448", "3448"}, {7111, "3449", "3449"}, {6053, "3425", "3425"},
      {6054, "3441", "3441"}, {6055, "3421", "3421"}, {6056, "3430", "3431"}};
  for (const auto& [id, onSupport, inSpace] : cases) {
    const FailingOperator failing("TopExtrapolWireOpe", ZOLError("TopOpInt_ERR_Failed", kModelerCatalog, id));
    // The case in space must come first, as the support is then added to the same inputs.
    model::Extrapol inputs{.element = segment, .first = By(end, 1)};
    EXPECT_TRUE(FailsWith(document.Add(inputs), "RKNMODELINTERNAL_ERR_" + inSpace));
    inputs.support = plate;
    EXPECT_TRUE(FailsWith(document.Add(inputs), "RKNMODELINTERNAL_ERR_" + onSupport));
  }
}

TEST_F(ExtrapolTest, InADialogItWarnsAndFailsWithoutRaising) {
  ZOLGetHostSettings().diagnosisMode = true;
  const auto extrapol =
      document.Add(model::Extrapol{.element = plate, .first = By(Line(document, {20, 5}, {20, 15}), 2)});
  EXPECT_TRUE(Gives(extrapol, {.size = 210, .tolerance = kFitted}));
  EXPECT_TRUE(Warns(extrapol, "RKNMODELINTERNAL_ERR_1001"));

  // With its element taken away the build must return E_FAIL and record the error. Calling Build
  // directly shows that nothing is thrown in this mode.
  extrapol->Edit<model::Extrapol>().element = nullptr;
  EXPECT_EQ(ZOLVar<ZOLIBuild>(extrapol)->Build(), E_FAIL);
  EXPECT_TRUE(extrapol->GetUpdateError());
}

TEST_F(ExtrapolTest, ApplicativeConfiguration) {
  const model::Extrapol inputs{.element = segment, .first = By(end, 1)};
  const auto valueOf = [](const model::Feature& feature) {
    unsigned value = 0;
    ZOLVar<ZOLIRKNApplicativeConfiguration>(feature)->GetApplicativeConfiguration(value);
    return value;
  };
  // Both Build2 and Build3 at 0 are read back as the single value 1100.
  const auto oldest = AtLevel(At("Build2", 0, inputs), "ModifRKNExtrapolBuild3", 0);
  // The stored configuration is followed without a check further down, so the feature has to be
  // built by then.
  ASSERT_TRUE(Builds(oldest));
  EXPECT_EQ(valueOf(oldest), 1100U);

  const ZOLVar<ZOLIRKNApplicativeConfiguration> configuration(oldest);
  // Refused values change nothing: the feature still reads 1100, Build2 is still 0, and a new
  // feature still gets 1502.
  for (const int refused : {1503, 1100}) configuration->SetApplicativeConfiguration(refused);
  EXPECT_EQ(valueOf(oldest), 1100U);
  EXPECT_EQ(oldest->GetStoredConfiguration()->GetLevels().at("ModifRKNExtrapolBuild2"), 0);
  EXPECT_EQ(valueOf(document.Add(inputs)), 1502U);

  // An accepted value does more than change this feature. It turns Build3 on here, and features
  // added afterwards start from 450 as well.
  configuration->SetApplicativeConfiguration(450);
  EXPECT_EQ(valueOf(oldest), 450U);
  EXPECT_EQ(oldest->GetStoredConfiguration()->GetLevels().at("ModifRKNExtrapolBuild3"), 1);
  EXPECT_EQ(valueOf(document.Add(inputs)), 450U);

  // -250 has -2 hundreds, ...11110 in two's complement: every old flag but the lowest.
  const auto negative = AtLevel(At("Build2", 0, inputs), "ModifRKNExtrapolBuild3", 0);
  ASSERT_TRUE(Builds(negative));
  // The setter takes a signed value and the getter fills an unsigned one, so -250 reads back
  // wrapped round and the expected value is cast in the same way. Build2 itself keeps the signed
  // number.
  ZOLVar<ZOLIRKNApplicativeConfiguration>(negative)->SetApplicativeConfiguration(-250);
  EXPECT_EQ(valueOf(negative), static_cast<unsigned>(-250));
  const ZOLLevels& levels = negative->GetStoredConfiguration()->GetLevels();
  EXPECT_EQ(levels.at("ModifRKNExtrapolBuild2"), -250);
  for (const char* flag : {"ModifRKNExtrapolBuild9", "ModifRKNExtrapolBuild3", "ModifRKNExtrapolBuild4"}) {
    EXPECT_EQ(levels.at(flag), 1) << flag;
  }
}

}  // namespace
