/*
 * Builds circular-arc sweeps and compares them with areas, volumes and points worked out by hand.
 * A test writes a scene or assembles a sweep from guides, support, radius and angles, edits it,
 * then previews its solutions, builds it or expects a named error. Editing comes before previewing
 * or building, since those calls evaluate the sweep as it then stands. AtLevel with kFlag repeats
 * some cases under other levels, whose results or operators differ.
 */
#include "shape/Context.h"
#include "shape/features/SweepCircle.h"
#include "support/SweepPreview.h"

namespace {

using enum ZOLSweepCircleSubType;
using LawType = ZOLRKNBasicLawType;

constexpr std::string_view kFlag = "ModifRKNSweepCircleBuild";

class SweepCircleTest : public ModelTest {
 protected:
  // Guides parallel to z and 100 long turn an area into 100 times the length of the section.
  model::Feature Upright(double x, double y) { return Line(document, {x, y, 0}, {x, y, 100}); }
  ZOLISpecObject_var Sweep(const model::SweepCircle& circle) { return document.Add(model::Sweep{}, circle); }
};

TEST_F(SweepCircleTest, PreviewsEverySolution) {
  // A wall 100 high on a circle of radius 10 has the area 1000 times its angle. A chord of 12
  // spans 2 asin(0.6), which gives minor; the long arc is the rest of 2000 pi. So two short arcs,
  // two long ones and two full circles are expected.
  const double minor = 2000 * std::asin(0.6), whole = 2000 * kPi, quarter = 500 * kPi;
  const auto withRadius = Write("SweepCircleTwoGuidesAndRadius");
  EXPECT_EQ(PreviewSweep(withRadius, {minor, minor, whole - minor, whole - minor, whole, whole}),
            (std::vector{1, 2, 3, 4, 5, 6}));
  // The diameter of 10 is now shorter than the chord of 12, so no circle reaches both guides and
  // there is nothing to preview.
  withRadius->Edit<model::SweepCircle>().radius = {5};
  EXPECT_TRUE(PreviewSweep(withRadius, {}).empty());

  EXPECT_EQ(PreviewSweep(Write("SweepCircleTwoGuidesAndTangency"), {quarter, 3 * quarter}), (std::vector{1, 2}));
  EXPECT_EQ(PreviewSweep(Write("SweepCircleLimitCurve"), {quarter / 2, quarter / 2}), (std::vector{1, 2}));
  const auto plane = document.Add(model::Plane{.normal = {0, 1, 0}});
  PreviewSweep(Sweep({kLimitCurveAndTangency, {Upright(0, 0)}, plane, {10}, {{{0}, {90}}}}), {quarter, quarter});
  // Three numbers belong to each of the four solutions here, and the last of the three counts them
  // from 1 to 4.
  EXPECT_EQ(PreviewSweep(Write("SweepCircleOntoTrimmedSkin"), {quarter, quarter, 3 * quarter, 3 * quarter}),
            (std::vector{1, 1, 1, 1, 2, 2, 1, 1, 3, 1, 2, 4}));
  EXPECT_TRUE(PreviewSweep(Write("SweepCirclePipe"), {}).empty());
}

TEST_F(SweepCircleTest, BuildsTheChosenSolution) {
  const auto withRadius = Write("SweepCircleTwoGuidesAndRadius");
  withRadius->Edit<model::SweepCircle>().solution = 4;
  // Half the chord is 6 and the radius 10, so the centre is 8 from the chord; the far side of the
  // long arc is at 8 + 10 = 18.
  EXPECT_TRUE(Gives(withRadius, {.size = 2000 * (kPi - std::asin(0.6)), .through = {{0, -18, 50}}}));

  const auto limited = Write("SweepCircleLimitCurve");
  limited->Edit<model::SweepCircle>().solution = 2;
  EXPECT_TRUE(Gives(limited, {.size = 250 * kPi, .through = {{5, -5, 50}}}));

  const auto onSkin = Write("SweepCircleOntoSkin");
  onSkin->Edit<model::SweepCircle>().wireSkinSolution = {1, 2, 2};
  EXPECT_TRUE(Gives(onSkin, {.size = 500 * kPi, .through = {{-10, 0, 50}}}));
  // None of these is a triple from the preview above: 5 is past its count, {1, 1, 2} joins the
  // start of one triple to the end of another, and zeros choose nothing.
  for (const ZOLSweepSolution& missing : {ZOLSweepSolution{0, 0, 5}, {1, 1, 2}, {0, 0, 0}}) {
    onSkin->Edit<model::SweepCircle>().wireSkinSolution = missing;
    EXPECT_TRUE(FailsWith(onSkin, "RKNMODELINTERNAL_ERR_900"));
  }
}

TEST_F(SweepCircleTest, FollowsAContactRoundACurvedSkin) {
  // On a sphere of radius 30 the centres are 40 from the origin. The counter-clockwise arc has its centre level with
  // the guide, at radius 30; its area is Pappus's.
  const double height = 10 * std::sqrt(7);
  const auto guide = document.Add(model::Arc{.center = {0, 0, height}, .radius = 40, .end = 90});
  const auto sphere = document.Add(model::Shell{{document.Add(model::Ball{.radius = 30})}});
  const auto sweep = Sweep({kGuideAndTangency, {guide}, sphere, {10}});
  // The contact lies 30 / 40 of the way from the origin to the centre, so at radius 22.5 and 0.75
  // of the height; halfway round the quarter turn, x and y are both 22.5 sqrt(0.5). Seen from the
  // centre, it is acos(-0.75) away from the guide.
  const double angle = std::acos(-0.75), diagonal = 22.5 * std::sqrt(0.5);
  EXPECT_TRUE(Gives(sweep, {.size = kPi / 2 * 10 * (30 * angle + 10 * std::sin(angle)),
                            .through = {{diagonal, diagonal, 0.75 * height}}}));
}

TEST_F(SweepCircleTest, AFailedSkinPreviewSaysWhy) {
  const auto sweep = Write("SweepCircleOntoSkin");
  sweep->Edit<model::SweepCircle>().radius = {0};
  EXPECT_TRUE(PreviewSweep(sweep, {}).empty());
  // An assertion that ends the test, because the next line dereferences the error.
  ASSERT_TRUE(sweep->GetUpdateError());
  EXPECT_TRUE(sweep->GetUpdateError()->GetNLSMessage().starts_with("ModelerInput_ERR_TooSmall"));

  // The radius grows from 10 to 40 while the support spans just x = -15 to 15, so the contact runs
  // off its edge on the way.
  sweep->Edit<model::SweepCircle>().radius = {10, 40, LawType::kLinear};
  sweep->Edit<model::SweepCircle>().support =
      document.Add(model::Prism{Line(document, {-15, 0}, {15, 0}), {0, 0, 100}});
  EXPECT_TRUE(FailsWith(sweep, "Modeler_ERR_NotSupported", {"leaves its surface"}));
}

TEST_F(SweepCircleTest, MakesSolidsOfAnyRadiusLawAlongAnyCurve) {
  const auto ring = document.Add(model::Arc{.radius = 50});
  const auto bulge = document.Add(model::Law{[](double t) { return 10 + 5 * std::sin(kPi * t); }});
  const auto helix = document.Add(model::Spline{{{30, 0, 0}, {0, 30, 15}, {-30, 0, 30}, {0, -30, 45}}});
  const auto loop = document.Add(model::Spline{{{50, 0, 0}, {0, 50, 20}, {-50, 0, -10}, {-10, -50, 30}}, true});
  // Volumes are the integral of pi r squared along the curve: a cone of radius 30 and height 100
  // gives 30000 pi, and the squared bulge averages 100 + 200 / pi + 12.5. For a constant radius it
  // is the disc's area times the curve's length.
  const struct {
    model::Feature center;
    model::SweepLaw<model::Length> radius;
    double volume;
  } cases[] = {
      {Upright(0, 0), {0, 30, LawType::kLinear}, 30000 * kPi},
      {Upright(0, 0), {.type = LawType::kKnowledge, .law = bulge}, 100 * kPi * (100 + 200 / kPi + 12.5)},
      {ring, {5}, 2500 * kPi * kPi},
      {helix, {5}, 25 * kPi * ZOLMeasure::Size(Built(helix))},
      {loop, {3}, 9 * kPi * ZOLMeasure::Size(Built(loop))},
  };
  for (const auto& [center, radius, volume] : cases) {
    EXPECT_TRUE(Gives(Sweep({kCenterAndRadius, {center}, {}, radius, {}, true}),
                      {.dimension = kVolumeDimension, .size = volume, .tolerance = 1e-5}));
  }
}

TEST_F(SweepCircleTest, AngleLaws) {
  const auto with = [&](const std::array<model::SweepLaw<model::Angle>, 2>& angles) {
    return Sweep({kCenterAndAngles, {Upright(0, 0)}, Upright(10, 0), {}, angles});
  };
  const auto three = document.Add(model::Law{[](double) { return 3; }});
  const std::array<model::SweepLaw<model::Angle>, 2> toKnowledgeLaw{{{0}, {.type = LawType::kKnowledge, .law = three}}};
  // The radius is 10, the distance to the reference line, so the area is 1000 times the angle in
  // radians. A law value of 3 counts as degrees here, but as radians at level 4.
  EXPECT_TRUE(Gives(with(toKnowledgeLaw), {.size = 1000 * 3 * ZOLDegreeToRadian}));
  EXPECT_TRUE(Gives(AtLevel(with(toKnowledgeLaw), kFlag, 4), {.size = 3000}));

  // The linear law changes places with the constant, and so escapes its inversion.
  EXPECT_TRUE(
      Gives(with({{{90, 180, LawType::kLinear, {}, true}, {0}}}), {.size = 750 * kPi, .through = {{-10, 0, 100}}}));
  // The constant already comes first, so nothing changes places and the inversion holds: 180
  // degrees at z = 0. The mean is 135 degrees either way, so the area cannot tell the two cases
  // apart and the point must.
  EXPECT_TRUE(
      Gives(with({{{0}, {90, 180, LawType::kSType, {}, true}}}), {.size = 750 * kPi, .through = {{-10, 0, 0}}}));

  // A full circle takes the given radius and ignores both angles and the 10 to the reference: pi *
  // 16 * 100.
  const auto whole = with({{{10}, {20}}});
  whole->Edit<model::SweepCircle>().fullCircle = true;
  whole->Edit<model::SweepCircle>().radius = {4};
  EXPECT_TRUE(Gives(whole, {.dimension = kVolumeDimension, .size = 1600 * kPi}));
}

TEST_F(SweepCircleTest, AGuideMustLieOnACurvedSupport) {
  const auto support =
      document.Add("Wall", model::Prism{document.Add(model::Arc{.radius = 10, .start = -45, .end = 45}), {0, 0, 100}});
  const auto on = [&](const ZOLMathPoint& start, const ZOLMathPoint& end, double tolerance = 0.001) {
    const model::SweepCircle circle{
        kLimitCurveAndTangency, {document.Add("Rail", model::Segment{start, end})}, support, {5}, {{{0}, {90}}}};
    return document.Add(model::Sweep{}, circle, model::LayDownTolerance{tolerance});
  };
  EXPECT_TRUE(FailsWith(on({10.05, 0, 0}, {10.05, 0, 100}), "TopOpInSweep_ERR_OffSupport"));
  // The rail is 0.05 off the wall, beyond 0.001 but within 0.1. The surface then starts from the
  // rail itself; at level 2 it starts from the rail laid down on the wall, at x = 10.
  EXPECT_TRUE(Gives(on({10.05, 0, 0}, {10.05, 0, 100}, 0.1), {.size = 250 * kPi, .through = {{10.05, 0, 50}}}));

  EXPECT_TRUE(Gives(AtLevel(on({10.05, 0, 0}, {10.05, 0, 100}, 0.1), kFlag, 2),
                    {.size = 250 * kPi, .through = {{10, 0, 50}}, .tolerance = 1e-5}));
  EXPECT_TRUE(
      FailsWith(AtLevel(on({12, 0, 0}, {12, 0, 100}), kFlag, 2), "RKNMODELINTERNAL_ERR_1000", {"Rail", "Wall"}));
  // The rail lies on the wall but runs 50 past its top, which has an error of its own.
  EXPECT_TRUE(
      FailsWith(AtLevel(on({10, 0, 0}, {10, 0, 150}), kFlag, 2), "RKNMODELINTERNAL_ERR_1001", {"Rail", "Wall"}));
  const auto railless = AtLevel(on({10, 0, 0}, {10, 0, 100}), kFlag, 2);
  railless->Edit<model::SweepCircle>().curves = {};
  EXPECT_TRUE(FailsWith(railless, "RKNMODELINTERNAL_ERR_1000", {"Wall"}));
}

TEST_F(SweepCircleTest, RefusesBadInputs) {
  const auto lost = document.Add("Lost", model::Bodiless{});
  EXPECT_TRUE(FailsWith(Sweep({kCenterAndAngles, {Upright(0, 0)}}), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(FailsWith(Sweep({kCenterAndAngles, {Upright(0, 0)}, lost}), "RKNMODELINTERNAL_ERR_2100", {"Lost"}));
  EXPECT_TRUE(FailsWith(Sweep({}), "RKNMODELINTERNAL_ERR_900"));
  // Three guides in one plane: no circle passes through three points in a line.
  EXPECT_TRUE(
      FailsWith(Sweep({.curves = {Upright(0, 0), Upright(1, 0), Upright(2, 0)}}), "TopOpInSweep_ERR_NoSection"));
  EXPECT_TRUE(FailsWith(Sweep({kCenterAndRadius, {Upright(0, 0)}, {}, {0}}), "TopOpInSweep_ERR_NoSection"));
  // Subtype 4 is swept as three guides are; 10 is none.
  const model::Features uprights{Upright(0, 0), Upright(1, 0), Upright(2, 0)};
  EXPECT_TRUE(FailsWith(Sweep({static_cast<ZOLSweepCircleSubType>(4), uprights}), "TopOpInSweep_ERR_NoSection"));
  EXPECT_TRUE(FailsWith(Sweep({static_cast<ZOLSweepCircleSubType>(10), uprights}), "RKNMODELINTERNAL_ERR_1100"));
}

TEST_F(SweepCircleTest, TheTrimOptionAndTheLevelChooseReportAndOperator) {
  const auto trimmed = Write("SweepCircleOntoTrimmedSkin");
  EXPECT_EQ(OptionsOf(trimmed, "TopSweepWireSkinCircle").size(), 1U);
  EXPECT_EQ(trimmed->GetStoredReport()->inputs.Last().key, kCopy);
  EXPECT_EQ(OptionsOf(AtLevel(Write("SweepCircleOntoSkin"), kFlag, 1), "TopSweepWireSkinCircleVariable").size(), 1U);
}

}  // namespace
