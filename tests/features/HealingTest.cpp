/*
 * Heals joints between planar faces, and between a tube and a disc, then checks the healed shape
 * together with the diagnosis data that the run leaves on the feature. The fixture supplies a
 * square whose side x = 10 is the usual joint, and neighbours that miss it by a gap or meet it at
 * an angle. Diagnosis data is read after Builds, Gives or FailsWith has updated the feature, and
 * it is there for failed runs too. Operators are replaced through scoped objects, which act on
 * what is built during their lifetime.
 */
#include "Growth.h"
#include "modeler/SurfaceQueries.h"
#include "shape/Reference.h"
#include "shape/features/Assemble.h"
#include "shape/features/Healing.h"
#include "support/Support.h"

namespace {

// The fixture hides the inputs type of the same name inside the tests, so inputs are written as
// model::Healing throughout.
class Healing : public ModelTest {
 protected:
  static ZOLVar<ZOLRynBuildDiagnosisDataHealing> DataOf(const ZOLISpecObject_var& healing) {
    return ZOLVar<ZOLRynBuildDiagnosisDataHealing>(healing->GetDiagnosisData());
  }

  /// Of the side x = 10 of the square: at that height, and rising at an angle in degrees.
  model::Feature Neighbour(double z, double angle = 0) {
    // The far side rises by 10 tan(angle): 0.87 at 5 degrees and 10 at 45 degrees. The near side
    // stays level at z, so the gap along the joint is constant.
    const double far = z + 10 * std::tan(angle * ZOLDegreeToRadian);
    return document.Add("Neighbour", model::Polygon{{{10, 0, z}, {20, 0, far}, {20, 10, far}, {10, 10, z}}});
  }

  /// Measured without the healing's own help: on each face's surface, just beside the joint.
  static double KinkOf(const ZOLISpecObject_var& healing, double y) {
    // The two points lie 0.01 to either side of x = 10, near enough that a rounded joint would
    // still show its own normals and not those of the flat faces beyond.
    const auto normalAt = [&](double x) { return *ZOLRKNGetNormale(healing->GetBody(), ZOLMathPoint{x, y, 0}); };
    return normalAt(9.99).GetAngleTo(normalAt(10.01)) * ZOLRadianToDegree;
  }

  // Made anew for each test, since the fixture is, and after the document, which belongs to the
  // base class.
  model::Feature square = document.Add("Square", model::Polygon{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}});
};

TEST_F(Healing, ShowsTheGapsBeforeAndTheLargestDeviation) {
  const auto healing = Write("HealingToAFrozenFace");
  ASSERT_TRUE(Builds(healing));
  EXPECT_FALSE(DataOf(healing)->IsAWarning());
  ASSERT_EQ(DataOf(healing)->gapsBefore.Size(), 1);
  EXPECT_NEAR(DataOf(healing)->gapsBefore[1].value, 0.5, 1e-9);
  // The deviation equals the whole gap and not half of it: one face is frozen, so the other has to
  // travel all of the 0.5.
  EXPECT_NEAR(DataOf(healing)->deviationMax.value, 0.5, 1e-6);
  EXPECT_EQ(DataOf(healing)->deviationMax.cell->GetDimension(), kCurveDimension);
}

TEST_F(Healing, HonoursFrozenFacesWithoutReportsToo) {
  ZOLGetHostSettings().activeReport = false;
  // The answer is that of the scene with reports on, so switching them off must not change the
  // shape.
  EXPECT_TRUE(Gives(Write("HealingToAFrozenFace"), Named("HealingToAFrozenFace").answer));
}

TEST_F(Healing, AGapThatIsLeftWarnsOrFailsByItsWidth) {
  const auto wide = Neighbour(0.5), narrow = Neighbour(0.05);
  // Both faces are listed as cells to keep, so neither can move and the gap of 0.5 stays, although
  // the merging distance of 1 would allow closing it. A gap of that width is an error, while 0.05
  // below is only a warning.
  const auto failing =
      document.Add(model::Healing{.elements = {square, wide}, .cellElements = {square, wide}, .mergingDistance = 1});
  EXPECT_TRUE(FailsWith(failing, "RKNMODELINTERNAL_ERR_1710", {"0.5mm", ":  Square Neighbour."}));
  EXPECT_EQ(DataOf(failing)->gapErrors.Size(), 1);

  const model::Healing frozenByNameOrByType[] = {
      {.elements = {square, narrow}, .cellElements = {square, narrow}, .mergingDistance = 1},
      {.elements = {square, narrow}, .mergingDistance = 1, .typeMode = ZOLHealingTypeMode::kPlanes}};
  for (const model::Healing& inputs : frozenByNameOrByType) {
    const auto warning = document.Add(inputs);
    // Two faces of 10 by 10 give 200, so the shape is still made, with both faces as they were.
    ASSERT_TRUE(Gives(warning, {.size = 200}));
    ASSERT_EQ(DataOf(warning)->warnings.size(), 1);
    EXPECT_TRUE(DataOf(warning)->warnings[0].starts_with("GapG0"));
  }
}

TEST_F(Healing, RemovesKinksUpToTheContinuityAngleButNotAtSharpEdges) {
  const auto joint = document.Add(model::Reference{square, kCurveDimension, {10, 5, 0}});
  const struct {
    double continuityAngle;
    model::Features sharp;
    double kink;
    // The neighbour rises at 5 degrees. A limit of 10 covers that and the kink goes; a limit of 2
    // does not, so it stays and warns. Declared sharp, the same kink stays on purpose and there is
    // no warning.
    bool warns;
  } cases[] = {{10, {}, 0, false}, {2, {}, 5, true}, {10, {joint}, 5, false}};
  for (const auto& [continuityAngle, sharp, kink, warns] : cases) {
    const auto healing = document.Add(model::Healing{.elements = {square, Neighbour(0, 5)},
                                                     .edgeElements = sharp,
                                                     .continuity = ZOLHealingContinuity::kTangent,
                                                     .continuityAngle = continuityAngle});
    ASSERT_TRUE(Builds(healing));
    for (const double y : {0.1, 5.0}) EXPECT_NEAR(KinkOf(healing, y), kink, 0.1);
    EXPECT_EQ(DataOf(healing)->IsAWarning(), warns);
  }
}

TEST_F(Healing, ClosesGapsOnTrimmedAndOnClosedFaces) {
  const auto circle = [&](double radius, double z) {
    return document.Add(model::Arc{.center = {0, 0, z}, .radius = radius});
  };
  const auto tube = Tube(document, 10, 10);
  const auto triangle = document.Add(model::Polygon{{{10, 0, 0.2}, {20, 3, 0}, {10, 10, 0.1}}});
  // The triangle's near side lies 0.2 to 0.1 above the edge of the square. The disc's rim is 0.2
  // inside and 0.1 above the rim of the tube, a gap of about 0.22, and that joint is a closed
  // curve. Both are within the merging distance of 0.5.
  const model::Features pairs[] = {{square, triangle}, {tube, document.Add(model::Face{circle(9.8, 10.1)})}};
  for (const model::Features& elements : pairs) {
    const auto healing = document.Add(model::Healing{.elements = elements, .mergingDistance = 0.5});
    ASSERT_TRUE(Builds(healing));
    EXPECT_EQ(DataOf(healing)->gapsBefore.Size(), 1);
    EXPECT_FALSE(DataOf(healing)->IsAWarning());
    // Below the disc's gap of 0.22, so there no single face may have made the whole move.
    EXPECT_LT(DataOf(healing)->deviationMax.value, 0.2);

    // What is healed joins again within the resolution, with nothing left to do.
    const auto again = document.Add(model::Healing{{healing}});
    ASSERT_TRUE(Builds(again));
    EXPECT_TRUE(DataOf(again)->gapsBefore.IsEmpty());
  }
}

TEST_F(Healing, RefusesUnsuitableElements) {
  const auto curve = document.Add("Stray", model::Segment{{0, 0, 0}, {10, 0, 0}});
  const struct {
    model::Healing inputs;
    std::string_view key;
    std::vector<std::string> mentions{};
  } cases[] = {
      {{}, "RKNMODELINTERNAL_ERR_1100"},
      {{.elements = {curve, document.Add(model::Group{})}}, "RKNMODELINTERNAL_ERR_1100"},
      {{.elements = {curve}}, "RKNMODELINPUT_ERR_300"},
      {{.elements = {square}, .edgeElements = {square}}, "RKNMODELINPUT_ERR_300"},
      {{.elements = {document.Add(model::Assemble{{square, Neighbour(0), Neighbour(0, 45)}})}},
       "RKNMODELINPUT_ERR_500"},
      {{.elements = {square}, .cellElements = {curve}}, "RKNMODELINPUT_ERR_3900", {"Stray"}},
      {{.elements = {square, Neighbour(0), Neighbour(0, 45)}}, "RKNMODELINPUT_ERR_600"},
      {{.elements = {square, Rectangle(document, 5, 5, 15, 15)}}, "RKNMODELINPUT_ERR_3840", {"( Square"}},
  };
  for (const auto& [inputs, key, mentions] : cases) EXPECT_TRUE(FailsWith(document.Add(inputs), key, mentions));
  const auto typed = Write("HealingHalfway");
  typed->Edit<model::Healing>().typeMode = static_cast<ZOLHealingTypeMode>(2);
  EXPECT_TRUE(FailsWith(typed, "RKNMODELINTERNAL_ERR_1100"));

  // Lives until the end of the test, so it has to come after the cases that need the real
  // operator.
  const MissingOperator missing("Healing");
  EXPECT_TRUE(FailsWith(Write("HealingHalfway"), "RKNMODELINTERNAL_ERR_100"));
}

// A distance that the elements fit in still heals them. A thousand copies of the tube on a grid, each within the
// distance of all the others, kept the sewing busy for minutes: they are refused at once, naming one of them.
TEST_F(Healing, RefusesOnlyAMergingDistanceThatManyElementsFitInTogether) {
  for (const double distance : {30.0, 1000.0}) {
    const auto healing = Write("HealingHalfway");
    healing->Edit<model::Healing>().mergingDistance = distance;
    EXPECT_TRUE(Gives(healing, Named("HealingHalfway").answer)) << distance;
  }
  const auto healing = Write("HealingHalfway");
  healing->Edit<model::Healing>().mergingDistance = 1000;
  // The list of elements is recognised by its two members. Another list of two in this scene would
  // be grown as well.
  healing->GetInputSets().front()->WalkMembers({.onList = [&](const ZOLMemberList& list) {
    if (list.size == 2) scenes::GrowList(document, list, 1000, scenes::ListGrowth::kDistinct, 0);
  }});
  EXPECT_TRUE(FailsWith(healing, "RKNMODELINPUT_ERR_3820"));
  EXPECT_EQ(DataOf(healing)->features.Size(), 1);
}

TEST_F(Healing, AnErrorWithoutTextPassesOnAsItIs) {
  const FailingOperator mute("Healing", ZOLError("", ""));
  const auto healing = Write("HealingHalfway");
  // The error is taken from the update itself, because the feature does not keep it, as the last
  // check shows.
  const ZOLErrorPtr error = healing->Update();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetNLSMessage(), "");
  const std::string file = error->GetSourcePosition().file;
  EXPECT_TRUE(file.ends_with("ZOLRKNHealing.cpp")) << file;
  EXPECT_FALSE(healing->GetUpdateError());
}

}  // namespace
