/*
 * Checks what an update leaves behind on a feature and around it: result, stored report, error,
 * transaction and host flag. Many of the tests write a named scene, change one input through Edit,
 * update and then look at the feature. Others use an operator hook or a failing operator to break
 * the build from inside. Such objects, like the host settings, must be in place before the build
 * they are meant to affect.
 */
#include "shape/Context.h"
#include "shape/Direction.h"
#include "shape/Reference.h"
#include "shape/features/Blend.h"
#include "shape/features/Boundary.h"
#include "shape/features/Conic.h"
#include "shape/features/CurveSmooth.h"
#include "shape/features/Extract.h"
#include "shape/features/Extrude.h"
#include "shape/features/Fillet.h"
#include "shape/features/Helix.h"
#include "shape/features/Loft.h"
#include "shape/features/MidSurface.h"
#include "shape/features/Revol.h"
#include "shape/features/Sphere.h"
#include "shape/features/SweepCircle.h"
#include "shape/features/SweepSegment.h"
#include "shape/features/SweepUnspec.h"
#include "shape/features/ToolPath.h"
#include "shape/features/Translate.h"
#include "support/Support.h"

namespace {

using BuildRoadTest = ModelTest;

TEST_F(BuildRoadTest, AnInactiveFeatureReadsNoInput) {
  // An active sphere without a center fails with RKNMODELINTERNAL_ERR_1100, as a later test shows.
  // Building without an error, and without a body, therefore means that the missing input was not
  // asked for.
  const auto sphere = document.Add(model::Sphere{});
  sphere->SetInactive(true);
  EXPECT_TRUE(Builds(sphere));
  EXPECT_FALSE(sphere->GetBody());
}

// Builds that leave an inactive feature alone before they open the transaction leave its update error too.
TEST_F(BuildRoadTest, AnInactiveFeatureThatFailedKeepsItsUpdateError) {
  for (const ZOLISpecObject_var& feature : {document.Add(model::Loft{}), document.Add(model::Blend{}),
                                            document.Add(model::Extract{}), document.Add(model::ToolPath{})}) {
    SCOPED_TRACE(feature->GetName());
    ASSERT_FALSE(Builds(feature));
    // The message is kept as text, so the comparison below does not depend on the error object
    // outliving the second update.
    const std::string message = feature->GetUpdateError()->GetNLSMessage();
    feature->SetInactive(true);
    feature->Update();
    ASSERT_TRUE(feature->GetUpdateError());
    EXPECT_EQ(feature->GetUpdateError()->GetNLSMessage(), message);
  }
}

// Whatever the steps have stored when a later one fails: a pocket whose block is no longer a solid, a boundary whose
// limit runs along it, a smoothing that its check refuses.
TEST_F(BuildRoadTest, AFeatureThatFailsKeepsItsLastResult) {
  // Each change is made to a feature that has already built once, so that there is a last result
  // to keep. The smoothing loses its maximum deviation as well, and its new curve turns by a right
  // angle at (10, 0, 0).
  const struct {
    std::string_view scene;
    std::function<void(ZOLISpecObject&)> spoil;
  } cases[] = {
      {"LoftPocket",
       [&](ZOLISpecObject& pocket) {
         pocket.Edit<model::ShapeFeature>().bodyIn = Line(document, {}, {1, 0, 0});
       }},
      {"BoundaryEdgeFromPlane",
       [&](ZOLISpecObject& boundary) {
         boundary.Edit<model::Boundary>().firstLimit = document.Add(model::Box{{-2, -2, -2}, {3, 3, 3}});
       }},
      {"CurveSmoothKink",
       [&](ZOLISpecObject& smoothing) {
         auto& inputs = smoothing.Edit<model::CurveSmooth>();
         inputs.curve = document.Add(model::Segments{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}});
         inputs.maximumDeviation.reset();
       }},
  };
  for (const auto& [scene, spoil] : cases) {
    SCOPED_TRACE(scene);
    const ZOLISpecObject_var feature = Write(scene);
    ASSERT_TRUE(Builds(feature));
    // Body and report are taken between the good build and the bad one, and the feature must still
    // hold these two afterwards. CheckAnswer then measures the body again, which would show a
    // change made to it in place.
    const ZOLBody_var body = feature->GetBody();
    const ZOLProcReport_var report = feature->GetStoredReport();
    spoil(*feature);
    ASSERT_FALSE(Builds(feature));
    EXPECT_TRUE(feature->GetBody() == body);
    EXPECT_TRUE(feature->GetStoredReport() == report);
    EXPECT_TRUE(NoneOf(CheckAnswer(feature, Named(scene).answer)));
  }
}

// The modeler locates such a refusal on its operand, and the road finds the input that gave it: an operand of the
// wrong kind, or one that is off the others.
TEST_F(BuildRoadTest, TheModelersRefusalOfAnOperandNamesItsFeature) {
  // The helpers all name their feature "Stray", and the loop at the end looks for "(Stray)" in the
  // message. A case passes only if the blame falls on the replaced input and not on another one of
  // the scene.
  const auto point = [&] { return document.Add("Stray", model::Point{{50, 50, 0}}); };
  const auto segment = [&] { return document.Add("Stray", model::Segment{{0, 0, 0}, {10, 0, 0}}); };
  const auto plate = [&] { return document.Add("Stray", model::Polygon{{{-5, -5, 15}, {5, -5, 15}, {5, 5, 15}}}); };
  const auto square = [&] {
    return document.Add("Stray", model::Polygon{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}});
  };
  const auto box = [&] { return document.Add("Stray", model::Box{{0, 0, 0}, {10, 10, 10}}); };
  // The direction is oblique, so the copy shifts along x, y and z together. It keeps the kind and
  // shape of the original and is wrong only by its place, unlike the point, segment or box that
  // replaces an input elsewhere.
  const auto moved = [&](const model::Feature& feature) {
    return document.Add(
        "Stray", model::Translate{
                     .element = feature, .direction = document.Add(model::Direction{{0.3, 0.2, 1}}), .distance = 37});
  };
  const struct {
    const char* scene;
    std::function<void(const model::Feature&)> spoil;
    const char* key;
  } cases[] = {
      {"SweepUnspecOneGuide", [&](const model::Feature& sweep) { sweep->Edit<model::SweepUnspec>().guide = point(); },
       "TopOpInSweep_ERR_NoGuide"},
      {"SweepUnspecOneGuide", [&](const model::Feature& sweep) { sweep->Edit<model::SweepUnspec>().profile = point(); },
       "TopOpInSweep_ERR_NoSection"},
      {"SweepSegmentTangentToSphere",
       [&](const model::Feature& sweep) { sweep->Edit<model::SweepSegment>().guide = box(); },
       "TopOpInSweep_ERR_NoGuide"},
      {"SweepCircleOntoSkin",
       [&](const model::Feature& sweep) { sweep->Edit<model::SweepCircle>().support = segment(); },
       "TopOpInSweep_ERR_OffSupport"},
      {"SweepCircleLimitCurve",
       [&](const model::Feature& sweep) {
         auto& curves = sweep->Edit<model::SweepCircle>().curves;
         curves[1] = moved(curves[1]);
       },
       "TopOpInSweep_ERR_OffSupport"},
      {"SweepSegmentReferencePlane",
       [&](const model::Feature& sweep) {
         // The old guide becomes the element of the moved copy, and the copy takes its place in
         // the sweep. The original is still upstream, yet the message has to name the copy, which
         // is the direct input.
         auto& guide = sweep->Edit<model::SweepSegment>().guide;
         guide = moved(guide);
       },
       "TopOpInSweep_ERR_OffSupport"},
      {"LoftThreeCircles", [&](const model::Feature& loft) { loft->Edit<model::Loft>().sections[2].curve = plate(); },
       "TopOpInLoft_ERR_NoSurface"},
      {"LoftTangent", [&](const model::Feature& loft) { loft->Edit<model::Loft>().tangencies[1].support = point(); },
       "TopOpInLoft_ERR_NoSurface"},
      {"LoftTwoGuides",
       [&](const model::Feature& loft) {
         auto& guide = loft->Edit<model::Loft>().guides[1].curve;
         guide = moved(guide);
       },
       "TopOpInLoft_ERR_NoSurface"},
      {"LoftSpine",
       [&](const model::Feature& loft) {
         auto& spine = loft->Edit<model::Loft>().spine;
         spine = moved(spine);
       },
       "TopOpInLoft_ERR_NoSurface"},
      {"LoftSpine", [&](const model::Feature& loft) { loft->Edit<model::Loft>().spine = point(); },
       "TopOpInLoft_ERR_NoSurface"},
      {"BlendTangent", [&](const model::Feature& blend) { blend->Edit<model::Blend>().second.support = segment(); },
       "TopOpInLoft_ERR_NoSurface"},
      {"ConicThreePoints", [&](const model::Feature& conic) { conic->Edit<model::Conic>().start.point = segment(); },
       "TopOpInConic_ERR_NotAPoint"},
      {"FilletAroundTube",
       [&](const model::Feature& fillet) { fillet->Edit<model::FilletBiTangent>().first = point(); },
       "TopOpInFillet_ERR_NoSurface"},
      {"HelixOnACylinder", [&](const model::Feature& helix) { helix->Edit<model::Helix>().startPoint = segment(); },
       "TopOpInWinding_ERR_NoPoint"},
      {"HelixOnACylinder", [&](const model::Feature& helix) { helix->Edit<model::Helix>().axis = point(); },
       "TopOpInHelix_ERR_Axis"},
      {"ExtrudeUpToTiltedPlane",
       [&](const model::Feature& extrusion) {
         // With the normal (1, 0, 0) this is the plane x = 0, which contains the z direction. An
         // extrusion along z runs parallel to it and cannot end on it.
         extrusion->Edit<model::Extrude>().firstLimit.element =
             document.Add("Stray", model::Plane{{0, 0, 10}, {1, 0, 0}});
       },
       "TopOpInPrism_ERR_LimitNotReached"},
      {"RevolUpToPoint",
       [&](const model::Feature& revolution) { revolution->Edit<model::Revol>().firstLimit.element = square(); },
       "TopOpInPrism_ERR_LimitNotReached"},
      {"MidSurfaceByOffset", [&](const model::Feature& mid) { mid->Edit<model::MidSurface>().element = square(); },
       "TopOpInCut_ERR_NoVolume"},
      {"RevolSegment", [&](const model::Feature& revolution) { revolution->Edit<model::Revol>().profile = square(); },
       "TopOpInRevol_ERR_WithinItself"},
      {"ExtrudeUpToPoint",
       [&](const model::Feature& extrusion) {
         // The order of the corners makes the outline cross itself: the segment from (0, 0) to
         // (10, 10) meets the one from (10, 0) to (0, 10) at (5, 5).
         extrusion->Edit<model::Extrude>().profile =
             document.Add("Stray", model::Segments{{{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, true});
       },
       "TopOpInPrism_ERR_SelfIntersection"},
      {"BoundaryOfWholeTube",
       [&](const model::Feature& boundary) { boundary->Edit<model::Boundary>().element = box(); },
       "TopOpInBoundary_ERR_Closed"},
  };
  for (const auto& [scene, spoil, key] : cases) {
    // The scene is written anew for each case, so a spoiled input does not carry over to the next
    // one. It is spoiled before its first build, so there is no earlier result.
    const auto feature = Write(scene);
    spoil(feature);
    EXPECT_TRUE(FailsWith(feature, key, {"(Stray)"})) << scene;
  }
}

// Of sections that are partly open and partly closed, those of the kind that fewer are of.
TEST_F(BuildRoadTest, AnOpenSectionAmongClosedOnesIsTheOneNamed) {
  const auto loft = Write("LoftThreeCircles");
  // One open segment now stands among closed circles. The open kind has fewer members, so its
  // section is the one to be named.
  loft->Edit<model::Loft>().sections[1].curve = document.Add("Open", model::Segment{{0, 0, 10}, {10, 0, 10}});
  ASSERT_TRUE(FailsWith(loft, "TopOpInLoft_ERR_NoSurface", {"(Open)"}));
  // The feature's name comes last, in parentheses after the modeler's own sentence, so the end of
  // the text shows both the reason and the name.
  EXPECT_TRUE(loft->GetUpdateError()->GetNLSMessage().ends_with("closed. (Open)"))
      << loft->GetUpdateError()->GetNLSMessage();
}

TEST_F(BuildRoadTest, TheUpdateErrorHasThePositionOfTheClassAndGoesWhenTheInputIsMended) {
  const auto sphere = document.Add(model::Sphere{.radius = 1});
  ASSERT_TRUE(FailsWith(sphere, "RKNMODELINTERNAL_ERR_1100"));
  // The file is copied out of the error because the error is gone after the next build. Comparing
  // the end of the path leaves out the directories above the module.
  const std::string file = sphere->GetUpdateError()->GetSourcePosition().file;
  EXPECT_TRUE(file.ends_with("RKNModel/ZOLRynOperators.m/src/ZOLRKNSphere.cpp")) << file;

  sphere->Edit<model::Sphere>().center = PointAt(document, 0, 0);
  EXPECT_TRUE(Builds(sphere));
  EXPECT_FALSE(sphere->GetUpdateError());
}

TEST_F(BuildRoadTest, AForeignExceptionEndsTheTransactionAndClearsTheFlag) {
  const auto sphere = Write("SphereWhole");
  ZOLOperatorWatch watch;
  // An int belongs to no error class that the build could translate into an update error. It has
  // to pass through Update with its type unchanged, and the transaction and the flag must still be
  // closed and cleared on the way out.
  watch.beforeRun = [](const ZOLIQBLOperatorBase&) { throw 42; };
  EXPECT_THROW(sphere->Update(), int);
  EXPECT_FALSE(sphere->GetUpdateError());
  EXPECT_FALSE(factory->IsInTransaction());
  EXPECT_FALSE(ZOLRynForeignExceptionMode::ZOLRKNGetTryCatchForeignExceptionFlag());
}

TEST_F(BuildRoadTest, AFailureOfTheReportNamesTheReferences) {
  const auto face = document.Add(model::Reference{Rectangle(document, 0, 0, 1, 1)});
  const auto moved = document.Add(model::Translate{.element = face, .mode = ZOLTranslateMode::kCoordinates});
  // The failing operator has to stay alive until the build inside FailsWith is over. The error
  // then lists the reference that was given as element, and not the translation itself.
  const FailingOperator failing("DynTransformation", ZOLReportInternalError("Report", "Test"));
  ASSERT_TRUE(FailsWith(moved, "Report"));
  EXPECT_TRUE(moved->GetUpdateError()->GetSickFeatures() == model::Features{face});
  EXPECT_FALSE(moved->GetProcReport());
}

TEST_F(BuildRoadTest, WithoutActiveReportsTheResultIsAttachedAlone) {
  // The setting is changed before the feature is written and built. The result has to be the same
  // as with reports; the difference is that none is stored, and the census shows nothing dropped.
  ZOLGetHostSettings().activeReport = false;
  const auto moved = Write("TranslateAlongDirection");
  EXPECT_TRUE(Gives(moved, Named("TranslateAlongDirection").answer));
  EXPECT_FALSE(moved->GetStoredReport());
  EXPECT_EQ(factory->GetCensus().dropped, 0);
}

}  // namespace
