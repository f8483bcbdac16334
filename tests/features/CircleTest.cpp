/*
 * Checks the circle feature on named scenes and on circles put together in the tests: the numbers
 * it stores, the errors it refuses bad inputs with, its preview and the updating of its
 * sub-features. A test takes a feature from Write or document.Add, changes its inputs through Edit
 * and then lets Builds or FailsWith run it.
 */
#include "shape/Extensions.h"
#include "shape/features/Circle3Points.h"
#include "shape/features/CircleTritangent.h"
#include "support/Support.h"

namespace {

using CircleTest = ModelTest;

TEST_F(CircleTest, KeepsTheDataOfThePlanarCircle) {
  for (const char* scene : {"Circle3PointsTrimmed", "Circle3PointsOnSupport"}) {
    const auto circle = Write(scene);
    ASSERT_TRUE(Builds(circle));
    const ZOLRawColldouble data = circle->GetListDouble(strRKNCenterMath).value();
    const ZOLRawColldouble expected{0, 0, 0, 5, 0, 0, 1};
    // The loop below indexes both lists from 1 up to the size of data, so a difference in size has
    // to stop the test here.
    ASSERT_EQ(data.Size(), expected.Size());
    for (int i = 1; i <= data.Size(); ++i) EXPECT_NEAR(data[i], expected[i], 1e-9) << scene << " " << i;
    EXPECT_TRUE(circle->GetInternalTypeObject()->GetStoredConfiguration());
  }
}

TEST_F(CircleTest, RefusesBadPoints) {
  // Two points stay fixed at (0, 0) and (1, 1) and only the third varies: (2, 2) lies on their
  // line, the next is null and the last is a feature without a body, which the error names.
  const auto through = [&](const model::Feature& third) {
    return document.Add(model::Circle{}, model::Circle3Points{PointAt(document, 0, 0), PointAt(document, 1, 1), third});
  };
  EXPECT_TRUE(FailsWith(through(PointAt(document, 2, 2)), "RKNMODELINTERNAL_ERR_900"));
  EXPECT_TRUE(FailsWith(through(nullptr), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(FailsWith(through(document.Add("Lost", model::Bodiless{})), "RKNMODELINTERNAL_ERR_2100", {"Lost"}));
}

TEST_F(CircleTest, ALimitationOutsideItsFourValuesIsRefused) {
  const auto limited = [&](const char* scene, int limitation) {
    const auto circle = Write(scene);
    circle->Edit<model::Circle>().limitation = static_cast<ZOLCircleLimitation>(limitation);
    return circle;
  };
  // The values 4 and -1 lie just outside the range 0 to 3 on either side.
  for (const char* scene : {"Circle3PointsWhole", "CircleCtrRadArc", "CircleBitangentRadiusWhole",
                            "CircleCenterTangentOnCurve", "CircleTritangentTrimming"}) {
    EXPECT_TRUE(FailsWith(limited(scene, 4), "RKNMODELINTERNAL_ERR_1100")) << scene;
    EXPECT_TRUE(FailsWith(limited(scene, -1), "RKNMODELINTERNAL_ERR_1100")) << scene;
  }
  // About an axis only an arc and the whole circle are made.
  EXPECT_TRUE(FailsWith(limited("CircleCenterAxisWhole", 99), "RKNMODELINTERNAL_ERR_900"));

  const auto trimmed = Write("CircleTritangentTrimming");
  trimmed->Edit<model::CircleTritangent>().trimMode = static_cast<ZOLRKNCornerTrimMode>(99);
  EXPECT_TRUE(FailsWith(trimmed, "ModelerInput_ERR_UnknownOption"));
}

TEST_F(CircleTest, WithoutTypeObjectNothingIsBuiltOrPreviewed) {
  const auto circle = document.Add(model::Circle{});
  EXPECT_TRUE(Builds(circle));
  EXPECT_FALSE(circle->GetBody());
  EXPECT_FALSE(circle->GetListDouble(strRKNCenterMath));

  // The list starts with one null entry to tell two answers of 0 apart: a circle without type
  // object leaves the entry in place, while a whole circle empties the list.
  ZOLListPtrZOLBody bodies{nullptr};
  std::vector<int> information;
  EXPECT_EQ(ZOLVar<ZOLIRKNPreviewMultiple>(circle)->ComputeMultipleSolutions(bodies, information), 0);
  EXPECT_EQ(bodies.Size(), 1);
  EXPECT_EQ(ZOLVar<ZOLIRKNPreviewMultiple>(Write("Circle3PointsWhole"))->ComputeMultipleSolutions(bodies, information),
            0);
  EXPECT_TRUE(bodies.IsEmpty());
}

TEST_F(CircleTest, UpdatesSubFeaturesFromTheLastUntilOneIsMissing) {
  const auto circle = Write("Circle3PointsWhole");
  // The third sub-feature groups the circle itself, so its size of 10 pi, the length of a circle
  // of radius 5, shows that the circle already had its result. The null entry ends the walk, which
  // leaves the first without a body.
  const auto first = PointAt(document, 0, 0), third = document.Add(model::Group{{circle}});
  circle->Edit<model::Circle>().subFeatures = {first, nullptr, third};
  ASSERT_TRUE(Builds(circle));
  EXPECT_NEAR(ZOLMeasure::Size(third->GetBody()), 10 * kPi, 1e-6);
  EXPECT_FALSE(first->GetBody());
}

}  // namespace
