// Reflect lines, silhouettes and rolling offsets.
#include "shape/Relimitation.h"
#include "shape/features/RollingOffset.h"
#include "shape/features/Silhouette.h"
#include "support/Support.h"

namespace {

// The length is the sum over the wires, so a curve returned twice or a piece left over shows in it
// even where the number of domains is right.
Answer Wires(int domains, double length, std::vector<ZOLMathPoint> through = {}) {
  return {.dimension = kCurveDimension, .domains = domains, .size = length, .through = std::move(through)};
}

/// The circle of a sphere of radius 10 about the origin that has this centre.
Answer OnGlobe(const ZOLMathPoint& center) {
  // A plane at distance d from the origin cuts the sphere in a circle of radius sqrt(100 - d * d).
  // For the centre (0, 0, -5) that is sqrt(75), so the expected length is about 54.4.
  return {.dimension = kCurveDimension,
          .size = 2 * kPi * std::sqrt(100 - center.AsVector().SquareNorm()),
          .center = center};
}

class ReflectLineTest : public ModelTest {
 protected:
  // Support and direction are overwritten here, so setting them in the argument has no effect; a
  // test that needs another support edits the feature afterwards. The names Globe and Ray are what
  // a refusal is later expected to mention.
  ZOLISpecObject_var Add(model::ReflectLine line, const ZOLMathVector& light = {0, 0, 1}) {
    line.support = document.Add("Globe", model::Ball{.radius = 10});
    line.direction = document.Add(model::Direction{.reference = document.Add("Ray", model::InfiniteLine{{}, light})});
    return document.Add(line);
  }
};

// On the globe the normal makes the angle a with the light on the circle whose centre is 10 cos(a)
// along the light: 60 degrees gives 5. Reversing either the support or the direction moves it to
// -5. An angle of 30 from the tangent plane is 60 from the normal, hence 5 again, but level 0 of
// ModifRKNReflectLineBuild2 takes the 30 as measured from the normal, which gives 10 cos(30) =
// sqrt(75).
TEST_F(ReflectLineTest, LiesWhereTheNormalHasTheAngle) {
  const model::ReflectLine fromTangent{.angle = 30, .angleReference = ZOLAngleReference::kTangentPlane};
  EXPECT_TRUE(Gives(Add({.angle = 60, .supportOrientation = kNegative}), OnGlobe({0, 0, -5})));
  EXPECT_TRUE(Gives(Add({.angle = 60, .directionOrientation = kNegative}), OnGlobe({0, 0, -5})));
  EXPECT_TRUE(Gives(Add(fromTangent), OnGlobe({0, 0, 5})));
  EXPECT_TRUE(Gives(AtLevel(Add(fromTangent), "ModifRKNReflectLineBuild2", 0), OnGlobe({0, 0, std::sqrt(75.0)})));
  EXPECT_TRUE(Gives(Add({.angle = 60}, {1, 0, 0}), OnGlobe({5, 0, 0}))) << "across the seam";
  EXPECT_TRUE(Gives(Add({.angle = 60}, {-1, 0, 0}), OnGlobe({-5, 0, 0}))) << "a loop inside the face";
  EXPECT_TRUE(Gives(Add({.angle = 60}, {0, 4, 3}), OnGlobe({0, 4, 3}))) << "close round a pole";

  // From 20 away, the line of sight that makes 150 degrees with the normal has the length sqrt(375) - sqrt(75).
  const double height = (500 - std::pow(std::sqrt(375.0) - std::sqrt(75.0), 2)) / 40;
  // For a point of the globe at height z the squared distance to the eye is 100 + 400 - 40 z.
  // Solving for z with the length above gives about 9.635. The angle is taken against the ray that
  // leaves the eye, so 150 degrees lies on the side facing it.
  EXPECT_TRUE(Gives(Add({.type = ZOLSightType::kConical, .eyePoint = PointAt(document, 0, 0, 20), .angle = 150}),
                    OnGlobe({0, 0, height})));
}

TEST_F(ReflectLineTest, StopsAtTheBordersOfItsSupport) {
  // The circle of radius 5 below the eye, less the arc within the hole.
  const auto plate =
      document.Add(model::Face{document.Add(model::Arc{.radius = 10}), {document.Add(model::Arc{{5, 0, 0}, 1})}});
  // At 135 degrees to the normal the ray from height 5 meets the plate 5 from its centre. The hole
  // of radius 1 is centred on that circle and takes out an arc of 4 asin(0.1) radians, a length of
  // 20 asin(0.1) or about 2. What remains is one open wire.
  EXPECT_TRUE(Gives(
      document.Add(model::ReflectLine{
          .type = ZOLSightType::kConical, .support = plate, .eyePoint = PointAt(document, 0, 0, 5), .angle = 135}),
      Wires(1, 10 * kPi - 20 * std::asin(0.1))));
}

TEST_F(ReflectLineTest, SetsTheOperatorsOptionFromLevel1) {
  for (const int level : {0, 1}) {
    const auto options = OptionsOf(AtLevel(Add({.angle = 60}), "ModifRKNReflectLineBuild", level), "TopReflectLine");
    // Below level 1 the option has to be absent altogether, not merely set to another value.
    EXPECT_EQ(options.at(0).contains("SetOption"), level == 1);
  }
}

TEST_F(ReflectLineTest, RefusesAnglesThatGiveOnlyPoints) {
  EXPECT_TRUE(FailsWith(Add({}), "RKNMODELINPUT_ERR_5100", {"Globe", "Ray"}));
  // The circle at 179.6 degrees would still have a radius of 10 sin(0.4 degrees), about 0.07, so
  // the refusal begins some way before the exact limit of 180.
  EXPECT_TRUE(FailsWith(Add({.angle = 179.6}), "RKNMODELINPUT_ERR_5100"));
  // Measured from the tangent plane, 90 degrees is the direction of the normal itself, which again
  // leaves only a point; this reference has its own message.
  EXPECT_TRUE(
      FailsWith(Add({.angle = 90, .angleReference = ZOLAngleReference::kTangentPlane}), "RKNMODELINPUT_ERR_5101"));

  // The normal of a plane makes the same angle with a parallel light everywhere, so no curve can
  // separate one side from the other. The support is exchanged after Add, which would otherwise
  // put the globe back.
  const ZOLISpecObject_var onPlane = Add({.angle = 60});
  onPlane->Edit<model::ReflectLine>().support = Rectangle(document, 0, 0, 10, 10);
  EXPECT_TRUE(FailsWith(onPlane, "RKNMODELINTERNAL_ERR_1100"));
}

class SilhouetteTest : public ModelTest {
 protected:
  ZOLISpecObject_var Seen(const ZOLISpecObject_var& element, const ZOLMathVector& direction) {
    return document.Add(model::Silhouette{.element = element, .direction = document.Add(model::Direction{direction})});
  }
};

// A curve that runs along a seam or an edge belongs to two borders and could be returned twice.
// The exact total length rules that out: each direction has to give a single great circle of
// length 20 pi, whether it passes through the poles, as along x, or is the equator, as along z.
TEST_F(SilhouetteTest, TakesEachCurveOnceAtSeamsPolesAndEdges) {
  const auto globe = document.Add(model::Ball{.radius = 10});
  for (const ZOLMathVector& direction :
       {ZOLMathVector{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 2, 3}, {1, 2, 0.1}}) {
    EXPECT_TRUE(Gives(Seen(globe, direction), OnGlobe({}))) << direction.x << direction.y << direction.z;
  }
  // Seen along y, the side of the tube turns away at x = 10 and x = -10, which gives two lines of
  // 30.
  EXPECT_TRUE(Gives(Seen(Tube(document, 10, 30), {0, 1, 0}), Wires(2, 60, {{10, 0, 5}, {-10, 0, 5}})));
  // Seen along x the outline would be at 90 and 270 degrees. The tube ends at 120, so one line is
  // left, and its open borders do not count as outline.
  EXPECT_TRUE(Gives(Seen(Tube(document, 10, 30, 0, 120), {1, 0, 0}), Wires(1, 30, {{0, 10, 5}})));

  const auto box = document.Add(model::Box{{0, 0, 0}, {10, 20, 30}});
  // The four upright faces are parallel to the sight. Their upper edges count and their lower ones
  // do not, otherwise the length would be 120 instead of 2 * (10 + 20) = 60.
  EXPECT_TRUE(Gives(Seen(box, {0, 0, -1}), Wires(1, 60, {{0, 0, 30}})));
  // Six of the twelve edges separate a face turned towards the eye from one turned away, two of
  // each length: 2 * (10 + 20 + 30) = 120.
  EXPECT_TRUE(Gives(Seen(box, {1, 1, 1}), Wires(1, 120, {{10, 0, 0}})));
  const auto disc = document.Add(model::Face{document.Add(model::Arc{.radius = 10})});
  // The wire runs along half of the lower rim, where x is positive, half of the upper rim, where x
  // is negative, and the two lines of 30 that join them.
  EXPECT_TRUE(Gives(Seen(document.Add(model::Prism{disc, {0, 0, 30}}), {1, 0, 1}),
                    Wires(1, 60 + 20 * kPi, {{10, 0, 0}, {-10, 0, 30}})));
}

TEST_F(SilhouetteTest, FollowsCurvesThatCrossAndFreeForms) {
  const auto ring = document.Add(model::Revolved{document.Add(model::Arc{{20, 0, 0}, 5, {0, 1, 0}})});
  // Along its axis the ring shows its inner and outer equators, of radius 20 - 5 and 20 + 5.
  EXPECT_TRUE(Gives(Seen(ring, {0, 0, 1}), Wires(2, 2 * kPi * (15 + 25))));
  // From the side the outline is the top and bottom circles of radius 20 and the two sections of
  // radius 5 at y = 20 and y = -20. They cross each other, so just the total length is compared,
  // not the number of wires.
  EXPECT_NEAR(ZOLMeasure::Size(Built(Seen(ring, {1, 0, 0}))), 2 * kPi * (20 + 20 + 5 + 5), 1e-4);

  const auto arch = document.Add(model::Bezier{{{0, 0, 0}, {10, 20, 0}, {20, 0, 0}}});
  // The arch is x = 20 t, y = 40 t (1 - t), with slope 2 - 4 t. It is parallel to (1, 1, 0) at t =
  // 0.25, the point (5, 7.5).
  EXPECT_TRUE(Gives(Seen(document.Add(model::Prism{arch, {0, 0, 30}}), {1, 1, 0}), Wires(1, 30, {{5, 7.5, 0}})));
}

TEST_F(SilhouetteTest, SaysWhatStopsIt) {
  // Along its axis the whole side of the tube is parallel to the sight, so there is no curve to
  // return.
  EXPECT_TRUE(FailsWith(Seen(Tube(document, 10, 30), {0, 0, 1}), "RKNMODELINTERNAL_ERR_900"));
  EXPECT_TRUE(FailsWith(document.Add(model::Silhouette{ZOLSightType::kConical, Tube(document, 10, 30)}),
                        "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(FailsWith(document.Add(model::Silhouette{.element = Tube(document, 10, 30),
                                                       .direction = document.Add(model::Direction{.defined = false})}),
                        "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_EQ(ZOLVar<ZOLIBuild>(document.CreateFeature("Bare", model::Silhouette::kLateType))->Build(), E_FAIL);

  const ZOLISpecObject_var silhouette = Write("SilhouetteAlongDirection");
  silhouette->Edit<model::Silhouette>().mode = 3;
  EXPECT_TRUE(FailsWith(silhouette, "Modeler_ERR_NotSupported", {"mode"}));
  // The mode goes back to an accepted value first, so that the reference, a tube where a plane is
  // needed, is the one cause left for the refusal.
  silhouette->Edit<model::Silhouette>().mode = 0;
  silhouette->Edit<model::Silhouette>().reference = Tube(document, 1, 1);
  EXPECT_TRUE(FailsWith(silhouette, "Modeler_ERR_NotSupported", {"reference"}));
}

TEST_F(SilhouetteTest, ADirectionThatCannotBeEvaluatedIsAlongX) {
  const auto alongArc = document.Add(model::Direction{.reference = document.Add(model::Arc{.radius = 1})});
  EXPECT_TRUE(Gives(document.Add(model::Silhouette{.element = Tube(document, 10, 30), .direction = alongArc}),
                    Wires(2, 60, {{0, 10, 0}, {0, -10, 30}})));
}

// The tube of radius 10 about z is seen along x: its outline is the lines at y = 10 and y = -10.
TEST_F(SilhouetteTest, AReferenceKeepsOneSideOfItAndMayStandForTheDirection) {
  struct Case {
    ZOLMathVector normal;
    ZOLOrientation orientation;
    // The value expected for the SetReference option: 1 or -1 when the plane is square to the
    // sight and replaces the direction, 0 when it merely selects a side and the direction is still
    // passed.
    int sign;
    Answer answer;
  };
  // The planes pass through (0, 0, 10). For the normal (1, 1, 0) the line at y = -10 has x + y =
  // -10 and lies on the negative side, while the line at y = 10 lies on the positive one.
  const Case cases[] = {
      {{1, 0, 0}, kNegative, 1, Wires(2, 60)},  // The lines lie in the plane.
      {{-1, 0, 0}, kPositive, -1, Wires(2, 60)},
      {{1, 1, 0}, kNegative, 0, Wires(1, 30, {{0, -10, 0}})},
      {{1, 1, 0}, kPositive, 0, Wires(1, 30, {{0, 10, 0}})},
      // y + z <= 10 holds on the line at y = -10 up to z = 20, and on the other at its foot alone.
      {{0, 1, 1}, kNegative, 0, Wires(1, 20, {{0, -10, 0}, {0, -10, 20}})},
  };
  for (const Case& c : cases) {
    const ZOLISpecObject_var silhouette = Write("SilhouetteAlongDirection");
    silhouette->Edit<model::Silhouette>().reference = document.Add(model::Plane{{0, 0, 10}, c.normal});
    silhouette->Edit<model::Silhouette>().referenceOrientation = c.orientation;
    const auto options = OptionsOf(silhouette, "TopSilhouette").at(0);
    EXPECT_EQ(options.at("SetReference"), c.sign);
    EXPECT_EQ(options.contains("SetDirection"), c.sign == 0);
    EXPECT_TRUE(Gives(silhouette, c.answer)) << c.normal.x << c.normal.y << c.normal.z << c.orientation;
  }
}

TEST_F(SilhouetteTest, ModesKeepWhatIsSeenFromAnEyeToo) {
  // From 40 above a ball of radius 10, the outline is the circle at z = 2.5, of radius 10 sqrt(15) / 4. A ball of
  // radius 5 as far below hides behind it.
  const auto balls = document.Add(model::Group{
      {document.Add(model::Ball{.radius = 10}), document.Add(model::Ball{.center = {0, 0, -40}, .radius = 5})}});
  // Tangents from an eye at this distance from the centre touch a ball in a circle of radius r
  // sqrt(1 - r * r / (d * d)). The far ball is 80 from the eye, so its circle adds about 31.35 in
  // mode 0 and nothing in modes 1 and 2.
  const auto circle = [](double radius, double distance) {
    return 2 * kPi * radius * std::sqrt(1 - radius * radius / (distance * distance));
  };
  for (const auto& [mode, answer] : {std::pair{0, Wires(2, circle(10, 40) + circle(5, 80))},
                                     {1, Wires(1, circle(10, 40), {{0, 9.682458, 2.5}})},
                                     {2, Wires(1, circle(10, 40))}}) {
    const auto silhouette = document.Add(model::Silhouette{
        .type = ZOLSightType::kConical, .element = balls, .eyePoint = PointAt(document, 0, 0, 40), .mode = mode});
    EXPECT_TRUE(Gives(silhouette, answer)) << mode;
  }
}

TEST_F(SilhouetteTest, ShowsTheLastDiagnosisOfARefusal) {
  const ZOLListPtrZOLBody places{Built(PointAt(document, 1, 0)), Built(PointAt(document, 2, 0))};
  std::vector<ZOLNTXDiagnosis> diagnoses;
  // Both diagnoses carry the same message and differ just in their location, so the location is
  // what tells which of them is shown.
  for (const ZOLBody_var& place : places) {
    diagnoses.push_back(ModelerError<ZOLNTXDiagnosis>("TopOpInt_ERR_Failed"));
    diagnoses.back().SetLocation({{place}, {}});
  }
  auto refusal = ModelerError<ZOLTopOpInError>("TopOpInt_ERR_Failed");
  refusal.SetDiagnosisList(diagnoses);
  const FailingOperator failing("TopSilhouette", refusal);
  const ZOLISpecObject_var silhouette = Write("SilhouetteFromEye");
  ASSERT_TRUE(FailsWith(silhouette, "TopOpInt_ERR_Failed"));
  const ZOLVar<ZOLRynBuildDiagnosisDataSplitTrim> shown(silhouette->GetDiagnosisData());
  EXPECT_TRUE(shown->GetLocationBodies() == ZOLListPtrZOLBody{places.Last()});
}

class RollingOffsetTest : public ModelTest {
 protected:
  ZOLISpecObject_var Around(const model::Features& curves, double offset = 2) {
    return document.Add(model::RollingOffset{curves, document.Add(model::Plane{}), offset});
  }

  const ZOLISpecObject_var segment = Line(document, {-10, 0, 0}, {10, 0, 0});
};

// The segment of 20 gives two sides and two half circles of radius 2. Where two lines cross, each
// of the four sides loses 4, so 80 becomes 64; at a right-angled corner the inner sides lose 2
// each and the outer one gains a quarter circle.
TEST_F(RollingOffsetTest, OutlinesAllThatIsWithinTheOffset) {
  const auto circle = document.Add(model::Arc{.radius = 5});
  const auto square = document.Add(model::Segments{{{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}, true});
  EXPECT_TRUE(Gives(Around({segment}), Wires(1, 40 + 4 * kPi)));
  EXPECT_TRUE(Gives(Around({segment, Line(document, {0, -10, 0}, {0, 10, 0})}), Wires(1, 64 + 8 * kPi, {{2, 2, 0}})));
  EXPECT_TRUE(Gives(Around({segment, Line(document, {10, 0, 0}, {10, 20, 0})}), Wires(1, 76 + 5 * kPi)));
  EXPECT_TRUE(Gives(Around({segment, Line(document, {-10, 9, 0}, {10, 9, 0})}), Wires(2, 80 + 8 * kPi)));
  EXPECT_TRUE(Gives(Around({square}), Wires(2, 80 + 4 * kPi + 64)));
  EXPECT_TRUE(Gives(Around({circle}), Wires(2, 20 * kPi)));
  // The offset equals the radius, so the inner outline shrinks to a point and has to vanish,
  // leaving the circle of radius 10.
  EXPECT_TRUE(Gives(Around({circle}, 5), Wires(1, 20 * kPi)));
  // The support ends at x = -11 and cuts the round end about (-10, 0). Two arcs of 30 degrees
  // remain there, 2 pi / 3 in all; the border of the support is not added to the outline.
  EXPECT_TRUE(Gives(document.Add(model::RollingOffset{{segment}, Rectangle(document, -11, -5, 20, 5), 2}),
                    Wires(1, 40 + 2 * kPi + 2 * kPi / 3)));
}

TEST_F(RollingOffsetTest, CutsOffTheLoopInsideATightBend) {
  // y = x^2 / 2: inside, the offsets by 2 of its two halves meet at (0, 2.5).
  const auto parabola = document.Add(model::Bezier{{{-6, 18, 0}, {0, -18, 0}, {6, 18, 0}}});
  const ZOLBody_var outline = Built(Around({parabola}));
  EXPECT_EQ(outline->GetNbDomains(), 1);
  EXPECT_TRUE(ZOLWire_var(outline->GetDomain(1))->IsClosed());
  EXPECT_LT(ZOLMeasure::Distance(outline, {0, 2.5, 0}), 1e-4);
  // At its vertex the parabola has a radius of curvature of 1, less than the offset, so the plain
  // offset would pass through (0, 2). That point belongs to the loop to be cut off, and the
  // nearest outline left is the corner 0.5 above it.
  EXPECT_NEAR(ZOLMeasure::Distance(outline, {0, 2, 0}), 0.5, 1e-4);
}

TEST_F(RollingOffsetTest, LeavesAnIslandInACurveThatCrossesItself) {
  // Its top is at (10, 22.5).
  const auto loop = document.Add(model::Bezier{{{0, 0, 0}, {60, 30, 0}, {-40, 30, 0}, {20, 0, 0}}});
  const ZOLBody_var outline = Built(Around({loop}));
  EXPECT_EQ(outline->GetNbDomains(), 2);
  // Straight through the top, the island's edge lies 2 below it inside the loop and the outer
  // outline 2 above it.
  for (const double y : {20.5, 24.5}) EXPECT_LT(ZOLMeasure::Distance(outline, {10, y, 0}), 1e-4);
}

TEST_F(RollingOffsetTest, ACurveGivenAgainChangesNothing) {
  const auto corner = document.Add(model::Segments{{{20, 0, 0}, {0, 0, 0}, {0, 20, 0}}});
  EXPECT_TRUE(Gives(Around({segment, segment, segment}), Wires(1, 40 + 4 * kPi)));
  EXPECT_TRUE(Gives(Around({corner, corner}), Wires(1, 76 + 5 * kPi)));
}

// The outline of each of two curves far apart comes from its own curve alone.
TEST_F(RollingOffsetTest, EachPieceComesFromTheCurvesNearIt) {
  const auto far = Line(document, {100, 0, 0}, {120, 0, 0});
  const auto outline = Around({segment, far});
  ASSERT_TRUE(Gives(outline, Wires(2, 2 * (40 + 4 * kPi))));
  const ZOLNTXJournalList_var journal = outline->GetStoredReport()->journal;
  for (const ZOLCell_var& edge : outline->GetBody()->GetAllCells(kCurveDimension)) {
    const ZOLCurve_var curve = ZOLEdge_var(edge)->GetCurve();
    const ZOLCrvLimits limits = curve->GetLimits();
    const ZOLMathPoint middle = curve->EvalPoint((limits.low + limits.high) / 2);
    // With the offset of 2 one outline ends at x = 12 and the other begins at x = 98, so the
    // middle of an edge tells which curve it belongs to.
    const ZOLBody_var source = middle.x > 50 ? far->GetBody() : segment->GetBody();
    EXPECT_TRUE(journal->FindFirsts(edge) == source->GetAllCells(kCurveDimension));
  }
}

// Far beyond a curve its outlines hug one circle and cross at slight angles, where the kernel's cut at the crossings
// takes minutes: an offset more than a thousand times the size of the curves is refused.
TEST_F(RollingOffsetTest, RefusesAnOffsetFarBeyondItsCurves) {
  const auto wave = [&] {
    return document.Add(model::Bezier{{{0, 0, 0}, {10, 8, 0}, {20, -8, 0}, {30, 8, 0}, {40, 0, 0}}});
  };
  // Its box is 40 long and less than 16 high.
  EXPECT_TRUE(FailsWith(Around({wave()}, 1100 * std::hypot(40, 16)), "Modeler_ERR_NotSupported"));
  // The two factors are taken from the diagonal and from the length of the box, so both
  // expectations hold whichever of these sizes the limit is measured by.
  const ZOLBody_var outline = Built(Around({wave()}, 900 * 40));
  EXPECT_TRUE(ZOLMeasure::IsValid(outline));
}

TEST_F(RollingOffsetTest, NamesWhatItCannotUse) {
  EXPECT_TRUE(FailsWith(Around({Rectangle(document, 0, 0, 1, 1)}), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(FailsWith(Around({document.Add("Hollow", model::Bodiless{})}), "RKNMODELINTERNAL_ERR_2100", {"Hollow"}));
  EXPECT_TRUE(FailsWith(document.Add(model::RollingOffset{{segment}}), "RKNMODELINTERNAL_ERR_2100"));
  EXPECT_TRUE(FailsWith(Around({}), "RKNMODELINTERNAL_ERR_900"));
  // The line rises to z = 1 and so leaves the plane that Around supplies.
  EXPECT_TRUE(FailsWith(Around({Line(document, {0, 0, 0}, {9, 0, 1})}), "TopOpInThickWire_ERR_OffSupport"));
  EXPECT_TRUE(
      FailsWith(document.Add(model::RollingOffset{{segment}, Tube(document, 10, 30), 2}), "Modeler_ERR_NotSupported"));
}

}  // namespace
