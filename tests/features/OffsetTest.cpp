/*
 * Checks offset surfaces: their size and position, the keys of refused inputs, the removal of
 * faces that cannot follow, and the diagnosis data kept for a dialog. The fixture's surfaces are
 * simple enough for their areas to be worked out by hand. A positive offset goes along the
 * surface's normal and a negative one against it, unless alongNormal is false, and a curved face
 * is refused once an offset towards its centre uses up its radius. Some tests run the build step
 * directly to see whether it throws or returns.
 */
#include <cstdlib>

#include "modeler/Errors.h"
#include "modeler/Measure.h"
#include "modeler/SurfaceQueries.h"
#include "object/Settings.h"
#include "shape/OffsetDiagnosis.h"
#include "shape/Reference.h"
#include "shape/features/Inverse.h"
#include "shape/features/Offset.h"
#include "support/Support.h"

namespace {

using Mode = ZOLOffsetMode;
// Key for a face whose radius is used up by the offset, as when a bend of radius 3 is offset by 5
// towards its centre.
constexpr std::string_view kTooTight = "TopOpInOffset_ERR_Curvature";

class OffsetTest : public ModelTest {
 protected:
  model::Feature Wall(const model::Feature& profile) { return document.Add(model::Prism{profile, {0, 0, 10}}); }
  model::Feature FaceOf(const model::Feature& owner, const ZOLMathPoint& near) {
    return document.Add(model::Reference{.owner = owner, .near = near});
  }
  // The list on the feature holds the faces given as input and those that a build adds, so its
  // size shows what a build has found.
  static int Listed(const model::Feature& offset) { return ZOLVar<ZOLIRKNOffset>(offset)->GetFacesToRemove().Size(); }
  // Runs the build of this feature directly, so that a test sees the exception or the return code
  // at first hand. The inputs are updated first so that the build finds their results.
  static long Build(const model::Feature& feature) {
    for (const auto& input : feature->GetInputFeatures()) input->Update();
    return ZOLVar<ZOLIBuild>(feature)->Build();
  }

  // Radius 10, height 20 and half a turn give an area of pi * 10 * 20 = 200 * pi. The normal
  // points outwards.
  model::Feature half = Tube(document, 10, 20, 0, 180);
  model::Feature ell = Wall(document.Add(model::Segments{{{0, 0}, {20, 0}, {20, 20}}}));
  /// Two plates with a bend of radius 3 between them.
  model::Feature bent = Wall(document.Add(
      model::Chain{{Line(document, {-20, -3}, {0, -3}), document.Add(model::Arc{.radius = 3, .start = 270, .end = 360}),
                    Line(document, {3, 0}, {3, 20})}}));
  model::Feature cube = document.Add(model::Shell{{document.Add(model::Box{{0, 0, 0}, {10, 10, 10}})}});
};

TEST_F(OffsetTest, Shapes) {
  const auto ball = document.Add(model::Shell{{document.Add(model::Ball{.radius = 10})}});
  const auto apart = document.Add(model::Group{{half, Rectangle(document, 30, 0, 40, 10)}});
  // Half a tube offset by 3 has 13 * 20 * pi = 260 * pi outwards and 7 * 20 * pi = 140 * pi
  // inwards. The legs of the ell shorten from 20 to 18, so 2 * 18 * 10 = 360. The bend shrinks
  // from radius 3 to 1 and adds 5 * pi to the plates' 400. The cube's edge changes by twice the
  // offset, from 10 to 12 or 8.
  const std::pair<model::Offset, Answer> cases[] = {
      {{.surface = half, .offset = 3, .alongNormal = false}, {.size = 140 * kPi}},
      {{.surface = half, .offset = 0}, {.size = 200 * kPi}},
      {{.surface = half, .offset = 3, .mode = Mode::kSmoothedWithinDeviation, .deviation = 0.001}, {.size = 260 * kPi}},
      {{.surface = ell, .offset = -2}, {.size = 360, .through = {{18, 2, 5}}}},
      {{.surface = bent, .offset = -2}, {.size = 400 + 5 * kPi}},
      {{.surface = cube, .offset = 1}, {.size = 6 * 144}},
      {{.surface = cube, .offset = -1}, {.size = 6 * 64}},
      {{.surface = ball, .offset = -4}, {.size = 144 * kPi}},
      {{.surface = Tube(document, 10, 20), .offset = 1}, {.size = 440 * kPi}},
      {{.surface = apart, .offset = 3}, {.domains = 2, .size = 260 * kPi + 100, .through = {{35, 5, 3}}}},
  };
  // The expected size is printed because it differs in each case and so tells which one failed.
  for (const auto& [inputs, answer] : cases) EXPECT_TRUE(Gives(document.Add(inputs), answer)) << answer.size;
}

TEST_F(OffsetTest, SplinesAndPlanesKeepTheirDistanceAndTheirSide) {
  // The parabola y = x * x / 20, with its normal downwards and a radius of 10 at its apex.
  const auto trough = Wall(document.Add(model::Bezier{{{-10, 5}, {0, -5}, {10, 5}}}));
  // The normal points down, so -4 lifts the surface: its apex moves from y = 0 to y = 4 while the
  // normal there still points down. At -11 the offset exceeds the radius of 10.
  const ZOLBody_var inner = BodyOf(model::Offset{.surface = trough, .offset = -4});
  EXPECT_NEAR(ZOLMeasure::Distance(inner, {0, 4, 5}), 0, 1e-6);
  EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(inner, ZOLMathPoint{0, 4, 5}), ZOLMathVector{0, -1, 0}, 1e-5));
  EXPECT_TRUE(FailsWith(document.Add(model::Offset{.surface = trough, .offset = -11}), kTooTight));

  const ZOLBody_var plane = BodyOf(model::Offset{.surface = document.Add(model::Plane{}), .offset = 7});
  // The point lies far from the origin, at x = 500, to show that the offset plane still reaches
  // that far.
  EXPECT_NEAR(ZOLMeasure::Distance(plane, {500, 0, 7}), 0, 1e-9);
}

TEST_F(OffsetTest, BadInputs) {
  // An offset left unset is an error, unlike the offset of 0 in Shapes. A deviation as large as
  // the offset is refused both in kSmoothedWithinDeviation and in kRough, each with its own key.
  // An offset of -10 on a radius of 10 already counts as too tight, because a radius of 0 would be
  // left.
  const std::pair<model::Offset, std::string_view> cases[] = {
      {{.surface = half}, "RKNMODELINPUT_ERR_5010"},
      {{.surface = Line(document, {0, 0}, {1, 0}), .offset = 1}, "RKNMODELINTERNAL_ERR_900"},
      {{.surface = half, .offset = 1, .facesToRemove = {half}}, "RKNMODELINTERNAL_ERR_900"},
      {{.surface = half, .offset = -10}, kTooTight},
      {{.surface = half, .offset = 3, .mode = Mode::kSmoothedWithinDeviation, .deviation = 3},
       "RKNMODELINPUT_ERR_5020"},
      {{.surface = half, .offset = 5, .mode = Mode::kRough}, "RKNMODELINPUT_ERR_5010"},
      {{.surface = half, .offset = 5, .mode = Mode::kRough, .deviation = 5}, "RKNMODELINPUT_ERR_12910"},
      {{.surface = cube, .offset = 5, .mode = Mode::kRough, .deviation = 2}, "RKNMODELINPUT_ERR_12900"},
      {{.surface = half, .offset = -12, .mode = Mode::kRough, .deviation = 2}, kTooTight},
  };
  for (const auto& [inputs, key] : cases) EXPECT_TRUE(FailsWith(document.Add(inputs), key));
  // Nothing sound is left of these.
  EXPECT_FALSE(Builds(document.Add(model::Offset{.surface = ell, .offset = -25})));
  // An edge of 10 would become 10 - 2 * 6 = -2.
  EXPECT_FALSE(Builds(document.Add(model::Offset{.surface = cube, .offset = -6})));
}

TEST_F(OffsetTest, SettingsWidenTheRoughDeviation) {
  const auto rough = [&](double deviation) {
    return document.Add(model::Offset{.surface = half, .offset = 5, .mode = Mode::kRough, .deviation = deviation});
  };
  // For an offset of 5 the least deviation is 1. The thin-parts setting lowers it to 0.2, so 0.5
  // then builds and 0.1 still fails; the no-limit setting lets 0.1 through as well.
  EXPECT_TRUE(FailsWith(rough(0.5), "RKNMODELINPUT_ERR_12910", {"least 1 "}));
  setenv("FWB_ROUGHOFFSET_THINPARTS", "1", 1);
  ZOLGetHostSettings().diagnosisMode = true;
  const auto thin = rough(0.5);
  EXPECT_TRUE(Builds(thin));
  EXPECT_TRUE(ZOLVar<ZOLRynBuildDiagnosisDataOffset>(thin->GetDiagnosisData()));
  EXPECT_TRUE(FailsWith(rough(0.1), "RKNMODELINPUT_ERR_12910", {"0.2"}));
  // The environment belongs to the whole process, so each variable is removed after use. The
  // checks before this line are EXPECTs, which carry on after a failure and so still reach it; an
  // ASSERT could leave the setting on for later tests.
  unsetenv("FWB_ROUGHOFFSET_THINPARTS");
  setenv("FWB_ROUGHOFFSET_NOLIMIT", "1", 1);
  EXPECT_TRUE(Builds(rough(0.1)));
  unsetenv("FWB_ROUGHOFFSET_NOLIMIT");
}

TEST_F(OffsetTest, LevelsOfFaceRemoval) {
  // At -5 the bend of radius 3 cannot follow. Only the upright plate is given for removal, so the
  // bend is left for the automatic removal to find.
  const model::Offset inputs{
      .surface = bent, .offset = -5, .facesToRemove = {FaceOf(bent, {3, 10, 5})}, .automaticFaceRemoval = true};
  EXPECT_TRUE(FailsWith(AtLevel(document.Add(inputs), "ModifRKNOffsetBuild7", 1), kTooTight));
  for (const auto& offset : {AtLevel(document.Add(inputs), "ModifRKNOffsetBuild7", 2),
                             AtLevel(document.Add(inputs), "ModifRKNOffsetBuild4", 0)}) {
    // The flat plate remains, 20 * 10 = 200, moved from y = -3 to y = 2. Two faces are listed: the
    // plate that was given and the bend that was added.
    EXPECT_TRUE(Gives(offset, {.size = 200, .center = {{-10, 2, 5}}}));
    EXPECT_TRUE(NoneOf(CheckJournal(offset, Journal::kComplete)));
    EXPECT_EQ(Listed(offset), 2);
  }

  const model::Offset lost{.surface = half, .offset = 1, .facesToRemove = {document.Add("Lost", model::Bodiless{})}};
  // At level 0 a face to remove that has no body does not stop the build. A feature at its default
  // level refuses it and names it.
  EXPECT_TRUE(Builds(AtLevel(document.Add(lost), "ModifRKNOffsetBuild7", 0)));
  EXPECT_TRUE(FailsWith(document.Add(lost), "RKNMODELINTERNAL_ERR_2100", {"Lost"}));
}

TEST_F(OffsetTest, ADialogIsShownTheFacesAndGoesOn) {
  const auto offset = document.Add(model::Offset{.surface = bent, .offset = -5});
  // Without diagnosis mode the refusal is thrown and the list of faces stays empty.
  EXPECT_THROW(Build(offset), ZOLMfErrUpdate);
  EXPECT_EQ(Listed(offset), 0);

  ZOLGetHostSettings().diagnosisMode = true;
  // In diagnosis mode the same refusal returns S_OK, so the return code alone does not show
  // success: the feature carries the error, has no body, and now lists the bend.
  EXPECT_EQ(Build(offset), S_OK);
  EXPECT_TRUE(offset->GetUpdateError() && !offset->GetBody());
  EXPECT_EQ(Listed(offset), 1);
  EXPECT_EQ(ZOLVar<ZOLRynBuildDiagnosisDataOffset>(offset->GetDiagnosisData())->faces.Size(), 1);
  // The next build leaves out the listed bend, so the two plates stand apart: 2 * 20 * 10 = 400.
  EXPECT_TRUE(Gives(offset, {.domains = 2, .size = 400}));

  const model::Offset smoothed{
      .surface = half, .offset = 1, .mode = Mode::kSmoothed, .modeOption = ZOLOffsetModeOption::kOn};
  // At level 2 the mode option leads to a warning, while a feature at its default level passes the
  // option on to the operator.
  const auto older = AtLevel(document.Add(smoothed), "ModifRKNOffsetBuild7", 2);
  EXPECT_TRUE(Builds(older));
  EXPECT_TRUE(Warns(older, "RKNMODELINPUT_ERR_5030"));
  EXPECT_TRUE(OptionsOf(document.Add(smoothed), "ThickPlus").at(0).contains("SetModeOption"));
}

// A refusal that says nothing more leaves what the dialog showed of the build before, in both modes.
TEST_F(OffsetTest, ARefusalWithoutDiagnosesKeepsTheDataOfTheBuildBefore) {
  ZOLGetHostSettings().diagnosisMode = true;
  for (const bool isRough : {false, true}) {
    const auto offset = document.Add(model::Offset{.surface = bent, .offset = -5});
    // This build runs before the mode is changed and before the operator is made to fail, so both
    // rounds start with diagnosis data that lists the bend.
    EXPECT_EQ(Build(offset), S_OK);
    const ZOLVar<ZOLRynBuildDiagnosisDataOffset> before(offset->GetDiagnosisData());
    ASSERT_TRUE(before);
    ASSERT_EQ(before->faces.Size(), 1);
    if (isRough) {
      offset->Edit<model::Offset>().mode = Mode::kRough;
      // 1 is the least deviation for an offset of 5, as SettingsWidenTheRoughDeviation shows, so
      // the deviation itself is no ground for refusal.
      offset->Edit<model::Offset>().deviation = 1;
    }
    const FailingOperator failing(isRough ? "FuzzySurfaceOffsetOper" : "ThickPlus",
                                  ZOLTopOpInError(kTooTight, kModelerCatalog));
    EXPECT_THROW(Build(offset), ZOLMfErrUpdate);
    EXPECT_EQ(ZOLVar<ZOLRynBuildDiagnosisDataOffset>(offset->GetDiagnosisData()), before) << isRough;
    EXPECT_EQ(before->faces.Size(), 1) << isRough;
  }
}

// This modeler cannot smooth: a face that is curved too tightly is refused as not supported, and still named.
TEST_F(OffsetTest, SaysThatItCannotSmooth) {
  for (const Mode mode : {Mode::kSmoothed, Mode::kSmoothedWithinDeviation}) {
    // An offset of 5 against a radius of 3 calls for smoothing. The half tube in Shapes builds in
    // kSmoothedWithinDeviation because an outward offset needs none.
    const auto offset = document.Add(model::Offset{.surface = bent, .offset = -5, .mode = mode, .deviation = 0.001});
    EXPECT_TRUE(FailsWith(offset, "Modeler_ERR_NotSupported", {"offset", "smoothing a face"}));
  }
  ZOLGetHostSettings().diagnosisMode = true;
  const auto offset = document.Add(model::Offset{.surface = bent, .offset = -5, .mode = Mode::kSmoothed});
  // Here too diagnosis mode turns the throw into S_OK, with the bend in the list.
  EXPECT_EQ(Build(offset), S_OK);
  EXPECT_EQ(Listed(offset), 1);
}

// A spline fitted through points of a quarter circle leaves the axis a quarter of a degree off the right angle, so
// the dome that it turns into comes to a flat cone at its pole. The kernel's offset crashed there, or failed with its
// own text; it is refused before it is called. A pole that a curve makes at a right angle offsets like a sphere's.
TEST_F(OffsetTest, RefusesAPoleWithoutNormal) {
  const auto dome = Write("RevolSplineThroughAxis");
  const model::Offset offsets[] = {
      {.surface = dome, .offset = 2},
      {.surface = dome, .offset = 0.5},
      {.surface = dome, .offset = 2, .alongNormal = false},
      {.surface = dome, .offset = 2, .mode = Mode::kRough, .deviation = 1},
  };
  // Large, small, reversed and rough offsets are all refused, since the trouble lies in the pole
  // and not in the distance.
  for (const model::Offset& offset : offsets) {
    EXPECT_TRUE(FailsWith(document.Add(offset), "TopOpInPole_ERR_Apex", {"offset"})) << offset.offset->GetStoredValue();
  }

  // Its normal points out of the dome.
  const auto smooth = Write("RevolBezierSmoothPole");
  // The dome is close to a hemisphere of radius 10: outwards it gives 2 * pi * 12 * 12 = 288 * pi,
  // and inwards 2 * pi * 8 * 8 = 128 * pi.
  EXPECT_TRUE(Gives(document.Add(model::Offset{.surface = smooth, .offset = 2}),
                    {.size = 288 * kPi, .through = {{0, 0, 12}}, .tolerance = kFitted}));
  EXPECT_TRUE(Gives(document.Add(model::Offset{.surface = smooth, .offset = 2, .alongNormal = false}),
                    {.size = 128 * kPi, .through = {{0, 0, 8}}, .tolerance = kFitted}));
}

TEST_F(OffsetTest, MessagesOfTheModeler) {
  const auto two = document.Add(model::Group{{Tube(document, 2, 5), Tube(document, 3, 5)}});
  // -4 is too much for both radii, 2 and 3, so the same error is reported once for each tube and
  // the message numbers the two.
  const auto offset = document.Add(model::Offset{.surface = two, .offset = -4});
  // The update error is dereferenced below, so the test has to end here if the build succeeds.
  ASSERT_FALSE(Builds(offset));
  const ZOLError tight(kTooTight, kModelerCatalog);
  const std::string text = tight.GetNLSDiagnostic() + "\n" + tight.GetNLSAdvice() + "\n";
  EXPECT_EQ(offset->GetUpdateError()->GetNLSMessage(), "1. " + text + "2. " + text);

  const FailingOperator failing("ThickPlus", ZOLError("TopOpInt_ERR_Failed", kModelerCatalog, 110));
  // The inputs are sound, so the failure comes from the operator alone, and its key is replaced by
  // one of the feature's own.
  EXPECT_TRUE(FailsWith(document.Add(model::Offset{.surface = half, .offset = 1}), "RKNMODELINTERNAL_ERR_5100"));
}

}  // namespace
