/*
 * Intersects pairs of elements and checks the dimension, size and place of what they share, and
 * which error appears when there is nothing to give. Elements that lie apart count as a successful
 * build without a body, whereas an input without a body or a failed run is an error. The stored
 * report is read after the build, to see which inputs were copied and which faces each resulting
 * edge came from.
 */
#include "modeler/BodyQueries.h"
#include "shape/features/Intersect.h"
#include "support/Support.h"

namespace {

using IntersectTest = ModelTest;

TEST_F(IntersectTest, EachPairOfDimensionsMeetsInWhatItShares) {
  const auto box = document.Add(model::Box{{0, 0, 0}, {10, 20, 30}}), square = Rectangle(document, 0, 0, 10, 10);
  const struct {
    model::Feature first, second;
    Answer answer;
  } cases[] = {
      {Line(document, {-5, 5, 5}, {25, 5, 5}), box, {.dimension = kCurveDimension, .size = 10}},
      {Line(document, {-5, 5}, {25, 5}), square, {.dimension = kCurveDimension, .size = 10}},
      {document.Add(model::InfiniteLine{{3, 4, 500}, {0, 0, 1}}),
       square,
       {.dimension = kPointDimension, .size = 1, .center = {{3, 4}}}},
      {PointAt(document, 3, 4), square, {.dimension = kPointDimension, .size = 1, .center = {{3, 4}}}},
      {Line(document, {3, 4, 5}, {3, 4, 0.0005}), square, {.dimension = kPointDimension, .size = 1}},
      {Tube(document, 5, 20),
       document.Add(model::Plane{{3, 0, 0}, {1, 0, 0}}),
       {.dimension = kCurveDimension, .domains = 2, .size = 40}},
  };
  for (const auto& [first, second, answer] : cases) {
    EXPECT_TRUE(Gives(document.Add(model::Intersect{first, second}), answer)) << first->GetName();
  }
}

TEST_F(IntersectTest, ElementsApartBuildWithoutABodyButAnElementWithoutOneFails) {
  const auto square = Rectangle(document, 0, 0, 10, 10);
  // The line runs 1 above the square, far more than the 0.0005 that still counts as contact.
  const auto apart = document.Add(model::Intersect{square, Line(document, {0, 0, 1}, {5, 5, 1})});
  EXPECT_TRUE(Builds(apart));
  EXPECT_FALSE(apart->GetBody());
  EXPECT_TRUE(
      FailsWith(document.Add(model::Intersect{square, document.Add(model::Bodiless{})}), "RKNMODELINTERNAL_ERR_1100"));
}

// Elements that do not meet are told apart from a run that fails: the latter stores no empty result.
TEST_F(IntersectTest, ARunThatFailsWithoutSayingWhyFails) {
  const auto feature =
      document.Add(model::Intersect{Rectangle(document, 0, 0, 10, 10), Line(document, {-5, 5}, {25, 5})});
  // Declared after the feature is added but before its first build, which is when the operator
  // runs.
  const MutelyFailingOperator failing("IntersectOperator");
  EXPECT_TRUE(FailsWith(feature, "RKNMODELINTERNAL_ERR_900"));
  EXPECT_FALSE(feature->GetBody());
}

TEST_F(IntersectTest, TheSurfaceInsideAVolumeIsCopiedFromLevel5) {
  for (const auto& [level, key] : {std::pair(4, kNoCopy), {5, kCopy}}) {
    const auto feature = AtLevel(Write("IntersectSurfaceInsideVolume"), "ModifRKNIntersect", level);
    ASSERT_TRUE(Builds(feature));
    EXPECT_EQ(feature->GetStoredReport()->inputs[1].key, kNoCopy);
    // Only the second input changes with the level; the first is left uncopied at both.
    EXPECT_EQ(feature->GetStoredReport()->inputs[2].key, key);
  }
}

TEST_F(IntersectTest, EachEdgeGoesBackToTheTwoFacesThatMeetInIt) {
  const auto feature = Write("IntersectVolumeOutline");
  std::unordered_set<ZOLCell_var> faces;
  for (const ZOLCell_var& edge : Built(feature)->GetAllCells(kCurveDimension)) {
    // The journal is followed backwards, from an edge of the result to the cells it was made from.
    const ZOLListPtrZOLCell origins = feature->GetStoredReport()->journal->FindFirsts(edge);
    EXPECT_EQ(origins.Size(), 2);
    faces.insert(origins.begin(), origins.end());
  }
  // A face that several edges lead back to is held once in the set, so this counts distinct faces.
  EXPECT_EQ(faces.size(), 5u);
}

TEST_F(IntersectTest, TwoPlanesMeetInAnInfiniteLine) {
  const ZOLBody_var line =
      BodyOf(model::Intersect{document.Add(model::Plane{{0, 0, 5}}), document.Add(model::Plane{{3, 0, 0}, {1, 0, 0}})});
  EXPECT_EQ(ZOLRynUtilitiesBody::IsInfinite(line), kInfiniteLine);
  // The planes z = 5 and x = 3 leave y free, so a point as far out as y = 700 must lie on the
  // line.
  EXPECT_LT(ZOLMeasure::Distance(line, {3, 700, 5}), 1e-6);
}

}  // namespace
