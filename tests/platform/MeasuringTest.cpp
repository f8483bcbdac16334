// Distances, lay-down, extrema and wire extrapolation. Intersection, projection and parallels are tested through their
// features.
#include "modeler/Distance.h"
#include "modeler/Extremum.h"
#include "modeler/Intersect.h"
#include "modeler/LayDown.h"
#include "modeler/WireExtrapolation.h"
#include "shape/Direction.h"
#include "shape/features/Extrude.h"
#include "support/Support.h"

namespace {

using MeasuringTest = ModelTest;
using Status = ZOLLayDownDiagnostic;
using Detail = ZOLLayDownDetail;

TEST_F(MeasuringTest, TheLeastDistanceComesWithItsPointsAndCells) {
  // The point is 3 beside and 4 above the second edge, which makes the distance 5.
  const ZOLBody_var wire = BodyOf(model::Segments{{{0, 0}, {10, 0}, {10, 10}}}),
                    point = BodyOf(model::Point{{13, 5, 4}});
  const auto op = ZOLQBLCreateDistanceMinTopo(factory, ZOLTopData(), wire->GetDomain(1), point);
  EXPECT_NEAR(op->GetDistance(), 5, 1e-9);
  EXPECT_TRUE(IsNear(op->GetNearestPoints().first, {10, 5}));
  // Cells are counted from 1, so this is the edge from (10, 0) to (10, 10).
  EXPECT_EQ(op->GetNearestCells().first, wire->GetDomain(1)->GetCell(2));
  EXPECT_TRUE(
      IsNear(ZOLMeasure::Center(ZOLRynUtilitiesBody::GetDistanceMinBody(factory, ZOLTopData(), wire, point)), {10, 5}));
}

TEST_F(MeasuringTest, ACurveMeetsAPlaneNearestToItsOrigin) {
  const ZOLBody_var circle = BodyOf(model::Arc{.radius = 5});
  const auto meeting = [&](const ZOLMathPoint& origin) {
    return ZOLRynUtilitiesOperators::CreateIntersectionCrvPlane(circle,
                                                                ZOLMathPlane(origin, ZOLMathDirection(1, 0, 0)));
  };
  // The plane x = 3 meets the circle at y = -4 and y = 4. They are 3 and 5 from the plane's
  // origin, so the first is chosen; moving the origin within the plane can change the answer.
  EXPECT_TRUE(IsNear(meeting({3, -1}).value(), {3, -4}));
  // Beyond the radius there is no meeting, and the optional is empty.
  EXPECT_FALSE(meeting({6, 0}));
}

TEST_F(MeasuringTest, LayDownTellsHowMuchLiesOnTheSupport) {
  const auto plane = document.Add(model::Plane{}), square = Rectangle(document, -10, -10, 10, 10);
  const auto circle = [&](const ZOLMathPoint& center, double radius) {
    return document.Add(model::Arc{center, radius});
  };
  const auto wave = document.Add(model::Spline{{{0, 0}, {10, 4}, {20, -3}, {30, 0}}});
  // A size of 0 means that there is none to check. For a point the size is 1. A line that pierces
  // the plane counts as off it, though one of its points is on it. Circles 0.05 away are within
  // the tolerance of 0.1 and take the size they have on the support. The line of 25 keeps the 10
  // that lie on the square, and the circle about the middle of the square's side keeps half of its
  // 10 pi.
  const struct {
    model::Feature curve, support;
    Status status;
    Detail detail = Detail::kNone;
    double size = 0;
  } cases[] = {
      {circle({}, 5), plane, Status::kAlreadyOn},
      {circle({0, 0, 5}, 5), plane, Status::kOffSupport},
      {Line(document, {0, 0, -1}, {0, 0, 1}), plane, Status::kOffSupport},
      {wave, document.Add(model::Prism{wave, {0, 0, 9}}), Status::kAlreadyOn},
      {circle({0, 0, 0.05}, 5), plane, Status::kLaidDown, Detail::kNone, 10 * kPi},
      {PointAt(document, 1, 0.05), Line(document, {0, 0}, {5, 0}), Status::kLaidDown, Detail::kNone, 1},
      {circle({}, 5), square, Status::kLaidDown, Detail::kLoopInside, 10 * kPi},
      {circle({0, 0, 5}, 10.05), Tube(document, 10, 20), Status::kLaidDown, Detail::kLoopInside, 20 * kPi},
      {Line(document, {0, 0}, {25, 0}), square, Status::kPartlyLaidDown, Detail::kShortened, 10},
      {circle({10, 0}, 5), square, Status::kPartlyLaidDown, Detail::kOpened, 5 * kPi},
  };
  for (const auto& [curve, support, status, detail, size] : cases) {
    SCOPED_TRACE(curve->GetName() + " on " + support->GetName());
    const ZOLLaidDown laid =
        ZOLRynUtilitiesOperators::LayDown(factory, ZOLTopData(), Built(curve), Built(support), 0.1);
    EXPECT_EQ(laid.diagnostic, status);
    EXPECT_EQ(laid.detail, detail);
    // What already lies on the support is handed back as the same body, not as a copy, and in the
    // other cases it is not.
    EXPECT_EQ(laid.body == curve->GetBody(), status == Status::kAlreadyOn);
    // Asserted because the body is measured below, which needs one.
    ASSERT_EQ(!laid.body, status == Status::kOffSupport);
    if (size == 0) continue;
    EXPECT_NEAR(ZOLMeasure::Size(laid.body), size, 1e-5);
    EXPECT_TRUE(ZOLMeasure::IsValid(laid.body));
  }
}

TEST_F(MeasuringTest, AnExtremumHasTheHighestDimensionThatIsLevel) {
  const auto box = document.Add(model::Box{{0, 0, 0}, {10, 20, 30}});
  const auto torus = document.Add(model::Revolved{document.Add(model::Arc{{10, 0, 0}, 2, {0, 1, 0}})});
  // The size is an area, a length or, for a point, 1. A direction square to a face finds the face,
  // one square to an edge only finds the edge, and any other finds a vertex. The ball's point is
  // the direction itself, as (2, 3, 6) is 7 long, and the arc's point ignores the part of the
  // direction that leaves its plane. The torus is level along its top circle of radius 10.
  const struct {
    model::Feature element;
    ZOLMathVector direction;
    ZOLDimension dimension;
    double size;
    ZOLMathPoint center;
  } cases[] = {
      {box, {0, 0, 1}, kSurfaceDimension, 200, {5, 10, 30}},
      {box, {1, 0, 1}, kCurveDimension, 20, {10, 10, 30}},
      {box, {-1, 1, 1}, kPointDimension, 1, {0, 20, 30}},
      {document.Add(model::Ball{.radius = 7}), {2, 3, 6}, kPointDimension, 1, {2, 3, 6}},
      {document.Add(model::Arc{.radius = 5}), {3, 4, 9}, kPointDimension, 1, {3, 4, 0}},
      {Tube(document, 5, 20), {-3, 4, 0}, kCurveDimension, 20, {-3, 4, 10}},
      {torus, {0, 0, 1}, kCurveDimension, 20 * kPi, {0, 0, 2}},
  };
  for (const auto& [element, direction, dimension, size, center] : cases) {
    SCOPED_TRACE(element->GetName());
    // The least coordinate along the opposite direction is the greatest along the direction
    // itself, so the cases can speak of the highest place while the operator is asked for a
    // minimum.
    const auto op =
        ZOLQBLCreateDirBodyExtremumCoord(factory, ZOLTopData(), Built(element), ZOLMinMax::kMin, -direction);
    op->Run();
    EXPECT_EQ(op->GetResult()->GetDimension(), dimension);
    EXPECT_EQ(op->GetResult()->GetNbDomains(), 1);
    EXPECT_NEAR(ZOLMeasure::Size(op->GetResult()), size, 1e-6);
    EXPECT_TRUE(IsNear(ZOLMeasure::Center(op->GetResult()), center));
  }
}

TEST_F(MeasuringTest, AWireIsExtendedInTangencyOrCurvatureAndRunsAsBefore) {
  const ZOLBody_var quarter = BodyOf(model::Arc{.center = {0, 0, 5}, .radius = 10, .end = 90});
  const ZOLBody_var slanted = BodyOf(model::Plane{{-20, 0, 0}, {1, -1, 0}}), tube = Built(Tube(document, 10, 20));
  // The ends have to be vertices of this very wire, since the operator is told by vertex which end
  // to extend.
  const auto [first, last] = ZOLWire_var(quarter->GetDomain(1))->GetExtremities();
  // The quarter runs from (10, 0, 5) to (0, 10, 5). In tangency it goes on straight, in curvature
  // along its own circle. On the tube even the tangent extension bends, because it has to stay on
  // the support. The slanted plane is y = x + 20, which the straight extension at y = 10 reaches
  // at x = -10.
  const struct {
    ZOLVertex_var end;
    ZOLWireContinuity continuity;
    ZOLBody_var support, limit;
    double added;
    ZOLMathPoint start, finish;
  } cases[] = {
      {last, ZOLWireContinuity::kTangent, {}, {}, 5, {10, 0, 5}, {-5, 10, 5}},
      {first, ZOLWireContinuity::kCurvature, {}, {}, 5 * kPi, {0, -10, 5}, {0, 10, 5}},
      {last, ZOLWireContinuity::kTangent, tube, {}, 5 * kPi, {10, 0, 5}, {-10, 0, 5}},
      {last, ZOLWireContinuity::kTangent, {}, slanted, 10, {10, 0, 5}, {-10, 10, 5}},
  };
  for (const auto& [end, continuity, support, limit, added, start, finish] : cases) {
    const auto op = ZOLQBLCreateTopExtrapolWireOpe(factory, ZOLTopData(), quarter, support);
    op->SetContinuity(continuity);
    // With a limit the added length is not passed on, only checked below.
    limit ? op->SetUpToBody(end, limit) : op->SetLength(end, added);
    ASSERT_EQ(op->Run(), ZOLIQBLTopExtrapolWireOpe::kDone);
    // Extending the first end moves the start and keeps the finish, so the wire still runs the
    // same way round.
    const ZOLExtremities ends = ZOLWire_var(op->GetResult()->GetDomain(1))->GetExtremities();
    EXPECT_NEAR(ZOLMeasure::Size(op->GetResult()), 5 * kPi + added, 1e-6);
    EXPECT_TRUE(IsNear(ends.first->GetCellPoint(), start));
    EXPECT_TRUE(IsNear(ends.last->GetCellPoint(), finish));
    EXPECT_TRUE(ZOLMeasure::IsValid(op->GetResult()));
  }
}

TEST_F(MeasuringTest, AnExtensionThatCannotBeMadeSaysWhy) {
  const ZOLBody_var wire = BodyOf(model::Segments{{{0, 0}, {2, 2}, {5, 2}}});
  const ZOLVertex_var end = ZOLWire_var(wire->GetDomain(1))->GetExtremities().last;
  // Gives 0 when the run succeeds. The request is a function because the cases differ in which
  // setter they call before Run.
  const auto idOf = [&](const ZOLBody_var& support, const std::function<void(ZOLWireExtrapolator&)>& ask) {
    const auto op = ZOLQBLCreateTopExtrapolWireOpe(factory, ZOLTopData(), wire, support);
    ask(*op);
    try {
      op->Run();
      return 0;
    } catch (const ZOLError& error) {
      return error.GetId();
    }
  };
  // The wire leaves its last end towards +x, and this plane is behind it at x = -1.
  const ZOLBody_var behind = BodyOf(model::Plane{{-1, 0, 0}, {1, 0, 0}});
  // The vertex at (2, 2), where the two edges meet. It belongs to the wire but is not an end of
  // it.
  const ZOLVertex_var inner = ZOLEdge_var(wire->GetDomain(1)->GetCell(1))->GetVertices().last;
  EXPECT_EQ(idOf({}, [&](auto& op) { op.SetUpToBody(end, behind); }), kExtrapolLimitNotReachedId);
  EXPECT_EQ(idOf({}, [&](auto& op) { op.SetLength(inner, 1); }), kExtrapolNotAnEndId);
  // From x = 5 an extension of 5 would reach x = 10, past the square's border at 9.
  EXPECT_EQ(idOf(Built(Rectangle(document, 0, 0, 9, 9)), [&](auto& op) { op.SetLength(end, 5); }),
            kExtrapolLeavesSupportId);
}

// A tube along z of a circle that leans has as its area its height times the perimeter of the ellipse that the circle
// shows along z; the closer the circle stands to the direction, the sharper that ellipse's ends.
TEST_F(MeasuringTest, TheAreaOfATubeOfALeaningCircle) {
  constexpr double kRadius = 5, kHeight = 10;
  for (const double lean : {0.01, 0.1, 0.5, 1.0}) {
    // A unit vector whose part along z is the lean. Seen along z the circle has half axes of 5 and
    // 5 * lean, so it is nearly a flat line at 0.01 and a full circle at 1.
    const ZOLMathVector normal(std::sqrt(1 - lean * lean), 0, lean);
    const auto tube = document.Add(
        model::Extrude{document.Add(model::Arc{.radius = kRadius, .normal = normal, .reference = {0, 1, 0}}),
                       document.Add(model::Direction{{0, 0, 1}}), kHeight});
    ASSERT_EQ(tube->Update(), nullptr);
    const double eccentricity = std::sqrt(1 - lean * lean);
    // The perimeter of an ellipse is 4a E(e). With a lean of 1, e is 0, E is pi / 2, and this is
    // the circle's 2 pi * 5.
    const double perimeter = 4 * kRadius * std::comp_ellint_2(eccentricity);
    // The tolerance is relative, one part in a million of the area.
    EXPECT_NEAR(ZOLMeasure::Size(tube->GetBody()), kHeight * perimeter, 1e-6 * kHeight * perimeter) << "lean " << lean;
  }
}

TEST_F(MeasuringTest, TheSmallestSizeIsTheShortestEdgeOrTheThinnestDomain) {
  // The first box has no edge under 10, but twice its volume over its area is about 5.45. For the
  // flat box both measures come to about 2e-4. A point has neither an edge nor a thickness, so
  // nothing bounds its size.
  const struct {
    model::Feature shape;
    double smallest;
  } cases[] = {
      {document.Add(model::Box{{0, 0, 0}, {10, 20, 30}}), 2 * 6000.0 / 2200},  // Twice its volume over its area.
      {document.Add(model::Box{{50, 0, 0}, {60, 10, 2e-4}}), 2e-4},
      {document.Add(model::Ball{{5, 0, 0}, 3}), 2},                           // No edge but a seam of 3 pi.
      {document.Add(model::Face{document.Add(model::Arc{.radius = 5})}), 5},  // Twice its area over its border.
      // Two walls: twice their area of 20 over their border of 42.
      {document.Add(model::Prism{document.Add(model::Segments{{{0, 0, 20}, {10, 0, 20}, {10, 10, 20}}}), {0, 0, 1}}),
       40.0 / 42},
      // A dome: its seam, with the pole left out, is shorter than twice its area over its border.
      {document.Add(model::Revolved{document.Add(model::Arc{.radius = 5, .normal = {0, 1, 0}, .end = 90})}), 2.5 * kPi},
      {document.Add(model::Arc{.center = {0, 0, 9}, .radius = 2e-3}), 4 * kPi * 1e-3},
      {PointAt(document, 1, 2, 3), std::numeric_limits<double>::infinity()},
  };
  for (const auto& [shape, smallest] : cases) {
    SCOPED_TRACE(shape->GetName());
    const double found = ZOLMeasure::Smallest(Built(shape));
    // The difference of two infinities is not a number, so this case needs an exact comparison.
    if (std::isinf(smallest)) {
      EXPECT_EQ(found, smallest);
    } else {
      EXPECT_NEAR(found, smallest, 1e-3 * smallest);
    }
    // Told what is enough, it answers on the right side of it, whether or not it measured everything.
    for (const double enough : {0.5 * smallest, 0.9 * smallest, 2 * smallest, 1e-3}) {
      // Multiples of infinity say nothing, so for the point only 1e-3 is tried.
      if (std::isinf(enough)) continue;
      // Compares two answers to the question whether the size is below the limit. The number
      // itself may differ from the true size when a limit is given.
      EXPECT_EQ(ZOLMeasure::Smallest(Built(shape), enough) < enough, smallest < enough) << "enough " << enough;
    }
  }
}

}  // namespace
