/*
 * Moves, thickens, replaces and aligns faces of solids and sheets and checks the resulting volume,
 * area, journal or error. A result comes from a normal build or from the preview interface, which
 * hands out a body but stores none on the feature. The later tests follow how a build and a
 * preview share the moving operator, by counting its creations through the fixture's watch.
 * `StartDrag` must come before `ComputePreview`, which fails while preview mode is off.
 */
#include "shape/Context.h"
#include "shape/Direction.h"
#include "shape/Reference.h"
#include "shape/features/TweakFace.h"
#include "support/Support.h"

namespace {

using Tweak = model::TweakFace;
using enum ZOLTweakMode;
constexpr const char* kMover = "GMQuilformTransformFaceOpe";

class TweakFaceTest : public ModelTest {
 protected:
  TweakFaceTest() {
    // Returning true lets every operator be created, so the fixture only counts those of the mover
    // and changes nothing.
    watch.mayCreate = [this](std::string_view name) {
      operators += name == kMover;
      return true;
    };
  }

  ZOLISpecObject_var Cell(const ZOLISpecObject_var& owner, const ZOLMathPoint& near,
                          ZOLDimension dimension = kSurfaceDimension) {
    return document.Add(model::Reference{owner, dimension, near});
  }
  ZOLISpecObject_var Thickened(const ZOLISpecObject_var& owner, const ZOLMathPoint& near, double thickness) {
    return document.Add(Tweak{.faces = {Cell(owner, near)}, .mode = kThickness, .thickness = thickness});
  }
  ZOLISpecObject_var Extruded(const ZOLISpecObject_var& face) { return document.Add(model::Prism{face, {0, 0, 10}}); }
  static Answer Volume(double size) { return {.dimension = kVolumeDimension, .size = size}; }

  /// The top of the block, translated, in preview mode.
  ZOLVar<ZOLIRKNTweakFacePreview> StartDrag() {
    // The inputs are built here because the dragged feature itself is not built before its
    // preview.
    for (const auto& input : dragged->GetInputFeatures()) Built(input);
    const ZOLVar<ZOLIRKNTweakFacePreview> preview(dragged);
    preview->SetPreviewModeOn();
    return preview;
  }

  const ZOLISpecObject_var block = document.Add(model::Box{{0, 0, 0}, {10, 20, 30}});
  const ZOLISpecObject_var dragged = Write("TweakFaceTranslated");
  ZOLOperatorWatch watch;
  int operators = 0;
  ZOLBody_var body;
};

TEST_F(TweakFaceTest, KeepsSlotsAndHolesOpen) {
  // The section is 30 x 20 less a slot of 10 x 10, so 500, and the channel 500 x 10 = 5000.
  // Raising its top by 2 gives 500 x 12 = 6000, and moving a slot wall of 10 x 10 by 2 adds or
  // takes 200. The pipe holds (100 - 16) x 10 = 840 pi. Thickening its hole by 1 leaves a radius
  // of 3, so (100 - 9) x 10 = 910 pi.
  const auto channel = Extruded(document.Add(model::Polygon{
      {{0, 0, 0}, {30, 0, 0}, {30, 20, 0}, {20, 20, 0}, {20, 10, 0}, {10, 10, 0}, {10, 20, 0}, {0, 20, 0}}}));
  const auto circle = [&](double radius) { return document.Add(model::Arc{.radius = radius}); };
  const auto pipe = Extruded(document.Add(model::Face{circle(10), {circle(4)}}));
  const struct {
    ZOLISpecObject_var solid;
    ZOLMathPoint face;
    double thickness, volume;
  } cases[] = {
      {channel, {5, 5, 10}, 2, 6000},    {channel, {10, 15, 5}, 2, 5200},   {channel, {10, 15, 5}, -2, 4800},
      {channel, {15, 10, 5}, -3, 4700},  {pipe, {7, 0, 10}, 5, 1260 * kPi}, {pipe, {0, 4, 5}, 1, 910 * kPi},
      {pipe, {0, 10, 5}, 1, 1050 * kPi},
  };
  for (const auto& [solid, face, thickness, volume] : cases) {
    const auto feature = Thickened(solid, face, thickness);
    ASSERT_TRUE(Gives(feature, Volume(volume))) << volume;
    // An equal number of faces shows that no slot or hole was closed and no neighbour split.
    EXPECT_EQ(feature->GetBody()->GetAllCells(kSurfaceDimension).Size(),
              solid->GetBody()->GetAllCells(kSurfaceDimension).Size());
  }
  const model::Features topAndOutside{Cell(pipe, {7, 0, 10}), Cell(pipe, {0, 10, 5})};
  EXPECT_TRUE(
      Gives(document.Add(Tweak{.faces = topAndOutside, .mode = kThickness, .thickness = 1}), Volume(1155 * kPi)));
  // The hole has radius 4, so a thickness of 5 would carry its wall past the axis.
  EXPECT_TRUE(FailsWith(Thickened(pipe, {0, 4, 5}, 5), "RKNMODELINPUT_ERR_150"));
  // A shell is measured by area: the block's skin of 2200 gains the top's outline of 60 times 2.
  EXPECT_TRUE(Gives(Thickened(document.Add(model::Shell{{block}}), {5, 10, 30}, 2), {.size = 2320}));
}

TEST_F(TweakFaceTest, ExtendsACurvedReplacement) {
  const auto cube = document.Add(model::Box{{-5, -5, -5}, {5, 5, 5}});
  // The face at x = 5 gives way to a cylinder of radius 10 about z. The section is 5 x 10 = 50 for
  // x from -5 to 0, plus the area under sqrt(100 - y^2) for y from -5 to 5, which is 5 sqrt(75) +
  // 100 pi / 6. The height is 10.
  const auto feature = document.Add(Tweak{{Cell(cube, {5, 0, 0})}, kReplace, Tube(document, 10, 1, -10, 10)});
  EXPECT_TRUE(Gives(feature, Volume(10 * (50 + 5 * std::sqrt(75) + 100 * kPi / 6))));
}

// The kernel does not grow a surface of revolution: the outer dome of a fitted solid, moved up by 1, did not reach the
// flat ring below it. Its meridian is carried on along its tangent, though not beyond its pole: a band of radius 10
// and height 1 is added to the solid.
TEST_F(TweakFaceTest, CarriesOnTheMeridianOfAMovedRevolution) {
  const auto shell = Write("RevolShellBetweenTwoDomes");
  const auto raised = document.Add(
      Tweak{.faces = {Cell(shell, {0, 0, 10})}, .direction = document.Add(model::Direction{{0, 0, 1}}), .distance = 1});
  EXPECT_TRUE(Gives(raised, {.dimension = kVolumeDimension,
                             .size = Named("RevolShellBetweenTwoDomes").answer.size + 100 * kPi,
                             .tolerance = kFitted}));
}

TEST_F(TweakFaceTest, SaysWhatIsWrong) {
  // The block is only 30 high, so -35 would push its top through its bottom.
  const auto throughBottom = Thickened(block, {5, 10, 30}, -35);
  EXPECT_TRUE(FailsWith(throughBottom, "RKNMODELINPUT_ERR_150", {throughBottom->GetName()}));
  const auto sheet = Cell(Rectangle(document, 0, 0, 5, 5), {});
  EXPECT_TRUE(FailsWith(document.Add(Tweak{{sheet}, kAlign, document.Add(model::Plane{})}), "RKNMODELINPUT_ERR_17000"));
  EXPECT_TRUE(FailsWith(document.Add(Tweak{.faces = {sheet, Cell(block, {})}, .mode = kThickness, .thickness = 1}),
                        "RKNMODELINTERNAL_ERR_1100"));

  const auto rotated = Write("TweakFaceRotated");
  rotated->Edit<Tweak>().axis = document.Add(model::Arc{.radius = 1});
  EXPECT_TRUE(FailsWith(rotated, "RKNMODELINPUT_ERR_12650"));
  dragged->Edit<Tweak>().direction = document.Add(model::Direction{.vector = {0, 0, 1}, .readable = false});
  EXPECT_TRUE(FailsWith(dragged, "RKNMODELINPUT_ERR_8000"));
}

TEST_F(TweakFaceTest, LeavesEdgesAloneUnderAThicknessAndRefusesToMoveThem) {
  const model::Features cells{Cell(block, {0, 0, 15}, kCurveDimension), Cell(block, {10, 20, 30}, kPointDimension)};
  EXPECT_TRUE(Gives(document.Add(Tweak{.faces = cells, .mode = kThickness, .thickness = 2}), Volume(6000)));
  dragged->Edit<Tweak>().faces = cells;
  EXPECT_TRUE(FailsWith(dragged, "Modeler_ERR_NotSupported"));
}

TEST_F(TweakFaceTest, IsAStepInTheHistoryOfASolid) {
  const Tweak tweak{.faces = {Cell(block, {5, 10, 30})}, .mode = kThickness, .thickness = 2};
  const auto step = document.Add(tweak, model::ShapeFeature{block});
  const auto out = ZOLIShapeFeatureBody_var(step)->GetResultOUT();
  EXPECT_TRUE(Gives(out, Volume(6400)));
  // An inactive step hands on the block as it came in, 6000 instead of 10 x 20 x 32 = 6400.
  step->SetInactive(true);
  EXPECT_TRUE(Gives(out, Volume(6000)));
  // The tweaked face belongs to the block, while this step is placed on another solid, so it is
  // refused.
  EXPECT_TRUE(FailsWith(document.Add(tweak, model::ShapeFeature{dragged}), "RKNMODELINTERNAL_ERR_1100"));
}

TEST_F(TweakFaceTest, ReportsAReplacedFaceAsModifiedOnlyAtTheOldestLevel) {
  for (const int level : {0, 1}) {
    const auto feature = AtLevel(Write("TweakFaceReplaced"), "ModifRKNTweakFaceBuild", level);
    ASSERT_TRUE(Builds(feature));
    const ZOLCell_var old = ZOLRKNMainGetCellFromBrep(feature->GetInputFeatures().First());
    const auto& journal = feature->GetStoredReport()->journal;
    // The replaced face has one image by modification at level 0 and none at level 1.
    EXPECT_EQ(journal->FindLasts(old, ZOLNTXJournalList::Request::kThroughModifications).Size(), 1 - level);
    EXPECT_TRUE(NoneOf(CheckJournal(feature, Journal::kComplete)));
  }
}

TEST_F(TweakFaceTest, PreviewsWithOneOperatorAndStoresNothing) {
  EXPECT_EQ(ZOLVar<ZOLIRKNTweakFacePreview>(dragged)->ComputePreview(body), E_FAIL);
  const auto preview = StartDrag();
  EXPECT_EQ(preview->GetOperatorStatus(), -1);
  ASSERT_EQ(preview->ComputePreview(body), S_OK);
  EXPECT_NEAR(ZOLMeasure::Size(body), 7000, 1e-6);

  // The next preview frees this body, so a caller must not go on using a body from an earlier
  // call.
  const ZOLBody_var first = body;
  dragged->Edit<Tweak>().distance = 8;
  ASSERT_EQ(preview->ComputePreview(body), S_OK);
  EXPECT_NEAR(ZOLMeasure::Size(body), 7600, 1e-6);
  EXPECT_TRUE(first->IsNull() && !dragged->GetBody());
  EXPECT_EQ(std::tuple(operators, preview->GetOperatorStatus()), std::tuple(1, 0));

  // Without a ResetPreview before it, the build makes a second operator, frees the previewed body
  // and ends preview mode.
  EXPECT_TRUE(Gives(dragged, Volume(7600)));
  EXPECT_TRUE(operators == 2 && body->IsNull() && !preview->IsPreviewMode());
}

TEST_F(TweakFaceTest, BuildsWithThePreviewsOperatorOnlyForTheSameEdit) {
  const auto drag = [&] {
    const auto preview = StartDrag();
    EXPECT_EQ(preview->ComputePreview(body), S_OK);
    preview->ResetPreview();
  };
  drag();
  // Only the distance differs from the drag, so the build takes over the operator that is left
  // after ResetPreview, and the count stays at 1.
  dragged->Edit<Tweak>().distance = 8;
  EXPECT_TRUE(Gives(dragged, Volume(7600)));
  EXPECT_TRUE(NoneOf(CheckJournal(dragged, Journal::kComplete)));
  EXPECT_EQ(operators, 1);

  drag();
  // Another face rules out the operator from the drag. Raising the bottom by 8 leaves 10 x 20 x 22
  // = 4400.
  dragged->Edit<Tweak>().faces = {Cell(block, {5, 10, 0})};
  EXPECT_TRUE(Gives(dragged, Volume(4400)));
}

TEST_F(TweakFaceTest, KeepsNoOperatorFromAFailedBuild) {
  {
    const FailingOperator failing(kMover, ZOLReportInternalError("TopOpInt_ERR_Failed", kModelerCatalog));
    EXPECT_TRUE(FailsWith(dragged, "TopOpInt_ERR_Failed"));
  }
  // From here the count covers the second build alone: 1 means that it made a new operator and did
  // not reuse the failed one.
  operators = 0;
  EXPECT_TRUE(Builds(dragged));
  EXPECT_EQ(operators, 1);
}

TEST_F(TweakFaceTest, ADragSurvivesALackOfMemoryOnceItHasItsOperator) {
  const auto preview = StartDrag();
  {
    const MissingOperator missing(kMover);
    EXPECT_LT(preview->ComputePreview(body), 0);
    EXPECT_TRUE(preview->IsOperatorMissing());
  }
  const FailingOperator failing(kMover, ModelerError<ZOLNTXInputError>("TopOpInt_ERR_Failed", 110));
  EXPECT_LT(preview->ComputePreview(body), 0);
  EXPECT_TRUE(dragged->GetUpdateError()->GetNLSMessage().starts_with("RKNMODELINTERNAL_ERR_5100"));
  // `failing` is still in scope, yet the drag recovers without a new start: the call succeeds and
  // clears the stored error.
  EXPECT_EQ(preview->ComputePreview(body), S_OK);
  EXPECT_FALSE(preview->IsOperatorMissing() || dragged->GetUpdateError());
}

}  // namespace
