/*
 * Checks the size and centre of a sphere, and that an unusable input is refused with an error that
 * names it where it can.
 */
#include "shape/features/Sphere.h"
#include "support/Support.h"

namespace {

using SphereTest = ModelTest;

TEST_F(SphereTest, NamesTheInputAtFault) {
  const auto center = PointAt(document, 1, 2, 3);
  const auto lost = document.Add("Lost", model::Bodiless{});
  const auto sphere = [&](const model::Sphere& inputs) { return document.Add(inputs); };
  EXPECT_TRUE(FailsWith(sphere({.center = lost, .radius = 1}), "RKNMODELINTERNAL_ERR_2100", {"Lost"}));
  // The radius is missing here too, yet the axis system without a body is reported first.
  EXPECT_TRUE(FailsWith(sphere({.center = center, .axisSystem = lost}), "RKNMODELINTERNAL_ERR_2100", {"Lost"}));
  EXPECT_TRUE(FailsWith(sphere({.center = center, .radius = 0}), "ModelerInput_ERR_TooSmall", {"radius"}));
  EXPECT_TRUE(FailsWith(sphere({.center = center}), "System_ERR_Null"));
}

TEST_F(SphereTest, ACentreWithoutVertexIsTheOrigin) {
  const auto sphere = document.Add(model::Sphere{.center = document.Add(model::Group{}), .radius = 1});
  EXPECT_TRUE(Gives(sphere, {.size = 4 * kPi, .center = {{0, 0, 0}}}));
}

TEST_F(SphereTest, FailsWithoutTheSkinOperator) {
  // A named object lasts to the end of the test, so the operator is still missing when the sphere
  // is built.
  const MissingOperator missing("TopSkin");
  EXPECT_TRUE(FailsWith(Write("SphereWhole"), "RKNMODELINTERNAL_ERR_900"));
}

}  // namespace
