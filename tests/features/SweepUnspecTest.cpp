// The explicit sweep and its positioning companion.
#include "shape/AxisSystem.h"
#include "shape/Context.h"
#include "shape/Sketch.h"
#include "shape/features/Intersect.h"
#include "shape/features/Inverse.h"
#include "shape/features/PositionTransfo.h"
#include "shape/features/SweepUnspec.h"
#include "support/Support.h"

namespace {

using model::SweepUnspec;
using Change = std::function<void(SweepUnspec&)>;
// For tests that vary only the common options and take the inputs as the scene has them.
const Change kUnchanged = [](SweepUnspec&) {};

// Builds explicit sweeps from stored scenes or from inputs made in place, and checks area, points
// on the result or the error key. Many tests run the same inputs at two neighbouring levels, to
// pin down the level at which the behaviour changes.
class SweepUnspecTest : public ModelTest {
 protected:
  // The change edits the inputs of the scene in place. The common options are then replaced as a
  // whole, so those stored in the scene are lost even when a test passes none.
  ZOLISpecObject_var Varied(const std::string& scene, const Change& change, const model::Sweep& common = {}) {
    const auto sweep = Write("SweepUnspec" + scene);
    change(sweep->Edit<SweepUnspec>());
    sweep->Edit<model::Sweep>() = common;
    return sweep;
  }
  static ZOLISpecObject_var At(int level, const ZOLISpecObject_var& sweep) {
    return AtLevel(sweep, "ModifRKNSweepUnspecBuild", level);
  }
  /// Its guide is off the reference, but within the tolerance.
  ZOLISpecObject_var NearTube() {
    // The guide has a radius of 50.05 and the tube one of 50. The gap of 0.05 is half the
    // tolerance of 0.1 given below.
    const SweepUnspec inputs{.profile = Line(document, {45, 0, 5}, {55, 0, 5}),
                             .guide = document.Add(model::Arc{.center = {0, 0, 5}, .radius = 50.05, .end = 90}),
                             .referenceSurface = Tube(document, 50, 9, -30, 120)};
    return document.Add(model::Sweep{}, inputs, model::LayDownTolerance{0.1});
  }
  // Two lines in one feature with a gap from 48 to 52, so the profile is not connected. The name
  // lets a test look for it in the error.
  model::Feature TwoPieces() {
    return document.Add("Pieces", model::Group{{Line(document, {45, 0}, {48, 0}), Line(document, {52, 0}, {55, 0})}});
  }
};

TEST_F(SweepUnspecTest, ASubtypeOfNeitherOneNorTwoGuidesIsRefused) {
  // The values 0 and 99 are cast into the enumeration, as a damaged or newer document might hold
  // them.
  for (const auto& [scene, subType] : {std::pair("OneGuide", 0), std::pair("TwoGuides", 99)}) {
    const auto sweep = Write(std::string("SweepUnspec") + scene);
    sweep->Edit<SweepUnspec>().subType = static_cast<ZOLSweepUnspecSubType>(subType);
    EXPECT_TRUE(FailsWith(sweep, "RKNMODELINTERNAL_ERR_1100")) << scene;
  }
}

TEST_F(SweepUnspecTest, AProfileIsSweptFromWhereItWasDrawn) {
  const auto with = [&](const model::Feature& profile) {
    return Varied("OneGuide", [&](SweepUnspec& s) { s.profile = profile; });
  };
  // The ends of this line are 60 and 70 from the origin, at about 53 degrees along the quarter
  // circle. The result still covers the whole quarter, from (60, 0) to (0, 70), with an area of 10
  // * 65 * pi / 2.
  EXPECT_TRUE(Gives(with(Line(document, {36, 48}, {42, 56})), {.size = 325 * kPi, .through = {{60, 0}, {0, 70}}}));
  // A straight spline with uneven poles, and a wire in which that edge is reversed.
  const auto spline = document.Add(model::Bezier{{{55, 0}, {54, 0}, {50, 0}}});
  // The spline runs from 55 back to 50, against the line from 45 to 50. Together they are 10 long
  // with their centre on the guide, so the area is 10 * 25 pi, as for a single line.
  EXPECT_TRUE(Gives(with(document.Add(model::Chain{{Line(document, {45, 0}, {50, 0}), spline}})), {.size = 250 * kPi}));

  // Both points are on the guide of radius 50, and the sweep keeps the part between them. The
  // profile reaches 5 to either side, so its ends there are at radius 55, (44, 33), and radius 45,
  // (27, 36).
  const model::Sweep limited{.relimiters = {{{PointAt(document, 40, 30)}, {PointAt(document, 30, 40)}}}};
  EXPECT_TRUE(Gives(Varied("OneGuide", kUnchanged, limited),
                    {.size = 500 * (std::atan2(4, 3) - std::atan2(3, 4)), .through = {{44, 33}, {27, 36}}}));
}

// By Pappus, the size of the profile times the path of its centre. The loop is held against its exact revolution.
TEST_F(SweepUnspecTest, SweepsFreeFormProfiles) {
  // The path that the centre of a profile follows is 50 * pi / 2, or 25 pi, as long as that centre
  // is at radius 50.
  const auto quarter = document.Add(model::Arc{.radius = 50, .end = 90});
  const auto along = [&](const model::Feature& guide, const model::Feature& profile, bool isSolid) {
    return document.Add(model::Sweep{}, SweepUnspec{.profile = profile, .guide = guide, .isSolid = isSolid});
  };
  const auto parabola = document.Add(model::Bezier{{{45, 0, 0}, {50, 0, 10}, {55, 0, 0}}});
  // The slope of the parabola goes from 2 to -2 over a width of 10, and integrating sqrt(1 +
  // slope^2) gives this length, about 14.79. Its top is halfway up to the middle pole, at a height
  // of 5.
  const double parabolaLength = 2.5 * (2 * std::sqrt(5) + std::asinh(2));
  EXPECT_TRUE(Gives(along(quarter, parabola, false), {.size = parabolaLength * 25 * kPi, .through = {{30, 40, 5}}}));

  // This loop has no simple formula for its area or centre, so a revolution of the same face by 90
  // degrees supplies the volume.
  const auto loop = document.Add(model::Spline{{{44, 0, 0}, {50, 0, 7}, {58, 0, 1}, {52, 0, -3}, {47, 0, -5}}, true});
  const double volume =
      ZOLMeasure::Size(BodyOf(model::Revolved{.profile = document.Add(model::Face{loop}), .angle = 90}));
  EXPECT_TRUE(Gives(along(quarter, loop, true), {.dimension = kVolumeDimension, .size = volume}));

  // The curve leaves (0, 0, 20) along (0, 24, 32), which is parallel to the normal (0, 3, 4) of
  // the plane below. The ellipse is therefore square to the guide at its start.
  const auto spatial = document.Add(model::Bezier{{{0, 0, 20}, {0, 24, 52}, {40, 40, 80}, {80, 0, 100}}});
  const auto ellipse =
      document.Add(model::Intersect{Tube(document, 5, 40), document.Add(model::Plane{{0, 0, 20}, {0, 3, 4}})});
  // The plane is tilted so that the cosine to the tube's axis is 4/5. The cut through radius 5 has
  // half axes of 5 and 5 / 0.8 = 6.25.
  EXPECT_TRUE(Gives(along(spatial, ellipse, true),
                    {.dimension = kVolumeDimension, .size = kPi * 5 * 6.25 * ZOLMeasure::Size(Built(spatial))}));
}

TEST_F(SweepUnspecTest, TwoGuidesCarryFreeFormProfilesAndMayBeClosed) {
  // A cone from (0, 0, -100): 1.5 times the integral of sqrt(100^2 (1 + (2 - x/5)^2) + x^4 / 100) from 0 to 20.
  const Change parabola = [&](SweepUnspec& s) { s.profile = document.Add(model::Bezier{{{}, {10, 20}, {20, 0}}}); };
  // The top of the parabola is (10, 10) at the start. The guides are twice as far apart at a
  // height of 100, so the profile doubles and its top arrives at (20, 20).
  EXPECT_TRUE(Gives(Varied("TwoGuides", parabola), {.size = 4466.0697, .through = {{20, 20, 100}}}));

  // Both guides are full circles, and the profile is a half circle that spans the 20 between them.
  // Its length of 10 pi times a centre path of 100 pi gives 1000 pi^2. The profile is drawn at (0,
  // -50), away from the x axis.
  const Change halfTorus = [&](SweepUnspec& s) {
    s.guide = document.Add(model::Arc{.radius = 40});
    s.secondGuide = document.Add(model::Arc{.radius = 60});
    s.profile = document.Add(model::Arc{{0, -50}, 10, {1, 0, 0}, {0, 1, 0}, 0, 180});
  };
  EXPECT_TRUE(Gives(Varied("TwoGuides", halfTorus), {.size = 1000 * kPi * kPi, .through = {{30, 40, 10}}}));
}

TEST_F(SweepUnspecTest, ACurvedReferenceTurnsTheProfile) {
  const Change onHelicoid = [&](SweepUnspec& s) {
    s.profile = Line(document, {}, {0, 10});
    // The reference is itself a sweep that turns along its height. The angle is cleared below, so
    // the turn of the result comes from this surface alone.
    s.referenceSurface = Write("SweepUnspecTurned");
    s.angle = {};
  };
  // The results must agree at these levels, although the way in which a guide is brought onto its
  // reference differs between them. The point (0, 10) ends at (-10, 0, 100), a quarter turn over
  // the height, which makes the area slightly more than 10 * 100.
  for (const int level : {3, 4, 7}) {
    EXPECT_TRUE(Gives(At(level, Varied("Turned", onHelicoid)), {.size = 1004.097, .through = {{-10, 0, 100}}}));
    EXPECT_TRUE(Gives(At(level, NearTube()), {.size = 250 * kPi, .through = {{0, 55, 5}}}));
  }
  // A lay-down that neither refuses the guide nor gives a body back leaves it as it is, for the operator to judge.
  const ResultlessOperator resultless("LayDownOperator");
  EXPECT_TRUE(FailsWith(At(3, NearTube()), "TopOpInSweep_ERR_OffSupport"));
}

TEST_F(SweepUnspecTest, FollowsClosedCorneredAndTwistingGuides) {
  const auto pipe = [&](const model::Feature& guide, const model::Sweep& common = {}) {
    // The ring is centred on (5, 0) and stands square to the y direction, in which the three
    // guides pass through that point.
    const auto ring = document.Add(model::Arc{.center = {5, 0}, .radius = 10, .normal = {0, 1, 0}});
    return document.Add(common, SweepUnspec{.profile = ring, .guide = guide});
  };
  // The closed guide gives a full torus, 20 pi * 100 pi. The cornered one below is 100 long, and
  // its mitre keeps the area of a straight pipe of that length.
  EXPECT_TRUE(Gives(pipe(document.Add(model::Arc{.center = {-45, 0}, .radius = 50})), {.size = 2000 * kPi * kPi}));
  EXPECT_TRUE(Gives(pipe(document.Add(model::Segments{{{5, 0}, {5, 50}, {55, 50}}})), {.size = 2000 * kPi}));

  // A turn of radius 5 under a pipe of radius 10 must twist. Level 0 lets it pass and level 1
  // refuses it.
  const auto tight =
      document.Add(model::Chain{{Line(document, {5, -50}, {5, 0}), document.Add(model::Arc{.radius = 5, .end = 90}),
                                 Line(document, {0, 5}, {-50, 5})}});
  EXPECT_TRUE(FailsWith(At(1, pipe(tight)), "TopOpInSweep_ERR_7027"));
  EXPECT_TRUE(Builds(At(0, pipe(tight))));
  // With a mode chosen, the turn is cut out without any setback, and two pipes of 50 each remain.
  EXPECT_TRUE(
      Gives(pipe(tight, {.twistedAreaMode = ZOLTwistedAreaMode::kStandard}), {.domains = 2, .size = 2000 * kPi}));
}

TEST_F(SweepUnspecTest, ASpineOrADirectionDoesNotTiltTheProfile) {
  const Change slanted = [&](SweepUnspec& s) {
    // Assigns all the inputs, so nothing of the scene remains. The change below has to call this
    // one first, since it would otherwise wipe out the reference that is set there.
    s = {.profile = Line(document, {}, {10, 0}), .guide = Line(document, {}, {75, 0, 100})};
  };
  const Change pulled = [&](SweepUnspec& s) {
    slanted(s);
    s.referenceKind = ZOLSweepReferenceKind::kDirection;
    // The vector is longer than one unit, and the result must not depend on that.
    s.referenceDirection = document.Add(model::Direction{{2, 0, 0}});
    s.keepsDirection = true;
  };
  // The profile of 10 is only carried along by (75, 0, 100). That gives a parallelogram with an
  // area of 10 * 100, not 10 times the guide's length of 125, and with both ends of the profile at
  // their drawn offset.
  const Answer sheared{.size = 1000, .through = {{10, 0, 0}, {85, 0, 100}}};
  for (const int level : {6, 7}) {
    // The braces fill the first of the common options, the spine. It is upright while the guide is
    // slanted.
    EXPECT_TRUE(Gives(At(level, Varied("OneGuide", slanted, {Line(document, {}, {0, 0, 100})})), sheared));
    EXPECT_TRUE(Gives(At(level, Varied("OneGuide", pulled)), sheared));
  }
}

TEST_F(SweepUnspecTest, TheSectorChangesAConstantAngle) {
  using enum ZOLAngleSector;
  // A profile of length 10 at 30 degrees ends at (10 cos 30, 10 sin 30), about (8.66, 5). The four
  // sectors give that end with each combination of signs, which stands for 30, -30, 210 and 150
  // degrees.
  const double x = 5 * std::sqrt(3);
  const std::map<ZOLAngleSector, ZOLMathPoint> ends{
      {kAsGiven, {x, 5}}, {kOpposite, {x, -5}}, {kHalfTurnOn, {-x, -5}}, {kSupplementary, {-x, 5}}};
  for (const auto& end : ends) {
    const auto sweep = Varied("Turned", [&](SweepUnspec& s) {
      s.angle = {30};
      s.solutionCode = end.first;
    });
    EXPECT_TRUE(Gives(sweep, {.size = 1000, .through = {end.second}}));
  }
}

TEST_F(SweepUnspecTest, AnchorsOfAPositionedProfileFollowItsInversion) {
  const auto inverted = [&](ZOLAnchoringMode mode) {
    return Varied("TwoGuides", [&](SweepUnspec& s) {
      // Both guides are now parallel and 20 apart, so the half circle keeps its size and the area
      // is 10 pi * 100.
      s.secondGuide = Line(document, {20, 0}, {20, 0, 100});
      s.anchoringMode = mode;
      if (mode == ZOLAnchoringMode::kTwoPoints) s.anchorPoints = {PointAt(document, 0, 0), PointAt(document, 20, 0)};
      s.positionedProfile =
          document.Add(model::PositionTransfo{.element = s.profile,
                                              .mode = ZOLPositionMode::kAxisToAxis,
                                              .targetAxis = document.Add(model::AxisSystem{{7, 8, 9}}),
                                              .inversion = ZOLAxisInversion::kFirst});
    });
  };
  const auto through = [](double x, double y) { return Answer{.size = 1000 * kPi, .through = {{x, y, 0}}}; };
  // The arc bulges to y = 10 before the change of level and to y = -10 after it. The two anchoring
  // modes take up the inversion at different levels, 8 for two points and 3 for a point and a
  // direction, hence the two pairs.
  EXPECT_TRUE(Gives(At(7, inverted(ZOLAnchoringMode::kTwoPoints)), through(10, 10)));
  EXPECT_TRUE(Gives(At(8, inverted(ZOLAnchoringMode::kTwoPoints)), through(10, -10)));
  EXPECT_TRUE(Gives(At(2, inverted(ZOLAnchoringMode::kPointAndDirection)), through(10, 10)));
  EXPECT_TRUE(Gives(At(3, inverted(ZOLAnchoringMode::kPointAndDirection)), through(-10, -10)));
}

TEST_F(SweepUnspecTest, AGivenAnchorWithoutACentreIsAtTheOrigin) {
  // The guides start at the origin and at (20, 0, 0), where the sweep anchors the profile by itself.
  const auto bodiless = document.Add(model::Bodiless{});
  // The second anchor is given once and left empty once. Both must agree, because the sweep would
  // place it at (20, 0, 0) anyway. The message tells which of the two cases failed.
  for (const auto& second : {PointAt(document, 20, 0), model::Feature{}}) {
    const auto sweep = Varied("TwoGuides", [&](SweepUnspec& s) { s.anchorPoints = {bodiless, second}; });
    EXPECT_TRUE(Gives(sweep, {.size = 4747.478, .through = {{10, 10, 0}, {20, 20, 100}}})) << !second;
  }
  // The same as an anchor given at the origin.
  const auto sweep = Varied("TwoGuides", [&](SweepUnspec& s) {
    s.anchoringMode = ZOLAnchoringMode::kPointAndDirection;
    s.positionedProfile = document.Add(model::PositionTransfo{
        .element = s.profile, .anchorPoint = bodiless, .anchorDirection = document.Add(model::Direction{{0, 3, 0}})});
  });
  // Same area and points as in the next test, where the anchor is a real point at the origin.
  EXPECT_TRUE(Gives(sweep, {.size = 1000 * kPi, .through = {{10, -10}, {0, -20, 100}}}));
}

TEST_F(SweepUnspecTest, AnAnchorDirectionTurnsTheProfileWithoutScalingIt) {
  const auto anchoredAt = [&](const model::Feature& point, bool isDefined = true) {
    return Varied("TwoGuides", [&](SweepUnspec& s) {
      s.anchoringMode = ZOLAnchoringMode::kPointAndDirection;
      // The length of 3 must drop out. If it did not, the profile would grow or shrink with the
      // vector.
      const auto direction = document.Add(model::Direction{.vector = {0, 3, 0}, .defined = isDefined});
      s.positionedProfile = document.Add(
          model::PositionTransfo{.element = s.profile, .anchorPoint = point, .anchorDirection = direction});
    });
  };
  // The direction along y is laid onto the line from the first guide to the second, along x, which
  // turns the profile by -90 degrees. Its top goes from (10, 10) to (10, -10) and its far end from
  // (20, 0) to (0, -20). That end is still 20 away at a height of 100, so the profile does not
  // widen with the guides.
  const Answer turned{.size = 1000 * kPi, .through = {{10, -10}, {0, -20, 100}}};
  EXPECT_TRUE(Gives(anchoredAt(PointAt(document, 0, 0)), turned));
  // A direction without any anchor point is refused, unlike an anchor that exists but has no
  // centre.
  EXPECT_TRUE(FailsWith(anchoredAt(nullptr), "RKNMODELINTERNAL_ERR_1100"));
  // Older levels take the vector of a direction that is not defined as it stands.
  EXPECT_TRUE(Gives(At(4, anchoredAt(PointAt(document, 0, 0), false)), turned));
}

TEST_F(SweepUnspecTest, OlderLevelsAcceptWhatLaterOnesRefuse) {
  const Change undefined = [&](SweepUnspec& s) {
    s.referenceKind = ZOLSweepReferenceKind::kDirection;
    s.referenceDirection = document.Add("Pull", model::Direction{.vector = {1, 0, 0}, .defined = false});
  };
  EXPECT_TRUE(Gives(At(8, Varied("Turned", undefined)), {.size = 1004.097}));
  // From level 9 on the undefined direction is an error that names the feature.
  EXPECT_TRUE(FailsWith(At(9, Varied("Turned", undefined)), "RKNMODELINTERNAL_ERR_2100", {"Pull"}));
  // Its vector as it stands, normal to the plane of the guide: the profile keeps to that plane.
  const Change undefinedAlongZ = [&](SweepUnspec& s) {
    s.referenceKind = ZOLSweepReferenceKind::kDirection;
    s.referenceDirection = document.Add(model::Direction{.vector = {0, 0, 7}, .defined = false});
  };
  EXPECT_TRUE(Gives(At(8, Varied("OneGuide", undefinedAlongZ)), {.size = 250 * kPi, .through = {{0, 55}}}));

  // The plane cuts the guide once, and then only touches what is left of it.
  const auto limit = document.Add(model::Plane{{}, {-1, 1, 0}});
  const model::Sweep twice{.relimiters = {{{limit}, {limit}}}};
  // The plane crosses the quarter circle at 45 degrees, so the half that is kept has an area of 10
  // * 50 * pi / 4. Level 6 refuses the repeated relimiter instead.
  EXPECT_TRUE(Gives(At(5, Varied("OneGuide", kUnchanged, twice)), {.size = 125 * kPi}));
  EXPECT_TRUE(FailsWith(At(6, Varied("OneGuide", kUnchanged, twice)), "RKNMODELINPUT_ERR_14900"));
}

TEST_F(SweepUnspecTest, NamesWhatIsWrong) {
  const auto origin = PointAt(document, 0, 0);
  // The third point is raised by 3, so the four points lie in no common plane, though the ends
  // still match the start of both guides.
  const auto skew = document.Add("Skew", model::Segments{{{}, {5, 5}, {15, 5, 3}, {20, 0}}});
  // Its radius is 40 while the guide has one of 50, far beyond any tolerance for laying the guide
  // down.
  const auto tube = document.Add("Tube", model::Prism{document.Add(model::Arc{.radius = 40}), {0, 0, 9}});
  const auto infinite = document.Add(model::InfiniteLine{});
  struct Case {
    std::string scene;
    Change change;
    std::string key;
    std::vector<std::string> mentions{};
    // The highest level that these tests use. A case sets another one only where the answer
    // depends on it.
    int level = 9;
  };
  // Rows that repeat a change with another level show which step reports the problem. An infinite
  // profile reaches the modeler at level 1 and is caught as an input at level 2. A reference away
  // from the guide is named at level 3 and left to the sweep operator at level 4.
  const Case cases[] = {
      {"OneGuide", [&](auto& s) { s.profile = TwoPieces(); }, "RKNMODELINPUT_ERR_700", {"Pieces"}},
      {"OneGuide", [&](auto& s) { s.isSolid = true; }, "RKNMODELINPUT_ERR_12800"},
      {"OneGuide", [&](auto& s) { s.profile = infinite; }, "RKNMODELINPUT_ERR_8100", {}, 2},
      {"OneGuide", [&](auto& s) { s.profile = infinite; }, "Modeler_ERR_NotSupported", {}, 1},
      {"OneGuide", [&](auto& s) { s.referenceKind = ZOLSweepReferenceKind::kDirection; }, "RKNMODELINTERNAL_ERR_2100"},
      {"OneGuide", [&](auto& s) { s.referenceSurface = tube; }, "RKNMODELINTERNAL_ERR_1000", {"Tube"}, 3},
      {"OneGuide", [&](auto& s) { s.referenceSurface = tube; }, "TopOpInSweep_ERR_OffSupport", {}, 4},
      {"Positioned", [&](auto& s) { s.profile = skew; }, "RKNMODELINPUT_ERR_1350", {"Skew"}},
      {"TwoGuides", [&](auto& s) { s.profile = skew; }, "RKNMODELINTERNAL_ERR_1100"},
      {"TwoGuides", [&](auto& s) { s.anchorPoints[0] = origin; }, "RKNMODELINTERNAL_ERR_1100", {}, 4},
      {"TwoGuides", [&](auto& s) { s.anchorPoints.fill(origin); }, "RKNMODELINPUT_ERR_2350"},
  };
  for (const Case& c : cases) EXPECT_TRUE(FailsWith(At(c.level, Varied(c.scene, c.change)), c.key, c.mentions));

  // No plane is normal to this spine, so there is no second anchor. The origin must not stand in for it.
  const Change anchored = [&](SweepUnspec& s) { s.anchorPoints[0] = PointAt(document, 20, 0); };
  EXPECT_TRUE(FailsWith(Varied("TwoGuides", anchored, {.spine = origin}), "RKNMODELINTERNAL_ERR_1100"));
}

// Tests the companion feature that proposes two axes for positioning a profile: one on the profile
// and one on the guide. It reuses the scenes of the sweep, but has a flag and levels of its own.
class SweepCompanionTest : public SweepUnspecTest {
 protected:
  ZOLVar<ZOLIRKNDefaultPositioner> CompanionOf(const ZOLISpecObject_var& sweep) {
    // The companion reads the bodies of the sweep's inputs, so they have to be up to date first.
    // The sweep itself need not be built, which lets a test ask for axes where the sweep would
    // fail.
    for (const auto& input : sweep->GetInputFeatures()) input->Update();
    const auto companion = document.CreateFeature("", kSweepCompanionLateType, sweep->GetInternalTypeObject());
    EXPECT_TRUE(Builds(companion));
    return ZOLVar<ZOLIRKNDefaultPositioner>(companion);
  }

  static constexpr char kFlag[] = "ModifRKNSweepUnspecPosInputsBuild";
  // Each call for a default axis overwrites this one, so a test must use or copy the first axis
  // before it asks for the second.
  ZOLMathAxis axis;
};

TEST_F(SweepCompanionTest, ProposesTheAxisOfTheProfileAndTheFirstFrame) {
  const auto sweep = Varied("OneGuide", [&](SweepUnspec& s) {
    // The sketch has its origin at (1, 2, 3), and its two directions along y and z are
    // deliberately not of unit length.
    s.profile = document.Add(model::Sketch{{Line(document, {1, 2, 3}, {1, 9, 3})}, {1, 2, 3}, {0, 2, 0}, {0, 0, 3}});
    s.usesSketchAxis = true;
  });
  ZOLGetHostSettings().diagnosisMode = true;
  const auto companion = CompanionOf(sweep);
  ASSERT_EQ(companion->GetFirstDefaultAxis(axis), S_OK);
  EXPECT_TRUE(IsNear(axis.GetOrigin(), {1, 2, 3}));
  // With unit directions along y, z and x, the components 1, 2 and 3 add up to (3, 1, 2). The
  // lengths 2 and 3 of the sketch's vectors must not show here.
  EXPECT_TRUE(IsNear(ConvertCoordinates(axis, {1, 2, 3}), {3, 1, 2}));
  ASSERT_EQ(companion->GetSecondDefaultAxis(axis), S_OK);
  EXPECT_TRUE(IsNear(axis.GetOrigin(), {50, 0, 0}));
  // The second axis is at the start of the guide, and its third direction is the tangent of the
  // quarter circle there.
  EXPECT_TRUE(IsNear(axis.GetThirdDirection(), {0, 1, 0}));
  // The axes are listed in the diagnosis data of the sweep, not in data of the companion.
  EXPECT_EQ(ZOLRynBuildDiagnosisDataSweep_var(sweep->GetDiagnosisData())->GetListOfAxes().size(), 4U);
}

TEST_F(SweepCompanionTest, ItsLevelsChangeTheFrame) {
  // Returns the first direction of the frame at the guide. That direction tells how the profile
  // would be turned about the guide, which is what the levels alter.
  const auto across = [&](int level, const std::string& scene, const Change& change) {
    const auto sweep = AtLevel(Varied(scene, change), kFlag, level);
    EXPECT_EQ(CompanionOf(sweep)->GetSecondDefaultAxis(axis), S_OK);
    return axis.GetFirstDirection();
  };
  const Change turned = [](SweepUnspec& s) { s.angle = {90}; };
  EXPECT_TRUE(IsNear(across(1, "Turned", turned), {0, -1, 0}));
  EXPECT_TRUE(IsNear(across(2, "Turned", turned), {-1, 0, 0}));
  // The second guide passes through (3, 4), which is 5 from the first. From level 3 on the frame
  // points at it, along (0.6, 0.8), and before that the second guide does not show.
  const Change railed = [&](SweepUnspec& s) { s.secondGuide = Line(document, {3, 4}, {3, 4, 100}); };
  EXPECT_TRUE(IsNear(across(2, "Turned", railed), {-1, 0, 0}));
  EXPECT_TRUE(IsNear(across(3, "Turned", railed), {0.6, 0.8, 0}));
  const Change inverted = [&](SweepUnspec& s) {
    s.referenceSurface = document.Add(model::Inverse{s.referenceSurface});
  };
  // The same inverted reference gives opposite directions at levels 0 and 1.
  EXPECT_TRUE(IsNear(across(0, "Turned", inverted), {-1, 0, 0}));
  EXPECT_TRUE(IsNear(across(1, "Turned", inverted), {1, 0, 0}));
}

TEST_F(SweepCompanionTest, OlderLevelsLayTheGuideDown) {
  for (const int level : {4, 5}) {
    const auto sweep = NearTube();
    ASSERT_EQ(CompanionOf(AtLevel(sweep, kFlag, level))->GetSecondDefaultAxis(axis), S_OK);
    // Level 4 puts the origin on the tube at 50, and level 5 leaves it on the guide as drawn at
    // 50.05. The precision of 1e-4 is needed to tell them apart.
    EXPECT_TRUE(IsNear(axis.GetOrigin(), {level == 4 ? 50 : 50.05, 0, 5}, 1e-4));

    ASSERT_TRUE(Builds(sweep));
    // Building the sweep keeps the level of the companion's flag in the stored configuration, so
    // that later proposals stay the same.
    EXPECT_EQ(sweep->GetInternalTypeObject()->GetStoredConfiguration()->GetLevels().at(kFlag), level);
  }
}

// A plane normal to the reference direction replaces the curved reference surface, whose tolerance both keep.
TEST_F(SweepCompanionTest, ACurvedReferenceKeepsItsToleranceUnderAReferenceDirection) {
  const auto pulled = [&] {
    const SweepUnspec inputs{.profile = Line(document, {45, 0, 5}, {55, 0, 5}),
                             .guide = document.Add(model::Arc{.center = {0, 0, 5}, .radius = 50.05, .end = 90}),
                             .referenceKind = ZOLSweepReferenceKind::kDirection,
                             .referenceSurface = Tube(document, 50, 9, -30, 120),
                             .referenceDirection = document.Add(model::Direction{{0, 0, 1}})};
    return document.Add(model::Sweep{}, inputs, model::LayDownTolerance{0.1});
  };
  std::vector<double> tolerances;
  ZOLOperatorWatch watch;
  watch.beforeRun = [&](const ZOLIQBLOperatorBase& op) {
    if (op.GetName() != "FrFTopologicalSweep") return;
    const auto& options = op.GetOptions();
    // A run without the option is recorded as 0. It then shows in the comparison below instead of
    // going unnoticed.
    tolerances.push_back(options.contains("SetLayDownTolerance") ? options.at("SetLayDownTolerance") : 0);
  };
  EXPECT_TRUE(Builds(pulled()));
  // Compares the whole list, so it also requires that the sweep operator ran exactly once.
  EXPECT_EQ(tolerances, std::vector{0.1});

  // The companion's operators only compute frames, with the tolerance or without: a direction holds the guide, 5
  // above the origin, to no plane.
  for (const int level : {4, 5}) {
    const auto sweep = NearTube();
    sweep->Edit<SweepUnspec>().referenceKind = ZOLSweepReferenceKind::kDirection;
    sweep->Edit<SweepUnspec>().referenceDirection = document.Add(model::Direction{{0, 0, 1}});
    EXPECT_EQ(CompanionOf(AtLevel(sweep, kFlag, level))->GetSecondDefaultAxis(axis), S_OK) << level;
  }
}

TEST_F(SweepCompanionTest, TheProposedAxesPutAProfileOnTheGuide) {
  // The circle is drawn around (7, 8, 9), away from the guide. Only the two proposed axes can
  // bring it there.
  const auto sweep = Varied("OneGuide", [&](SweepUnspec& s) { s.profile = document.Add(model::Arc{{7, 8, 9}, 5}); });
  const auto companion = CompanionOf(sweep);
  const auto system = [&] {
    return document.Add(model::AxisSystem{axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection()});
  };
  ASSERT_EQ(companion->GetFirstDefaultAxis(axis), S_OK);
  // This axis system has to be created before the next call, which overwrites the axis that it is
  // made from.
  const auto own = system();
  ASSERT_EQ(companion->GetSecondDefaultAxis(axis), S_OK);
  SweepUnspec& inputs = sweep->Edit<SweepUnspec>();
  inputs.positionedProfile =
      document.Add(model::PositionTransfo{inputs.profile, ZOLPositionMode::kAxisToAxis, own, system()});
  // The circle of radius 5 is now centred on the guide and square to it: 10 pi * 25 pi, through 55
  // on the outside and a height of 5 on top.
  EXPECT_TRUE(Gives(sweep, {.size = 250 * kPi * kPi, .through = {{55, 0}, {0, 50, 5}}}));
}

TEST_F(SweepCompanionTest, StopsWithoutAnErrorAndStoresNothing) {
  // The sweep reports an error for both of these inputs. The companion still builds, and only the
  // request for an axis fails.
  for (const Change& change : {Change([&](SweepUnspec& s) { s.profile = TwoPieces(); }),
                               Change([](SweepUnspec& s) { s.referenceKind = ZOLSweepReferenceKind::kDirection; })}) {
    EXPECT_EQ(CompanionOf(Varied("OneGuide", change))->GetFirstDefaultAxis(axis), E_FAIL);
  }
}

TEST_F(SweepUnspecTest, AProfileThatIsItsOwnGuideIsRefused) {
  const auto sweep = Write("SweepUnspecTwoGuides");
  SweepUnspec& in = sweep->Edit<SweepUnspec>();
  // The second guide serves as the profile too, so the profile runs along the sweep instead of
  // across it.
  in.positionedProfile = in.secondGuide;
  EXPECT_TRUE(FailsWith(sweep, "TopOpInt_ERR_Failed", {"not a valid shape"}));
}

}  // namespace
