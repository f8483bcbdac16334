#include "modeler/SweepWireSkin.h"
#include "shape/features/Affinity.h"
#include "shape/features/Circle.h"
#include "shape/features/Circle3Points.h"
#include "shape/features/CircleCtrPt.h"
#include "shape/features/Connect.h"
#include "shape/features/Extrude.h"
#include "shape/features/Fill.h"
#include "shape/features/Loft.h"
#include "shape/features/Revol.h"
#include "shape/features/RollingOffset.h"
#include "shape/features/Scaling.h"
#include "shape/features/Sphere.h"
#include "shape/features/SweepCircle.h"
#include "shape/features/SweepUnspec.h"
#include "shape/features/Symmetry.h"
#include "shape/features/Translate.h"
#include "support/Support.h"

namespace {

using WorkingRangeTest = ModelTest;

TEST_F(WorkingRangeTest, WhatReachesBeyondItIsRefused) {
  const auto segment = [&] { return Line(document, {0, 0, 0}, {10, 0, 0}); };
  const auto connect = [&](double tension) {
    return document.Add(model::Connect{
        {Line(document, {-10, 0}, {0, 0}), PointAt(document, 0, 0), ZOLConnectContinuity::kTangency, tension},
        {Line(document, {20, 10}, {30, 10}), PointAt(document, 20, 10)}});
  };
  const auto extrude = [&](double length) {
    return document.Add(model::Extrude{
        .profile = segment(), .direction = document.Add(model::Direction{{0, 0, 1}}), .firstLength = length});
  };
  // Long enough for the offset to stay within a thousand times its size.
  const auto offset = [&](double distance) {
    const auto segment = Line(document, {0, 0, 0}, {2e4, 0, 0});
    return document.Add(model::RollingOffset{{segment}, document.Add(model::Plane{}), distance});
  };
  // Its outlines cross, and the cut at their crossings once ran for ever at 2e9.
  const auto cornerOffset = [&](double distance) {
    const auto corner = document.Add(model::Segments{{{2e4, 0, 0}, {0, 0, 0}, {0, 2e4, 0}}});
    return document.Add(model::RollingOffset{{corner}, document.Add(model::Plane{}), distance});
  };
  const std::vector<std::tuple<const char*, ZOLISpecObject_var, const char*>> refused = {
      {"sphere", document.Add(model::Sphere{.center = PointAt(document, 0, 0), .radius = 1e9}),
       "ModelerInput_ERR_TooLarge"},
      {"extrusion", extrude(1e10), "ModelerInput_ERR_TooLarge"},
      {"connection", connect(1e8), "RKNMODELINPUT_ERR_9502"},
      {"datum", PointAt(document, 0, 2e7), "ModelerInput_ERR_OutOfRange"},
      {"rolling offset", offset(2e9), "ModelerInput_ERR_TooLarge"},
      {"result of a rolling offset", offset(1e7), "ModelerInput_ERR_OutOfRange"},
      {"rolling offset of a corner", cornerOffset(2e9), "ModelerInput_ERR_TooLarge"},
      {"result of a rolling offset of a corner", cornerOffset(1e7), "ModelerInput_ERR_OutOfRange"},
  };
  for (const auto& [what, feature, key] : refused) EXPECT_TRUE(FailsWith(feature, key)) << what;
  // The operator whose result is refused is named.
  const std::string message = std::get<1>(refused[5])->GetUpdateError()->what();
  EXPECT_NE(message.find("result of the modeler's Top"), std::string::npos) << message;

  const std::vector<std::pair<const char*, ZOLISpecObject_var>> built = {
      {"sphere", document.Add(model::Sphere{.center = PointAt(document, 0, 0), .radius = 9e6})},
      {"extrusion", extrude(9e6)},
      {"far datum", PointAt(document, 0, 9.9e6)},
      {"rolling offset", offset(5e6)},
      {"rolling offset of a corner", cornerOffset(5e6)},
  };
  for (const auto& [what, feature] : built) {
    ASSERT_TRUE(Builds(feature)) << what;
    EXPECT_TRUE(ZOLMeasure::IsValid(feature->GetBody())) << what;
  }
}

// A move or a sweep first weighs its result by what held its input, which may be looser than the kernel's own box: that
// box alone refuses, in a chain of moves as in a single one.
TEST_F(WorkingRangeTest, AMovedOrSweptShapeIsRefusedByItsOwnBox) {
  const auto up = document.Add(model::Direction{{0, 0, 1}});
  const auto moved = [&](const ZOLISpecObject_var& element, double distance) {
    return document.Add(model::Translate{.element = element, .direction = up, .distance = distance});
  };
  const auto swept = [&](double length) {
    return document.Add(model::Extrude{.profile = document.Add(model::Arc{{0, 0, 9e6}, 10}),
                                       .direction = document.Add(model::Direction{{1, 0, 1}}),
                                       .firstLength = length});
  };
  const auto ring = document.Add(model::Arc{.radius = 10});
  const auto far = moved(moved(ring, 4e6), 4e6);
  const auto mirrored = document.Add(model::Symmetry{far, document.Add(model::Plane{{0, 0, -3e6}, {0, 0, 1}})});
  for (const auto& feature : {moved(ring, 2e7), moved(far, 3e6), mirrored, swept(2e6)}) {
    EXPECT_TRUE(FailsWith(feature, "ModelerInput_ERR_OutOfRange"));
  }
  for (const auto& feature : {moved(ring, 9.9e6), far, swept(1e6)}) {
    ASSERT_TRUE(Builds(feature));
    EXPECT_TRUE(ZOLMeasure::IsValid(feature->GetBody()));
  }
}

// A sweep onto a skin makes each solution's body when asked for it, after its run: that body is weighed as well. Arcs
// of a radius of 6e6 from a line 10 above a flat skin: the short ones stay near, the long ones go round to 2.3e7.
TEST_F(WorkingRangeTest, ASolutionMadeAfterTheRunIsRefusedBeyondIt) {
  const auto skin = BodyOf(model::Polygon{{{-2e5, -10, 0}, {2e5, -10, 0}, {2e5, 110, 0}, {-2e5, 110, 0}}});
  const auto wire = BodyOf(model::Segment{{0, 0, 10}, {0, 100, 10}});
  const auto sweep = ZOLQBLCreateTopSweepWireSkinCircle(factory, ZOLTopData(), {skin, wire, wire}, 6e6);
  sweep->Run();
  ASSERT_EQ(sweep->GetNumberOfSolutions(), 4);
  sweep->BeginExploration();
  for (int solution = 1; solution <= 4; ++solution) {
    sweep->NextSolution();
    if (solution <= 2) {
      const double arc = 6e6 * std::acos(1 - 10 / 6e6);  // From the line down to where the circle touches the skin.
      EXPECT_NEAR(ZOLMeasure::Size(sweep->GetResult()), 100 * arc, 1e-3 * 100 * arc) << solution;
      continue;
    }
    try {
      sweep->GetResult();
      ADD_FAILURE() << "solution " << solution << " was made";
    } catch (const ZOLNTXInputError& error) {
      EXPECT_EQ(error.GetMsgId(), "ModelerInput_ERR_OutOfRange");
    }
  }
}

// An angle is read on the circle only up to a part of it that grows with its size: beyond some 4.5e5 radians that part
// is a length greater than the resolution at the far end of the range.
TEST_F(WorkingRangeTest, AnAngleWhosePlaceOnTheCircleIsLostIsRefused) {
  const auto arc = [&](double start, bool geodesic) {
    return document.Add(
        model::Circle{ZOLCircleLimitation::kAngles, start, 180},
        model::CircleCtrPt{PointAt(document, 1, 2), PointAt(document, 4, 6), document.Add(model::Plane{}), geodesic});
  };
  for (const auto& [start, given] :
       {std::pair{-1e297, "-1e+297 degrees"}, {1e300, "1e+300 degrees"}, {-3e7, "-3e+07 degrees"}}) {
    for (const bool geodesic : {false, true}) {
      EXPECT_TRUE(FailsWith(arc(start, geodesic), "ModelerInput_ERR_TooLarge", {"angle", given})) << start << geodesic;
    }
  }
  const auto turns = arc(90 + 360 * 1000, false);
  ASSERT_TRUE(Builds(turns));
  EXPECT_NEAR(ZOLMeasure::Size(turns->GetBody()), 2.5 * kPi, 1e-6);
}

// The kernel's exceptions name its own functions and classes. A segment of no length makes it raise one; the message
// is the modeler's sentence, with nothing of the kernel's after it.
TEST_F(WorkingRangeTest, AKernelFailureIsToldInTheModelersWords) {
  const auto segment = Line(document, {1, 1, 1}, {1, 1, 1});
  ASSERT_TRUE(FailsWith(segment, "TopOpInt_ERR_Kernel"));
  EXPECT_EQ(segment->GetUpdateError()->GetNLSMessage(),
            "TopOpInt_ERR_Kernel: The modeler's Line cannot compute a shape from this geometry.");
}

// Below the resolution the kernel still finds a shape valid, but no later feature can work on it: the operator that
// makes it refuses, naming what is too small. A whole circle is never the answer to an arc of dust.
TEST_F(WorkingRangeTest, WhatFallsBelowTheResolutionIsRefused) {
  const auto arc = [&](const char* scene, double end) {
    const auto circle = Write(scene);
    circle->Edit<model::Circle>().endAngle = end;
    return circle;
  };
  const auto scaled = [&](double ratio) {
    const auto scaling = Write("ScalingFromPlane");
    scaling->Edit<model::Scaling>().ratio = ratio;
    return scaling;
  };
  const auto flattened = [&](double ratio) {
    const auto affinity = Write("AffinityOfBall");
    affinity->Edit<model::Affinity>().zRatio = ratio;
    return affinity;
  };
  const auto shrunk = [&](double ratio) {
    const auto scaling = Write("ScalingAboutPoint");
    scaling->Edit<model::Scaling>().ratio = ratio;
    return scaling;
  };
  const auto needle = [&](double radius) {
    const auto sweep = Write("SweepCircleRelimited");
    sweep->Edit<model::SweepCircle>().radius.start = radius;
    return sweep;
  };
  // A half circle of radius 3 about its diameter: a wedge of a ball, 3 times the angle wide at most.
  const auto wedge = [&](double angle) {
    const auto revolution = Write("RevolClosedByItsAxis");
    revolution->Edit<model::Revol>().firstAngle = angle;
    return revolution;
  };
  // Radius 10, up to the pole from a latitude, over a longitude, in degrees: 3.5e-3 wide at the equator for 0.02.
  const auto lune = [&](double south, double longitude) {
    return document.Add(model::Sphere{.center = PointAt(document, 1, 2, 3),
                                      .radius = 10,
                                      .mode = ZOLSphereMode::kLimited,
                                      .startLatitude = south,
                                      .endLatitude = 90,
                                      .endLongitude = longitude});
  };
  const std::vector<std::tuple<const char*, ZOLISpecObject_var, const char*>> refused = {
      {"arc of 1e-4 degrees about an axis", arc("CircleCenterAxisArc", 1e-4), "ModelerInput_ERR_ShortEdge"},
      {"the same about the point", arc("CircleCenterAxisArcAboutPoint", 1e-4), "ModelerInput_ERR_ShortEdge"},
      {"arc of 1e-7 degrees from a centre", arc("CircleCtrRadArc", 1e-7), "ModelerInput_ERR_ShortEdge"},
      {"arc of no angle", arc("CircleCtrRadArc", 0), "ModelerInput_ERR_ShortEdge"},
      {"arc of 1e-4 degrees tangent to a line", arc("CircleCenterTangentAboutPoint", 1e-4),
       "ModelerInput_ERR_ShortEdge"},
      {"parallel of 6e-4 at latitude 80", lune(80, 0.02), "ModelerInput_ERR_ShortEdge"},
      {"block 3e-6 thick", scaled(1e-7), "ModelerInput_ERR_ShortEdge"},
      {"ball 2e-6 thick", flattened(1e-7), "ModelerInput_ERR_Thin"},
      {"tube whose every section lies within the resolution of a point", needle(5e-4), "TopOpInSweep_ERR_NoSection"},
      {"block of 1.5e-3 by 3e-3 by 4.5e-3", shrunk(1.5e-4), "ModelerInput_ERR_Thin"},
      {"wedge of 0.036 degrees", wedge(0.036), "ModelerInput_ERR_Thin"},
      // Its edges are long: the parallel is 1.2e-3, the meridians 3.5.
      {"lune from latitude 70, 6e-4 thick", lune(70, 0.02), "ModelerInput_ERR_Thin"},
  };
  for (const auto& [what, feature, key] : refused) EXPECT_TRUE(FailsWith(feature, key)) << what;
  const std::string message = std::get<1>(refused[7])->GetUpdateError()->what();
  EXPECT_NE(message.find("result of the modeler's DynTransformation would be"), std::string::npos) << message;

  // Radius 5 for the arc from a centre.
  const std::vector<std::tuple<const char*, ZOLISpecObject_var, Answer>> built = {
      {"arc of 0.02 degrees",
       arc("CircleCtrRadArc", 0.02),
       {.dimension = kCurveDimension, .size = 5 * 0.02 * kPi / 180}},
      {"arc short of a whole turn by 1e-7 degrees",
       arc("CircleCtrRadArc", 360 - 1e-7),
       {.dimension = kCurveDimension, .size = 10 * kPi}},
      {"arc past a whole turn by 1e-7 degrees",
       arc("CircleCtrRadArc", 360 + 1e-7),
       {.dimension = kCurveDimension, .size = 10 * kPi}},
      {"block of 2e-2 by 4e-2 by 6e-2", shrunk(2e-3), {.dimension = kVolumeDimension, .size = 2e-2 * 4e-2 * 6e-2}},
      {"wedge of 0.2 degrees",
       wedge(0.2),
       {.dimension = kVolumeDimension, .size = 18 * 0.2 * kPi / 180, .journal = Journal::kPruned}},
      {"tube of radius 6e-4", needle(6e-4), {.size = 1.2e-3 * kPi * 50}},
      {"lune from latitude 70, 1.5e-3 thick",
       lune(70, 0.05),
       {.size = 100 * 0.05 * kPi / 180 * (1 - std::sin(70 * kPi / 180))}},
  };
  for (const auto& [what, feature, answer] : built) EXPECT_TRUE(Gives(feature, answer)) << what;
}

// Every edge of these is long, but the body is no wider than dust: a profile moved along itself, two curves that
// nearly meet filled between. Each is refused by the operator that makes it; a little wider, each is built.
TEST_F(WorkingRangeTest, AThinBodyWhoseEdgesAreLongIsRefused) {
  const ZOLMathPoint corner{123.4, -56.7, 78.9};
  const auto up = document.Add(model::Direction{{0, 0, 1}});
  // A spline fitted through points that stray from the vertical by `off` at most, extruded upwards by 10.
  const auto upright = [&](double off) {
    model::Points points;
    for (int i = 0; i <= 6; ++i) {
      points.push_back({corner.x + off * std::sin(i) * std::sin(i), corner.y + off * i / 6, corner.z + 10.0 * i / 6});
    }
    return document.Add(model::Extrude{document.Add(model::Spline{points}), up, 10});
  };
  // An arc of length about 40 whose middle is `sag` from its chord, which is the same for all.
  const auto arc = [&](double sag) {
    const double radius = (400 + sag * sag) / (2 * sag), half = std::asin(20 / radius) * 180 / kPi;
    return document.Add(model::Arc{.center = {corner.x, corner.y - (radius - sag), corner.z},
                                   .radius = radius,
                                   .reference = {0, 1, 0},
                                   .start = -half,
                                   .end = half});
  };
  // The fill between two of them, `gap` apart at their middles.
  const auto lens = [&](double gap) { return document.Add(model::Fill{{{arc(5)}, {arc(5 + gap)}}}); };
  // A ring: the circle of that radius through three points, turned about an axis 10 away. Its one face has only
  // seams, so the quick weighing has no border to go by and integrates over the whole of it.
  const auto ring = [&](double radius) {
    const double across = radius * std::sqrt(3.0) / 2;
    const auto at = [&](double x, double z) { return PointAt(document, corner.x + x, corner.y, corner.z + z); };
    const auto circle = document.Add(
        model::Circle{.limitation = ZOLCircleLimitation::kWhole},
        model::Circle3Points{at(10 + radius, 0), at(10 - radius / 2, across), at(10 - radius / 2, -across)});
    const auto axis = Line(document, corner, {corner.x, corner.y, corner.z + 1});
    return document.Add(model::Revol{.profile = circle, .axis = axis, .firstAngle = 360, .secondAngle = 0});
  };
  // The explicit sweep of the guide, put in the place of the profile, along itself: each section lies on the guide.
  const auto sweep = Write("SweepUnspecOneGuide");
  auto& inputs = sweep->Edit<model::SweepUnspec>();
  inputs.positionedProfile = inputs.guide;

  const std::vector<std::tuple<const char*, ZOLISpecObject_var, const char*>> refused = {
      {"profile swept along its guide", sweep, "FrFTopologicalSweep"},
      {"spline within 1e-5 of the direction", upright(1e-5), "TopPrism"},
      {"lens 1e-4 wide", lens(1e-4), "TopologicalAutomaticFill"},
      {"ring 8e-4 thick", ring(8e-4), "TopRevol"},
  };
  for (const auto& [what, feature, name] : refused) {
    EXPECT_TRUE(FailsWith(feature, "ModelerInput_ERR_Thin", {std::string("result of the modeler's ") + name})) << what;
  }
  EXPECT_TRUE(Builds(upright(5e-3)));
  EXPECT_TRUE(Builds(lens(4e-3)));
  EXPECT_TRUE(Gives(ring(1.2e-3), {.size = 4 * kPi * kPi * 10 * 1.2e-3, .tolerance = kFitted}));
  // A loft is not weighed: it refuses sections that lie that close first.
  const auto loft = document.Add(model::Loft{{model::LoftSection{arc(5)}, model::LoftSection{arc(5 + 1e-4)}}});
  EXPECT_TRUE(FailsWith(loft, "TopOpInLoft_ERR_NoSurface"));
}

}  // namespace
