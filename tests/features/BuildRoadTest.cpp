#include "shape/Context.h"
#include "shape/Reference.h"
#include "shape/features/Blend.h"
#include "shape/features/Boundary.h"
#include "shape/features/CurveSmooth.h"
#include "shape/features/Extract.h"
#include "shape/features/Loft.h"
#include "shape/features/Sphere.h"
#include "shape/features/SweepUnspec.h"
#include "shape/features/ToolPath.h"
#include "shape/features/Translate.h"
#include "support/Support.h"

namespace {

using BuildRoadTest = ModelTest;

TEST_F(BuildRoadTest, AnInactiveFeatureReadsNoInput) {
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
    const ZOLBody_var body = feature->GetBody();
    const ZOLProcReport_var report = feature->GetStoredReport();
    spoil(*feature);
    ASSERT_FALSE(Builds(feature));
    EXPECT_TRUE(feature->GetBody() == body);
    EXPECT_TRUE(feature->GetStoredReport() == report);
    EXPECT_TRUE(NoneOf(CheckAnswer(feature, Named(scene).answer)));
  }
}

// The modeler locates such a refusal on its operand, and the road finds the input that gave it.
TEST_F(BuildRoadTest, TheModelersRefusalOfAnOperandNamesItsFeature) {
  const auto guide = document.Add("Stray point", model::Point{{50, 50, 0}});
  const auto sweep = Write("SweepUnspecOneGuide");
  sweep->Edit<model::SweepUnspec>().guide = guide;
  EXPECT_TRUE(FailsWith(sweep, "TopOpInSweep_ERR_NoGuide", {"(Stray point)"}));

  const auto plate = document.Add("Plate", model::Polygon{{{-5, -5, 15}, {5, -5, 15}, {5, 5, 15}, {-5, 5, 15}}});
  const auto loft = Write("LoftThreeCircles");
  loft->Edit<model::Loft>().sections[2].curve = plate;
  EXPECT_TRUE(FailsWith(loft, "TopOpInLoft_ERR_NoSurface", {"(Plate)"}));
}

TEST_F(BuildRoadTest, TheUpdateErrorHasThePositionOfTheClassAndGoesWhenTheInputIsMended) {
  const auto sphere = document.Add(model::Sphere{.radius = 1});
  ASSERT_TRUE(FailsWith(sphere, "RKNMODELINTERNAL_ERR_1100"));
  const std::string file = sphere->GetUpdateError()->GetSourcePosition().file;
  EXPECT_TRUE(file.ends_with("RKNModel/ZOLRynOperators.m/src/ZOLRKNSphere.cpp")) << file;

  sphere->Edit<model::Sphere>().center = PointAt(document, 0, 0);
  EXPECT_TRUE(Builds(sphere));
  EXPECT_FALSE(sphere->GetUpdateError());
}

TEST_F(BuildRoadTest, AForeignExceptionEndsTheTransactionAndClearsTheFlag) {
  const auto sphere = Write("SphereWhole");
  ZOLOperatorWatch watch;
  watch.beforeRun = [](const ZOLIQBLOperatorBase&) { throw 42; };
  EXPECT_THROW(sphere->Update(), int);
  EXPECT_FALSE(sphere->GetUpdateError());
  EXPECT_FALSE(factory->IsInTransaction());
  EXPECT_FALSE(ZOLRynForeignExceptionMode::ZOLRKNGetTryCatchForeignExceptionFlag());
}

TEST_F(BuildRoadTest, AFailureOfTheReportNamesTheReferences) {
  const auto face = document.Add(model::Reference{Rectangle(document, 0, 0, 1, 1)});
  const auto moved = document.Add(model::Translate{.element = face, .mode = ZOLTranslateMode::kCoordinates});
  const FailingOperator failing("DynTransformation", ZOLReportInternalError("Report", "Test"));
  ASSERT_TRUE(FailsWith(moved, "Report"));
  EXPECT_TRUE(moved->GetUpdateError()->GetSickFeatures() == model::Features{face});
  EXPECT_FALSE(moved->GetProcReport());
}

TEST_F(BuildRoadTest, WithoutActiveReportsTheResultIsAttachedAlone) {
  ZOLGetHostSettings().activeReport = false;
  const auto moved = Write("TranslateAlongDirection");
  EXPECT_TRUE(Gives(moved, Named("TranslateAlongDirection").answer));
  EXPECT_FALSE(moved->GetStoredReport());
  EXPECT_EQ(factory->GetCensus().dropped, 0);
}

}  // namespace
