// The kinds of circle that are made from points and sizes.
#include "shape/Direction.h"
#include "shape/Extensions.h"
#include "shape/features/Circle2PointsRad.h"
#include "shape/features/CircleCenterAxis.h"
#include "shape/features/CircleCtrPt.h"
#include "shape/features/CircleCtrRad.h"
#include "support/Support.h"

namespace {

using CircleKindsTest = ModelTest;

TEST_F(CircleKindsTest, TwoPointsPreviewBothSidesWhicheverIsStored) {
  for (const char* scene : {"Circle2PointsRadOnPlane", "Circle2PointsRadAcrossDirection"}) {
    const auto circle = Write(scene);
    // The middle of a whole circle is its center, which need not hold for an arc, so the measured
    // points can be compared with (0, 4) and (0, -4).
    circle->Edit<model::Circle>().limitation = ZOLCircleLimitation::kWhole;
    ASSERT_TRUE(Builds(circle));
    ZOLListPtrZOLBody bodies;
    std::vector<int> information;
    // The order is fixed: side 1 first, then side -1, whichever of them the feature stores. The
    // list of bodies counts from 1 and the vector from 0, so bodies[1] belongs to information[0].
    ASSERT_EQ(ZOLVar<ZOLIRKNPreviewMultiple>(circle)->ComputeMultipleSolutions(bodies, information), 2);
    EXPECT_EQ(information, (std::vector{1, -1}));
    EXPECT_TRUE(IsNear(ZOLMeasure::Center(bodies[1]), {0, 4}));
    EXPECT_TRUE(IsNear(ZOLMeasure::Center(bodies[2]), {0, -4}));
  }
}

TEST_F(CircleKindsTest, TwoPointsRefusalsLeaveNoFeatureBehind) {
  const auto origin = PointAt(document, 0, 0), other = PointAt(document, 6, 0);
  const auto up = document.Add(model::Direction{{0, 0, 1}}), along = Line(document, {0, 1}, {1, 1});
  // Seen along a direction parallel to the line that joins them, the two points fall on one
  // another, so the first case shares its key with that of two equal points. Points 6 apart need a
  // radius of at least 3, so 2.9 allows no circle.
  const struct {
    model::Circle2PointsRad inputs;
    std::string_view key;
  } cases[] = {{{origin, other, along, 5}, "RKNMODELINPUT_ERR_14000"},
               {{origin, origin, up, 5}, "RKNMODELINPUT_ERR_14000"},
               {{origin, other, document.Add(model::Direction{.defined = false}), 5}, "RKNMODELINPUT_ERR_14100"},
               {{origin, along, up, 5}, "RKNMODELINPUT_ERR_14200"},
               {{origin, origin, document.Add(model::Plane{}), 5}, "RKNMODELINTERNAL_ERR_1100"},
               {{origin, other, up, 2.9}, "RKNMODELINTERNAL_ERR_900"}};
  for (const auto& [inputs, key] : cases) {
    const auto circle = document.Add(model::Circle{}, inputs);
    // Counted after the circle and its inputs are added and before the build, so a helper feature
    // that a failed build left in the document would raise the number.
    const int features = document.GetFeatures().Size();
    EXPECT_TRUE(FailsWith(circle, key));
    EXPECT_EQ(document.GetFeatures().Size(), features);
  }
}

TEST_F(CircleKindsTest, CenterAndAxis) {
  using enum ZOLCircleLimitation;
  // The second point is 5 away from the axis. Without projection the circle lies about the point
  // itself, (3, 4, 7). A point on the axis is enough for a whole circle of 2 * 2 pi = 4 pi, but it
  // gives no radial direction from which angles could be counted.
  const auto axis = Line(document, {0, 0, 0}, {0, 0, 1});
  const auto onAxis = PointAt(document, 0, 0, 7), beside = PointAt(document, 3, 4, 7);
  const auto circle = [&](ZOLCircleLimitation limitation, const model::CircleCenterAxis& inputs) {
    return document.Add(model::Circle{limitation, 0, 90}, inputs);
  };
  EXPECT_TRUE(Gives(circle(kWhole, {axis, onAxis, 2}), {.dimension = kCurveDimension, .size = 4 * kPi}));
  EXPECT_TRUE(Gives(circle(kWhole, {.axis = axis, .point = beside, .radius = 2, .projectionMode = false}),
                    {.dimension = kCurveDimension, .size = 4 * kPi, .center = {{3, 4, 7}}}));
  EXPECT_TRUE(FailsWith(circle(kAngles, {axis, onAxis, 2}), "RKNMODELINPUT_ERR_12651"));
  EXPECT_TRUE(FailsWith(circle(kWhole, {document.Add(model::Arc{.radius = 1}), beside, 2}), "RKNMODELINPUT_ERR_12650"));
  EXPECT_TRUE(FailsWith(circle(kTrimmed, {axis, beside, 2}), "RKNMODELINTERNAL_ERR_900"));

  const auto idle = circle(kWhole, {axis, beside, 2});
  // The flag is set on the inner type object here, and the circle has to follow it: no error, and
  // no body.
  idle->GetInternalTypeObject()->SetInactive(true);
  EXPECT_TRUE(Builds(idle));
  EXPECT_FALSE(idle->GetBody());
}

TEST_F(CircleKindsTest, AboutTheFootOfThePointTheCircleLeadsBackToNoInput) {
  for (const char* scene : {"CircleCenterAxisWhole", "CircleCenterAxisArc"}) {
    const auto circle = Write(scene);
    ASSERT_TRUE(Builds(circle));
    // The cells of the given point serve as the test: whatever the journal finds as the origin of
    // a circle's cell must not be one of them. A cell with no origin at all passes too.
    const ZOLBody_var point = ZOLVar<ZOLIRKNCircleCenterAxis>(circle)->GetPoint()->GetBody();
    const ZOLNTXJournalList_var& journal = circle->GetStoredReport()->journal;
    for (const ZOLCell_var& cell : circle->GetBody()->GetAllCells()) {
      for (const ZOLCell_var& first : journal->FindFirsts(cell)) EXPECT_FALSE(first->BelongsTo(point)) << scene;
    }
  }
}

TEST_F(CircleKindsTest, AGeodesicCircleKeepsTheDataOfThePlanarOne) {
  for (const int level : {3, 6}) {
    const auto circle = AtLevel(Write("CircleCtrRadGeodesic"), "ModifRKNCircleCtrRadBuild", level);
    ASSERT_TRUE(Gives(circle, Named("CircleCtrRadGeodesic").answer));
    // The list counts from 1: three coordinates of a point, one number, then three components of a
    // vector. Both levels have to store the same values.
    const ZOLRawColldouble data = circle->GetListDouble(strRKNCenterMath).value();
    EXPECT_TRUE(IsNear(ZOLMathPoint{data[1], data[2], data[3]}, {0, 10}));
    EXPECT_NEAR(data[4], 7.5, 1e-9);
    EXPECT_TRUE(IsNear(ZOLMathVector{data[5], data[6], data[7]}, {0, 1, 0}));
  }
}

TEST_F(CircleKindsTest, OldGeodesicCirclesKeepEveryProjection) {
  const auto floors =
      document.Add(model::Group{{Rectangle(document, -9, -9, 9, 9), Rectangle(document, -9, -9, 9, 9, 5)}});
  const auto center = PointAt(document, 0, 0);
  // The two floors lie one above the other, at heights 0 and 5, and each can take a circle of
  // radius 2, length 4 pi. Two domains mean that both were kept. The two classes change at
  // different levels, 1 for the point and 2 for the radius, hence the separate choices below.
  for (const int domains : {1, 2}) {
    const Answer answer{
        .dimension = kCurveDimension, .domains = domains, .size = domains * 4 * kPi, .tolerance = kFitted};
    const auto byPoint =
        document.Add(model::Circle{}, model::CircleCtrPt{center, PointAt(document, 2, 0), floors, true});
    const auto byRadius = document.Add(
        model::Circle{}, model::CircleCtrRad{.center = center, .support = floors, .radius = 2, .geodesic = true});
    EXPECT_TRUE(Gives(AtLevel(byPoint, "ModifRKNCircleCtrPtBuild", domains == 1 ? 1 : 0), answer));
    EXPECT_TRUE(Gives(AtLevel(byRadius, "ModifRKNCircleCtrRadBuild", domains == 1 ? 2 : 1), answer));
  }
}

TEST_F(CircleKindsTest, AnArcOnACurvedSupportStartsAlongItsFrame) {
  // In the middle of this half tube, at +y, the frame's directions are -x and +z. At its edge, +x is the normal.
  const auto arcAt = [&](double x, double y) {
    return document.Add(model::Circle{ZOLCircleLimitation::kAngles, 0, 90},
                        model::CircleCtrRad{PointAt(document, x, y, 5), Tube(document, 10, 10, 0, 180), 2});
  };
  // At (6, 8) the direction -x, laid into the tangent plane, becomes (-0.8, 0.6). Twice that from
  // the center gives the start, (6 - 1.6, 8 + 1.2) = (4.4, 9.2). At (10, 0) x is normal to the
  // tube and leaves nothing in that plane, so the start goes along z instead, to 5 + 2 = 7.
  EXPECT_TRUE(Gives(arcAt(6, 8), {.dimension = kCurveDimension, .size = kPi, .start = {{4.4, 9.2, 5}}}));
  EXPECT_TRUE(Gives(arcAt(10, 0), {.dimension = kCurveDimension, .size = kPi, .start = {{10, 0, 7}}}));
}

TEST_F(CircleKindsTest, CirclesAboutACenterNeedItsBodyAndASupport) {
  const auto center = PointAt(document, 1, 2), point = PointAt(document, 4, 6), ground = document.Add(model::Plane{});
  const model::Circle arc{ZOLCircleLimitation::kAngles, 30, 120};
  const double root3 = std::sqrt(3.0);  // (3, 4) turned by 30 degrees is (1.5 root3 - 2, 1.5 + 2 root3).
  // The radius is the distance between the points, 5, and 30 to 120 degrees is a quarter turn,
  // hence 2.5 pi. Adding the center (1, 2) to the turned vector gives the start.
  EXPECT_TRUE(Gives(document.Add(arc, model::CircleCtrPt{center, point, ground}),
                    {.dimension = kCurveDimension, .size = 2.5 * kPi, .start = {{1.5 * root3 - 1, 3.5 + 2 * root3}}}));
  EXPECT_TRUE(FailsWith(document.Add(arc, model::CircleCtrPt{center, point}), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(FailsWith(document.Add(arc, model::CircleCtrRad{document.Add("Lost", model::Bodiless{}), ground, 5}),
                        "RKNMODELINTERNAL_ERR_2100", {"Lost"}));
}

TEST_F(CircleKindsTest, OldCirclesOfARadiusHaveNoReferencePoint) {
  for (const int level : {0, 1}) {
    const auto circle = AtLevel(Write("CircleCtrRadArc"), "ModifRKNCircleCtrRadBuild2", level);
    // The option is looked up in the first recorded run of the operator, and at(0) throws if there
    // was none. It is set at level 1 and absent at level 0.
    EXPECT_EQ(OptionsOf(circle, "TopCircleCenterRadius").at(0).contains("SetReferencePoint"), level == 1);
  }
}

}  // namespace
