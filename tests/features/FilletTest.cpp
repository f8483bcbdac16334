#include "modeler/SurfaceQueries.h"
#include "shape/Extensions.h"
#include "shape/Reference.h"
#include "shape/features/Fillet.h"
#include "shape/features/IntegratedLaw.h"
#include "shape/features/Sphere.h"
#include "support/Support.h"

namespace {

using enum ZOLFilletTrimMode;
using Bi = model::FilletBiTangent;
using Tri = model::FilletTriTangent;
constexpr std::string_view kFlag = "ModifRKNFilletBiTangentBuild";

class FilletTest : public ModelTest {
 protected:
  /// A scene with some inputs changed.
  template <class Kind = Bi, class Change>
  ZOLISpecObject_var Like(std::string_view scene, const Change& change) {
    const ZOLISpecObject_var feature = Write(scene);
    change(feature->Edit<Kind>());
    return feature;
  }
  ZOLISpecObject_var Add(const Bi& fillet) { return document.Add(model::Fillet{}, fillet); }
  /// A wall of height 10 on a curve in the xy plane, facing to its right.
  ZOLISpecObject_var WallOn(const ZOLISpecObject_var& curve) { return document.Add(model::Prism{curve, {0, 0, 10}}); }
  ZOLISpecObject_var BetweenPlanes() {
    return Add({document.Add(model::Plane{}), document.Add(model::Plane{.normal = {1, 0, 0}}), 5});
  }
};

TEST_F(FilletTest, TrimsTheSupportsOnTheChosenSides) {
  const auto trimmed = [&](ZOLFilletTrimMode mode, int side) {
    return Like("FilletTrimmed", [&](Bi& in) { std::tie(in.trim, in.secondOrientation) = std::tie(mode, side); });
  };
  EXPECT_TRUE(Gives(trimmed(kNone, 7), {.size = 25 * kPi, .through = {{5, 0, 0}}}));
  EXPECT_TRUE(Gives(trimmed(kFirst, -1), {.size = 25 * kPi + 150, .through = {{-20, 0, 0}}}));
  EXPECT_TRUE(Gives(trimmed(kSecond, -1), {.size = 25 * kPi + 150, .through = {{0, 0, 20}, {-5, 0, 0}}}));
  EXPECT_TRUE(
      Gives(Like<Tri>("FilletTriTangent", [](Tri& in) { in.trim = ZOLFilletTrimMode{9}; }), {.size = 150 * kPi}));
}

TEST_F(FilletTest, FacesLikeTheFirstSupport) {
  for (const int side : {1, -1}) {
    const ZOLBody_var body = Built(Like("FilletTrimmed", [&](Bi& in) { in.firstOrientation = side; }));
    EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(body, ZOLMathPoint{10, 5, 0}), {0, 0, 1}));
  }
}

// The floor loses what lies on the wall's side of the line of contact x = 2 over the ribbon's span 0 <= y <= 10,
// 42 x 10 of its 80 x 80, and keeps what lies beyond the ends.
TEST_F(FilletTest, TrimsASupportThatIsLongerThanTheRibbonOrWhollyCovered) {
  const auto wall = WallOn(Line(document, {0, 0, 0}, {0, 10, 0}));
  EXPECT_TRUE(Gives(Add({.first = wall, .second = Rectangle(document, -40, -40, 40, 40), .radius = 2, .trim = kBoth}),
                    {.size = 10 * kPi + 80 + 80 * 80 - 42 * 10, .through = {{-20, 20, 0}, {1, -1, 0}}}));
  EXPECT_TRUE(Gives(Add({.first = wall, .second = Rectangle(document, 0, 0, 20, 10), .radius = 10, .trim = kBoth}),
                    {.size = 50 * kPi + 100}));
}

// The wall's line of contact z = 2 leaves it at y = 7.5, where a minimum end stops the ribbon of 7.5 pi. Each support
// loses what the ribbon covers, 15, and keeps what lies beyond the end: the floor its strip 0 <= x <= 2 from y = 7.5,
// the wall its sliver below z = 2 out to its border y = 8 - z / 4. A chord of 2 is that of a radius r = sqrt 2, whose
// lines of contact leave the wall at y = 8 - r / 4. A maximum end runs on to the floor's border y = 9 and covers the
// whole of the wall below z = 2.
TEST_F(FilletTest, TrimsTheSupportsAlongTheRibbonOnly) {
  const auto floor = Rectangle(document, 0, 0, 10, 9);
  const auto wall = document.Add(model::Polygon{{{0, 0, 0}, {0, 8, 0}, {0, 5, 12}, {0, 0, 12}}});
  const auto fillet = [&](ZOLFilletRelimitation relimitation, ZOLFilletRadiusType type) {
    return Add(
        {.first = floor, .second = wall, .radius = 2, .trim = kBoth, .relimitation = relimitation, .radiusType = type});
  };
  using enum ZOLFilletRelimitation;
  using enum ZOLFilletRadiusType;
  const double r = std::sqrt(2), end = 8 - r / 4;
  EXPECT_TRUE(Gives(fillet(kMinimum, kRadius),
                    {.size = 75 + 63 + 7.5 * kPi, .through = {{1, 8.25, 0}, {0, 7.7, 1}, {2, 7.5, 0}, {0, 7.5, 2}}}));
  EXPECT_TRUE(Gives(fillet(kMinimum, kChord),
                    {.size = 90 + 78 - 2 * r * end + kPi / 2 * r * end, .through = {{1, 8.25, 0}, {0, 7.7, 1}}}));
  EXPECT_TRUE(Gives(fillet(kMaximum, kRadius), {.size = 72 + 62.5 + 9 * kPi}));
}

// A wall 10 high along the direction (1, 2) from (0, -5) to (5, 5), on a floor of 20 x 20 that reaches beyond both
// its ends. A maximum end runs on to the floor's borders y = -10 and 10 along the wall's plane, a ribbon 10 sqrt 5
// long; the floor's line of contact x = y / 2 + 2.5 + sqrt 5 crosses it from border to border, and the floor keeps what
// lies to its right, 20 (7.5 - sqrt 5). Beyond the wall's ends nothing stands to hold what lies past the ribbon's end
// sections, so none of the floor behind the wall is kept. The wall keeps 8 x 5 sqrt 5.
TEST_F(FilletTest, AMaximumEndPastTheShorterSupportKeepsNothingBeyondIt) {
  const auto wall = WallOn(Line(document, {0, -5, 0}, {5, 5, 0}));
  const double root5 = std::sqrt(5);
  EXPECT_TRUE(Gives(Add({.first = Rectangle(document, -10, -10, 10, 10),
                         .second = wall,
                         .radius = 2,
                         .trim = kBoth,
                         .relimitation = ZOLFilletRelimitation::kMaximum}),
                    {.size = 150 - 20 * root5 + 40 * root5 + 10 * root5 * kPi, .through = {{9, -9, 0}, {5, 5, 10}}}));
}

TEST_F(FilletTest, TrimsAlongAClosedRibbon) {
  const auto feature = Add(
      {.first = Tube(document, 10, 20), .second = Rectangle(document, -20, -20, 20, 20), .radius = 2, .trim = kBoth});
  const double ribbon = 2 * kPi * kPi * (12 - 4 / kPi);
  EXPECT_TRUE(Gives(feature, {.size = ribbon + 360 * kPi + 1600 - 144 * kPi, .tolerance = 1e-5}));
}

// Inside a U of half-width 2.5, a ball of radius 2 touches the floor at x = +-1/2; its bend of radius 1/2 gives a
// ribbon of pi^2 / 2 + 4 pi, by the centroid of the arc. The floor's border y = x / 2 - 14 lets the legs' lines of
// contact leave it at y = -13.75 and -14.25, and the legs end at y = -20: each leg's ribbon is pi times its mean
// length. A straight end's plane on one leg would also cut the other, so each track is cut alone.
TEST_F(FilletTest, CutsTheEndsOfEachTrackAlone) {
  const auto floor = document.Add(model::Polygon{{{-20, -24, 0}, {20, -4, 0}, {20, 40, 0}, {-20, 40, 0}}});
  const auto bend = document.Add(model::Arc{.radius = 2.5, .end = 180});
  const auto u = WallOn(document.Add(
      model::Chain{{Line(document, {2.5, -20, 0}, {2.5, 0, 0}), bend, Line(document, {-2.5, 0, 0}, {-2.5, -20, 0})}}));
  const double inBend = kPi * kPi / 2 + 4 * kPi;
  using enum ZOLFilletRelimitation;
  const std::pair<ZOLFilletRelimitation, double> cases[] = {
      {kMinimum, 13.75 + 14.25}, {kMaximum, 40}, {kStraight, 34}, {kSmooth, 34}};
  for (const auto& [relimitation, legs] : cases) {
    const auto feature =
        Add({.first = u, .second = floor, .radius = 2, .firstOrientation = -1, .relimitation = relimitation});
    EXPECT_TRUE(Gives(feature, {.size = inBend + kPi * legs})) << static_cast<int>(relimitation);
  }
}

TEST_F(FilletTest, CrossesSmoothEdgesButNotSharpOnes) {
  const auto floor = Rectangle(document, -40, -40, 40, 40);
  const auto straight = Line(document, {10, -20, 0}, {10, 0, 0});
  const auto bend = document.Add(model::Arc{.radius = 10, .end = 90});
  const auto smooth = WallOn(document.Add(model::Chain{{straight, bend}}));
  EXPECT_TRUE(Gives(Add({smooth, floor, 2}), {.size = 20 * kPi + kPi * kPi / 2 * (12 - 4 / kPi), .tolerance = 1e-5}));

  const auto sharp = WallOn(document.Add(model::Segments{{{10, -20, 0}, {10, 0, 0}, {0, 0, 0}}}));
  EXPECT_TRUE(FailsWith(Add({sharp, floor, 2}), "Modeler_ERR_NotSupported"));
  const auto face = document.Add(model::Reference{sharp, kSurfaceDimension, {10, -10, 5}});
  EXPECT_TRUE(Gives(Add({.first = sharp, .second = floor, .radius = 2, .supportFaces = {face}}), {.size = 20 * kPi}));
}

// Along a plane curve of length L that turns by T to the left, the area is pi r / 2 (L + (1 - 2 / pi) r T).
TEST_F(FilletTest, FollowsAFreeFormWall) {
  const auto parabola = document.Add(model::Bezier{{{-10, 5, 0}, {0, -5, 0}, {10, 5, 0}}});
  const double length = 10 * (std::sqrt(2) + std::asinh(1));
  EXPECT_TRUE(Gives(Add({WallOn(parabola), Rectangle(document, -40, -40, 40, 40), 2}),
                    {.size = kPi * (length + kPi - 2), .through = {{0, -2, 0}}, .tolerance = 1e-5}));
}

TEST_F(FilletTest, MakesAConicSection) {
  const auto conic = [&](double parameter, std::string_view scene = "FilletTrimmed") {
    return Like(scene, [&](Bi& in) {
      in.sectionType = ZOLFilletSectionType::kConic;
      in.conicParameter = parameter;
    });
  };
  EXPECT_NEAR(ZOLMeasure::Distance(Built(conic(0.5)), {1.25, 3, 1.25}), 0, 1e-6);
  EXPECT_NEAR(ZOLMeasure::Distance(Built(conic(0.8)), {0.5, 3, 0.5}), 0, 1e-6);
  EXPECT_TRUE(FailsWith(conic(0), "RKNMODELINPUT_ERR_10040"));
  EXPECT_TRUE(FailsWith(conic(1), "RKNMODELINPUT_ERR_10040"));
  EXPECT_TRUE(FailsWith(conic(0.5, "FilletOnCurve"), "RKNMODELINPUT_ERR_10050"));
}

// Where the normals of the supports are square, a chord c is that of a radius c / sqrt 2, on a curved support too.
TEST_F(FilletTest, TakesAChordAsTheRadiusThatGivesIt) {
  for (const auto& [scene, chord] :
       {std::pair{"FilletTrimmed", 5 * std::sqrt(2)}, {"FilletAroundTube", 2 * std::sqrt(2)}}) {
    const auto feature = Like(scene, [&](Bi& in) {
      in.radius = chord;
      in.radiusType = ZOLFilletRadiusType::kChord;
    });
    EXPECT_TRUE(Gives(feature, Named(scene).answer)) << scene;
  }
}

// Round a ball of radius 10 on the floor, a ball of radius r outside it has its centre at 5 sqrt 6 from the axis for
// r = 5/2, where the normals at the touches have a cosine of 1/5: the chord is r sqrt(2 - 2/5) = sqrt 10. By Pappus
// the ring is 2 pi (r rho a - 2 r^2 sin^2(a / 2)), with the angle a between the normals.
TEST_F(FilletTest, TakesTheChordFromTheNormalsWhereTheBallTouches) {
  const double angle = std::acos(0.2), rho = 5 * std::sqrt(6);
  const Answer ring{.size = 2 * kPi * (2.5 * rho * angle - 5), .through = {{rho, 0, 0}, {0.8 * rho, 0, 2}}};
  for (const auto& [size, type] :
       {std::pair{2.5, ZOLFilletRadiusType::kRadius}, {std::sqrt(10), ZOLFilletRadiusType::kChord}}) {
    const auto feature = Add({.first = document.Add(model::Sphere{.center = PointAt(document, 0, 0), .radius = 10}),
                              .second = Rectangle(document, -40, -40, 40, 40),
                              .radius = size,
                              .radiusType = type});
    EXPECT_TRUE(Gives(feature, ring)) << size;
  }
}

// The floor and the wall end along one plane, y = 6 + x + z, so both lines of contact leave them at y = 10. Only the
// smooth end follows the borders: y = 10 - 2 pi s (1 - s) at a share s of the section's length 2 pi.
TEST_F(FilletTest, EndsTheSameWhereBothLinesOfContactLeaveTogether) {
  const auto ends = [&](ZOLFilletRelimitation relimitation, double sense) {
    const double far = 6 + sense * 20;
    const auto floor = document.Add(model::Polygon{{{0, 0, 0}, {20, 0, 0}, {20, far, 0}, {0, 6, 0}}});
    const auto wall = document.Add(model::Polygon{{{0, 0, 0}, {0, 6, 0}, {0, far, 20}, {0, 0, 20}}});
    return Add({.first = floor, .second = wall, .radius = 4, .relimitation = relimitation});
  };
  using enum ZOLFilletRelimitation;
  for (const ZOLFilletRelimitation relimitation : {kMinimum, kMaximum, kStraight}) {
    EXPECT_TRUE(Gives(ends(relimitation, 1),
                      {.size = 20 * kPi, .through = {{4 - 2 * std::sqrt(2), 10, 4 - 2 * std::sqrt(2)}}}));
  }
  EXPECT_TRUE(Gives(ends(kSmooth, 1), {.size = 20 * kPi - 2 * kPi * kPi / 3,
                                       .through = {{4 - 2 * std::sqrt(2), 10 - kPi / 2, 4 - 2 * std::sqrt(2)}}}));
  // Where the borders lean the other way, the smooth end would run on beyond both supports.
  EXPECT_TRUE(FailsWith(ends(kSmooth, -0.2), "Modeler_ERR_NotSupported", {"beyond both supports"}));

  for (const std::string_view scene : {"FilletTrimmed", "FilletWithLaw", "FilletOnCurve"}) {
    for (const ZOLFilletRelimitation relimitation : {kMaximum, kSmooth, kStraight}) {
      const auto feature = Like(scene, [&](Bi& in) { in.relimitation = relimitation; });
      EXPECT_TRUE(Gives(feature, Named(scene).answer)) << scene << " " << static_cast<int>(relimitation);
    }
  }
  const auto tri = Like<Tri>("FilletTriTangent", [](Tri& in) { in.relimitation = kStraight; });
  EXPECT_TRUE(Gives(tri, Named("FilletTriTangent").answer));
}

// The law is smoothed where a knowledge law meets the constant radius beyond its points; this modeler cannot.
TEST_F(FilletTest, RefusesToSmoothAKinkOfTheLaw) {
  const auto knowledge = [&](double from, double to) {
    return Like("FilletWithLaw", [&](Bi& in) {
      const auto law = document.Add(model::Law{[](double t) { return 2 + 2 * t; }});
      in.radiusLaw = document.Add(model::IntegratedLaw{.type = ZOLRKNBasicLawType::kKnowledge, .knowledgeLaw = law});
      in.lawFirstPoint = PointAt(document, 0, from);
      in.lawSecondPoint = PointAt(document, 0, to);
    });
  };
  EXPECT_TRUE(Gives(knowledge(0, 10), Named("FilletWithLaw").answer));
  EXPECT_TRUE(FailsWith(knowledge(2, 8), "Modeler_ERR_NotSupported", {"smoothing a radius law"}));
}

TEST_F(FilletTest, RunsTheLawBetweenItsPoints) {
  const auto backwards = [&] {
    return Like("FilletWithLaw", [&](Bi& in) {
      in.lawFirstPoint = PointAt(document, 0, 6);
      in.lawSecondPoint = PointAt(document, 0, 2);
    });
  };
  const ZOLBody_var body = Built(backwards());
  for (const ZOLMathPoint& contact : model::Points{{4, 0, 0}, {4, 2, 0}, {3, 4, 0}, {2, 6, 0}, {2, 10, 0}}) {
    EXPECT_NEAR(ZOLMeasure::Distance(body, contact), 0, 1e-6) << contact.y;
  }
  EXPECT_TRUE(FailsWith(AtLevel(backwards(), kFlag, 5), "ModelerInput_ERR_LawParameters"));

  const auto withoutPoint = [&] { return Like("FilletWithLaw", [](Bi& in) { in.lawSecondPoint = nullptr; }); };
  EXPECT_TRUE(FailsWith(withoutPoint(), "RKNMODELINPUT_ERR_10020"));
  EXPECT_TRUE(Gives(AtLevel(withoutPoint(), kFlag, 4), Named("FilletWithLaw").answer));

  const auto endless = Like("FilletWithLaw", [&](Bi& in) {
    in.spine = document.Add(model::InfiniteLine{{}, {0, 1, 0}});
  });
  EXPECT_TRUE(FailsWith(endless, "RKNMODELINPUT_ERR_10030"));
  endless->Edit<Bi>().radiusLaw = document.Add(model::IntegratedLaw{ZOLRKNBasicLawType::kConstant, 2, 2});
  EXPECT_TRUE(Gives(endless, {.size = 10 * kPi}));
}

TEST_F(FilletTest, TrimsAndReportsInTheFeaturesOrderWhenTheSecondSupportCarriesTheCurve) {
  const auto feature = Like("FilletOnCurve", [&](Bi& in) {
    in.supportCurve = Line(document, {0, 0, 4}, {0, 10, 4});
    in.trim = kFirst;
  });
  ASSERT_TRUE(Gives(feature, {.size = 20 * kPi + 160, .through = {{20, 5, 0}}}));
  const ZOLReportInputs& inputs = feature->GetStoredReport()->inputs;
  EXPECT_TRUE(inputs.Size() == 3 && inputs[1].key == kCopy && inputs[2].key == kNoCopy);

  ZOLGetHostSettings().diagnosisMode = true;
  feature->Edit<Bi>().supportCurve = Line(document, {0, -5, 4}, {0, 10, 4});
  EXPECT_TRUE(Builds(feature));
  EXPECT_TRUE(Warns(feature, "RKNMODELINTERNAL_ERR_1001"));
  feature->Edit<Bi>().supportCurve = Line(document, {4, 0, 4}, {4, 10, 4});
  EXPECT_TRUE(FailsWith(feature, "RKNMODELINTERNAL_ERR_1201"));
}

TEST_F(FilletTest, RefusesWhatIsInfiniteFromItsLevels) {
  EXPECT_TRUE(FailsWith(BetweenPlanes(), "RKNMODELINPUT_ERR_10010"));
  const auto older = AtLevel(BetweenPlanes(), kFlag, 1);
  ASSERT_TRUE(FailsWith(older, "RKNMODELINTERNAL_ERR_1250"));
  EXPECT_EQ(older->GetDiagnosisData()->GetContextBodies().Size(), 1);
  EXPECT_TRUE(Builds(AtLevel(AtLevel(BetweenPlanes(), kFlag, 1), "ModifRKNFilletBiTangentBuild2", 0)));

  const auto threePlanes = [&] {
    return Like<Tri>("FilletTriTangent", [&](Tri& in) {
      in.first = document.Add(model::Plane{{0, 0, 0}, {1, 0, 0}});
      in.second = document.Add(model::Plane{{10, 0, 0}, {1, 0, 0}});
      in.faceToRemove = document.Add(model::Plane{});
      in.trim = kNone;
    });
  };
  EXPECT_TRUE(FailsWith(threePlanes(), "RKNMODELINTERNAL_ERR_1250"));
  EXPECT_TRUE(Builds(AtLevel(threePlanes(), "ModifRKNFilletTriTangentBuild", 0)));
}

TEST_F(FilletTest, SaysWhatIsWrong) {
  const auto two = document.Add(model::Group{{Rectangle(document, 0, 0, 1, 1), Rectangle(document, 2, 2, 3, 3)}});
  const auto chordal = [](Bi& in) { in.radiusType = ZOLFilletRadiusType::kChord; };
  EXPECT_TRUE(
      FailsWith(Like("FilletTrimmed", [&](Bi& in) { in.second = two; }), "RKNMODELINPUT_ERR_700", {two->GetName()}));
  EXPECT_TRUE(FailsWith(Like("FilletTrimmed", [](Bi& in) { in.radius = 21; }), "TopOpInFillet_ERR_NoRoom"));
  EXPECT_TRUE(FailsWith(Like("FilletWithLaw", chordal), "RKNMODELINPUT_ERR_10060"));
  EXPECT_TRUE(FailsWith(Like<Tri>("FilletTriTangent", [](Tri& in) { in.faceToRemove = in.second; }),
                        "RKNMODELINPUT_ERR_10000"));

  const auto failsAs = [&](const ZOLError& error, std::string_view key) {
    const FailingOperator failing("DynAdvancedFillet", error);
    return FailsWith(Write("FilletTrimmed"), key);
  };
  constexpr std::string_view kKey = "TopOpInt_ERR_Failed";
  EXPECT_TRUE(failsAs(ModelerError<ZOLTopOpIntError>(kKey, 28), "RKNMODELINTERNAL_ERR_1200"));
  EXPECT_TRUE(failsAs(ModelerError<ZOLNTXInputError>(kKey, 110), "RKNMODELINTERNAL_ERR_5100"));
  EXPECT_TRUE(failsAs(ModelerError<ZOLTopOpInError>(kKey, 110), kKey));
}

TEST_F(FilletTest, OnlyTheBiTangentStoresAReportThatTheHostDoesNotWant) {
  ZOLGetHostSettings().activeReport = false;
  const auto bi = Write("FilletTrimmed"), tri = Write("FilletTriTangent");
  ASSERT_TRUE(Builds(bi) && Builds(tri));
  EXPECT_TRUE(bi->GetStoredReport() && !tri->GetStoredReport());
}

TEST_F(FilletTest, TheTriTangentShowsWhereTheModelerRefusedAndDropsTheContext) {
  const ZOLBody_var place = factory->CreateBody(), context = factory->CreateBody();
  auto diagnosis = ModelerError<ZOLNTXDiagnosis>("TopOpInFillet_ERR_NoRoom");
  diagnosis.SetLocation({{place}, {context}});
  auto refusal = ModelerError<ZOLTopOpInError>("TopOpInFillet_ERR_NoRoom");
  refusal.SetDiagnosisList({diagnosis});
  const FailingOperator failing("DynAdvancedFillet", refusal);
  const auto feature = Write("FilletTriTangent");
  ASSERT_TRUE(FailsWith(feature, "TopOpInFillet_ERR_NoRoom"));
  EXPECT_TRUE(feature->GetDiagnosisData()->GetLocationBodies().Contains(place) && context->IsNull());
}

TEST_F(FilletTest, PreviewStoresItsResultAndFailsQuietly) {
  const auto feature = Write("FilletTrimmed");
  for (const auto& input : feature->GetInputFeatures()) Built(input);
  ZOLBody_var body;
  ZOLVar<ZOLIRKNPreview>(feature)->ComputePreview(body);
  EXPECT_TRUE(body && body == feature->GetBody());

  feature->Edit<Bi>().radius = 21;
  ZOLVar<ZOLIRKNPreview>(feature)->ComputePreview(body);
  EXPECT_FALSE(body || feature->GetUpdateError());
  EXPECT_TRUE(Builds(document.Add(model::Fillet{})));
}

}  // namespace
