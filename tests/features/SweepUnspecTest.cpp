// The explicit sweep and its positioning companion.
#include "shape/AxisSystem.h"
#include "shape/Sketch.h"
#include "shape/features/PositionTransfo.h"
#include "shape/features/SweepUnspec.h"
#include "support/Support.h"

namespace {

using model::SweepUnspec;
using Change = std::function<void(SweepUnspec&)>;

class SweepUnspecTest : public ModelTest {
 protected:
  ZOLISpecObject_var Varied(const std::string& scene, const Change& change, const model::Sweep& common = {}) {
    const auto sweep = Write("SweepUnspec" + scene);
    change(sweep->Edit<SweepUnspec>());
    sweep->Edit<model::Sweep>() = common;
    return sweep;
  }
  static ZOLISpecObject_var At(int level, const ZOLISpecObject_var& sweep) {
    return AtLevel(sweep, "ModifRKNSweepUnspecBuild", level);
  }
  model::Feature TwoPieces() {
    return document.Add("Pieces", model::Group{{Line(document, {45, 0}, {48, 0}), Line(document, {52, 0}, {55, 0})}});
  }
};

TEST_F(SweepUnspecTest, AProfileIsSweptFromWhereItWasDrawn) {
  const auto with = [&](const model::Feature& profile) {
    return Varied("OneGuide", [&](SweepUnspec& s) { s.profile = profile; });
  };
  EXPECT_TRUE(Gives(with(Line(document, {36, 48}, {42, 56})), {.size = 325 * kPi, .through = {{60, 0}, {0, 70}}}));
  // A straight spline with uneven poles, and a wire in which that edge is reversed.
  const auto spline = document.Add(model::Bezier{{{55, 0}, {54, 0}, {50, 0}}});
  EXPECT_TRUE(Gives(with(document.Add(model::Chain{{Line(document, {45, 0}, {50, 0}), spline}})), {.size = 250 * kPi}));

  const model::Sweep limited{.relimiters = {{{PointAt(document, 40, 30)}, {PointAt(document, 30, 40)}}}};
  EXPECT_TRUE(Gives(Varied(
                        "OneGuide", [](auto&) {}, limited),
                    {.size = 500 * (std::atan2(4, 3) - std::atan2(3, 4)), .through = {{44, 33}, {27, 36}}}));
}

TEST_F(SweepUnspecTest, FollowsClosedCorneredAndTwistingGuides) {
  const auto pipe = [&](const model::Feature& guide, const model::Sweep& common = {}) {
    const auto ring = document.Add(model::Arc{.center = {5, 0}, .radius = 10, .normal = {0, 1, 0}});
    return document.Add(common, SweepUnspec{.profile = ring, .guide = guide});
  };
  EXPECT_TRUE(Gives(pipe(document.Add(model::Arc{.center = {-45, 0}, .radius = 50})), {.size = 2000 * kPi * kPi}));
  EXPECT_TRUE(Gives(pipe(document.Add(model::Segments{{{5, 0}, {5, 50}, {55, 50}}})), {.size = 2000 * kPi}));

  const auto tight =
      document.Add(model::Chain{{Line(document, {5, -50}, {5, 0}), document.Add(model::Arc{.radius = 5, .end = 90}),
                                 Line(document, {0, 5}, {-50, 5})}});
  EXPECT_TRUE(FailsWith(pipe(tight), "TopOpInSweep_ERR_7027"));
  EXPECT_TRUE(
      Gives(pipe(tight, {.twistedAreaMode = ZOLTwistedAreaMode::kStandard}), {.domains = 2, .size = 2000 * kPi}));
}

TEST_F(SweepUnspecTest, ASpineOrADirectionDoesNotTiltTheProfile) {
  const Change slanted = [&](SweepUnspec& s) {
    s = {.profile = Line(document, {}, {10, 0}), .guide = Line(document, {}, {75, 0, 100})};
  };
  const Change pulled = [&](SweepUnspec& s) {
    slanted(s);
    s.referenceKind = ZOLSweepReferenceKind::kDirection;
    s.referenceDirection = document.Add(model::Direction{{2, 0, 0}});
    s.keepsDirection = true;
  };
  const Answer sheared{.size = 1000, .through = {{10, 0, 0}, {85, 0, 100}}};
  for (const int level : {6, 7}) {
    EXPECT_TRUE(Gives(At(level, Varied("OneGuide", slanted, {Line(document, {}, {0, 0, 100})})), sheared));
    EXPECT_TRUE(Gives(At(level, Varied("OneGuide", pulled)), sheared));
  }
}

TEST_F(SweepUnspecTest, TheSectorChangesAConstantAngle) {
  using enum ZOLAngleSector;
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
  EXPECT_TRUE(Gives(At(7, inverted(ZOLAnchoringMode::kTwoPoints)), through(10, 10)));
  EXPECT_TRUE(Gives(At(8, inverted(ZOLAnchoringMode::kTwoPoints)), through(10, -10)));
  EXPECT_TRUE(Gives(At(2, inverted(ZOLAnchoringMode::kPointAndDirection)), through(10, 10)));
  EXPECT_TRUE(Gives(At(3, inverted(ZOLAnchoringMode::kPointAndDirection)), through(-10, -10)));
}

TEST_F(SweepUnspecTest, NamesWhatIsWrong) {
  const auto origin = PointAt(document, 0, 0);
  const auto skew = document.Add(model::Segments{{{}, {5, 5}, {15, 5, 3}, {20, 0}}});
  const auto fails = [&](const std::string& scene, const Change& change, const char* key, int level = 9) {
    EXPECT_TRUE(FailsWith(At(level, Varied(scene, change)), key));
  };
  fails(
      "OneGuide", [&](auto& s) { s.profile = TwoPieces(); }, "RKNMODELINPUT_ERR_700");
  fails(
      "OneGuide", [&](auto& s) { s.isSolid = true; }, "RKNMODELINPUT_ERR_12800");
  fails(
      "OneGuide", [&](auto& s) { s.profile = document.Add(model::InfiniteLine{}); }, "RKNMODELINPUT_ERR_8100");
  fails(
      "OneGuide", [&](auto& s) { s.referenceKind = ZOLSweepReferenceKind::kDirection; }, "RKNMODELINTERNAL_ERR_2100");
  fails(
      "OneGuide", [&](auto& s) { s.referenceSurface = Tube(document, 40, 9); }, "RKNMODELINTERNAL_ERR_1000", 3);
  fails(
      "OneGuide", [&](auto& s) { s.referenceSurface = Tube(document, 40, 9); }, "TopOpInSweep_ERR_OffSupport", 4);
  fails(
      "Positioned", [&](auto& s) { s.profile = skew; }, "RKNMODELINPUT_ERR_1350");
  fails(
      "TwoGuides", [&](auto& s) { s.profile = skew; }, "RKNMODELINTERNAL_ERR_1100");
  fails(
      "TwoGuides",
      [&](auto& s) {
        s.anchorPoints = {origin, {}};
      },
      "RKNMODELINTERNAL_ERR_1100", 4);
  fails(
      "TwoGuides",
      [&](auto& s) {
        s.anchorPoints = {origin, origin};
      },
      "RKNMODELINPUT_ERR_2350");
  fails(
      "TwoGuides", [&](auto& s) { s.anchorPoints[0] = document.Add(model::Bodiless{}); }, "RKNMODELINTERNAL_ERR_2100");
  // No plane is normal to this spine, so there is no second anchor. The origin must not stand in for it.
  const Change anchored = [&](SweepUnspec& s) { s.anchorPoints[0] = PointAt(document, 20, 0); };
  EXPECT_TRUE(FailsWith(Varied("TwoGuides", anchored, {.spine = origin}), "RKNMODELINTERNAL_ERR_1100"));
}

class SweepCompanionTest : public SweepUnspecTest {
 protected:
  ZOLVar<ZOLIRKNDefaultPositioner> CompanionOf(const ZOLISpecObject_var& sweep) {
    for (const auto& input : sweep->GetInputFeatures()) input->Update();
    const auto companion = document.CreateFeature("", kSweepCompanionLateType, sweep->GetInternalTypeObject());
    EXPECT_TRUE(Builds(companion));
    return ZOLVar<ZOLIRKNDefaultPositioner>(companion);
  }
  ZOLMathAxis axis;
};

TEST_F(SweepCompanionTest, ProposesTheAxisOfTheProfileAndTheFirstFrame) {
  const auto sweep = Varied("OneGuide", [&](SweepUnspec& s) {
    s.profile = document.Add(model::Sketch{{Line(document, {1, 2, 3}, {1, 9, 3})}, {1, 2, 3}, {0, 2, 0}, {0, 0, 3}});
    s.usesSketchAxis = true;
  });
  ZOLGetHostSettings().diagnosisMode = true;
  const auto companion = CompanionOf(sweep);
  ASSERT_EQ(companion->GetFirstDefaultAxis(axis), S_OK);
  EXPECT_TRUE(IsNear(axis.GetOrigin(), {1, 2, 3}));
  EXPECT_TRUE(IsNear(ConvertCoordinates(axis, {1, 2, 3}), {3, 1, 2}));
  ASSERT_EQ(companion->GetSecondDefaultAxis(axis), S_OK);
  EXPECT_TRUE(IsNear(axis.GetOrigin(), {50, 0, 0}));
  EXPECT_TRUE(IsNear(axis.GetThirdDirection(), {0, 1, 0}));
  EXPECT_EQ(ZOLRynBuildDiagnosisDataSweep_var(sweep->GetDiagnosisData())->GetListOfAxes().size(), 4U);
}

TEST_F(SweepCompanionTest, ItsLevelsChangeTheFrame) {
  const auto across = [&](int level, const std::string& scene, const Change& change) {
    const auto sweep = AtLevel(Varied(scene, change), "ModifRKNSweepUnspecPosInputsBuild", level);
    EXPECT_EQ(CompanionOf(sweep)->GetSecondDefaultAxis(axis), S_OK);
    return axis.GetFirstDirection();
  };
  const Change turned = [](SweepUnspec& s) { s.angle = {90}; };
  EXPECT_TRUE(IsNear(across(1, "Turned", turned), {0, -1, 0}));
  EXPECT_TRUE(IsNear(across(2, "Turned", turned), {-1, 0, 0}));
  const Change railed = [&](SweepUnspec& s) { s.secondGuide = Line(document, {3, 4}, {3, 4, 100}); };
  EXPECT_TRUE(IsNear(across(2, "Turned", railed), {-1, 0, 0}));
  EXPECT_TRUE(IsNear(across(3, "Turned", railed), {0.6, 0.8, 0}));
}

TEST_F(SweepCompanionTest, StopsWithoutAnErrorAndStoresNothing) {
  for (const Change& change : {Change([&](SweepUnspec& s) { s.profile = TwoPieces(); }),
                               Change([](SweepUnspec& s) { s.referenceKind = ZOLSweepReferenceKind::kDirection; })}) {
    EXPECT_EQ(CompanionOf(Varied("OneGuide", change))->GetFirstDefaultAxis(axis), E_FAIL);
  }
}

}  // namespace
