/*
 * Applies rotations, symmetries, scalings, affinities and axis moves to small inputs, often the
 * point (1, 2, 3), and compares the place of the result or the key of the failure. Some tests pin
 * a behaviour level, because what serves as axis or mirror changes between levels. Others show
 * that a position swallows its failures, so a build without error must still be checked for a
 * body, and that a preview stores no body in the feature.
 */
#include "modeler/Cloud.h"
#include "shape/AxisSystem.h"
#include "shape/Extensions.h"
#include "shape/Reference.h"
#include "shape/Services.h"
#include "shape/features/Affinity.h"
#include "shape/features/AxisToAxis.h"
#include "shape/features/PositionTransfo.h"
#include "shape/features/Rotate.h"
#include "shape/features/Scaling.h"
#include "shape/features/Symmetry.h"
#include "shape/features/Translate.h"
#include "support/Support.h"

namespace {

class TransformationsTest : public ModelTest {
 protected:
  static Answer At(const ZOLMathPoint& point) { return {.dimension = kPointDimension, .size = 1, .center = point}; }
  // Only the inputs are updated, not the feature, so the preview is computed without a build. A
  // null body means that there is no preview.
  static ZOLBody_var PreviewOf(const ZOLISpecObject_var& feature) {
    for (const auto& input : feature->GetInputFeatures()) input->Update();
    ZOLBody_var body;
    ZOLVar<ZOLIRKNPreview>(feature)->ComputePreview(body);
    return body;
  }

  const ZOLISpecObject_var point = PointAt(document, 1, 2, 3), lost = document.Add("Lost", model::Bodiless{});
};

TEST_F(TransformationsTest, AReversedAxisReversesTheRotation) {
  const auto rotation = Write("RotateByAngle");
  // The axis points down. About an upward axis in the same place this rotation gives (5, 5, 0), as
  // the straight spline in a later test shows.
  rotation->Edit<model::Rotate>().axis = Line(document, {5, 0, 1}, {5, 0, 0});
  EXPECT_TRUE(Gives(rotation, At({5, -5, 0})));
}

TEST_F(TransformationsTest, ACurvedAxisIsItsTangentThenTheXAxisThenRefused) {
  // In its middle, at (0, 10, 0), it runs along -x.
  const model::Rotate inputs{
      .element = point, .axis = document.Add(model::Arc{.radius = 10, .end = 180}), .angle = 180};
  // Half a turn about the tangent, the line y = 10, z = 0, takes (1, 2, 3) to (1, 18, -3); about
  // the x axis it gives (1, -2, -3).
  EXPECT_TRUE(Gives(AtLevel(document.Add(inputs), "ModifRKNRotateBuild", 3), At({1, 18, -3})));
  EXPECT_TRUE(Gives(AtLevel(document.Add(inputs), "ModifRKNRotateBuild", 4), At({1, -2, -3})));
  EXPECT_TRUE(FailsWith(AtLevel(document.Add(inputs), "ModifRKNRotateBuild", 5), "RKNMODELINTERNAL_ERR_1100"));
}

TEST_F(TransformationsTest, AStraightSplineIsAnAxisAndAFlattenedFaceIsAPlane) {
  const auto rotation = Write("RotateByAngle");
  rotation->Edit<model::Rotate>().axis = document.Add(model::Spline{{{5, 0, 0}, {5, 0, 1}, {5, 0, 4}}});
  EXPECT_TRUE(Gives(rotation, At({5, 5, 0})));

  // The face at z = 1 is stretched to z = 2. Scaling by 5 from that plane moves only z: 2 + 5 * (3
  // - 2) = 7.
  const auto stretched = document.Add(
      model::Affinity{.element = Rectangle(document, 0, 0, 1, 1, 1), .xRatio = 3, .yRatio = 1, .zRatio = 2});
  EXPECT_TRUE(Gives(document.Add(model::Scaling{point, stretched, 5}), At({1, 2, 7})));
}

TEST_F(TransformationsTest, TwoElementsMayBeLinesOrPlanesAndEitherMayBeReversed) {
  const auto rotation = Write("RotateBetweenElements");
  rotation->Edit<model::Rotate>().firstElement = Line(document, {7, 7, 0}, {8, 7, 5});
  rotation->Edit<model::Rotate>().secondElement = document.Add(model::Plane{{3, 3, 3}, {0, 1, 0}});
  EXPECT_TRUE(Gives(rotation, At({0, 10, 0})));
  // Reversing one element adds half a turn, which takes the result from y = 10 to y = -10.
  rotation->Edit<model::Rotate>().reverseSecond = true;
  EXPECT_TRUE(Gives(rotation, At({0, -10, 0})));
  rotation->Edit<model::Rotate>().firstElement = PointAt(document, 0, 0, 4);
  EXPECT_TRUE(FailsWith(rotation, "ModelerInput_ERR_AlongAxis"));
}

TEST_F(TransformationsTest, AlignedPointsAreRefusedFromLevel7) {
  for (const int level : {6, 7}) {
    const auto rotation = AtLevel(Write("RotateByThreePoints"), "ModifRKNRotateBuild", level);
    // The third point is in line with the other two, so they fix no plane to turn in. Level 6
    // still builds a result.
    rotation->Edit<model::Rotate>().thirdPoint = PointAt(document, 5, 1);
    EXPECT_TRUE(level == 6 ? Gives(rotation, At({3, 1, 7})) : FailsWith(rotation, "RKNMODELINPUT_ERR_15600"));
  }
}

TEST_F(TransformationsTest, WhichMirrorsASymmetryAcceptsDependsOnItsLevel) {
  const auto flat = Rectangle(document, 0, 0, 1, 1), curved = Tube(document, 10, 5),
             plane = document.Add(model::Plane{});
  // Whole infinite planes, but no plane features.
  const auto moved =
      document.Add(model::Translate{.element = plane, .mode = ZOLTranslateMode::kCoordinates, .x = 0, .y = 0, .z = 4});
  const auto face = document.Add(model::Reference{plane, kSurfaceDimension, {}});
  // Acceptance does not simply grow or shrink with the level: the flat rectangle passes at 3, is
  // refused at 5 and passes again at 6. The curved tube passes at 2 and is refused at 3 and 6.
  const struct {
    model::Feature mirror;
    int level;
    bool builds;
  } cases[] = {{curved, 2, true}, {curved, 3, false}, {flat, 3, true},  {flat, 5, false}, {moved, 4, false},
               {face, 5, false},  {plane, 5, true},   {moved, 6, true}, {flat, 6, true},  {curved, 6, false}};
  for (const auto& [mirror, level, builds] : cases) {
    const auto symmetry = AtLevel(document.Add(model::Symmetry{point, mirror}), "ModifRKNSymmetryBuild", level);
    EXPECT_TRUE(builds ? Builds(symmetry) : FailsWith(symmetry, "RKNMODELINPUT_ERR_13100", {mirror->GetName()}))
        << level;
  }
}

TEST_F(TransformationsTest, AScalingTakesAnyReference) {
  // The effect of the ratio depends on the reference: this line leaves the point where it is,
  // while the tube doubles only z, from 3 to 6. A missing reference and a ratio of 0 fail under
  // different keys.
  EXPECT_TRUE(Gives(document.Add(model::Scaling{point, Line(document, {0, 0}, {1, 0}), 2}), At({1, 2, 3})));
  EXPECT_TRUE(Gives(document.Add(model::Scaling{point, Tube(document, 10, 5), 2}), At({1, 2, 6})));
  EXPECT_TRUE(FailsWith(document.Add(model::Scaling{.element = point, .ratio = 2}), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(FailsWith(document.Add(model::Scaling{point, point, 0}), "TopOpInTransformation_ERR_Singular"));

  // The offset from (1, 2, 3) is tripled: 1 + 3 * 1 = 4, 2 + 3 * 0 = 2 and 3 - 3 * 1 = 0.
  const auto cloud = document.Add(model::Scaling{document.Add(model::Cloud{{{2, 2, 2}}}), point, 3});
  ASSERT_TRUE(Builds(cloud));
  EXPECT_TRUE(IsNear(ZOLRynUtilitiesServices::GetFirstCldBody(cloud)->GetPoints().at(0), {4, 2, 0}));
}

TEST_F(TransformationsTest, AnAffinityNamesItsThirdReferenceFirstAndFailsWithoutMatrix) {
  const auto third = document.Add("Third", model::Bodiless{});
  // Both references lack a body and the message names the x axis, so the plane is not the first to
  // be reported.
  EXPECT_TRUE(FailsWith(document.Add(model::Affinity{.element = point, .xyPlane = lost, .xAxis = third}),
                        "RKNMODELINTERNAL_ERR_2100", {"Third"}));
  EXPECT_TRUE(FailsWith(document.Add(model::Affinity{.element = point}), "RKNMODELINTERNAL_ERR_1100"));
}

// References that are not given are the document's own axes, which its placement moves as it moves every datum.
TEST_F(TransformationsTest, WhatIsNotGivenIsTheDocumentsOwnAxesWhereverItIsPlaced) {
  const ZOLMathTransformation far(ZOLMathAxis(), ZOLMathAxis({600, -500, 700}, {1, 2, 3}, {-2, 5, 1}));
  for (const ZOLMathTransformation& placement : {ZOLMathTransformation(), far}) {
    ZOLDocument placed(placement);
    const auto ball = placed.Add(model::Ball{.radius = 10});
    // The ratios multiply to 1, so the volume stays that of the ball, and only the points on the
    // three axes show the stretching.
    const auto stretched = placed.Add(model::Affinity{
        .element = ball, .xRatio = 2, .yRatio = 1, .zRatio = 0.5, .resultMode = ZOLTransfoResultMode::kVolume});
    EXPECT_TRUE(
        Gives(stretched,
              {.dimension = kVolumeDimension, .size = 4000 * kPi / 3, .through = {{20, 0, 0}, {0, 10, 0}, {0, 0, 5}}}));
    // The target has its x direction along +y and its y direction along -x, so the point (1, 2, 3)
    // lands at (10 - 2, 1, 3) = (8, 1, 3).
    const auto onto = placed.Add(model::AxisSystem{{10, 0, 0}, {0, 1, 0}, {-1, 0, 0}});
    const auto moved =
        placed.Add(model::PositionTransfo{PointAt(placed, 1, 2, 3), ZOLPositionMode::kAxisToAxis, {}, onto});
    EXPECT_TRUE(Gives(moved, At({8, 1, 3})));
  }
}

TEST_F(TransformationsTest, OnlyAnEmptySectionMayBeMovedFromAxisToAxis) {
  const auto moved = Write("AxisToAxis");
  ASSERT_TRUE(Builds(moved));
  moved->Edit<model::AxisToAxis>().element = lost;
  EXPECT_TRUE(FailsWith(moved, "RKNMODELINTERNAL_ERR_2100", {"Lost"}));

  // Unlike the lost feature, a section of this type may lack a body: the build succeeds and stores
  // a report, but leaves no result body.
  const auto section = document.CreateFeature("Section", {"RKN2DViewSectionAssemble"});
  section->AddInputs(model::Bodiless{});
  moved->Edit<model::AxisToAxis>().element = section;
  EXPECT_TRUE(Builds(moved));
  EXPECT_FALSE(moved->GetBody());
  EXPECT_TRUE(moved->GetStoredReport());
}

TEST_F(TransformationsTest, APositionFailsSilentlyAndMovesInBothModesButZero) {
  // The failure over the missing body is swallowed, so a successful build proves nothing by
  // itself; the absent result is what shows it.
  const auto silent = document.Add(model::PositionTransfo{lost});
  EXPECT_TRUE(Builds(silent));
  EXPECT_FALSE(silent->GetBody());

  const auto position = Write("PositionAxisToAxis");
  position->Edit<model::PositionTransfo>().mode = ZOLPositionMode::kInPlace;
  EXPECT_TRUE(Gives(position, At({1, 2, 3})));
  position->Edit<model::PositionTransfo>().mode = ZOLPositionMode::kFromOwnAxis;
  EXPECT_TRUE(Gives(position, At({0, 3, 7})));

  // A mode of no meaning fails as any other failure of a position does.
  const auto unknown = Write("PositionAxisToAxis");
  unknown->Edit<model::PositionTransfo>().mode = static_cast<ZOLPositionMode>(7);
  EXPECT_TRUE(Builds(unknown));
  EXPECT_FALSE(unknown->GetBody());
}

TEST_F(TransformationsTest, AnInactiveOrUnreadablePositionOpensNoTransaction) {
  const auto inactive = Write("PositionAxisToAxis");
  inactive->SetInactive(true);
  for (const auto& position : {inactive, document.CreateFeature("Bare", model::PositionTransfo::kLateType)}) {
    // The inputs are updated before the stray body is made, because their own builds could end a
    // transaction and drop it too early.
    for (const auto& input : position->GetInputFeatures()) input->Update();
    // Held by no one, it is dropped when a transaction ends.
    factory->CreateBody();
    // The end of a transaction would drop the stray body and raise this count, so an unchanged
    // count shows that the position ended none.
    const int dropped = factory->GetCensus().dropped;
    EXPECT_TRUE(Builds(position));
    EXPECT_EQ(factory->GetCensus().dropped, dropped) << position->GetName();
  }
}

TEST_F(TransformationsTest, ThePreviewStoresNothingAndNeverRaises) {
  const auto moved = Write("AxisToAxis");
  EXPECT_TRUE(IsNear(ZOLMeasure::Center(PreviewOf(moved)), {0, 3, 7}));
  EXPECT_FALSE(moved->GetBody());
  moved->Edit<model::AxisToAxis>().element = lost;
  EXPECT_FALSE(PreviewOf(moved));

  const auto mirrored = Write("SymmetryOfSolidInFace");
  // This symmetry has no preview until a dialog transformation is added. The center is then (5,
  // 10, 15) moved by 1 along x.
  EXPECT_FALSE(PreviewOf(mirrored));
  mirrored->AddInputs(model::DialogTransformation{ZOLMathTransformation(ZOLMathVector{1, 0, 0})});
  EXPECT_TRUE(IsNear(ZOLMeasure::Center(PreviewOf(mirrored)), {6, 10, 15}));
}

}  // namespace
