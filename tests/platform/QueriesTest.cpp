/*
 * Checks geometric queries on wires, shells and planes against values worked out by hand.
 * Positions along a wire are ratios of its length, and the expected tangents and normals follow
 * the body's own sense, even where an edge or a face is used reversed. The last tests move the
 * origin of an infinite plane within the plane and ask again: its cells must stay the same while
 * the answers about it change.
 */
#include "modeler/TopoServices.h"
#include "modeler/WireLengths.h"
#include "shape/Queries.h"
#include "support/Support.h"

namespace {

using namespace ZOLRynUtilitiesBody;

class QueriesTest : public ModelTest {
 protected:
  /// 10 along x, then a quarter turn of radius 10 to the left, whose edge runs against the wire.
  ZOLBody_var Hook() {
    // The normal points down, so the arc runs clockwise from (20, 10) to (10, 0), while the wire
    // passes it from (10, 0) to (20, 10).
    const auto arc = document.Add(model::Arc{.center = {10, 10}, .radius = 10, .normal = {0, 0, -1}, .end = 90});
    return BodyOf(model::Chain{{Line(document, {0, 0}, {10, 0}), arc}});
  }
};

TEST_F(QueriesTest, AWireIsWalkedByLengthWhicheverWayItsEdgesRun) {
  const ZOLBody_var hook = Hook();
  // The ratio stands for the line and 30 degrees of the arc: from the centre (10, 10) that is (10
  // + 10 sin 30, 10 - 10 cos 30), the point below.
  const double length = 10 + 5 * kPi, ratio = (10 + 10 * kPi / 6) / length;
  const ZOLMathPoint point{15, 10 - 5 * std::sqrt(3)};
  EXPECT_NEAR(ZOLRKNGetBodyLength(hook), length, 1e-9);
  EXPECT_TRUE(IsNear(GetTangent(hook, ratio)->point, point));
  EXPECT_TRUE(IsNear(GetTangent(hook, ratio)->tangent, {std::sqrt(3) / 2, 0.5}));
  // A ratio past the end of an open wire gives its end point.
  EXPECT_TRUE(IsNear(GetTangent(hook, 1.5)->point, {20, 10}));
  // The point is lifted 7 off the wire, so it has to be projected back before its ratio is known.
  EXPECT_NEAR(*GetRatioFromMathPoint(point + ZOLMathVector{0, 0, 7}, hook), ratio, 1e-9);
  EXPECT_NEAR(GetCurvatureData(hook, point).radius, 10, 1e-9);
  EXPECT_TRUE(IsNear(GetCurvatureData(hook, point).normal, {-0.5, std::sqrt(3) / 2}));
  // A radius of 0 stands for a straight stretch, which has no centre of curvature.
  EXPECT_EQ(GetCurvatureData(hook, {5, 0}).radius, 0);
  EXPECT_TRUE(GetSharpVertices(hook).IsEmpty());
  // The line's curvature is 0 and the arc's 0.1, so their ratio at the joint is 0 although the
  // tangents agree.
  EXPECT_EQ(GetWireJoints(hook).at(0).curvatureRatio, 0);
}

TEST_F(QueriesTest, RatiosAreOfLengthNotOfParameter) {
  // Here x = 3t^2 + 97t^3, so the parameter 0.25 lies near x = 1.7 and not at 25. The two equal
  // first points also make the first derivative vanish at the start, where a tangent is still
  // expected.
  const ZOLBody_var uneven = BodyOf(model::Bezier{{{0, 0}, {0, 0}, {1, 0}, {100, 0}}});
  EXPECT_TRUE(IsNear(GetTangent(uneven, 0.25)->point, {25, 0}));
  EXPECT_TRUE(IsNear(GetTangent(uneven, 0.0)->tangent, {1, 0}));
  // These points give y = x^2 from 0 to 1, whose length is the integral of sqrt(1 + 4x^2).
  const ZOLBody_var parabola = BodyOf(model::Bezier{{{0, 0}, {0.5, 0}, {1, 1}}});
  EXPECT_NEAR(ZOLRKNGetBodyLength(parabola), std::sqrt(5) / 2 + std::asinh(2) / 4, 1e-9);
}

TEST_F(QueriesTest, AClosedWireIsFollowedRound) {
  const ZOLBody_var square = BodyOf(model::Segments{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true});
  const ZOLListPtrZOLVertex corners = GetSharpVertices(square);
  ASSERT_EQ(corners.Size(), 4);
  // On a closed wire the ratio wraps: -0.125 is 0.875, or 35 of 40 along, halfway down the last
  // side.
  EXPECT_TRUE(IsNear(GetTangent(square, -0.125)->point, {0, 5}));
  // 1.0 is not wrapped to 0: the tangent is that of the last side arriving, not of the first
  // leaving.
  EXPECT_TRUE(IsNear(GetTangent(square, 1.0)->tangent, {0, -1}));
  // The length is followed in the wire's sense, so from the second corner to the first it goes
  // round three sides, not back along one.
  const auto ruler =
      ZOLQBLCreateLengthFromBodyOnWire(factory, ZOLTopData(), corners[2], corners[1], square->GetDomain(1));
  EXPECT_NEAR(ruler->GetLength(), 30, 1e-9);
  // Equal ends mean the whole round, not a length of 0.
  ruler->SetExtremities(corners[4], corners[4]);
  EXPECT_NEAR(ruler->GetLength(), 40, 1e-9);
  EXPECT_TRUE(IsAClosedPlanarNonIntersectingProfile(square));
  // The first and third sides cross at (4.5, 4.5).
  EXPECT_FALSE(IsAClosedPlanarNonIntersectingProfile(BodyOf(model::Segments{{{0, 0}, {9, 9}, {9, 0}, {0, 9}}, true})));
}

TEST_F(QueriesTest, StraightPlanarAndSkewCurvesAreToldApart) {
  const ZOLBody_var straight = BodyOf(model::Segments{{{9, 0}, {4, 0}, {0, 0}}});
  EXPECT_EQ(IsAPlanarWire(straight).kind, ZOLWirePlanarity::kStraight);
  EXPECT_TRUE(IsNear(IsALinearCurve(straight)->GetDirection(), {-1, 0, 0}));
  // The hook turns left, so its normal is +z although its arc was made with -z.
  EXPECT_TRUE(IsNear(IsAPlanarWire(Hook()).plane.GetNormal(), {0, 0, 1}));
  EXPECT_TRUE(
      IsNear(IsAPlanarWire(BodyOf(model::Arc{.radius = 5, .normal = {0, -1, 0}})).plane.GetNormal(), {0, -1, 0}));
  // One control point 0.05 off the plane lifts the curve by at most 0.05 * 4/9, about 0.022, which
  // is enough to make it not planar.
  EXPECT_EQ(IsAPlanarWire(BodyOf(model::Bezier{{{0, 0}, {9, 0}, {9, 9, 0.05}, {0, 9}}})).kind,
            ZOLWirePlanarity::kNotPlanar);
  // Both lie on the x axis, so no single plane is determined; the next pair are skew lines.
  EXPECT_FALSE(IsAPlanarSetOfWires({straight, BodyOf(model::Segment{{20, 0}, {30, 0}})}));
  EXPECT_FALSE(IsAPlanarSetOfWires({straight, BodyOf(model::Segment{{0, 0, 1}, {0, 5, 1}})}));
  EXPECT_TRUE(IsAPlanarSetOfWires({straight, BodyOf(model::InfiniteLine{{0, 3, 4}})}));
}

TEST_F(QueriesTest, NormalsFollowTheShellNotItsSurface) {
  const ZOLBody_var tube = Built(Tube(document, 10, 20));
  const ZOLOrientedCell face = tube->GetDomain(1)->GetOrientedCells().First();
  // The same face cell taken the other way: the surface is shared, and the orientation alone turns
  // the normal.
  const ZOLBody_var inverted = ZOLCreateBodyOnCells(factory, {{face.cell, Reversed(face.orientation)}});
  EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(tube, ZOLMathPoint{0, 30, 5}), {0, 1, 0}));
  EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(inverted, ZOLMathPoint{0, 30, 5}), {0, -1, 0}));
  EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(tube, BodyOf(model::Arc{.radius = 10}), {0, 30, 5}), {0, 0, 1}));
  EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(BodyOf(model::Ball{.radius = 5}), ZOLMathPoint{0, 0, -9}), {0, 0, -1}));
  EXPECT_FALSE(IsBodyAPlanarShell(tube));

  const ZOLBody_var plane = BodyOf(model::Plane{{0, 0, 3}});
  const ZOLBody_var turned = ZOLCreateBodyOnCells(factory, {{plane->GetDomain(1)->GetCell(1), kNegative}});
  // The new origin is projected onto the plane z = 3, so it becomes (4, 5, 3).
  ChangePlaneOrigin(turned, {4, 5, 6});
  EXPECT_EQ(IsInfinite(turned), kInfinitePlane);
  EXPECT_TRUE(IsNear(GetOrientedPlaneFromMonocellBody(turned)->GetMathPlane().GetNormal(), {0, 0, -1}));
  EXPECT_TRUE(IsNear(*EstimateFirstCellCenter(turned), {4, 5, 3}));
}

// Journals name the plane's face by its cell, so that moving its origin must not make another.
TEST_F(QueriesTest, APlaneMovedWithinItselfKeepsItsCells) {
  const ZOLBody_var plane = BodyOf(model::Plane{{0, 0, 3}, {0, 1, 1}});
  const ZOLListPtrZOLCell cells = plane->GetAllCells();
  ChangePlaneOrigin(plane, {4, 5, 6});
  EXPECT_EQ(plane->GetAllCells(), cells);
  const ZOLPlane_var moved(GetFirstCellFromBody(plane, kSurfaceDimension)->GetCellGeometry());
  // (4, 5, 6) is moved along the normal (0, 1, 1) until y + z = 3: 4 comes off both y and z.
  EXPECT_TRUE(IsNear(moved->GetMathPlane().GetOrigin(), {4, 1, 2}));
  EXPECT_TRUE(IsNear(moved->GetMathPlane().GetNormal(), ZOLMathDirection(0, 1, 1)));
  EXPECT_TRUE(IsNear(*EstimateFirstCellCenter(plane), {4, 1, 2}));
  EXPECT_TRUE(ZOLMeasure::IsValid(plane));
  EXPECT_EQ(IsInfinite(plane), kInfinitePlane);
}

// Queries that keep their answers must see the plane move, in this body and in another that shares its face.
TEST_F(QueriesTest, KeptAnswersFollowAPlaneMovedWithinItself) {
  const ZOLBody_var plane = BodyOf(model::Plane{{0, 0, 3}, {0, 1, 1}});
  const ZOLBody_var sharing = ZOLCreateBodyOnCells(factory, {{GetFirstCellFromBody(plane, kSurfaceDimension)}});
  // Asked before the move so that there are answers to keep; without this the loop below would
  // compute them for the first time and show nothing.
  for (const ZOLBody_var& body : {plane, sharing})
    ASSERT_TRUE(IsNear(IsBodyAPlanarShell(body)->GetOrigin(), {0, 0, 3}));
  ChangePlaneOrigin(plane, {4, 5, 6});
  for (const ZOLBody_var& body : {plane, sharing})
    EXPECT_TRUE(IsNear(IsBodyAPlanarShell(body)->GetOrigin(), {4, 1, 2}));
}

}  // namespace
