/*
 * Lofts surfaces and volumes through sections and checks them by points they must pass through, by
 * sizes with a closed formula, or by the key and words of the refusal. Most tests take a named
 * scene, change its inputs before the first build and, where behaviour differs, set the level of a
 * flag first. A loft may also be a step of a solid: its own body then remains the surface, while
 * the solid after the step is read separately. Sections and guides are lists that count from 1,
 * tangencies and end faces count from 0.
 */
#include "shape/Context.h"
#include "shape/Coupling.h"
#include "shape/Extensions.h"
#include "shape/Reference.h"
#include "shape/features/Loft.h"
#include "support/Support.h"

namespace {

// The flag whose level most tests here set; one test uses a second flag for tangency to faces.
constexpr std::string_view kFlag = "ModifRKNLoft";
constexpr std::string_view kNoSurface = "TopOpInLoft_ERR_NoSurface";
constexpr std::string_view kNotSupported = "Modeler_ERR_NotSupported";

class LoftTest : public ModelTest {
 protected:
  model::Feature Ring(double radius, double z, std::string name = {}) {
    return document.Add(std::move(name), model::Arc{.center = {0, 0, z}, .radius = radius});
  }
  model::Feature Outline(const model::Points& corners) { return document.Add(model::Segments{corners, true}); }
  model::Feature Bezier(const model::Points& poles) { return document.Add(model::Bezier{poles}); }

  /// A scene with its inputs changed.
  ZOLISpecObject_var Changed(std::string_view scene, const std::function<void(model::Loft&)>& change) {
    // Each call writes the scene anew, so changes do not add up between cases.
    const auto loft = Write(scene);
    change(loft->Edit<model::Loft>());
    return loft;
  }

  // Stops at the first thing that is wrong: the build, the validity of the shape, then each point
  // in turn, with a tolerance of 1e-4. The points may lie anywhere on the surface, in any order.
  static testing::AssertionResult Passes(const ZOLISpecObject_var& loft, const model::Points& points) {
    if (auto built = Builds(loft); !built) return built;
    if (!ZOLMeasure::IsValid(loft->GetBody())) return testing::AssertionFailure() << "The shape is not valid.";
    for (const ZOLMathPoint& point : points) {
      if (const double gap = ZOLMeasure::Distance(loft->GetBody(), point); gap > 1e-4) {
        return testing::AssertionFailure()
               << "Misses " << point.x << ", " << point.y << ", " << point.z << " by " << gap;
      }
    }
    return testing::AssertionSuccess();
  }

  // The solid that leaves this step, which is a different feature from the loft and has its own
  // body.
  static ZOLISpecObject_var SolidAfter(const ZOLISpecObject_var& loft) {
    return ZOLIShapeFeatureBody_var(loft)->GetResultOUT();
  }
  /// 0 when there is no solid.
  static double VolumeAfter(const ZOLISpecObject_var& loft) {
    // The loft is updated first, because the solid is a result of that update.
    Built(loft);
    return SolidAfter(loft)->GetBody() ? ZOLMeasure::Size(SolidAfter(loft)->GetBody()) : 0;
  }
};

TEST_F(LoftTest, JoinsSectionsOfDifferentForms) {
  const auto diamond = Outline({{5, 0, 10}, {0, 5, 10}, {-5, 0, 10}, {0, -5, 10}});
  // Half way between the circle at 45 degrees, where x is 10 times the root of 0.5, and the middle
  // of the diamond's side, where x is 2.5. That gives about 4.79.
  const double diagonal = (10 * std::sqrt(0.5) + 2.5) / 2;
  const auto loft = document.Add(model::Loft{.sections = {{Ring(10, 0)}, {diamond}}});
  EXPECT_TRUE(Passes(loft, {{7.5, 0, 5}, {diagonal, diagonal, 5}, {6, 8, 0}}));
  // The circle has no corners, so the four of the diamond decide the number of faces.
  EXPECT_EQ(loft->GetBody()->GetAllCells(kSurfaceDimension).Size(), 4);

  const auto many =
      document.Add(model::Loft{{{Ring(5, 0)}, {Ring(8, 4)}, {Ring(4, 15)}, {Ring(6, 18)}, {Ring(6, 30)}}});
  EXPECT_TRUE(Passes(many, {{0, 8, 4}, {0, -4, 15}, {-6, 0, 18}}));
}

TEST_F(LoftTest, ClosesItselfIntoAVolume) {
  // Radii 10 and 5 at height 12 make pi * 12 / 3 * (100 + 50 + 25) = 700 pi.
  EXPECT_TRUE(Gives(Changed("LoftFrustum", [](auto& loft) { loft.isClosed = true; }),
                    {.dimension = kVolumeDimension, .size = 700 * kPi}));
}

// Sections a few times the resolution across, that near: the surface and the volume are built where they are thicker
// than the resolution, and refused in its words where they are not.
TEST_F(LoftTest, SmallSectionsAreLoftedAndClosedAsLargeOnes) {
  const ZOLMathPoint at{12.5, -3.25, 7.75};
  const auto square = [&](double side, double z) {
    const double half = side / 2;
    return model::LoftSection{Outline({{at.x - half, at.y - half, at.z + z},
                                       {at.x + half, at.y - half, at.z + z},
                                       {at.x + half, at.y + half, at.z + z},
                                       {at.x - half, at.y + half, at.z + z}})};
  };
  const auto ring = [&](double radius, double z) {
    return model::LoftSection{document.Add(model::Arc{.center = {at.x, at.y, at.z + z}, .radius = radius})};
  };
  const auto loft = [&](double side, double gap, bool isClosed) {
    return document.Add(model::Loft{.sections = {square(side, 0), square(side, gap)}, .isClosed = isClosed});
  };
  EXPECT_TRUE(Gives(loft(1.5e-3, 1.5e-3, false), {.size = 4 * 1.5e-3 * 1.5e-3}));
  EXPECT_TRUE(Gives(loft(1e-2, 1.5e-3, false), {.size = 4 * 1e-2 * 1.5e-3}));
  // Twice the volume over the area is 3e-7 / 2.6e-4, or about 1.15e-3, just over twice the 0.5e-3
  // of the small cube that is refused at the end.
  EXPECT_TRUE(Gives(loft(1e-2, 1.5e-3, true), {.dimension = kVolumeDimension, .size = 1e-4 * 1.5e-3}));
  const auto tube = document.Add(model::Loft{.sections = {ring(5e-3, 0), ring(5e-3, 1.5e-3)}, .isClosed = true});
  EXPECT_TRUE(Gives(tube, {.dimension = kVolumeDimension, .size = kPi * 25e-6 * 1.5e-3}));
  // Twice its volume over its area is a third of its side.
  EXPECT_TRUE(FailsWith(loft(1.5e-3, 1.5e-3, true), "ModelerInput_ERR_Thin"));
}

TEST_F(LoftTest, OrientationsAndClosingPointsUntwistSections) {
  const auto withTop = [&](const model::LoftSection& top) {
    return Changed("LoftFrustum", [&](model::Loft& loft) { loft.sections[2] = top; });
  };
  const auto clockwise = document.Add(model::Arc{{0, 0, 12}, 5, {0, 0, -1}});
  // Starts at the opposite side of the circle, so the sections are half a turn out of step
  // although they run the same way.
  const auto turned = document.Add("Top", model::Arc{{0, 0, 12}, 5, {0, 0, 1}, {-1, 0, 0}});
  for (const auto& top : {clockwise, turned}) EXPECT_TRUE(FailsWith(withTop({top}), "TopOpInLoft_ERR_7027"));
  EXPECT_TRUE(Builds(AtLevel(withTop({turned}), kFlag, 0)));
  // The negative orientation undoes the clockwise run. The area is that of the untwisted cone: pi
  // * (10 + 5) * 13, where 13 is the slant over 5 and 12.
  EXPECT_TRUE(Gives(withTop({clockwise, kNegative}), {.size = 195 * kPi}));
  // The closing point moves the start back to the side where the section below starts.
  EXPECT_TRUE(Gives(withTop({turned, kPositive, PointAt(document, 5, 0, 12)}), {.size = 195 * kPi}));

  const auto stray = document.Add("Stray", model::Point{{9, 9, 9}});
  const auto open = document.Add("Open", model::Segment{{0, 0, 12}, {5, 0, 12}});
  // Three faults of a closing point, each with its own key: it is off its section, its section is
  // open, or it is not a point. Last, an open section among closed ones fails without any closing
  // point.
  EXPECT_TRUE(FailsWith(withTop({turned, kPositive, stray}), "RKNMODELINPUT_ERR_1200", {"Stray", "Top"}));
  EXPECT_TRUE(FailsWith(withTop({open, kPositive, PointAt(document, 0, 0, 12)}), "RKNMODELINPUT_ERR_1201", {"Open"}));
  EXPECT_TRUE(FailsWith(withTop({turned, kPositive, open}), "RKNMODELINTERNAL_ERR_1101", {"Open"}));
  EXPECT_TRUE(FailsWith(withTop({open}), kNoSurface, {"closed"}));
}

TEST_F(LoftTest, RefusesTooFewAndUnusableSections) {
  EXPECT_TRUE(FailsWith(document.Add(model::Loft{{{Ring(5, 0)}}}), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(FailsWith(document.Add(model::Loft{{{Ring(5, 0)}, {Ring(5, 0)}}}), kNoSurface, {"coincide"}));
  // Its faces would fold onto themselves.
  const model::Loft reversed{{{Line(document, {0, 0}, {10, 0})}, {Line(document, {10, 0}, {0, 0})}}};
  EXPECT_TRUE(FailsWith(document.Add(reversed), "TopOpInt_ERR_Failed", {"not a valid shape"}));
  const model::Loft infinite{{{document.Add(model::InfiniteLine{})}, {Line(document, {0, 5}, {10, 5})}}};
  EXPECT_TRUE(FailsWith(AtLevel(document.Add(infinite), kFlag, 2), "RKNMODELINPUT_ERR_8100"));
  // Infinite sections are refused from level 2; the level below still builds with them.
  EXPECT_TRUE(Builds(AtLevel(document.Add(infinite), kFlag, 1)));

  // An empty entry of either list is an input without a body.
  EXPECT_TRUE(FailsWith(document.Add(model::Loft{{{Ring(5, 0)}, {}}}), "RKNMODELINTERNAL_ERR_2100"));
  const model::Loft unguided{.sections = {{Ring(5, 0)}, {Ring(5, 10)}}, .guides = {{}}};
  EXPECT_TRUE(FailsWith(document.Add(unguided), "RKNMODELINTERNAL_ERR_2100"));
}

TEST_F(LoftTest, CouplingsAndCouplingModesTiePoints) {
  // The first roof has its corner after 5 of 18 along its length, the second after 13 of 18.
  // Matched by length alone, the two corners do not meet and split the loft into three faces.
  const model::Loft roofs{{{document.Add(model::Segments{{{0, 0, 0}, {3, 0, 4}, {15, 0, -1}}})},
                           {document.Add(model::Segments{{{0, 10, 0}, {12, 10, 5}, {15, 10, 1}}})}}};
  const auto faces = [](const ZOLISpecObject_var& loft) { return Built(loft)->GetAllCells(kSurfaceDimension).Size(); };
  EXPECT_EQ(faces(document.Add(roofs)), 3);
  const model::Features ridge{PointAt(document, 3, 0, 4), PointAt(document, 12, 10, 5)};
  const auto coupled = document.Add(roofs, model::Couplings{{ridge}}), byCorners = document.Add(roofs);
  byCorners->Edit<model::Loft>().couplingMode = ZOLLoftCouplingMode::kTangency;
  for (const auto& loft : {coupled, byCorners}) {
    // The ridge now runs from corner to corner, and (7.5, 5, 4.5) is the middle between (3, 0, 4)
    // and (12, 10, 5).
    EXPECT_TRUE(Passes(loft, {{7.5, 5, 4.5}}));
    EXPECT_EQ(faces(loft), 2);
  }
  // The list counts from 1, so this is the first point alone, which leaves the second section
  // without one.
  EXPECT_TRUE(FailsWith(document.Add(roofs, model::Couplings{{model::Features{ridge[1]}}}), "RKNMODELINPUT_ERR_1204"));
  const model::Features broken{ridge[1], document.Add(model::Bodiless{})};
  EXPECT_TRUE(FailsWith(document.Add(roofs, model::Couplings{{broken}}), "RKNMODELINPUT_ERR_1205"));

  ZOLGetHostSettings().diagnosisMode = true;
  // The straight line has no corner to pair with the ridge, so the corner at (3, 0, 4) is the
  // point shown as the error.
  byCorners->Edit<model::Loft>().sections[2].curve = Line(document, {0, 10}, {15, 10});
  EXPECT_TRUE(FailsWith(byCorners, "RKNMODELINPUT_ERR_1207"));
  const ZOLVar<ZOLRynBuildDiagnosisDataLoft> shown(byCorners->GetDiagnosisData());
  ASSERT_EQ(shown->GetErrorPoints().size(), 1U);
  EXPECT_TRUE(IsNear(shown->GetErrorPoints()[0].point, {3, 0, 4}));
  EXPECT_TRUE(ZOLMeasure::IsValid(shown->GetErrorBody()));
}

TEST_F(LoftTest, GuidesShiftScaleAndBendTheSections) {
  const auto bulge = [&](double x, double y, double middle) {
    return model::LoftGuide{
        Bezier({{5 * x, 5 * y, 0}, {(2 * middle - 5) * x, (2 * middle - 5) * y, 10}, {5 * x, 5 * y, 20}})};
  };
  const auto guided = [&](const ZOLList<model::LoftGuide>& guides) {
    return document.Add(model::Loft{.sections = {{Ring(5, 0)}, {Ring(5, 20)}}, .guides = guides});
  };
  // One guide shifts the circle without changing its radius: its centre moves to y = 3, so it
  // reaches from -2 to 8.
  EXPECT_TRUE(Passes(guided({bulge(0, 1, 8)}), {{0, 8, 10}, {0, -2, 10}, {5, 3, 10}}));
  const model::LoftGuide once = bulge(0, 1, 8);
  EXPECT_TRUE(Passes(guided({once, once}), {{0, 8, 10}, {0, -2, 10}, {5, 3, 10}})) << "A guide given again is one.";
  // Two opposite guides at 10 scale the circle to radius 10 about the axis, which (6, 8) confirms
  // away from the guides.
  EXPECT_TRUE(Passes(guided({bulge(1, 0, 10), bulge(-1, 0, 10)}), {{6, 8, 10}, {0, -10, 10}}));
  // Four guides at different distances can be met only by bending the section. The end ring must
  // still keep its shape, as (3, 4, 20) shows.
  EXPECT_TRUE(Passes(guided({bulge(1, 0, 8), bulge(-1, 0, 8), bulge(0, 1, 4), bulge(0, -1, 6)}),
                     {{8, 0, 10}, {-8, 0, 10}, {0, 4, 10}, {0, -6, 10}, {3, 4, 20}}));

  const auto beside = guided({{Line(document, {5.05, 0, 0}, {5.05, 0, 20})}});
  EXPECT_TRUE(FailsWith(beside, kNoSurface, {"does not meet"}));
  beside->Edit<model::Loft>().deviationActive = true;
  // The guide runs 0.05 beside the rings, so 0.06 accepts it. The area stays that of radius 5, 2
  // pi * 5 * 20, so the sections are not pulled out to the guide.
  beside->Edit<model::Loft>().deviation = 0.06;
  EXPECT_TRUE(Gives(beside, {.size = 200 * kPi}));
}

TEST_F(LoftTest, OneSectionFollowsItsGuideGivenAgainAsOnce) {
  const auto twice = Changed("LoftOneSection", [](model::Loft& loft) { loft.guides.Append(loft.guides.First()); });
  EXPECT_TRUE(Gives(twice, Named("LoftOneSection").answer));
}

TEST_F(LoftTest, GuidedSectionsTurnInsteadOfFlattening) {
  const auto bend = Changed("LoftSpine", [&](model::Loft& loft) {
    loft.spine = nullptr;
    // The guide takes over from the spine, and the same answer is expected, which needs the
    // sections to turn along the arc.
    loft.guides = {{document.Add(model::Arc{.radius = 12, .end = 90})}};
  });
  EXPECT_TRUE(Gives(bend, Named("LoftSpine").answer));
}

TEST_F(LoftTest, RefusesSpinesAndGuidesThatCannotCarryTheSections) {
  // The elbow reaches the far section but has a corner half way. The stub is straight but ends at
  // 6, short of the section at 12.
  const auto elbow = document.Add(model::Segments{{{0, 0, 0}, {1, 0, 6}, {0, 0, 12}}});
  const auto stub = Line(document, {0, 0, 0}, {0, 0, 6});
  EXPECT_TRUE(FailsWith(Changed("LoftFrustum", [&](auto& loft) { loft.spine = elbow; }), kNotSupported, {"corner"}));
  EXPECT_TRUE(FailsWith(Changed("LoftFrustum", [&](auto& loft) { loft.spine = stub; }), kNoSurface, {"reach"}));
  // The lone section sits in the middle of its guide, so the loft would have to run both ways from
  // it.
  const model::Loft halfWay{.sections = {{Ring(5, 0)}}, .guides = {{Line(document, {5, 0, -5}, {5, 0, 5})}}};
  EXPECT_TRUE(FailsWith(document.Add(halfWay), kNotSupported, {"single section"}));
}

TEST_F(LoftTest, FollowsGuidesWithCornersThroughFreeFormSections) {
  const auto wave = [&](double y, double height) {
    return model::LoftSection{document.Add(model::Spline{{{0, y, 0}, {3, y, height}, {7, y, -height}, {10, y, 0}}})};
  };
  const auto left = document.Add(model::Segments{{{0, 0, 0}, {-2, 4, 0}, {0, 10, 0}, {0, 20, 0}}});
  const auto right = document.Add(model::Spline{{{10, 20, 0}, {11, 15, 1}, {10, 10, 0}, {10, 0, 0}}});
  const auto loft =
      document.Add(model::Loft{.sections = {wave(0, 1), wave(10, 2), wave(20, 1)}, .guides = {{left}, {right}}});
  // Covers the left guide's corner and a point between corners, the right guide, and inner points
  // of the second and third sections.
  EXPECT_TRUE(Passes(loft, {{-2, 4, 0}, {-1, 2, 0}, {11, 15, 1}, {3, 10, 2}, {7, 20, -1}}));
  EXPECT_EQ(loft->GetBody()->GetNbDomains(), 1);
}

TEST_F(LoftTest, TangenciesBendTheEndsAndLeaveSectionsAndGuides) {
  const auto floor = document.Add(model::Plane{});
  const auto onFloor = [&](ZOLTangencySide side) {
    return Changed("LoftFrustum", [&](model::Loft& loft) { loft.tangencies[0] = {floor, side}; });
  };
  // Half way the rib has moved by an eighth of the change of its first derivative, from (-5, 12) to (-13, 0) or (13,
  // 0).
  EXPECT_TRUE(Passes(onFloor(ZOLTangencySide::kNatural), {{0, 6.5, 4.5}}));
  EXPECT_TRUE(Passes(AtLevel(onFloor(ZOLTangencySide::kReversed), kFlag, 4), {{0, 9.75, 4.5}}));

  const auto vase = Changed("LoftThreeCircles", [&](model::Loft& loft) {
    loft.isClosed = false;
    loft.tangencies[0].support = floor;
  });
  EXPECT_TRUE(Passes(vase, {{0, 15, 10}, {0, 13.75, 15}}));
  // The point that mirrors the last one above no longer lies on the surface, because only the end
  // at the floor is bent.
  EXPECT_GT(ZOLMeasure::Distance(vase->GetBody(), {0, 13.75, 5}), 0.1);

  const auto guided = Changed("LoftTangent", [&](model::Loft& loft) {
    loft.isClosed = false;
    loft.guides = {{Bezier({{10, 0, 0}, {10, 0, 6}, {5, 0, 6}, {5, 0, 12}})}};
  });
  // The first point is the guide at t = 0.25. The last one is just above the rim, where the radius
  // is still 10 because the surface starts upright there too.
  EXPECT_TRUE(Passes(guided, {{9.21875, 0, 3.5625}, {-6, 8, 0}, {-10, 0, 0.005}}));
  guided->Edit<model::Loft>().guides = {{Line(document, {10, 0, 0}, {5, 0, 12})}};
  // The straight guide leaves the rim at a slope of 5 in 12, which contradicts the upright start
  // that the support demands.
  EXPECT_TRUE(FailsWith(guided, kNoSurface, {"not tangent"}));
}

TEST_F(LoftTest, ATangencyAlongAGuideTurnsTheSectionsBetween) {
  const auto along = [&](const model::Feature& support) {
    return Changed("LoftTwoGuides", [&](model::Loft& loft) { loft.guides[1].tangency.support = support; });
  };
  // The tube already touches the surface along this guide, so the condition holds and the answer
  // does not change.
  EXPECT_TRUE(Gives(along(Tube(document, 10, -5)), Named("LoftTwoGuides").answer));
  EXPECT_TRUE(FailsWith(along(document.Add(model::Plane{})), kNoSurface, {"not tangent"}));
  EXPECT_TRUE(FailsWith(AtLevel(along(Tube(document, 10, -5, 0, 45)), kFlag, 10), "RKNMODELINTERNAL_ERR_1000"));

  // The arch lifts the far end of the middle section by 4. To stay level at the floor it is z = 4 (u - u (1 - u)^2).
  const model::LoftGuide onFloor{Line(document, {0, 0}, {0, 20}), {document.Add(model::Plane{})}};
  const model::Loft lifted{.sections = {{Line(document, {0, 0}, {10, 0})}, {Line(document, {0, 20}, {10, 20})}},
                           .guides = {onFloor, {Bezier({{10, 0, 0}, {10, 10, 8}, {10, 20, 0}})}}};
  // Half way along, u = 0.5 gives 4 * (0.5 - 0.125) = 1.5. At level 4 the condition along the
  // guide has no effect, and the straight section gives 2.
  EXPECT_TRUE(Passes(document.Add(lifted), {{5, 10, 1.5}, {10, 10, 4}, {5, 20, 0}}));
  EXPECT_TRUE(Passes(AtLevel(document.Add(lifted), kFlag, 4), {{5, 10, 2}}));
}

TEST_F(LoftTest, EndSectionsAreLaidDownOnTheirSupports) {
  const auto on = [&](const model::Feature& support, int level) {
    model::Loft loft{{{Ring(10, 0, "Foot")}, {Ring(5, 12)}}};
    loft.tangencies[0].support = support;
    return AtLevel(document.Add(loft, model::LayDownTolerance{0.1}), kFlag, level);
  };
  // The support is 0.05 wider than the section and runs from z = -5 to 3, so the section is laid
  // onto it and the loft starts at radius 10.05.
  const auto wider = document.Add(model::Prism{Ring(10.05, -5), {0, 0, 8}});
  for (const int level : {10, 11}) EXPECT_TRUE(Passes(on(wider, level), {{0, 10.05, 0}})) << level;
  // A distance of 1 is beyond the tolerance of 0.1. The quarter tube has the right radius but
  // carries only part of the ring, and has another key. At level 11 the distant support is
  // reported in other words.
  EXPECT_TRUE(FailsWith(on(Tube(document, 11, -5), 10), "RKNMODELINTERNAL_ERR_1000", {"Foot"}));
  EXPECT_TRUE(FailsWith(on(Tube(document, 10, -5, 0, 90), 10), "RKNMODELINTERNAL_ERR_1001", {"Foot"}));
  EXPECT_TRUE(FailsWith(on(Tube(document, 11, -5), 11), kNoSurface, {"support"}));

  // A section that had to be laid down and came back as nothing.
  const ResultlessOperator resultless("LayDownOperator");
  EXPECT_TRUE(FailsWith(on(wider, 10), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(LoftTest, SectionsMustAgreeWithTheAreaLaw) {
  const auto constant = document.Add(model::Law{[](double) { return 5; }});
  const auto lawful = [&](const ZOLList<model::LoftSection>& sections) {
    return document.Add(model::Loft{.sections = sections, .law = constant, .lawTolerance = 0.1});
  };
  // The surface follows the law and not the middle ring: 2 pi * 5 * 20 = 200 pi. The ring that is
  // 0.05 too wide is accepted between the ends, but not as an end below.
  EXPECT_TRUE(Gives(lawful({{Ring(5, 0)}, {Ring(5.05, 10)}, {Ring(5, 20)}}), {.size = 200 * kPi}));
  EXPECT_TRUE(FailsWith(lawful({{Ring(5, 0)}, {Ring(5.05, 20)}}), "RKNMODELINTERNAL_ERR_4731"));

  ZOLGetHostSettings().diagnosisMode = true;
  const auto bulging = lawful({{Ring(5, 0)}, {Ring(6, 7)}, {Ring(5, 20)}});
  EXPECT_TRUE(FailsWith(bulging, "RKNMODELINTERNAL_ERR_4731"));
  const ZOLVar<ZOLRynBuildDiagnosisDataLoft> shown(bulging->GetDiagnosisData());
  ASSERT_EQ(shown->GetAreaSamples().size(), 22U);
  // The samples count from 0 and the sections from 1. This sample belongs to the ring of radius 6,
  // so the area found is 36 pi.
  EXPECT_EQ(shown->GetAreaSamples()[8].section, 2);
  EXPECT_NEAR(shown->GetAreaSamples()[8].areas.found, 36 * kPi, 1e-5);
  // Although the loft is refused, the data shows the spine of length 20 and the surface that the
  // law alone would give.
  EXPECT_NEAR(ZOLMeasure::Size(shown->GetSpineBody()), 20, 1e-3);
  EXPECT_NEAR(ZOLMeasure::Size(shown->GetLocationBodies().First()), 200 * kPi, 1e-3);
}

TEST_F(LoftTest, AnAreaLawExcludesOtherConditions) {
  const model::LoftGuide guide{Line(document, {5, 0, 0}, {5, 0, 20})};
  const auto warped = Outline({{5, 0, 0}, {0, 5, 1}, {-5, 0, 0}, {0, -5, 1}});
  // Each change breaks one condition of a scene that otherwise builds: a section that is not flat,
  // too many guides, a guide with a support, a coupling mode and an empty law. A single plain
  // guide passes those checks but is then not supported.
  const std::pair<std::function<void(model::Loft&)>, std::string_view> cases[] = {
      {[&](auto& loft) { loft.sections[1].curve = warped; }, "RKNMODELINPUT_ERR_1222"},
      {[&](auto& loft) {
         loft.guides = {guide, guide, guide};
       },
       "RKNMODELINPUT_ERR_1223"},
      {[&](auto& loft) {
         loft.guides = {{guide.curve, {Tube(document, 5, 20)}}};
       },
       "RKNMODELINPUT_ERR_1224"},
      {[&](auto& loft) { loft.couplingMode = ZOLLoftCouplingMode::kVertices; }, "RKNMODELINPUT_ERR_1225"},
      {[&](auto& loft) { loft.law = document.Add(model::Law{}); }, "RKNMODELINPUT_ERR_1226"},
      {[&](auto& loft) { loft.guides = {guide}; }, kNotSupported},
  };
  for (const auto& [change, key] : cases) EXPECT_TRUE(FailsWith(Changed("LoftAreaLaw", change), key));
}

TEST_F(LoftTest, EndFacesMustCloseTheSurface) {
  const auto between = [&](const model::Feature& base, const model::Feature& lid) {
    return Changed("LoftOnEndFace", [&](model::Loft& loft) { loft.endFaces = {{{base}, {lid}}}; });
  };
  const auto base = document.Add(model::Face{Ring(10, 0)}), small = document.Add("Small", model::Face{Ring(4, 12)});
  // The lid must fill the end exactly. Radius 4 in a ring of 5 leaves a gap, and a lid without a
  // base is refused under a key of its own.
  EXPECT_TRUE(Gives(between(base, document.Add(model::Face{Ring(5, 12)})), Named("LoftOnEndFace").answer));
  EXPECT_TRUE(FailsWith(between(base, small), "RKNMODELINPUT_ERR_1221", {"Small"}));
  EXPECT_TRUE(FailsWith(between(nullptr, small), "RKNMODELINPUT_ERR_1220", {"Small"}));
}

TEST_F(LoftTest, AStepOfASolidMayBeTangentToTheFacesAroundItsEndFace) {
  const auto post = document.Add("Post", model::Prism{document.Add(model::Face{Ring(10, -5)}), {0, 0, 5}});
  const auto onPost = [&](const model::Feature& section) {
    model::Loft loft{{{section, kNegative}, {Ring(5, 12)}}};  // The rim runs as the wall has it.
    // The end face is a face of the post itself, found by a point on it, and the flag asks for
    // tangency to the faces around it.
    loft.endFaces[0] = {document.Add(model::Reference{post, kSurfaceDimension, {0, 0, 0}}), true};
    loft.tangencies[0].support = document.Add(model::Plane{});  // The faces take its place.
    return document.Add(loft, model::ShapeFeature{post});
  };
  // With b = t (1 - t)^2, r = 10 - 5 t + 5 b and z = 12 t + b.
  double volume = 500 * kPi;
  for (double t = 0.0005; t < 1; t += 0.001) {
    volume += 0.001 * kPi * std::pow(10 - 5 * t + 5 * t * (1 - t) * (1 - t), 2) * (12 + (1 - t) * (1 - 3 * t));
  }
  const auto rim = document.Add(model::Reference{post, kCurveDimension, {0, 10, 0}});
  for (const int level : {0, 1})
    EXPECT_NEAR(VolumeAfter(AtLevel(onPost(rim), "ModifRKNLoftTopoTg", level)), volume, 0.05);
  // The sections and the end face; then the owner of that face; then the solid before this step.
  for (const auto& [level, inputs] : {std::pair{3, 3}, {4, 4}, {9, 4}, {10, 5}}) {
    const auto step = AtLevel(onPost(rim), kFlag, level);
    Built(step);
    EXPECT_EQ(step->GetStoredReport()->inputs.Size(), inputs) << level;
  }
  // The ring lies exactly on the rim but is not an edge of the post, and being in the same place
  // is not enough.
  EXPECT_TRUE(FailsWith(onPost(Ring(10, 0, "Twin")), "RKNMODELINTERNAL_ERR_4730", {"Twin", "Post"}));
}

TEST_F(LoftTest, AStepIsCombinedWithItsSolid) {
  const auto volumeAt = [&](int level, bool isInNegativeBody) {
    const auto pocket = AtLevel(Write("LoftPocket"), kFlag, level);
    pocket->Edit<model::ShapeFeature>().isInNegativeBody = isInNegativeBody;
    return VolumeAfter(pocket);
  };
  // The loft of 520 is cut out of the solid of 16000. In a negative body the cut still happens at
  // level 2, while levels 3 and 10 leave the solid whole.
  EXPECT_NEAR(volumeAt(11, false), 15480, 1e-3);
  EXPECT_NEAR(volumeAt(2, true), 15480, 1e-3);
  for (const int level : {3, 10}) EXPECT_NEAR(volumeAt(level, true), 16000, 1e-3);
  EXPECT_EQ(VolumeAfter(Changed("LoftPocket", [](auto& loft) { loft.operation = ZOLLoftBoolean::kNone; })), 0);

  const auto inactive = Write("LoftPocket");
  inactive->SetInactive(true);
  // An inactive step hands on the solid it was given, so without one there is nothing to hand on.
  EXPECT_NEAR(VolumeAfter(inactive), 16000, 1e-3);
  inactive->Edit<model::ShapeFeature>().bodyIn = nullptr;
  EXPECT_EQ(VolumeAfter(inactive), 0);
}

TEST_F(LoftTest, TheFirstStepStartsTheSolid) {
  const auto first = [&](const model::Feature& input, int level) {
    const auto loft = AtLevel(Write("LoftPocket"), kFlag, level);
    loft->Edit<model::ShapeFeature>().bodyIn = input;
    return loft;
  };
  const auto empty = document.Add("Empty", model::Bodiless{});
  EXPECT_TRUE(FailsWith(first(empty, 6), "RKNMODELINTERNAL_ERR_2100", {"Empty"}));
  // From level 7 an input without a body no longer fails, and the loft itself becomes the solid.
  // Having no input at all gives that result only from level 8.
  EXPECT_NEAR(VolumeAfter(first(empty, 7)), 520, 1e-3);
  EXPECT_EQ(VolumeAfter(first(nullptr, 7)), 0);
  for (const int level : {8, 9}) EXPECT_NEAR(VolumeAfter(first(nullptr, level)), 520, 1e-3);

  // Without the copy, or without its body, the surface still stands.
  const auto withoutCopy = [&] {
    // The two ways of starting a solid that work with the real operator: an empty input at level 7
    // and none at level 8.
    for (const int level : {7, 8}) {
      const auto loft = first(level == 7 ? empty : nullptr, level);
      EXPECT_EQ(VolumeAfter(loft), 0) << level;
      EXPECT_TRUE(loft->GetBody()) << level;
    }
  };
  {
    // The inner block ends this replacement before the next one for the same operator begins.
    const MissingOperator missing("DynTransformation");
    withoutCopy();
  }
  const ResultlessOperator resultless("DynTransformation");
  withoutCopy();
}

TEST_F(LoftTest, TellsItsLevelAndSetsTheSecondSwitchByIt) {
  for (const int level : {5, 6}) {
    const auto loft = Changed("LoftFrustum", [](auto& inputs) { inputs.switchMode = ZOLLoftSwitchMode::kAll; });
    const auto options = OptionsOf(AtLevel(loft, kFlag, level), "FrFTopologicalMultiSectionsSweep").at(0);
    // The second switch is passed on only from level 6, although the mode asks for all switches at
    // both levels.
    EXPECT_EQ(options.contains("SetSecondSwitch"), level == 6);
    unsigned told = 0;
    // The feature also reports its level through this interface, and it has to be the one that was
    // set.
    ZOLVar<ZOLIRKNApplicativeConfiguration>(loft)->GetApplicativeConfiguration(told);
    EXPECT_EQ(static_cast<int>(told), level);
  }
}

}  // namespace
