/*
 * Builds fill surfaces from boundary curves, holes, supports and constraints, and checks either
 * the resulting geometry or the error and diagnosis reported. A test adds curves to the document,
 * gathers them into a fill feature and pins that feature to a level of one modification flag,
 * since the outcome for the same curves can depend on the level. Many tests then change the stored
 * inputs in place and build the same feature again, so the order of edits and checks within a test
 * matters. Expected sizes are areas worked out by hand from circles and polygons.
 */
#include "modeler/SurfaceQueries.h"
#include "shape/features/Fill.h"
#include "support/Support.h"

namespace {

using enum ZOLContinuityOrder;
using model::FillBoundary;
constexpr std::string_view kFlag = "ModifRKNFillBuild2";

class FillTest : public ModelTest {
 protected:
  // Each curve becomes a border of its own, without a support. Several loops in one border
  // therefore need a group, as Both makes, because two entries in the list are treated differently
  // from one entry with two loops.
  ZOLISpecObject_var Fill(const model::Features& curves, int level = 9) {
    model::Fill inputs;
    for (const model::Feature& curve : curves) inputs.boundary.push_back({curve});
    return AtLevel(document.Add(inputs), kFlag, level);
  }
  // Returns a reference into the feature's own inputs, so an assignment through it changes what
  // the next check of the same feature builds.
  static model::Fill& Edit(const ZOLISpecObject_var& fill) { return fill->Edit<model::Fill>(); }

  model::Feature Ring(double radius, const ZOLMathPoint& center = {}) {
    return document.Add(model::Arc{center, radius});
  }
  model::Feature Path(model::Points points) { return document.Add(model::Segments{std::move(points)}); }
  model::Feature Both(const model::Feature& a, const model::Feature& b) { return document.Add(model::Group{{a, b}}); }
  /// A square of side 10 that stops short of its start.
  model::Feature Ajar(double gap) { return Path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, gap, 0}}); }
};

TEST_F(FillTest, PassesThroughItsConstraints) {
  const auto dome = Fill({Ring(10)});
  // The empty group stands beside a real point to show that a constraint without any geometry is
  // passed over rather than refused.
  Edit(dome).constraints = {PointAt(document, 0, 0, 3), document.Add(model::Group{})};
  const ZOLBody_var body = Built(dome);
  for (const ZOLMathPoint& point : {ZOLMathPoint{0, 0, 3}, {6, 8, 0}})
    EXPECT_LT(ZOLMeasure::Distance(body, point), 1e-3);
  // The point lies on the axis of the ring, so by symmetry the dome is level there and its normal
  // points straight up.
  EXPECT_GT(ZOLRKNGetNormale(body, ZOLMathPoint{0, 0, 3})->z, 0.99);
  // A constraint element must be a single piece: two rings in one group are refused, and the
  // message names the group.
  Edit(dome).constraints = {document.Add("Pair", model::Group{{Ring(1), Ring(2)}})};
  EXPECT_TRUE(FailsWith(dome, "RKNMODELINTERNAL_ERR_1101", {"Pair"}));
}

TEST_F(FillTest, PassesThroughACurveButOnlyAVertexOfTheSingleConstraint) {
  const auto ridge = Line(document, {-2, 0, 1}, {2, 0, 1}), dome = Fill({Ring(10)});
  Edit(dome).constraints = {ridge};
  for (const double x : {-2, 1, 2}) EXPECT_LT(ZOLMeasure::Distance(Built(dome), {x, 0, 1}), 1e-3);
  Edit(dome).constraints = {};
  // The same line given as the single constraint counts only by its first vertex. The surface
  // reaches (-2, 0, 1) but misses the middle of the line at (0, 0, 1) by more than 0.01.
  Edit(dome).singleConstraint = ridge;
  EXPECT_LT(ZOLMeasure::Distance(Built(dome), {-2, 0, 1}), 1e-3);
  EXPECT_GT(ZOLMeasure::Distance(Built(dome), {0, 0, 1}), 0.01);
}

TEST_F(FillTest, CutsAClosedCurveBackWhereverItStarts) {
  // The smaller part that a chord of 120 degrees cuts off the disc.
  const Answer segment{.size = 100 * kPi / 3 - 25 * std::sqrt(3), .through = {{10, 0, 0}}};
  // At x = 5, half the radius, the line meets the circle at 60 degrees to either side of the x
  // axis, at y = +-5 sqrt 3. It runs on to y = +-20, so the line has to be cut back as well as the
  // circle.
  const auto chord = Line(document, {5, -20, 0}, {5, 20, 0});
  // The circle starts in turn inside the arc that is kept, inside the arc that is dropped, and at
  // (5, 5 sqrt 3), exactly on a cut. In the first case the kept arc runs across the start of the
  // curve.
  for (const ZOLMathVector& start : {ZOLMathVector{1, 0, 0}, {-1, 0, 0}, {1, std::sqrt(3), 0}}) {
    const auto fill = Fill({document.Add(model::Arc{.radius = 10, .reference = start}), chord});
    EXPECT_TRUE(Gives(fill, segment)) << start.x << ", " << start.y;
    EXPECT_TRUE(NoneOf(CheckJournal(fill, Journal::kComplete)));
  }
}

TEST_F(FillTest, CutsTheCurvesOfAHoleBackToEachOther) {
  // The roof crosses the base line y = 0 at x = 0 and x = 4 with its top at (2, 2), so the hole is
  // a triangle of 4 * 2 / 2 = 4. Both the roof and the base overshoot those corners.
  const auto holed = Fill({Ring(10)}), roof = Path({{-1, -1, 0}, {2, 2, 0}, {5, -1, 0}});
  Edit(holed).additionalBoundaries = {FillBoundary{{roof}, {Line(document, {-2, 0, 0}, {6, 0, 0})}}};
  EXPECT_TRUE(Gives(holed, {.size = 100 * kPi - 4}));

  // A hole given again is cut back as it was the first time, into the same loop, which the surface has once.
  Edit(holed).additionalBoundaries.push_back(Edit(holed).additionalBoundaries.front());
  EXPECT_TRUE(Gives(holed, {.size = 100 * kPi - 4}));

  // A relimitation that answers a failure without raising cuts nothing, in the hole as on the outer boundary.
  const MutelyFailingOperator failing("RelimitWires");
  const auto unbuilt = Fill({Ring(10)});
  Edit(unbuilt).additionalBoundaries = Edit(holed).additionalBoundaries;
  EXPECT_TRUE(FailsWith(unbuilt, "RKNMODELINTERNAL_ERR_2000"));
  EXPECT_TRUE(FailsWith(Fill({Ring(10), Line(document, {5, -20, 0}, {5, 20, 0})}), "RKNMODELINTERNAL_ERR_2000"));
}

// A border, a hole or a constraint given again adds nothing: the boundary only goes round once more.
TEST_F(FillTest, TakesWhatIsGivenAgainOnce) {
  const model::Feature a = Path({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), b = Path({{10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
  // The two paths close the square by themselves; the other three entries repeat them. The area
  // stays 100, less pi for the hole of radius 1.
  const auto square = Fill({a, b, a, b, a});
  const model::FillBoundary hole{{Ring(1, {5, 5, 0})}};
  Edit(square).additionalBoundaries = {hole, hole};
  const auto corner = PointAt(document, 8, 8);
  Edit(square).constraints = {corner, corner};
  EXPECT_TRUE(Gives(square, {.size = 100 - kPi, .center = {{5, 5, 0}}}));
  // Five borders and two holes make 7, so repeats are dropped for the surface but not for the
  // report, and the two constraints are not among these inputs.
  EXPECT_EQ(square->GetStoredReport()->inputs.Size(), 7);  // Every curve as given, the hole's twice.

  // One curve given twice is two boundary curves to the build, whose checks and report go by place in the list, and
  // one to the operator, which fills a closed one and refuses an open one.
  EXPECT_TRUE(FailsWith(Fill({a}), "RKNMODELINTERNAL_ERR_2000"));
  EXPECT_TRUE(FailsWith(Fill({a, a}), "TopOpInFill_ERR_Open"));
  const auto ring = Ring(10);
  EXPECT_TRUE(Gives(Fill({ring, ring}), {.size = 100 * kPi}));
  // The group gives two discs, 4 pi + 9 pi = 13 pi, when it is the only border. Beside another
  // border, even itself, an element with several loops is refused by name.
  const auto apart = document.Add("Apart", model::Group{{Ring(2), Ring(3, {10, 0, 0})}});
  EXPECT_TRUE(Gives(Fill({apart}), {.domains = 2, .size = 13 * kPi}));
  EXPECT_TRUE(FailsWith(Fill({apart, apart}), "RKNMODELINPUT_ERR_700", {"Apart"}));
  const auto ajar = Fill({Ajar(0.05), Ajar(0.05)});
  // Replaces the second curve by the very same feature as the first; until then they are two equal
  // but separate ones. The gap is then diagnosed once for each place in the list, hence two
  // points.
  Edit(ajar).boundary[1] = Edit(ajar).boundary[0];
  EXPECT_TRUE(FailsWith(ajar, "RKNMODELINTERNAL_ERR_1900", {"0.025mm"}));
  EXPECT_EQ(ZOLVar<ZOLRynBuildDiagnosisDataFill>(ajar->GetDiagnosisData())->points.size(), 2U);
}

TEST_F(FillTest, RisesToAHoleOffItsPlane) {
  const auto funnel = Fill({Ring(10)});
  Edit(funnel).additionalBoundaries = {FillBoundary{{Ring(3, {0, 0, 1})}}};
  const ZOLBody_var body = Built(funnel);
  EXPECT_TRUE(ZOLMeasure::IsValid(body));
  EXPECT_LT(ZOLMeasure::Distance(body, {0, 3, 1}), 1e-3);
  // The centre of the hole is 3 from the surface, the radius of the hole, which shows that the
  // hole is open and that its rim is the nearest part.
  EXPECT_NEAR(ZOLMeasure::Distance(body, {0, 0, 1}), 3, 1e-3);

  const auto triangle = document.Add(model::Segments{{{1, 0, 0.3}, {4, 1, 0.3}, {2, 3, 0.2}}, true});
  // These holes are off the centre as well as off the plane, and the corners of the triangle
  // differ in height, so the surface has no symmetry to help it.
  for (const auto& hole : {triangle, Ring(2, {4, 1, 0.5})}) {
    Edit(funnel).additionalBoundaries = {FillBoundary{{hole}}};
    Edit(funnel).deviationMode = ZOLFillDeviationMode::kHundredResolutions;
    EXPECT_TRUE(ZOLMeasure::IsValid(Built(funnel)));
  }
}

TEST_F(FillTest, IsTangentToItsSupportAndWarnsOfCurvature) {
  const auto meridian = document.Add(model::Arc{.radius = 10, .normal = {0, -1, 0}, .end = 60});
  // The ring lies on the sphere of radius 10 about the origin that the meridian sweeps, as 5^2 +
  // (5 sqrt 3)^2 = 100. The normal at a point of it is therefore the point divided by 10.
  const double height = 5 * std::sqrt(3);
  const model::FillBorder parallel{Ring(5, {0, 0, height}), document.Add(model::Revolved{meridian})};
  const auto cap = document.Add(model::Fill{.boundary = {parallel}, .continuity = kCurvature});
  const ZOLBody_var body = Built(cap);
  for (const ZOLMathPoint& point : {ZOLMathPoint{3, 4, height}, {-5, 0, height}}) {
    EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(body, point), point.AsVector() / 10, 1e-3));
  }
  // Asking for curvature does not stop the build: the cap comes out tangent, with a warning.
  EXPECT_TRUE(Warns(cap, "RKNFill.G2Incompability"));
}

TEST_F(FillTest, StaysFlatOnACurvedSupportThatIsLevelAlongIt) {
  // The arc climbs from (7, 0, -2) to (5, 0, 0), where it is level. A flat disc of radius 5 is
  // thus tangent to the revolved support along the rim, though it lacks the support's curvature,
  // hence the warning.
  const auto shoulder = document.Add(model::Arc{.center = {5, 0, -2}, .radius = 2, .normal = {0, -1, 0}, .end = 90});
  const model::FillBorder rim{Ring(5), document.Add(model::Revolved{shoulder})};
  const auto lid = document.Add(model::Fill{.boundary = {rim}, .continuity = kCurvature});
  EXPECT_TRUE(Gives(lid, {.size = 25 * kPi}));
  EXPECT_TRUE(Warns(lid, "RKNFill.G2Incompability"));
}

TEST_F(FillTest, CarriesAContinuityOverToTheNextBorder) {
  // Tangency to a support that the curve is not on is refused, which shows whether it was asked for.
  const auto away = Rectangle(document, 0, 0, 1, 1, 7), wall = document.Add(model::Plane{{0, 0, 0}, {1, 0, 0}});
  // The second border names no continuity and its line is not on the wall. It builds because it
  // takes over position from the first border instead of the tangency of the whole fill. The
  // triangle has an area of 4 * 3 / 2 = 6.
  const auto fill = document.Add(model::Fill{.boundary = {{Path({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}), away, kPosition},
                                                          {Line(document, {4, 3, 0}, {0, 0, 0}), wall}},
                                             .continuity = kTangency});
  EXPECT_TRUE(Gives(fill, {.size = 6}));
  // Without a support the first border no longer passes its continuity on, so the second falls
  // back to the tangency of the fill and is refused for being off the wall.
  Edit(fill).boundary[0].support = nullptr;
  EXPECT_TRUE(FailsWith(fill, "TopOpInFill_ERR_OffSupport"));
  EXPECT_EQ(fill->GetDiagnosisData()->GetLocationBodies().Size(), 1);
}

TEST_F(FillTest, ClosesASmallGapWithinTheDeviationAllowed) {
  const auto fill = Fill({Ajar(0.05)});
  // The message gives half the gap, 0.05 / 2, which is how far each end has to move to meet the
  // other in the middle.
  EXPECT_TRUE(FailsWith(fill, "RKNMODELINTERNAL_ERR_1900", {"0.025mm"}));
  const ZOLVar<ZOLRynBuildDiagnosisDataFill> data(fill->GetDiagnosisData());
  ASSERT_EQ(data->points.size(), 1U);
  EXPECT_TRUE(IsNear(data->points[0], ZOLMathPoint()));
  Edit(fill).deviationMode = ZOLFillDeviationMode::kHundredResolutions;
  // Both ends move to (0, 0.025), which takes a triangle of base 10 and height 0.025 off the
  // square.
  EXPECT_TRUE(Gives(fill, {.size = 100 - 10 * 0.025 / 2}));
  // A gap of 0.2 gets a different error from one of 0.05.
  EXPECT_TRUE(FailsWith(Fill({Ajar(0.2)}), "RKNMODELINTERNAL_ERR_2000"));

  // A deviation given as a parameter closes the gap from level 4 on; at level 3 the gap is still
  // refused. With that mode and no deviation set, even a closed ring fails at both levels.
  for (const int level : {3, 4}) {
    const auto allowed = Fill({Ajar(0.05)}, level);
    Edit(allowed).deviationMode = ZOLFillDeviationMode::kParameter;
    Edit(allowed).deviation = 0.5;
    EXPECT_TRUE(level == 4 ? Builds(allowed) : FailsWith(allowed, "RKNMODELINTERNAL_ERR_1900"));
    Edit(allowed).boundary = {{Ring(2)}};
    Edit(allowed).deviation = {};
    EXPECT_FALSE(Builds(allowed));
  }
}

TEST_F(FillTest, EndsTheOlderRuleForTwoCurvesAtADistanceThatCannotBeMeasured) {
  const auto bars = Fill({Path({{0, 0, 0}, {9, 0, 0}}), Path({{0, 1, 0}, {9, 1, 0}})}, 5);
  ASSERT_TRUE(FailsWith(bars, "RKNMODELINPUT_ERR_200", {"1 "}));
  int measures = 0;
  ZOLOperatorWatch watch;
  // Refuses only the first distance operator. The count goes up for that name alone, because the
  // comparison before it short-circuits for others.
  watch.mayCreate = [&](std::string_view name) { return name != "DistanceMinTopo" || ++measures > 1; };
  // With the distance unknown, the build no longer reports the curves as apart but goes on to the
  // fill operator, which refuses the open boundary itself.
  EXPECT_TRUE(FailsWith(bars, "TopOpInFill_ERR_Open"));
  EXPECT_GT(measures, 0);
}

TEST_F(FillTest, NamesTheCurvesThatDoNotMeet) {
  const auto bar = [&](const char* name, double y) { return document.Add(name, model::Segment{{0, y, 0}, {9, y, 0}}); };
  EXPECT_TRUE(
      FailsWith(Fill({bar("One", 0), bar("Two", 1), bar("Three", 2)}), "RKNMODELINPUT_ERR_200", {"One", "Three"}));
  // The two curves meet at the origin and miss each other by 0.25 at x = 9, so a single open end
  // is enough to be refused. The distance carries its unit at level 9 but not at level 5.
  const model::Features pair{bar("Base", 0), Path({{0, 0, 0}, {4, 4, 0}, {9, 0.25, 0}})};
  EXPECT_TRUE(FailsWith(Fill(pair), "RKNMODELINPUT_ERR_200", {"0.25mm", "Base"}));
  EXPECT_TRUE(FailsWith(Fill(pair, 5), "RKNMODELINPUT_ERR_200", {"0.25 ", "Base"}));

  const auto holed = Fill({Ring(50)});
  Edit(holed).additionalBoundaries = {FillBoundary{{Ajar(0.15)}}};
  EXPECT_TRUE(FailsWith(holed, "RKNMODELINPUT_ERR_200", {"0.15mm"}));
  // Three separate bars as a hole give a general error, unlike the same arrangement on the outer
  // boundary, which names its curves.
  Edit(holed).additionalBoundaries = {FillBoundary{{bar("A", 0)}, {bar("B", 1)}, {bar("C", 2)}}};
  EXPECT_TRUE(FailsWith(holed, "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(FailsWith(AtLevel(Write("FillOvershootingLines"), kFlag, 1), "TopOpInFill_ERR_Open"));
}

TEST_F(FillTest, FillsEachLoopOfOneElement) {
  // Both pairs have the areas 4 pi and 9 pi. Level 7 fills nested rings as two overlapping discs,
  // 13 pi in all, while level 9 refuses them; level 8 refuses even the rings that lie apart.
  const auto apart = Both(Ring(2), Ring(3, {10, 0, 0})), nested = Both(Ring(2), Ring(3));
  const Answer discs{.domains = 2, .size = 13 * kPi};
  EXPECT_TRUE(Gives(Fill({apart}, 7), discs));
  EXPECT_TRUE(FailsWith(Fill({apart}, 8), "RKNMODELINPUT_ERR_11001"));
  EXPECT_TRUE(Gives(Fill({apart}, 9), discs));
  EXPECT_TRUE(Gives(Fill({nested}, 7), discs));
  EXPECT_TRUE(FailsWith(Fill({nested}, 9), "RKNMODELINPUT_ERR_11001"));

  // The corners alternate between heights 0 and 1, so no plane holds them. With planar loops only,
  // this loop is left out and the disc of 4 pi remains; when it is the only loop, nothing is left
  // and the build fails.
  const auto warped = document.Add(model::Segments{{{9, 0, 0}, {19, 0, 1}, {19, 9, 0}, {9, 9, 1}}, true});
  const auto flatOnly = Fill({Both(Ring(2), warped)});
  Edit(flatOnly).planarLoopsOnly = true;
  EXPECT_TRUE(Gives(flatOnly, {.size = 4 * kPi}));
  Edit(flatOnly).boundary = {{warped}};
  EXPECT_TRUE(FailsWith(flatOnly, "RKNMODELINTERNAL_ERR_900"));
}

// A loop outside every other is a face of its own: among many side by side, each is tried only against the faces
// whose boxes hold it, and the hole still finds its face.
TEST_F(FillTest, FillsLoopsSideBySideAsFacesOfTheirOwn) {
  constexpr int kApart = 300;
  const auto holed = Fill({Ring(10)});
  // The hole comes first in the same list as the 300 discs, so whether an entry cuts or adds is
  // decided by where it lies. The discs are 30 apart with radius 1, clear of each other and of the
  // ring.
  Edit(holed).additionalBoundaries = {FillBoundary{{Ring(2)}}};
  for (int i = 1; i <= kApart; ++i)
    Edit(holed).additionalBoundaries.push_back(FillBoundary{{Ring(1, {30.0 * i, 0, 0})}});
  EXPECT_TRUE(Gives(holed, {.domains = kApart + 1, .size = (100 - 4 + kApart) * kPi}));
}

TEST_F(FillTest, OlderLevelsLayTheCurvesOnTheirSupports) {
  const auto on = [&](const model::Feature& support, int level) {
    return AtLevel(document.Add(model::Fill{{{Ring(2), support}}}), kFlag, level);
  };
  const auto above = Rectangle(document, -5, -5, 5, 5, 1);
  EXPECT_TRUE(FailsWith(on(above, 2), "RKNMODELINTERNAL_ERR_1000"));
  // The support starts at x = 0 and so covers only half of the ring.
  EXPECT_TRUE(FailsWith(on(Rectangle(document, 0, -5, 5, 5), 3), "RKNMODELINTERNAL_ERR_1030"));
  EXPECT_TRUE(Gives(on(above, 4), {.size = 4 * kPi}));

  // What overhangs its support is lost, which does no harm beyond a corner.
  const model::FillBorder base{Line(document, {-9, 0, 0}, {4, 0, 0}), Rectangle(document, -5, -5, 5, 5)};
  // The triangle needs the base only from x = 0 to 4. Losing the part from -9 to -5 that overhangs
  // the support leaves its corners alone, so the area is still 4 * 3 / 2 = 6, with a warning.
  const auto overhanging = document.Add(model::Fill{{base, {Path({{4, 0, 0}, {4, 3, 0}, {0, 0, 0}})}}});
  EXPECT_TRUE(Gives(AtLevel(overhanging, kFlag, 3), {.size = 6}));
  EXPECT_TRUE(Warns(overhanging, "RKNMODELINTERNAL_ERR_1001"));
}

TEST_F(FillTest, SetsTheOptionsOfItsLevel) {
  const auto apart = Both(Ring(2), Ring(3, {10, 0, 0}));
  // The same option depends on the curve as well as the level: at level 7 it is set for a single
  // ring but not for two rings in one element, which have it at level 5.
  const std::tuple<model::Feature, int, const char*, bool> cases[] = {
      {Ring(2), 0, "EnableLevel1Option", false}, {Ring(2), 1, "EnableLevel1Option", true},
      {Ring(2), 4, "EnableLevel5Option", false}, {Ring(2), 7, "EnableLevel5Option", true},
      {apart, 5, "EnableLevel5Option", true},    {apart, 7, "EnableLevel5Option", false}};
  for (const auto& [curve, level, option, isSet] : cases) {
    EXPECT_EQ(OptionsOf(Fill({curve}, level), "TopologicalAutomaticFill").at(0).contains(option), isSet)
        << option << level;
  }
}

TEST_F(FillTest, NeedsCurves) {
  EXPECT_TRUE(FailsWith(Fill({}), "RKNMODELINTERNAL_ERR_1100"));
  // A surface is not taken for its border: it supplies no curves and fails just as an empty list
  // does.
  EXPECT_TRUE(FailsWith(Fill({Rectangle(document, 0, 0, 1, 1)}), "RKNMODELINTERNAL_ERR_1100"));
  // The line alone would close with the path into a triangle. The ring far away in the same group
  // makes the element more than one curve, and so it is refused by name.
  const auto base = document.Add("Base", model::Group{{Line(document, {0, 0, 0}, {4, 0, 0}), Ring(1, {50, 0, 0})}});
  EXPECT_TRUE(FailsWith(Fill({base, Path({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}})}), "RKNMODELINPUT_ERR_700", {"Base"}));
}

}  // namespace
