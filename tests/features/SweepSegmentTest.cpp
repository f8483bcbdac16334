/*
 * Builds sweeps of straight segments, from plain guides and tangents to drafts and closed volumes,
 * and checks them against areas, volumes and points that follow from simple geometry. The
 * fixture's helpers each take a written scene and edit it before anything is built; the tests then
 * preview, build or expect an error. Many tests repeat a case with AtLevel, because the level of a
 * flag selects between behaviours that are all still supported. Some make an operator fail or
 * unavailable through a local object, so the order of statements matters there.
 */
#include "shape/Direction.h"
#include "shape/Reference.h"
#include "shape/features/SweepSegment.h"
#include "support/SweepPreview.h"

namespace {

using enum ZOLSweepSegmentSubType;
using enum ZOLDraftLengthType;
using Segment = model::SweepSegment;
using Code = ZOLSweepSolutionCode;
using LawType = ZOLRKNBasicLawType;

// Most level checks use this flag; three tests name a different flag on the spot, since its levels
// are counted separately.
constexpr std::string_view kFlag = "ModifRKNSweepSegmentBuild3";
const double kRoot3 = std::sqrt(3);

class SweepSegmentTest : public ModelTest {
 protected:
  /// A scene, changed.
  ZOLISpecObject_var Varied(std::string_view scene, const std::function<void(Segment&)>& change) {
    const ZOLISpecObject_var sweep = Write("SweepSegment" + std::string(scene));
    change(sweep->Edit<Segment>());
    return sweep;
  }

  /// From the circle of radius 20 about z, 30 degrees outwards and down to z = -10, unless it is changed.
  ZOLISpecObject_var Draft(const std::function<void(Segment&)>& change) { return Varied("DraftFromExtremum", change); }
  // The limit replaces just the first length's definition; a null limit is passed on as it is and
  // must be refused by the build.
  ZOLISpecObject_var DraftUpTo(const model::Feature& limit, double angle = 30) {
    return Draft([&](Segment& draft) {
      draft.angle = {angle};
      draft.draftLengths[0] = {kUpToElement, limit};
    });
  }
  ZOLISpecObject_var DraftAt(const model::Feature& guide, const std::vector<model::DraftLocation>& locations) {
    return Draft([&](Segment& draft) {
      draft.guide = guide;
      draft.draftLocations = locations;
    });
  }

  // Wide enough, at 180 by 180, to cross the whole of the drafts that are cut with it.
  model::Feature Plate(double z) { return Rectangle(document, -90, -90, 90, 90, z); }
  // The point picks the edge, so it should be nearer to the wanted edge than to the others, such
  // as the middle of it.
  model::Feature EdgeOf(const model::Feature& owner, const ZOLMathPoint& near) {
    return document.Add(model::Reference{owner, kCurveDimension, near});
  }

  /// The area of that draft between two lengths along it, which are negative above the circle.
  static double Band(double from, double to) { return kPi * (40 + (from + to) / 2) * (to - from); }
  /// How far a draft of that angle has spread at z = -10.
  static double Spread(double degrees) { return 10 * std::tan(degrees * ZOLDegreeToRadian); }

  static testing::AssertionResult Passes(const ZOLISpecObject_var& sweep, const model::Points& points) {
    if (auto built = Builds(sweep); !built) return built;
    // Distances are taken from the body just built, and a failure names the point counted from 1,
    // not from 0.
    for (std::size_t i = 0; i < points.size(); ++i) {
      const double distance = ZOLMeasure::Distance(sweep->GetBody(), points[i]);
      if (distance > 1e-3) return testing::AssertionFailure() << "Point " << i + 1 << " is " << distance << " away.";
    }
    return testing::AssertionSuccess();
  }

  ZOLISpecObject_var BetweenPipes(const ZOLSweepSolution& solution = {}) {
    const auto far = document.Add(model::Arc{.center = {50, 0, 0}, .radius = 10});
    // Two pipes of radius 10 whose axes are 50 apart have four common tangents. The trims are
    // emptied so that the tangent sheet alone is measured.
    return Varied("BetweenTrimmedSurfaces", [&](Segment& segment) {
      segment.surface = Tube(document, 10, 100);
      segment.secondSurface = document.Add(model::Prism{far, {0, 0, 100}});
      segment.trims = {};
      segment.solution = solution;
    });
  }
};

TEST_F(SweepSegmentTest, PreviewsTheTangencySubtypesOnly) {
  EXPECT_EQ(PreviewSweep(Write("SweepSegmentTangentToSphere"), {680 * kPi, 680 * kPi}),
            (std::vector{1, 1, 1, 2, 1, 2}));
  // The outer tangents are as long as the axes are apart, 50. The inner ones cross between the
  // pipes and are sqrt(50 * 50 - 20 * 20), about 45.8, long, 20 being the sum of the radii.
  const double crossing = 100 * std::sqrt(50 * 50 - 20 * 20);
  // Five numbers for each tangent here, the last of which counts the solutions.
  EXPECT_EQ(PreviewSweep(BetweenPipes(), {5000, 5000, crossing, crossing}),
            (std::vector{1, 1, 1, 1, 1, 2, 2, 1, 1, 2, 1, 2, 1, 1, 3, 2, 1, 1, 1, 4}));
  PreviewSweep(Write("SweepSegmentBetweenTrimmedSurfaces"), {5000});
  EXPECT_TRUE(PreviewSweep(Write("SweepSegmentTwoGuides"), {}).empty());

  // From here to the end of the test the operator raises, so the previews that need it must come
  // before. The error yields an empty preview and does not escape.
  const FailingOperator failing("TopSweepWireSkinSegment", ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Failed"));
  EXPECT_TRUE(PreviewSweep(Write("SweepSegmentTangentToSphere"), {}).empty());
}

TEST_F(SweepSegmentTest, BuildsTheChosenTangent) {
  // Both filters belong to the choice: number 2 with {0, 1} is the outer tangent at y = -10, while
  // the same number with {0, 2} matches no solution.
  EXPECT_TRUE(Gives(BetweenPipes({.number = 2, .filters = {0, 1}}), {.size = 5000, .center = {{25, -10, 50}}}));
  EXPECT_TRUE(FailsWith(BetweenPipes({.number = 2, .filters = {0, 2}}), "RKNMODELINTERNAL_ERR_900"));
  EXPECT_TRUE(FailsWith(BetweenPipes({.number = 5}), "RKNMODELINTERNAL_ERR_900"));

  // From 20 away, the tangent is 10 sqrt(3) long and touches 60 degrees round the half cylinder.
  const auto trimmed = Varied("BetweenTrimmedSurfaces", [&](Segment& segment) {
    segment.subType = kTangencySurface;
    segment.guide = Line(document, {20, 0, 0}, {20, 0, 100});
  });
  // The tangent sheet is 10 sqrt(3) by 100. The trim keeps the 120 degrees of the half cylinder
  // beyond the contact, an arc of 20 pi / 3, which adds 2000 pi / 3.
  EXPECT_TRUE(Gives(trimmed, {.size = 1000 * kRoot3 + 2000 * kPi / 3, .through = {{-10, 0, 50}}}));
}

TEST_F(SweepSegmentTest, TheSolutionCodeTurnsConstantsOnly) {
  // The segment is 20 long at 90 degrees, so its middle is 10 to one side of the guide. Either
  // change alone moves it to y = -10 and the two together cancel out. The last two cases have the
  // same numbers but a linear type, which the code leaves alone.
  const struct {
    Code code;
    LawType angleType, lengthMode;
    double y;
  } cases[] = {{Code::kOppositeAngle, LawType::kConstant, LawType::kConstant, -10},
               {Code::kExchangedLengths, LawType::kConstant, LawType::kConstant, -10},
               {Code::kOppositeAndExchanged, LawType::kConstant, LawType::kConstant, 10},
               {Code::kOppositeAngle, LawType::kLinear, LawType::kConstant, 10},
               {Code::kExchangedLengths, LawType::kConstant, LawType::kLinear, 10}};
  for (const auto& given : cases) {
    const auto sweep = Varied("ReferenceCurve", [&](Segment& segment) {
      segment.solutionCode = given.code;
      segment.angle = {90, 90, given.angleType};
      segment.lengthLawMode = given.lengthMode;
    });
    EXPECT_TRUE(Gives(sweep, {.size = 2000, .center = {{0, given.y, 50}}})) << &given - cases;
  }
  // A draft's definitions change sides with its lengths, so this one rises, and outwards.
  EXPECT_TRUE(Passes(Draft([](Segment& draft) { draft.solutionCode = Code::kOppositeAndExchanged; }),
                     {{20 + Spread(30), 0, 10}}));
}

TEST_F(SweepSegmentTest, RelimitersCutAllButADraft) {
  const auto limited = [&](const ZOLISpecObject_var& sweep, const model::Feature& from, const model::Feature& to) {
    sweep->Edit<model::Sweep>().relimiters = {model::Relimiter{from}, model::Relimiter{to}};
    return sweep;
  };
  // The two points cut planes at z = 20 and z = 70, leaving 50 of the height: 50 * 20 = 1000,
  // centred at 45.
  const auto low = PointAt(document, 0, 0, 20), high = PointAt(document, 0, 0, 70);
  EXPECT_TRUE(Gives(limited(Write("SweepSegmentMiddleCurve"), low, high), {.size = 1000, .center = {{10, 0, 45}}}));
  // Equal limits leave nothing between them, which is an error here; the draft below is given the
  // same pair and comes out whole.
  EXPECT_TRUE(FailsWith(limited(Write("SweepSegmentMiddleCurve"), low, low), "RKNMODELINPUT_ERR_14900"));
  // At 30 degrees a drop of 10 takes 10 / cos(30) = 20 / sqrt(3) along the slope. A length s out
  // on the cone the radius is 20 + s / 2, and integrating the circumference over s gives Band.
  EXPECT_TRUE(Gives(limited(Write("SweepSegmentDraftFromExtremum"), low, low), {.size = Band(0, 20 / kRoot3)}));
}

TEST_F(SweepSegmentTest, TakesItsAngleFromACurvedSurface) {
  const auto sweep = Varied("ReferencePlane", [&](Segment& segment) { segment.surface = Tube(document, 20, 50); });
  // The tube replaces the plane, so the direction turns with it: the result is a band of the tube
  // itself, 10 high, with the area 2 pi * 20 * 10.
  EXPECT_TRUE(Gives(sweep, {.size = 400 * kPi, .through = {{20, 0, 5}, {0, 20, -5}}}));
}

TEST_F(SweepSegmentTest, OlderLevelsLayTheGuideDownThemselves) {
  const auto off = [&] {
    return Varied("ReferencePlane", [&](Segment& segment) { segment.surface = document.Add(model::Plane{{0, 0, 1}}); });
  };
  EXPECT_TRUE(FailsWith(off(), "TopOpInSweep_ERR_OffSupport"));
  EXPECT_TRUE(FailsWith(AtLevel(off(), kFlag, 10), "RKNMODELINTERNAL_ERR_1000"));
}

TEST_F(SweepSegmentTest, EndsADraftAtItsLengths) {
  // The second length is measured the other way, so the band runs from minus the second to the
  // first. With -1 and 3 it goes from -3 to -1, wholly above the circle: pi * (40 - 2) * 2 = 76
  // pi.
  const struct {
    ZOLDraftLengthType type;
    double first, second, from, to;
  } cases[] = {{kAlongSegment, 20, 0, 0, 20},
               {kAlongSurface, 20, 0, 0, 20},
               {kAlongSurface, 20, 2, -2, 20},
               {kAlongSurface, 20, -5, 5, 20},
               {kAlongSurface, -1, 3, -3, -1}};
  for (const auto& given : cases) {
    const auto sweep = Draft([&](Segment& draft) {
      draft.draftLengths = {model::DraftLength{given.type}, model::DraftLength{given.type}};
      draft.lengths[0] = {given.first};
      draft.lengths[1] = {given.second};
    });
    EXPECT_TRUE(Gives(sweep, {.size = Band(given.from, given.to), .tolerance = kFitted})) << &given - cases;
  }
}

TEST_F(SweepSegmentTest, ALengthAlongTheSurfaceGoesRoundCorners) {
  const auto sweep = Varied("DraftAlongSurface", [&](Segment& draft) {
    draft.guide = document.Add(model::Segments{{{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}}, true});
  });
  // Along a slope of 20 at 30 degrees the side moves out 10 and down 10 sqrt(3). Each of the four
  // walls is then a trapezium of 40 and 60, so 50 wide on average.
  EXPECT_TRUE(Gives(sweep, {.size = 4 * 50 * 20, .through = {{-10, -10, -10 * kRoot3}}}));
}

TEST_F(SweepSegmentTest, LeavesTheUsersLawUnscaled) {
  const auto law = document.Add(model::Law{[](double t) { return 20 * t; }});
  const auto sweep = Varied("DraftAlongSurface",
                            [&](Segment& draft) { draft.lengths[0] = {.type = LawType::kKnowledge, .law = law}; });
  ASSERT_TRUE(Builds(sweep));
  // The law belongs to the document and not to the sweep, so a build that scales or converts it
  // must work on something else. The build is asserted first, as the check means nothing without
  // it.
  EXPECT_EQ(ZOLIWobLaw_var(law)->GetGeometricLaw()->Evaluate(1), 20);
}

TEST_F(SweepSegmentTest, EndsADraftAtAnElementOnEitherSide) {
  const double length = 20 / kRoot3;
  // A plane, a point and a bounded plate at the same depth must end the draft alike.
  for (const auto& below : {document.Add(model::Plane{{0, 0, -10}}), PointAt(document, 3, 4, -10), Plate(-10)}) {
    EXPECT_TRUE(Gives(DraftUpTo(below), {.size = Band(0, length)})) << below->GetName();
  }
  // The cone meets the ball where (20 + s / 2) squared plus 3 s squared / 4 is 700, which gives s
  // = 10 and Band(0, 10) = 450 pi.
  const auto globe = document.Add(model::Shell{{document.Add(model::Ball{.radius = std::sqrt(700)})}});
  EXPECT_TRUE(Gives(DraftUpTo(globe), {.size = 450 * kPi}));
  EXPECT_TRUE(Gives(DraftUpTo(Plate(10)), {.size = Band(-length, 0)}));
  // The plate starts at x = 200, but at that depth the draft has spread to a radius of just 25.8,
  // so they never meet.
  EXPECT_TRUE(FailsWith(DraftUpTo(Rectangle(document, 200, 0, 210, 10, -10)), "TopOpInCut_ERR_7550"));
}

TEST_F(SweepSegmentTest, ALimitThatIsMetTwiceLeavesThePieceAtTheGuide) {
  const auto wall = [&] {
    // A channel with one floor at z = -10 and another at z = -20, so the upright wall under the
    // guide crosses it twice.
    const auto fold = document.Add(model::Segments{{{-9, -9, -10}, {-9, 9, -10}, {-9, 9, -20}, {-9, -9, -20}}});
    const auto sweep = DraftUpTo(document.Add(model::Prism{fold, {120, 0, 0}}), 0);
    sweep->Edit<Segment>().guide = Line(document, {0, 0, 0}, {100, 0, 0});
    return sweep;
  };
  EXPECT_TRUE(Gives(wall(), {.size = 1000}));
  // The wall is swept 5 beyond the farther floor, to z = -25. Level 4 keeps the strip of 5 below
  // it as well as the 10 at the guide: 1000 + 500.
  EXPECT_TRUE(Gives(AtLevel(wall(), kFlag, 4), {.domains = 2, .size = 1500}));
}

TEST_F(SweepSegmentTest, OlderLevelsLookForALimitByDistance) {
  // An upright wall to z = 2, which the segments meet below the guide, though its nearest points are above.
  const auto wall = [&] {
    // From the circle the rim at radius 21 is sqrt(5), about 2.2, away and the wall 5, so going by
    // distance points upwards. Going down, the draft reaches radius 25 after s = 10.
    const auto profile = document.Add(model::Segments{{{25, 0, -20}, {25, 0, 2}, {21, 0, 2}}});
    return document.Add(model::Revolved{profile});
  };
  EXPECT_TRUE(Gives(DraftUpTo(wall()), {.size = Band(0, 10)}));
  EXPECT_TRUE(FailsWith(AtLevel(DraftUpTo(wall()), kFlag, 2), "TopOpInCut_ERR_7550"));
}

TEST_F(SweepSegmentTest, ADraftMayOnlyFoldBeyondItsLimit) {
  // The apex is 20 sqrt(3) = 34.6 below the guide, and the surface is swept 5 past its limit.
  EXPECT_TRUE(Gives(DraftUpTo(Plate(-18 * kRoot3), -30), {.size = 22 * 36 * kPi}));
  // At -50 the limit is below the apex, so the part that is kept would itself be folded. A point
  // as limit fails in the sweep instead of in the check of the limit.
  EXPECT_TRUE(FailsWith(DraftUpTo(Plate(-50), -30), "RKNMODELINTERNAL_ERR_3201"));
  EXPECT_TRUE(FailsWith(DraftUpTo(PointAt(document, 0, 0, -50), -30), "TopOpInSweep_ERR_7027"));

  // The dialog has twists detected, which before level 10 refused those that are cut off too.
  ZOLGetHostSettings().diagnosisMode = true;
  // At -18 sqrt(3) the segments are 36 long and the apex is at 40, so sweeping 5 further passes
  // it; the fold lies in the piece that is cut away. The area is pi * (40 * 36 - 36 * 36 / 2).
  EXPECT_TRUE(Gives(AtLevel(DraftUpTo(Plate(-18 * kRoot3), -30), kFlag, 10), {.size = 22 * 36 * kPi}));
  EXPECT_TRUE(FailsWith(AtLevel(DraftUpTo(Plate(-18 * kRoot3), -30), kFlag, 9), "TopOpInSweep_ERR_7027"));
}

TEST_F(SweepSegmentTest, AGuideThatTouchesItsLimitChoosesTheSide) {
  // An upright wall under a guide from the origin, and a slope z = x / -2 + height.
  const auto cut = [&](double height, double normalSense) {
    // The corners follow the slope: 10 above the height at x = -20 and 60 below it at x = 120.
    model::Points corners{{-20, -9, 10 + height}, {120, -9, height - 60}, {120, 9, height - 60}, {-20, 9, 10 + height}};
    // Reversing the corners turns the face's normal round, which must not change the side that is
    // kept.
    if (normalSense < 0) std::ranges::reverse(corners);
    const auto sweep = DraftUpTo(document.Add(model::Polygon{corners}), 0);
    sweep->Edit<Segment>().guide = Line(document, {0, 0, 0}, {100, 0, 0});
    return sweep;
  };
  // With height 0 the slope touches the guide at its start and is 50 below its end, so the wall is
  // a triangle of 100 * 50 / 2.
  for (const double sense : {1, -1}) EXPECT_TRUE(Gives(cut(0, sense), {.size = 2500})) << sense;
  // Here the other piece is kept. The wall is swept to 5 below the lowest corner, so it is 100 by
  // 65, less the triangle.
  EXPECT_TRUE(Gives(AtLevel(cut(0, 1), "ModifRKNSweepBuildUtilitiesBuild", 0), {.size = 100 * 65 - 2500}));
  // Raised by 2, the slope crosses the guide at x = 4 and lies partly above and partly below it,
  // so neither side can be chosen.
  EXPECT_TRUE(FailsWith(cut(2, 1), "RKNMODELINTERNAL_ERR_3204"));
  // Level 3 takes the touch for a limit above, where there is nothing to cut.
  EXPECT_TRUE(FailsWith(AtLevel(cut(0, 1), kFlag, 3), "TopOpInCut_ERR_7550"));

  // The touch is looked for by intersection, so a failure there is reported with its own key and
  // not taken for "no touch".
  const FailingOperator failing("TopIntersect", ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Failed"));
  EXPECT_TRUE(FailsWith(cut(0, 1), "RKNMODELINTERNAL_ERR_3203"));
}

TEST_F(SweepSegmentTest, TheFirstExtremumWasOnceTheHighest) {
  // The guide climbs from z = 0 to 20. Measured from its lowest point, 10 down ends at -10; at
  // level 0 it is measured from the highest, and the draft rises to 30.
  for (const auto& [level, low, high] : {std::tuple(1, -10, 20), std::tuple(0, 0, 30)}) {
    const auto sweep = Draft([&](Segment& draft) {
      draft.guide = Line(document, {0, 0, 0}, {100, 0, 20});
      draft.angle = {0};
    });
    const ZOLMathBox box = Built(AtLevel(sweep, "ModifRKNSweepSegmentBuild", level))->GetBoundingBox();
    EXPECT_NEAR(box.GetLow().z, low, 1e-6);
    EXPECT_NEAR(box.GetHigh().z, high, 1e-6);
  }
}

TEST_F(SweepSegmentTest, TheDraftAngleVariesFromLevel4) {
  const auto linear = [&] {
    return Draft([&](Segment& draft) {
      draft.guide = Line(document, {0, 0, 0}, {100, 0, 0});
      draft.angle = {10, 40, LawType::kLinear};
    });
  };
  EXPECT_TRUE(Passes(linear(), {{0, -Spread(10), -10}, {50, -Spread(25), -10}, {100, -Spread(40), -10}}));
  // Level 3 applies the start angle along the whole guide, so even the far end has spread by 10
  // degrees and not by 40.
  EXPECT_TRUE(Passes(AtLevel(linear(), kFlag, 3), {{100, -Spread(10), -10}}));

  const auto arched = linear();
  const auto law = document.Add(model::Law{[](double t) { return 10 + 20 * std::sin(kPi * t); }});
  // The law is symmetric about its middle, so reading it backwards must still give 30 degrees
  // there and 10 at the end.
  arched->Edit<Segment>().angle = {.type = LawType::kKnowledge, .law = law, .inverted = true};
  EXPECT_TRUE(Passes(arched, {{50, -Spread(30), -10}, {100, -Spread(10), -10}}));
}

TEST_F(SweepSegmentTest, TakesDraftAnglesFromEdges) {
  const auto guide = document.Add(model::Segments{{{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {40, 30, 0}}});
  // The first two edges run on in a straight line, so an angle on one serves for both. The third
  // edge turns off at x = 40 and needs its own.
  const auto first = EdgeOf(guide, {5, 0, 0}), second = EdgeOf(guide, {35, 0, 0}), third = EdgeOf(guide, {40, 15, 0});
  // Flaps to y = -10 and straight down, which meet in the plane x = 40.
  EXPECT_TRUE(Gives(DraftAt(guide, {{third, 0}, {first, 45}}),
                    {.size = 400 * std::sqrt(2) + 350, .through = {{40, -10, -10}}}));
  // A separate line that coincides with an edge stands for that edge. The angles are swapped here,
  // so the corner moves out along x instead of y.
  EXPECT_TRUE(Passes(DraftAt(guide, {{Line(document, {40, 0, 0}, {40, 30, 0}), 45}, {second, 0}}), {{50, 0, -10}}));
  // Among edges, a point stands for the edge of the guide that it lies on.
  EXPECT_TRUE(Gives(DraftAt(guide, {{third, 0}, {PointAt(document, 5, 0), 45}}),
                    {.size = 400 * std::sqrt(2) + 350, .through = {{40, -10, -10}}}));

  // The third edge is left without an angle, so the set is incomplete.
  EXPECT_TRUE(FailsWith(DraftAt(guide, {{first, 45}}), "RKNMODELINTERNAL_ERR_1102"));
  // The first two edges lie on one straight stretch, and two angles for it are refused even when
  // they are equal.
  EXPECT_TRUE(FailsWith(DraftAt(guide, {{first, 45}, {second, 45}, {third, 0}}), "RKNMODELINTERNAL_ERR_1102"));
  EXPECT_TRUE(FailsWith(DraftAt(guide, {{document.Add(model::Bodiless{}), 45}}), "RKNMODELINTERNAL_ERR_1102"));
}

TEST_F(SweepSegmentTest, TakesDraftAnglesFromPointsOfAnOpenGuide) {
  const auto guide = Line(document, {0, 0, 0}, {100, 0, 0});
  const auto at = [&](double x) { return PointAt(document, x, 0); };
  // A single point gives its angle to the whole guide.
  EXPECT_TRUE(Passes(DraftAt(guide, {{at(30), 45}}), {{0, -10, -10}, {100, -10, -10}}));
  // The points are sorted along the guide, whatever their order here. The angle changes by 20
  // degrees over 40, so carried on to the ends it is -5 at the start and 45 at the end.
  EXPECT_TRUE(Passes(DraftAt(guide, {{at(70), 30}, {at(30), 10}}), {{0, Spread(5), -10}, {100, -Spread(45), -10}}));

  // Carried on straight, these would pass the horizontal before the end.
  const auto steep = [&] {
    // The angle rises 2 degrees per unit, so carried on it would be -70 at the start and 130 at
    // the end. Instead both ends take 30, the mean of 10 and 50: with a length of 10, that is 5
    // across and 5 sqrt(3) down.
    const auto sweep = DraftAt(guide, {{at(40), 10}, {at(60), 50}});
    sweep->Edit<Segment>().draftLengths[0] = {kAlongSegment};
    return sweep;
  };
  EXPECT_TRUE(Passes(steep(), {{0, -5, -5 * kRoot3}, {100, -5, -5 * kRoot3}}));
  // With the other flag at level 0 the angle is carried on: 50 + 2 * 40 = 130 degrees. The cosine
  // is negative, so the segment ends above the guide.
  const double runaway = 130 * ZOLDegreeToRadian;
  EXPECT_TRUE(Passes(AtLevel(steep(), "ModifRKNSweepSegmentBuild2", 0),
                     {{100, -10 * std::sin(runaway), -10 * std::cos(runaway)}}));

  // An open guide cannot have two angles at one point; on a closed guide the start may have two,
  // one for each end of the loop.
  EXPECT_TRUE(FailsWith(DraftAt(guide, {{at(0), 10}, {at(0), 20}}), "RKNMODELINTERNAL_ERR_1100"));
  const auto apart = document.Add("Apart", model::Group{{guide, Line(document, {0, 9, 0}, {9, 9, 0})}});
  EXPECT_TRUE(FailsWith(DraftAt(apart, {{at(0), 10}}), "RKNMODELINPUT_ERR_2353", {"Apart"}));
}

TEST_F(SweepSegmentTest, TakesDraftAnglesFromPointsOfAClosedGuide) {
  const auto ring = document.Add(model::Arc{.radius = 20});
  const auto start = PointAt(document, 20, 0), opposite = PointAt(document, -20, 0);
  // The first angle at the start is the one it leaves with. A quarter turn on, the angle is
  // halfway between 10 and 30.
  EXPECT_TRUE(Passes(DraftAt(ring, {{start, 10}, {start, 40}, {opposite, 30}}),
                     {{20 + Spread(10), 0, -10}, {0, 20 + Spread(20), -10}, {-20 - Spread(30), 0, -10}}));

  // Measured in quarter turns, the natural spline over three laps of 10, 30, 10 has the second derivatives 630 / 27.625
  // and 675 / 27.625 on either side of the start, where it sags by a quarter of their sum.
  const auto angleAtStart = [&](int level) {
    // No angle is given at the start of the ring, so the value found there shows how the gap
    // between the last point and the first is filled.
    const auto sweep = DraftAt(ring, {{PointAt(document, 0, 20), 10}, {opposite, 30}, {PointAt(document, 0, -20), 10}});
    for (const ZOLCell_var& vertex : Built(AtLevel(sweep, kFlag, level))->GetAllCells(kPointDimension)) {
      const ZOLMathPoint point = ZOLVertex_var(vertex)->GetCellPoint();
      // The seam has a vertex on the guide at z = 0 and another at the foot of the draft; the
      // height picks the foot, and the angle follows from its spread over the drop of 10.
      if (point.z < -1) return std::atan((point.x - 20) / 10) * ZOLRadianToDegree;
    }
    // Larger than any angle, so that a body without such a vertex fails the comparison.
    return HUGE_VAL;
  };
  // At level 1 it is the mean of the three angles, (10 + 30 + 10) / 3.
  EXPECT_NEAR(angleAtStart(1), 50.0 / 3, 1e-4);
  // At level 2 the spline closes the gap, which is two quarter turns wide, and dips below both
  // neighbours to about -1.8 degrees.
  EXPECT_NEAR(angleAtStart(2), 10 - 1305 / 27.625 / 4, 1e-4);
}

TEST_F(SweepSegmentTest, AConeDraftIsCutSquareAtItsEnds) {
  const auto cone = [&](int level) { return AtLevel(Write("SweepSegmentConeDraft"), kFlag, level); };
  for (const int level : {3, 6, 8}) EXPECT_TRUE(Gives(cone(level), Named("SweepSegmentConeDraft").answer)) << level;
  // Without the longer guide the segments run straight down the slope.
  EXPECT_TRUE(Passes(cone(2), {{-6, -8, -10}, {26, -32, -10}}));

  // The law is lengthened with the guide, so in the middle the angle is still 45 degrees.
  for (const int level : {8, 17}) {
    const auto sweep = cone(level);
    sweep->Edit<Segment>().angle = {43, 47, LawType::kLinear};
    EXPECT_TRUE(Passes(sweep, {{10, -20, -10}})) << level;
  }

  // The opposite angle applies to angles given by location from level 17 on. At level 16 the code
  // leaves them alone, and the draft stays on the side of negative y.
  for (const auto& [level, side] : {std::pair(17, 1.0), std::pair(16, -1.0)}) {
    const auto sweep = cone(level);
    sweep->Edit<Segment>().draftLocations = {{sweep->Edit<Segment>().guide, 45}};
    sweep->Edit<Segment>().solutionCode = Code::kOppositeAngle;
    EXPECT_TRUE(Passes(sweep, {{50, 50 * side, -10}})) << level;
  }

  // The operator that lengthens the guide is unavailable to the end of the test. The sloping guide
  // cannot do without it, while the level guide below is built all the same: 50 * 10 sqrt(2).
  const MissingOperator missing("WireExtrapolationOp");
  EXPECT_TRUE(FailsWith(cone(17), "RKNMODELINPUT_ERR_2360"));
  const auto level = cone(17);
  level->Edit<Segment>().guide = Line(document, {0, 0, 0}, {50, 0, 0});
  EXPECT_TRUE(Gives(level, {.size = 500 * std::sqrt(2)}));
}

// Each end of the longer guide is cut by a plane, whose face is reported once: from level 7 as created from the end of
// the guide, before as created from nothing, and then the border that it cuts leads back to that report.
TEST_F(SweepSegmentTest, TheFaceOfEachCuttingPlaneIsReportedOnce) {
  for (const int level : {6, 8}) {
    const auto sweep = AtLevel(Write("SweepSegmentConeDraft"), kFlag, level);
    // Built before the report is read, since the journal has to be the one of this build.
    const ZOLBody_var body = Built(sweep);
    const ZOLNTXJournalList_var& journal = sweep->GetStoredReport()->journal;
    // The cutting planes are the unbounded faces, which sets them apart from the faces of the
    // draft.
    const auto isPlane = [](const ZOLCell_var& cell) { return cell->GetDimension() == 2 && cell->IsInfinite(); };
    std::vector<int> origins;
    ZOLListPtrZOLCell created;
    for (const auto& item : journal->GetAllItems()) {
      const ZOLNTXJournalCells lasts = item->GetLastObjs();
      if (item->GetType() == ZOLNTXJournal::Type::kCreation && std::any_of(lasts.begin(), lasts.end(), isPlane)) {
        origins.push_back(item->GetFirstObjs().Size());
        created.AppendAll(lasts);
      }
    }
    // Two creations, one for each end. The numbers are how many cells each came from: none at
    // level 6, one at level 8.
    EXPECT_EQ(origins, std::vector<int>(2, level == 6 ? 0 : 1)) << level;
    for (const ZOLCell_var& edge : body->GetAllCells(kCurveDimension)) {
      // A border edge may lead back to a plane, but then to one whose creation was reported; any
      // other would be a cell that the journal never introduced.
      for (const ZOLCell_var& first : journal->FindFirsts(edge)) {
        EXPECT_TRUE(!isPlane(first) || created.Contains(first)) << level;
      }
    }
  }
}

TEST_F(SweepSegmentTest, AnEndPlaneOnlyCutsAtItsOwnEnd) {
  // The third wall passes through x = 0, the plane of the start.
  const auto sweep = Varied("ConeDraft", [&](Segment& draft) {
    draft.guide = document.Add(model::Segments{{{0, 0, 0}, {50, 0, 10}, {50, 40, 10}, {-30, 40, 10}}});
    draft.angle = {0};
  });
  // The walls go down to z = -10: the first is 10 to 20 high, 15 on average, and the others 20. If
  // the start's plane cut through everything, the third wall would lose 30 of its 80.
  EXPECT_TRUE(Gives(sweep, {.size = 50 * 15 + 40 * 20 + 80 * 20}));
}

TEST_F(SweepSegmentTest, ClosesAVolumeAtABoundedLimit) {
  const auto upTo = [&](std::string_view scene, const model::Feature& limit) {
    return Varied(scene, [&](Segment& draft) { draft.draftLengths[0] = {kUpToElement, limit}; });
  };
  EXPECT_TRUE(Gives(upTo("VolumeFromFlatFace", Plate(-10)), {.dimension = kVolumeDimension, .size = 19000 * kPi / 3}));
  // The plate of 5 by 5 lies inside the foot of the volume, whose radius is 30, so it cannot close
  // it.
  EXPECT_TRUE(FailsWith(upTo("VolumeFromFlatFace", Rectangle(document, 0, 0, 5, 5, -10)), "RKNMODELINTERNAL_ERR_1150"));

  // A valley that is 10 below the eaves at the walls, and 15 in the middle.
  const auto valley = document.Add(model::Segments{{{-20, -9, -5}, {0, -9, -15}, {20, -9, -5}}});
  EXPECT_TRUE(Gives(upTo("VolumeUnderRoof", document.Add(model::Prism{valley, {0, 50, 0}})),
                    {.dimension = kVolumeDimension, .size = 9000}));
  EXPECT_TRUE(
      Gives(AtLevel(Write("SweepSegmentVolumeUnderRoof"), kFlag, 12), {.dimension = kVolumeDimension, .size = 7500}));

  const MissingOperator missing("TopTrimShell");
  EXPECT_TRUE(
      FailsWith(upTo("VolumeUnderRoof", document.Add(model::Prism{valley, {0, 50, 0}})), "RKNMODELINTERNAL_ERR_1160"));
}

TEST_F(SweepSegmentTest, LeavesTwistedAreasOutAndShowsItsOperator) {
  // 10 to either side of two lines that a quarter circle of radius 5 joins.
  const auto bend = document.Add(model::Arc{.radius = 5, .end = 90});
  const auto guide = document.Add(
      model::Chain{{Line(document, {5, -50, 0}, {5, 0, 0}), bend, Line(document, {0, 5, 0}, {-50, 5, 0})}});
  const auto sweep = Varied("ReferencePlane", [&](Segment& segment) {
    segment.guide = guide;
    // A reach of 10 on either side exceeds the bend's radius of 5, so the surface folds over on
    // the inside of the bend.
    segment.lengths[0] = segment.lengths[1] = {10};
  });
  EXPECT_TRUE(FailsWith(sweep, "TopOpInSweep_ERR_7027"));

  sweep->Edit<model::Sweep>().twistedAreaMode = ZOLTwistedAreaMode::kStandard;
  ZOLGetHostSettings().diagnosisMode = true;
  // The bend is left out as a whole, and the two straight strips of 50 by 20 remain as separate
  // domains.
  ASSERT_TRUE(Gives(sweep, {.domains = 2, .size = 2000}));
  const ZOLRynBuildDiagnosisDataSweep_var data(sweep->GetDiagnosisData());
  EXPECT_TRUE(data->GetSweepOperator());
  EXPECT_TRUE(IsNear(data->GetListOfAxes().at(1).GetOrigin(), {-50, 5, 0}));
}

// A split that answers a failure without raising still leaves its piece, and the side is chosen as if it had not.
TEST_F(SweepSegmentTest, ASplitThatFailsMutelyStillGivesItsPiece) {
  for (const std::string_view scene :
       {"SweepSegmentDraftAlongSurface", "SweepSegmentConeDraft", "SweepSegmentDraftUpToSphere"}) {
    for (const std::string_view split : {"TopNewSplitShell", "TopSplitShell"}) {
      for (const int failing : {1, 2, 3}) {
        int runs = 0;
        ZOLOperatorWatch watch;
        watch.answersFailure = [&](const ZOLIQBLOperatorBase& op) -> long {
          // The runs are counted for the chosen split alone, so the first, second and third runs
          // fail in turn. With fewer runs than that nothing fails, and the answer must be the same
          // anyway.
          return op.GetName() == split && ++runs == failing ? E_FAIL : S_OK;
        };
        EXPECT_TRUE(Gives(Write(scene), Named(scene).answer)) << scene << " " << split << " " << failing;
      }
    }
  }
}

TEST_F(SweepSegmentTest, RefusesUnusableInputs) {
  const auto volumeFrom = [&](const model::Feature& guide) {
    return Varied("VolumeFromFlatFace", [&](Segment& draft) { draft.guide = guide; });
  };
  const auto ring = document.Add(model::Arc{.radius = 20}), hole = document.Add(model::Arc{.radius = 5});
  // The first three guides are a face with a hole, an unbounded plane and an open line, each of
  // which has its own key. Most of the others leave out or repeat an input, or give a subtype that
  // does not exist.
  const std::pair<ZOLISpecObject_var, std::string_view> cases[] = {
      {volumeFrom(document.Add(model::Face{ring, {hole}})), "RKNMODELINPUT_ERR_14600"},
      {volumeFrom(document.Add(model::Plane{})), "RKNMODELINPUT_ERR_8100"},
      {volumeFrom(Line(document, {0, 0, 0}, {9, 0, 0})), "RKNMODELINPUT_ERR_12800"},
      {Varied("MiddleCurve", [](Segment& given) { given.secondCurve = given.guide; }), "RKNMODELINTERNAL_ERR_1100"},
      {Varied("TwoGuides", [](Segment& given) { given.secondCurve = nullptr; }), "RKNMODELINTERNAL_ERR_1100"},
      {Draft([](Segment& draft) { draft.lengths[0] = {}; }), "RKNMODELINTERNAL_ERR_1100"},
      {Draft([](Segment& draft) { draft.direction->Edit<model::Direction>().readable = false; }),
       "RKNMODELINTERNAL_ERR_1100"},
      {Draft([](Segment& draft) { draft.direction = nullptr; }), "RKNMODELINTERNAL_ERR_2100"},
      {DraftUpTo(nullptr), "RKNMODELINTERNAL_ERR_2100"},
      {Varied("TwoGuides", [](Segment& given) { given.subType = static_cast<ZOLSweepSegmentSubType>(99); }),
       "RKNMODELINTERNAL_ERR_1100"},
      {Varied("ReferencePlane", [](Segment& given) { given.subType = static_cast<ZOLSweepSegmentSubType>(0); }),
       "RKNMODELINTERNAL_ERR_1100"}};
  for (const auto& given : cases) EXPECT_TRUE(FailsWith(given.first, given.second)) << &given - cases;
  // At level 11 the unbounded plane is not refused beforehand and fails later, when its boundary
  // is taken.
  EXPECT_TRUE(FailsWith(AtLevel(volumeFrom(document.Add(model::Plane{})), kFlag, 11), "TopOpInBoundary_ERR_Closed"));
  // A closed curve will do in place of a face. The volume is a frustum 10 deep with radii 20 and
  // 30: 10 pi / 3 * (400 + 600 + 900).
  EXPECT_TRUE(Gives(volumeFrom(ring), {.dimension = kVolumeDimension, .size = 19000 * kPi / 3}));

  for (const auto& [name, scene, key] :
       {std::tuple("DirBodyExtremumCoord", "SweepSegmentDraftFromExtremum", "RKNMODELINTERNAL_ERR_3200"),
        std::tuple("TopParallel", "SweepSegmentDraftAlongSurface", "RKNMODELINTERNAL_ERR_3202"),
        std::tuple("TopEuclidianDistanceTool", "SweepSegmentDraftAlongSurface", "System_ERR_Null"),
        std::tuple("ExtrapParTangencyTool", "SweepSegmentDraftAlongSurface", "System_ERR_Null"),
        std::tuple("TopNewSplitShell", "SweepSegmentDraftAlongSurface", "RKNMODELINTERNAL_ERR_800")}) {
    // Lives for one round of the loop, so that each operator is unavailable on its own and its key
    // can be told from the others.
    const MissingOperator missing(name);
    EXPECT_TRUE(FailsWith(Write(scene), key));
  }
}

}  // namespace
