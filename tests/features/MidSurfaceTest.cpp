/*
 * Checks mid-surfaces made from thin solids, and the operator that recovers a wall's thickness
 * from a face of the result. The tests build small solids whose mid-surface can be worked out by
 * hand, then compare its area, its centre or points on it, or else the key of the expected
 * failure. The recovery tests follow a fixed order: a feature and a face are set, Run looks for
 * the answer, and the getters read it.
 */
#include <functional>

#include "object/Creation.h"
#include "shape/Direction.h"
#include "shape/Reference.h"
#include "shape/features/MidSurface.h"
#include "shape/features/Split.h"
#include "shape/features/Translate.h"
#include "support/Support.h"

namespace {

using Mid = model::MidSurface;

// The recovery operator and the variables for its answers belong to the fixture, which is made
// anew for each test, so no answer leaks from one test into another.
class MidSurfaceTest : public ModelTest {
 protected:
  /// A solid of height 30 on a polygon in the xy plane.
  ZOLISpecObject_var Profile(const model::Points& corners) {
    return document.Add(model::Prism{document.Add(model::Polygon{corners}), {0, 0, 30}});
  }
  ZOLISpecObject_var FaceOf(const ZOLISpecObject_var& owner, const ZOLMathPoint& near) {
    return document.Add(model::Reference{owner, kSurfaceDimension, near});
  }
  /// Runs the recovery on the first face of a feature.
  long Recover(const ZOLISpecObject_var& feature) {
    // The face is kept in the fixture because a recovered offset has to be read together with this
    // face's own normal, which a test needs afterwards.
    face = ZOLFace_var(Built(feature)->GetAllCells(kSurfaceDimension).First());
    recovery->SetFeature(feature);
    recovery->SetFaceAndPoint(face.get(), nullptr);
    return recovery->Run();
  }

  // The comma operator runs LoadPlugIn first, so that the class can be found when ZOLInstantiate
  // asks for it by name.
  const ZOLVar<ZOLIRKNMidSurfaceThicknessRecoveryOpe> recovery{
      (LoadPlugIn(), ZOLInstantiate("ZOLRKNMidSurfaceThicknessRecoveryOpe"))};
  ZOLFace_var face;
  ZOLISpecObject_var source;
  double typical = 0, least = 0, greatest = 0, offset = 0;
};

TEST_F(MidSurfaceTest, JoinsTheWallsOfABracketAndRefusesRibs) {
  const auto bracket = Profile({{0, 0, 0}, {20, 0, 0}, {20, 2, 0}, {2, 2, 0}, {2, 20, 0}, {0, 20, 0}});
  // Each leg is 20 long and 2 thick, so its middle line runs 19 from the shared corner (1, 1) to
  // its end: 2 * 19 * 30 in area.
  EXPECT_TRUE(Gives(document.Add(Mid{bracket}), {.size = 38 * 30, .through = {{1, 1, 5}, {20, 1, 0}}}));
  const auto tee =
      Profile({{0, 0, 0}, {40, 0, 0}, {40, 2, 0}, {21, 2, 0}, {21, 20, 0}, {19, 20, 0}, {19, 2, 0}, {0, 2, 0}});
  EXPECT_TRUE(FailsWith(document.Add(Mid{tee}), "Modeler_ERR_NotSupported"));
}

TEST_F(MidSurfaceTest, OffsetsTheFaceOfAPairThatTheFeatureChooses) {
  const auto bevelled = Profile({{0, 0, 0}, {20, 0, 0}, {18, 2, 0}, {0, 2, 0}});
  Mid inputs{.element = bevelled,
             .mode = ZOLMidSurfaceMode::kFacePairs,
             .value = 0,
             .faces = {FaceOf(bevelled, {5, 0, 5})},
             .oppositeFaces = {FaceOf(bevelled, {5, 2, 5})}};
  // The chosen face is 20 wide, 20 * 30 = 600, and moves halfway, to y = 1. With
  // offsetSelectedFaceMode the result has the size of the opposite face instead, 18 * 30 = 540,
  // centred on x = 9.
  EXPECT_TRUE(Gives(document.Add(inputs), {.size = 600, .center = {{10, 1, 15}}}));
  inputs.offsetSelectedFaceMode = true;
  EXPECT_TRUE(Gives(document.Add(inputs), {.size = 540, .center = {{9, 1, 15}}}));
  // This face lies in x = 0, at a right angle to the chosen one, so the two make no pair.
  inputs.oppositeFaces = {FaceOf(bevelled, {0, 1, 5})};
  EXPECT_TRUE(FailsWith(document.Add(inputs), "TopOpInMidSurface_ERR_NotOpposite"));
}

TEST_F(MidSurfaceTest, RefusesToOffsetAFaceThroughItsAxis) {
  const auto rod =
      document.Add(model::Prism{document.Add(model::Face{document.Add(model::Arc{.radius = 5})}), {0, 0, 30}});
  Mid inputs{.element = rod,
             .mode = ZOLMidSurfaceMode::kFacesToOffset,
             .value = 0,
             .faces = {FaceOf(rod, {0, 5, 15})},
             .offset = 3};
  // Offset 3 takes the radius from 5 to 2, which gives 2 * pi * 2 * 30 = 120 * pi. Offset 7 would
  // pass the axis.
  EXPECT_TRUE(Gives(document.Add(inputs), {.size = 120 * kPi}));
  inputs.offset = 7;
  EXPECT_FALSE(Builds(document.Add(inputs)));
  inputs.offset = 3;
  inputs.faces.Append(inputs.faces.First());
  EXPECT_TRUE(Gives(document.Add(inputs), {.size = 120 * kPi})) << "A face given again is sunk once.";
}

TEST_F(MidSurfaceTest, ReadsWhatItsModesAskFor) {
  // The edits pile up on one feature. The offset of 3 stays set while the later modes are tried,
  // and it no longer causes a refusal once the face mode goes by thickness.
  const auto feature = Write("MidSurfaceByOffset");
  feature->Edit<Mid>().offset = 3;
  EXPECT_TRUE(FailsWith(feature, "TopOpInMidSurface_ERR_TooDeep"));
  feature->Edit<Mid>().faceMode = ZOLMidSurfaceFaceMode::kByThickness;
  EXPECT_TRUE(FailsWith(feature, "RKNMODELINTERNAL_ERR_1100"));
  feature->Edit<Mid>().thickness = 3;
  EXPECT_TRUE(Gives(feature, {.size = 800, .center = {{20, 10, 0.5}}}));
  feature->Edit<Mid>().faceMode = ZOLMidSurfaceFaceMode{2};
  EXPECT_TRUE(Gives(feature, {.size = 800, .center = {{20, 10, 1}}}));
  feature->Edit<Mid>().mode = ZOLMidSurfaceMode{3};
  EXPECT_TRUE(FailsWith(feature, "RKNMODELINTERNAL_ERR_1100"));

  // The thickness handed to the operator is rounded up to a whole number: 2.3 becomes 3, while an
  // exact 2.0 stays 2.
  for (const auto& [measured, given] : {std::pair(2.3, 3), std::pair(2.0, 2)}) {
    const auto plate = document.Add(Mid{document.Add(model::Box{{0, 0, 0}, {40, 20, measured}})});
    EXPECT_EQ(OptionsOf(plate, "AutoMidSurfaceOperator").at(0).at("SetThickness"), given);
    plate->Edit<Mid>().reference = document.Add(model::Bodiless{});
    EXPECT_TRUE(FailsWith(plate, "RKNMODELINTERNAL_ERR_1100"));
  }
}

TEST_F(MidSurfaceTest, NamesTheInputAtFaultBeforeItMakesTheOperator) {
  // With the operator missing, sound inputs fail with ERR_900. Spoilt inputs still give ERR_1100,
  // which shows that they are checked before the operator is asked for.
  const MissingOperator missing("MidSurfaceAdvancedOperator");
  const auto feature = Write("MidSurfaceByOffset");
  EXPECT_TRUE(FailsWith(feature, "RKNMODELINTERNAL_ERR_900"));
  for (const auto& spoil : std::vector<std::function<void(Mid&)>>{
           [](Mid& inputs) { inputs.offset = {}; },
           [](Mid& inputs) { inputs.faceMode = ZOLMidSurfaceFaceMode::kByThickness; },
           [](Mid& inputs) { inputs.faces = {}; }, [](Mid& inputs) { inputs.mode = ZOLMidSurfaceMode{3}; }}) {
    // A new feature for each case keeps one fault from hiding the next.
    const auto spoilt = Write("MidSurfaceByOffset");
    spoil(spoilt->Edit<Mid>());
    EXPECT_TRUE(FailsWith(spoilt, "RKNMODELINTERNAL_ERR_1100"));
  }
}

TEST_F(MidSurfaceTest, WarnsOfAWallThatIsLeftOutOrRefusesIt) {
  const auto plate = document.Add(model::Box{{0, 0, 0}, {40, 20, 2}});
  const auto block = document.Add(model::Box{{50, 0, 0}, {60, 10, 10}});
  const auto feature = document.Add(Mid{document.Add(model::Group{{plate, block}})});
  // Only the plate contributes, 40 * 20 = 800; the block of 10 by 10 by 10 is left out with a
  // warning.
  EXPECT_TRUE(Gives(feature, {.size = 800}));
  EXPECT_TRUE(Warns(feature, "RKNMODELINTERNAL_WARNING_006"));

  feature->Edit<Mid>().warnsOfCoupling = false;
  // ASSERT ends the test on failure because the next check dereferences the diagnosis data. The
  // refused build still hands over the 800 that it found, through that data.
  ASSERT_TRUE(FailsWith(feature, "RKNMODELINTERNAL_ERR_6005"));
  EXPECT_NEAR(ZOLMeasure::Size(ZOLVar<ZOLRynBuildDiagnosisDataCoupling>(feature->GetDiagnosisData())->result), 800,
              1e-6);
}

TEST_F(MidSurfaceTest, RecoversTheThicknessOncePerQuestion) {
  EXPECT_EQ(recovery->Run(), E_FAIL);
  const auto feature = Write("MidSurfaceAutomatic");
  ASSERT_EQ(Recover(feature), S_OK);
  // Setting the feature again starts a new question, and Run fails because no face has been given
  // for it. The thicknesses already recovered can still be read after that failure.
  EXPECT_EQ(recovery->SetFeature(feature), S_OK);
  EXPECT_EQ(recovery->Run(), E_FAIL);
  ASSERT_EQ(recovery->GetThicknesses(typical, least, greatest), S_OK);
  for (const double thickness : {typical, least, greatest}) EXPECT_NEAR(thickness, 2, 1e-6);
  recovery->GetSourceElement(source);
  EXPECT_EQ(source, feature->GetInputFeatures().First());

  EXPECT_EQ(recovery->SetFaceAndPoint(nullptr, nullptr), E_FAIL);
  EXPECT_EQ(recovery->GetOrientedOffset(offset), E_FAIL);
}

TEST_F(MidSurfaceTest, RecoversItFromLaterFeaturesOnTheSameSurface) {
  const auto feature = Write("MidSurfaceByOffset");
  const auto cutter = document.Add(model::Plane{{10, 0, 0}, {1, 0, 0}});
  // The first face of the group is a piece of the split mid-surface. It still lies on the surface
  // that the original feature made, which is enough to trace it back.
  ASSERT_EQ(Recover(document.Add(model::Group{{document.Add(model::Split{feature, {{cutter}}})}})), S_OK);
  recovery->GetOrientedOffset(offset);
  // The sign of the offset depends on which way the face's normal points, so the product of the
  // two is compared: 0.5 downwards.
  EXPECT_TRUE(IsNear(offset * ZOLPlane_var(face->GetSurface())->GetMathPlane().GetNormal(), {0, 0, -0.5}));
  EXPECT_EQ(recovery->GetSourceElement(source), S_OK);

  const auto up = document.Add(model::Direction{{0, 0, 1}});
  // Moved by 1 along z, the face no longer lies on the surface that the feature made, so nothing
  // is recovered. After these failures there is no source element to read either.
  EXPECT_EQ(Recover(document.Add(model::Translate{.element = feature, .direction = up, .distance = 1})), E_FAIL);
  EXPECT_EQ(Recover(Rectangle(document, 0, 0, 1, 1)), E_FAIL);
  EXPECT_EQ(recovery->GetSourceElement(source), E_FAIL);
}

}  // namespace
