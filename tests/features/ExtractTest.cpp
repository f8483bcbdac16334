/*
 * These tests build small shapes in a fresh document, run an Extract or MultiExtract feature on
 * one of their faces, edges or solids, and compare the size, domains, ends or error key with
 * values worked out by hand. Inputs are plain model structs. The fixture turns them into features,
 * and helpers such as Gives and FailsWith judge the build. Many tests pin a feature to a named
 * level with AtLevel, because documents stored at an older level must keep their former result
 * while new features get the current one. Reports, journals and changed inputs are read only after
 * a build has filled them.
 */
#include "ExtractModels.h"
#include "shape/Context.h"
#include "shape/Display.h"
#include "shape/ElementKinds.h"
#include "shape/ExtractUtilities.h"
#include "shape/NamingAmbiguity.h"
#include "shape/features/Extract.h"
#include "support/Support.h"

namespace {

using namespace extraction;
using enum ZOLExtractPropagation;
using ZOLRynUtilitiesExtract::ErrorCode;
using ZOLRynUtilitiesExtract::HasErrorCode;
using ItemType = ZOLNTXJournal::Type;

// Two tests set this level: at 0 an extract stores no report, and at 1 an element of several
// domains is narrowed to one without a reference point.
constexpr std::string_view kMigration = "ExtractMigrationCreateScopeAndNodesFromGeom";

class ExtractTest : public ModelTest {
 protected:
  // The feature is named "Extract" so that a test can look for that name in an error message, as
  // the one on empty complements does.
  ZOLISpecObject_var Extract(const model::Extract& inputs) { return document.Add("Extract", inputs); }
  ZOLISpecObject_var Multi(std::vector<model::Extract> constraints) {
    return document.Add(model::MultiExtract{std::move(constraints)});
  }

  // Builds the feature first, since the journal hangs on the stored report and there is none to
  // read before. Inactive items are left out of the count.
  static int Count(const ZOLISpecObject_var& feature, ItemType type) {
    Built(feature);
    const auto items = feature->GetStoredReport()->journal->GetAllItems();
    return std::count_if(items.begin(), items.end(),
                         [&](auto& item) { return item->IsActive() && item->GetType() == type; });
  }

  /// A reference to both of two squares of 4 and 16, centred on the origin and on (50, 0, 0).
  model::Feature TwoSquares() {
    // The member keeps hold of the square of 4 so that a test can move it after the extract has
    // been built.
    small = Rectangle(document, -1, -1, 1, 1);
    const auto both = document.Add(model::Group{{small, Rectangle(document, 48, -2, 52, 2)}});
    return document.Add(model::Reference{.owner = both, .alsoNear = {{50, 0, 0}}});
  }
  // Stores the reference point before the build and hands the same feature back, so the call can
  // be nested in Gives or FailsWith. Index 0 serves an Extract; the constraints of a MultiExtract
  // count from 1.
  static ZOLISpecObject_var Around(const ZOLMathPoint& point, const ZOLISpecObject_var& feature, int index = 0) {
    EXPECT_EQ(ZOLVar<ZOLIRKNExtractNamingAmbiguity>(feature)->SetReferencePoint(point, index), S_OK);
    return feature;
  }

  model::Feature small;
};

TEST_F(ExtractTest, PropagatesAsFarAsTheContinuityGoes) {
  const auto block = RoundedBlock(document), side = FaceOf(block, {5, 0, 15});
  const auto line = EdgeOf(Hook(document), {5, 0});
  const auto pocket = Stamped(document, -5), boss = Stamped(document, 5);
  // On the block, tangency runs round the walls, so its complement is the two ends, while point
  // continuity takes in the ends too. The hook is a line of 10, a quarter circle and, after a
  // right-angled kink, a line of 7; a threshold of 91 degrees lets tangency pass the kink. The box
  // of 10 x 20 x 30 has edges of 240 in all, so 230 remain without one of 10: 11 edges in 9 wires,
  // since two pairs join where the missing edge ended. The boss has a top of 100 and walls of 200.
  const std::pair<model::Extract, Answer> cases[] = {
      {{side, kUnset}, {.size = 180}},
      {{side, kPoint}, {.size = 30 * kRoundedLength + 2 * kRoundedArea}},
      {{.element = side, .propagation = kTangent, .complementary = true}, {.domains = 2, .size = 2 * kRoundedArea}},
      {{EdgeOf(block, {5, 0, 30}), kTangent}, Wire(kRoundedLength)},
      {{line, kPoint}, Wire(17 + kQuarterOf5)},
      {{line, kCurvature}, Wire(10)},
      {{.element = line, .propagation = kTangent, .angularThreshold = 91}, Wire(17 + kQuarterOf5)},
      {{.element = line, .propagation = kTangent, .complementary = true}, Wire(7)},
      {{.element = EdgeOf(BoxShell(document), {5, 0, 0}), .complementary = true}, Wire(230, 9)},
      {{FaceOf(boss, {15, 15, 5}), kProtrusion}, {.size = 300}},
      {{FaceOf(boss, {15, 15, 5}), kDepression}, {.size = 100}},
      {{.element = FaceOf(pocket, {15, 15, -5}), .propagation = kDepression, .complementary = true}, {.size = 800}},
  };
  // The expected size is printed with a failure to tell which row it came from.
  for (const auto& [inputs, answer] : cases) EXPECT_TRUE(Gives(Extract(inputs), answer)) << answer.size;
}

TEST_F(ExtractTest, TheCurvatureThresholdIsARatio) {
  const auto arcs =
      document.Add(model::Chain{{document.Add(model::Arc{.radius = 10, .end = 90}),
                                 document.Add(model::Arc{.center = {0, 1}, .radius = 9, .start = 90, .end = 180})}});
  model::Extract inputs{EdgeOf(arcs, {7, 7}), kCurvature};
  EXPECT_TRUE(Gives(Extract(inputs), Wire(5 * kPi)));
  inputs.curvatureThreshold = 0.89;
  EXPECT_TRUE(Gives(Extract(inputs), Wire(9.5 * kPi)));
}

TEST_F(ExtractTest, CrossesAGapWithinTheThresholdButStopsAtAFork) {
  // The gap is 0.05 wide, too much for the default threshold but within 0.1. Crossing it does not
  // close it, so the result of 10 + 5 stays in two domains.
  const auto first = Line(document, {0, 0}, {10, 0}), second = Line(document, {10.05, 0}, {15.05, 0});
  model::Extract inputs{EdgeOf(document.Add(model::Group{{first, second}}), {5, 0}), kPoint};
  EXPECT_TRUE(Gives(Extract(inputs), Wire(10)));
  inputs.distanceThreshold = 0.1;
  EXPECT_TRUE(Gives(Extract(inputs), Wire(15, 2)));
  // A third line starts where the second does, so two edges now lie within reach of the first
  // one's end. With no single way on, only the picked 10 is left, though the threshold is still
  // 0.1.
  inputs.element = EdgeOf(document.Add(model::Group{{first, second, Line(document, {10.05, 0}, {10.05, 3})}}), {5, 0});
  EXPECT_TRUE(Gives(Extract(inputs), Wire(10)));
}

TEST_F(ExtractTest, RefusesWhatTheTypeCannotServe) {
  const auto box = BoxShell(document), face = FaceOf(box, {5, 0, 15});
  // This element holds the quarter circle and the line of 7 with the right angle between them, so
  // it is not tangent in itself.
  const auto bent = document.Add("Bent", model::Reference{Hook(document), kCurveDimension, {14, 2}, {{20, 5}}});
  EXPECT_TRUE(FailsWith(Extract({face, kCurvature}), "RKNMODELINTERNAL_ERR_2901"));
  EXPECT_TRUE(FailsWith(Extract({SolidBox(document), kCurvature}), "RKNMODELINTERNAL_ERR_2901"));
  EXPECT_TRUE(FailsWith(Extract({EdgeOf(box, {5, 0, 0}), kDepression}), "RKNMODELINTERNAL_ERR_2903"));
  EXPECT_TRUE(FailsWith(Extract({face, static_cast<ZOLExtractPropagation>(7)}), "RKNMODELINTERNAL_ERR_1100"));
  // The plate given as the support does not carry the edge of the box.
  EXPECT_TRUE(FailsWith(Extract({EdgeOf(box, {5, 0, 0}), kTangent, Plate(document)}), "RKNMODELINTERNAL_ERR_1100"));
  // A depression is refused as a constraint of a MultiExtract even on a face, where a single
  // Extract accepts it.
  EXPECT_TRUE(FailsWith(Multi({{face, kDepression}}), "RKNMODELINTERNAL_ERR_1100"));

  const auto kinked = Extract({bent, kTangent});
  EXPECT_TRUE(FailsWith(kinked, "RKNMODELINPUT_ERR_1450", {"Bent"}));
  EXPECT_TRUE(kinked->GetUpdateError()->GetSickFeatures().Contains(bent));
  // At level 0 the same kinked element still builds, so old documents do not start to fail.
  EXPECT_TRUE(Builds(AtLevel(Extract({bent, kTangent}), "ExtractInitG1", 0)));
  // The support is unusable as well, but the kink in the element is what gets reported.
  const auto unsupported =
      Extract({.element = bent, .propagation = kTangent, .support = document.Add(model::Bodiless{})});
  EXPECT_TRUE(FailsWith(unsupported, "RKNMODELINPUT_ERR_1450", {"Bent"}));
}

TEST_F(ExtractTest, AnElementOfNoKnownKindIsAnError) {
  const auto nothing = document.Add(model::Bodiless{});
  // In the MultiExtract the bad element comes second, after a good solid, which shows that one
  // usable constraint does not hide another that is not.
  for (const auto& feature : {Extract({nothing}), Multi({{SolidBox(document)}, {nothing}})}) {
    EXPECT_TRUE(FailsWith(feature, "RKNMODELINTERNAL_ERR_1100"));
    EXPECT_TRUE(HasErrorCode(feature, ErrorCode::kUnusableElement));
  }
}

TEST_F(ExtractTest, AnEmptyComplementIsRefusedExceptInOldExtracts) {
  // The plate has a single face, so leaving it out leaves nothing.
  const model::Extract inputs{.element = FaceOf(Plate(document), {}), .complementary = true};
  EXPECT_TRUE(FailsWith(Extract(inputs), "RKNMODELINPUT_ERR_1460", {"Extract"}));
  EXPECT_TRUE(FailsWith(Multi({inputs}), "RKNMODELINPUT_ERR_1460"));
  // The old level answers with a body of no domains, which is not the same as having no body.
  EXPECT_EQ(Built(AtLevel(Extract(inputs), "ExtractComplementary", 0))->GetNbDomains(), 0);
}

TEST_F(ExtractTest, PointPropagationBetweenFacesIsGivenUp) {
  const auto box = BoxShell(document), edge = EdgeOf(box, {5, 0, 0});
  // The edge lies between two faces of the box. Without a support, point propagation is dropped
  // and just the edge of 10 comes out; with the whole shell as support the result is as long, but
  // no error code is kept.
  const auto alone = Extract({edge, kPoint}), supported = Extract({edge, kPoint, box});
  EXPECT_TRUE(Gives(alone, Wire(10)));
  // Gives has to build the feature first, because it is the build that sets the propagation type
  // back to kNone.
  EXPECT_EQ(ZOLVar<ZOLIRKNExtractSolide>(alone)->GetPropagationType(), kNone);
  EXPECT_TRUE(HasErrorCode(alone, ErrorCode::kPropagationGivenUp));

  EXPECT_TRUE(Gives(supported, Wire(10)));
  EXPECT_FALSE(supported->GetStoredReport() || HasErrorCode(supported, ErrorCode::kPropagationGivenUp));
  EXPECT_TRUE(Gives(Multi({{edge, kPoint, box}}), Wire(10)));
  // A single face as support leaves one way round its border, so the propagation runs: 2 * (10 +
  // 20) = 60.
  EXPECT_TRUE(Gives(Extract({edge, kPoint, FaceOf(box, {5, 10, 0})}), Wire(60)));
}

// Two faces that share an edge run along it in opposite directions, so the support decides which
// end of the result is the start. This must hold with no propagation, when federated and in
// tangency.
TEST_F(ExtractTest, AnEdgeBetweenFacesRunsWithItsSupport) {
  const auto box = BoxShell(document), edge = EdgeOf(box, {5, 0, 30});
  const auto top = FaceOf(box, {5, 10, 30}), front = FaceOf(box, {5, 0, 15});
  for (const model::Extract& base : {model::Extract{edge}, {.element = edge, .federated = true}, {edge, kTangent}}) {
    model::Extract onTop = base, onFront = base;
    onTop.support = top;
    onFront.support = front;
    for (const auto& feature : {Extract(onTop), Multi({onTop})}) {
      EXPECT_TRUE(Gives(feature, WireFromTo(10, {0, 0, 30}, {10, 0, 30})));
    }
    EXPECT_TRUE(Gives(Extract(onFront), WireFromTo(10, {10, 0, 30}, {0, 0, 30})));
  }
}

TEST_F(ExtractTest, AnInvertedReferenceTurnsTheResultFromLevel1) {
  // The plate's edge of 40 runs from (0, 0) to (40, 0); inverting the reference swaps the ends of
  // the extract, not its length. Level 0 ignores the inversion.
  const auto edge = document.Add(
      model::Reference{.owner = Plate(document), .dimension = kCurveDimension, .near = {20, 0}, .isInverted = true});
  EXPECT_TRUE(Gives(Extract({edge, kTangent}), WireFromTo(40, {40, 0}, {0, 0})));
  EXPECT_TRUE(Gives(AtLevel(Extract({edge, kTangent}), "ExtractBrepInverse", 0), WireFromTo(40, {0, 0}, {40, 0})));
}

TEST_F(ExtractTest, AnIntersectionEdgeStartsFromThePickedEdgeFromLevel1) {
  const auto hook = Hook(document);
  // The reference holds both the line of 10 and the quarter circle, and the intersection edge
  // names the quarter circle as picked. Curvature stops where they meet, so the length tells which
  // one the propagation started from: 10 means the line.
  const auto edges = document.Add(model::Reference{hook, kCurveDimension, {5, 0}, {{14, 2}}},
                                  model::IntersectionEdge{ZOLIntersectionInitKind::kEndEdge, EdgeOf(hook, {14, 2})});
  EXPECT_TRUE(Gives(Extract({edges, kCurvature}), Wire(kQuarterOf5)));
  EXPECT_TRUE(Gives(Multi({{edges, kCurvature}}), Wire(kQuarterOf5)));
  EXPECT_TRUE(Gives(AtLevel(Extract({edges, kCurvature}), "ExtractTgtIntersEdgePropag", 0), Wire(10)));
}

// The counts must be equal at both levels for the face and the wire, or an entry would be missing
// or written twice. For the inner edge, 3 * level expects no creation at level 0 and three at
// level 1.
TEST_F(ExtractTest, TheJournalIsWrittenOnceWhoeverWritesIt) {
  const auto box = BoxShell(document);
  for (const int level : {0, 1}) {
    const auto face = AtLevel(Extract({FaceOf(box, {5, 0, 15}), kTangent}), "ExtractFacePropagate", level);
    EXPECT_EQ(Count(face, ItemType::kCreation), 4);
    EXPECT_EQ(Count(face, ItemType::kKeep), 1);

    const auto wire = AtLevel(Write("ExtractAlongWire"), "ExtractTolerant", level);
    EXPECT_EQ(Count(wire, ItemType::kCreation), 1);  // The end at the kink.
    EXPECT_EQ(Count(wire, ItemType::kKeep), 3);

    const auto inner = AtLevel(Extract({EdgeOf(box, {5, 0, 0}), kTangent}), "ExtractJournalTopoV2", level);
    EXPECT_EQ(Count(inner, ItemType::kCreation), 3 * level);
  }
}

// At level 0 the face of 300 is still extracted, but no report is stored, so code that reads the
// report has to allow for null.
TEST_F(ExtractTest, TheOldestExtractsShareTheScopeOfTheirElement) {
  const auto old = AtLevel(Write("ExtractFaceAlone"), kMigration, 0);
  EXPECT_TRUE(Gives(old, {.size = 300}));
  EXPECT_FALSE(old->GetStoredReport());
}

TEST_F(ExtractTest, TheFacesOfASolidAreFederatedFromLevel1) {
  const auto solid = SolidBox(document);
  for (const int level : {0, 1}) {
    const auto skin = AtLevel(Extract({.element = solid, .federated = true}), "ExtractVolumeFederation", level);
    // At level 0 the extracted face is still part of the solid's own body. From level 1 it belongs
    // elsewhere, and the journal leads from it back to the six faces of the box: 6 * level gives 0
    // and 6.
    const ZOLCell_var face = Built(skin)->GetAllCells(kSurfaceDimension).First();
    EXPECT_EQ(face->BelongsTo(solid->GetBody()), level == 0);
    EXPECT_EQ(skin->GetStoredReport()->journal->FindFirsts(face).Size(), 6 * level);
  }
}

TEST_F(ExtractTest, ASolidStepIsReportedByItsShapeFeatureFromLevel1) {
  const auto pad = PointAt(document, 0, 0), step = document.CreateFeature("Step", model::Box::kLateType, pad);
  step->AddInputs(model::Box{{0, 0, 0}, {1, 1, 1}});
  step->AddInputs(model::ShapeFeature{});
  for (const int level : {0, 1}) {
    const auto skin = AtLevel(Extract({step}), "ExtractJournalSolid", level);
    // An assertion rather than an expectation, because the next line follows the report without a
    // check. A unit cube has a skin of 6.
    ASSERT_TRUE(Gives(skin, {.size = 6}));
    EXPECT_TRUE(skin->GetStoredReport()->inputs.First().feature == (level == 0 ? step : pad));
  }
}

TEST_F(ExtractTest, AListAnnouncesItsChange) {
  const auto wires = Write("ExtractWiresOfList");
  wires->AddInputs(model::Display{});
  ASSERT_TRUE(Builds(wires));
  // The whole list is compared, so a second event, or one of another kind, would fail as well.
  EXPECT_EQ(ZOLIModelEvents_var(wires)->GetEvents(), std::vector{ZOLModelEvent::kModify});
}

TEST_F(ExtractTest, AFailureToMakeThePocketIsNotTakenForSuccess) {
  const auto pocket = Write("ExtractPocket");
  // The operator fails for as long as this object lives, which covers the build inside FailsWith.
  // Its own error must come through unchanged, with no feature blamed for it.
  const FailingOperator failing("TopCreateDomains", ModelerError<ZOLTopOpIntError>("TopOpInt_ERR_Failed"));
  EXPECT_TRUE(FailsWith(pocket, "TopOpInt_ERR_Failed"));
  EXPECT_TRUE(pocket->GetUpdateError()->GetSickFeatures().IsEmpty());
}

TEST_F(ExtractTest, AnAmbiguousElementKeepsTheDomainAtTheReferencePoint) {
  const auto squares = TwoSquares();
  // The point lies in the square of 16, so that one is kept without a warning.
  const auto exact = Around({50, 0, 0}, Extract({squares}));
  EXPECT_TRUE(Gives(exact, {.size = 16}));
  EXPECT_TRUE(exact->GetWarnings().empty());
  const ZOLRawColldouble stored = *exact->GetListDouble("RKNNamingAmbiguity"), expected{50, 0, 0, 0, 0, 0};
  // The sizes must agree before the loop reads the values, whose indices start at 1. The point
  // fills the first three places and the other three are zero.
  ASSERT_EQ(stored.Size(), expected.Size());
  for (int i = 1; i <= expected.Size(); ++i) EXPECT_NEAR(stored[i], expected[i], 1e-9);

  // From (45, 0, 0) it is 3 to the large square and 44 to the small one, clear enough to choose
  // with a warning. From (25, 0, 0) it is 23 and 24, too close to call, so the build fails.
  const auto guessed = Around({45, 0, 0}, Extract({squares}));
  EXPECT_TRUE(Gives(guessed, {.size = 16}));
  EXPECT_TRUE(Warns(guessed, "RKNMODELINTERNAL_WARNING_001"));
  EXPECT_TRUE(FailsWith(Around({25, 0, 0}, Extract({squares})), "RKNMODELINPUT_ERR_11000"));
  // The point belongs to the second constraint. The solid of 10 x 20 x 30 has a skin of 2200, and
  // the kept square adds 16.
  EXPECT_TRUE(Gives(Around({50, 0, 0}, Multi({{SolidBox(document)}, {squares}}), 2), {.domains = 2, .size = 2216}));
}

TEST_F(ExtractTest, TheKeptDomainIsFollowedEvenPastAnother) {
  const auto extract = Around({0, 0, 0}, Extract({TwoSquares()}));
  ASSERT_TRUE(Gives(extract, {.size = 4}));
  // The kept square moves to 59 from the old reference point while the other stays at 48. Choosing
  // by distance alone would now switch to the wrong one. The reference's own point is moved too,
  // so that it still finds the square.
  small->Edit<model::Polygon>().corners = {{-61, -1}, {-59, -1}, {-59, 1}, {-61, 1}};
  extract->GetInputFeatures().First()->Edit<model::Reference>().near = {-60, 0, 0};
  EXPECT_TRUE(Gives(extract, {.size = 4, .center = {{-60, 0, 0}}}));
}

TEST_F(ExtractTest, WithoutStoredPointsTheLevelsDecide) {
  const auto squares = TwoSquares();
  // With no stored point, a new extract refuses the two domains. One older level keeps a single
  // square and the other keeps both, 4 + 16 = 20.
  EXPECT_TRUE(FailsWith(Extract({squares}), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(Gives(AtLevel(Extract({squares}), kMigration, 1), {.size = 4}));
  EXPECT_TRUE(Gives(AtLevel(Extract({squares}), "ExtractInitG1", 1), {.domains = 2, .size = 20}));

  const auto garbled = Extract({squares});
  // Four values instead of six do not make a valid point. The square of 4 is kept, though the
  // first three values lie in the other one, and the build does not fail.
  garbled->SetListDouble("RKNNamingAmbiguity", {50, 0, 0, 7});
  EXPECT_TRUE(Gives(garbled, {.size = 4}));
}

TEST_F(ExtractTest, TheReferencePointIsReadAndWrittenByIndex) {
  // A single extract has index 0 only, and two constraints have 1 and 2, so 0 and 3 are refused
  // there. None of this needs a build, and the constraints may still be empty.
  const ZOLVar<ZOLIRKNExtractNamingAmbiguity> single(Extract({})), multi(Multi({{}, {}}));
  ZOLMathPoint point;
  EXPECT_EQ(single->GetReferencePoint(point, 0), E_FAIL);
  for (const int index : {-1, 1}) EXPECT_EQ(single->SetReferencePoint({1, 2, 3}, index), E_FAIL);
  for (const int index : {-1, 0, 3}) EXPECT_EQ(multi->SetReferencePoint({1, 2, 3}, index), E_FAIL);
  EXPECT_EQ(multi->SetReferencePoint({1, 2, 3}, 2), S_OK);
  // Setting the second point leaves the first unset, and reading an unset point fails instead of
  // giving the origin.
  EXPECT_EQ(multi->GetReferencePoint(point, 1), E_FAIL);
  EXPECT_EQ(multi->GetReferencePoint(point, 2), S_OK);
  EXPECT_TRUE(IsNear(point, {1, 2, 3}));
}

TEST_F(ExtractTest, ComplementaryConstraintsLeaveOutWhatAnyOfThemReaches) {
  const auto block = RoundedBlock(document), hook = Hook(document);
  const auto without = [](const model::Feature& element, ZOLExtractPropagation type) {
    return model::Extract{.element = element, .propagation = type, .complementary = true};
  };
  // One constraint leaves out the bottom, the other the walls it reaches in tangency, so just the
  // top at z = 30 is left. Taken separately, each complement would bring back what the other
  // leaves out.
  const auto faces = Multi({without(FaceOf(block, {5, 10, 0}), kNone), without(FaceOf(block, {5, 0, 15}), kTangent)});
  EXPECT_TRUE(Gives(faces, {.size = kRoundedArea, .center = {{5, 10, 30}}}));
  // Curvature takes the line of 10 and no more; tangency from the line of 7 stops at the kink. The
  // quarter circle between them is reached by neither.
  const auto edges = Multi({without(EdgeOf(hook, {5, 0}), kCurvature), without(EdgeOf(hook, {20, 5}), kTangent)});
  EXPECT_TRUE(Gives(edges, Wire(kQuarterOf5)));
}

TEST_F(ExtractTest, ACellReachedAgainIsOneUnlessItWasCloned) {
  const auto tail = EdgeOf(Line(document, {15, 9}, {15, 5}), {}), line = EdgeOf(Hook(document), {5, 0});
  const model::Extract hook{.element = line, .propagation = kTangent};
  model::Extract federated = hook;
  federated.federated = true;
  EXPECT_TRUE(Gives(Multi({hook, hook}), Wire(10 + kQuarterOf5)));
  // A federated constraint extracts clones, which lie on those of the same constraint given again, whether the cells
  // are regrouped on their one owner or joined with others'.
  EXPECT_TRUE(FailsWith(Multi({federated, federated}), "TopOpInAssemble_ERR_Overlap"));
  // The unfederated tail between them makes this the case of cells joined with those of another
  // owner.
  EXPECT_TRUE(FailsWith(Multi({{tail}, federated, {tail}, federated}), "TopOpInAssemble_ERR_Overlap"));
}

TEST_F(ExtractTest, PropagatedConstraintsComeFirstFromLevel1) {
  const auto tail = EdgeOf(Line(document, {15, 9}, {15, 5}), {}), line = EdgeOf(Hook(document), {5, 0});
  const auto multi = [&](int level) {
    // The tail of 4 is listed first but is not propagated. At level 0 the wire starts at its free
    // end; from level 1 the propagated line goes first and the wire runs the other way. Either way
    // the length is 10 + 4 and the quarter circle.
    return AtLevel(Multi({{tail}, {line, kTangent}}), "ExtractPropagatedCellsFirst", level);
  };
  EXPECT_TRUE(Gives(multi(0), WireFromTo(14 + kQuarterOf5, {15, 9}, {0, 0})));
  EXPECT_TRUE(Gives(multi(1), WireFromTo(14 + kQuarterOf5, {0, 0}, {15, 9})));
}

TEST_F(ExtractTest, TheLevelChoosesHowFacesOfOneOwnerAreAssembled) {
  const std::pair<int, const char*> cases[] = {{0, "TopAssemble"}, {1, "NewTopAssemble"}, {2, "TopCreateDomains"}};
  for (const auto& [level, assembly] : cases) {
    const auto multi = AtLevel(Write("MultiExtractFacesOfOneOwner"), "ExtractNewAssemble", level);
    // The result is the same at each level, so the operator that ran is what tells the levels
    // apart.
    EXPECT_EQ(OptionsOf(multi, assembly).size(), 1U) << assembly;
    EXPECT_TRUE(Gives(multi, {.size = 500}));
  }
  // Two faces and the six edges around them, but not the one between them.
  EXPECT_EQ(Count(Write("MultiExtractFacesOfOneOwner"), ItemType::kKeep), 8);
}

TEST_F(ExtractTest, AMultiExtractSkipsEmptyPartsButNeedsOneWithCells) {
  // The plate's one face is left out of its own complement, so this constraint has no cells.
  const model::Extract nothing{.element = FaceOf(Plate(document), {}), .propagation = kPoint, .complementary = true};
  const model::Extract face{FaceOf(BoxShell(document), {5, 0, 15})};
  EXPECT_TRUE(Gives(Multi({nothing, face}), {.size = 300}));
  EXPECT_TRUE(FailsWith(Multi({nothing, nothing}), "RKNMODELINTERNAL_ERR_1100"));
  // With no constraints at all there is no body, which differs from constraints that are all
  // empty: those are an error.
  EXPECT_FALSE(Built(Multi({})));
  const auto emptied = Multi({face});
  ASSERT_TRUE(Built(emptied));
  // Built once before the list is cleared, so that a body exists which the next build has to
  // remove. The report stays.
  emptied->Edit<model::MultiExtract>().constraints.clear();
  EXPECT_FALSE(Built(emptied));  // Not the face of before.
  EXPECT_TRUE(emptied->GetStoredReport());

  // The three faces come from three different owners and need this operator to be joined. Its
  // absence has to end in an error, not in a partial result.
  const MissingOperator missing("NewTopAssemble");
  EXPECT_TRUE(FailsWith(Multi({face, {Plate(document)}, {FaceOf(Band(document), {})}}), "RKNMODELINTERNAL_ERR_1100"));
}

TEST_F(ExtractTest, EdgesThatForkAreAllKept) {
  const auto box = BoxShell(document);
  // The three edges meet at the corner (0, 0, 0): 10 + 20 + 30 = 60.
  const auto corner = Multi({{EdgeOf(box, {5, 0, 0})}, {EdgeOf(box, {0, 10, 0})}, {EdgeOf(box, {0, 0, 15})}});
  EXPECT_TRUE(Gives(corner, Wire(60)));  // Connected edges of one owner are one domain.
}

TEST_F(ExtractTest, ASeamIsNeitherABorderNorAnObstacle) {
  const auto tube = Tube(document, 10, 20), rim = EdgeOf(tube, {-10, 0, 20});
  // The seam ends on the rim, yet each kind of propagation runs the full circle of 2 * 10 * pi.
  for (const auto type : {kPoint, kTangent, kCurvature}) EXPECT_TRUE(Gives(Extract({rim, type}), Wire(20 * kPi)));
  const auto ball = document.Add(model::Ball{.radius = 1});
  EXPECT_TRUE(Gives(Extract({FaceOf(ball, {0, 1, 0}), kTangent}), {.size = 4 * kPi}));
  EXPECT_TRUE(Gives(Extract({FaceOf(ball, {0, 1, 0}), kProtrusion}), {.size = 4 * kPi}));
}

TEST_F(ExtractTest, AHoleInASolidIsADepressionAndItsEdgesRunInTangency) {
  // The plate is 40 x 30 with a hole of radius 5, made 2 thick. The hole's wall is 10 pi * 2 = 20
  // pi. A protrusion goes on over the whole skin: two faces of 1200 - 25 pi, outer walls of 140 *
  // 2 = 280 and the hole's wall.
  const auto slab = document.Add(model::Prism{Plate(document), {0, 0, 2}}), wall = FaceOf(slab, {15, 15, 1});
  EXPECT_TRUE(Gives(Extract({wall, kDepression}), {.size = 20 * kPi}));
  EXPECT_TRUE(Gives(Extract({wall, kProtrusion}), {.size = 2 * (1200 - 25 * kPi) + 280 + 20 * kPi}));
  EXPECT_TRUE(Gives(Extract({EdgeOf(slab, {15, 15, 2}), kTangent}), Wire(10 * kPi)));
}

TEST_F(ExtractTest, AfterAVolumeCellNoReferenceIsPropagated) {
  const auto cube = document.Add(model::Box{{20, 0, 0}, {22, 2, 2}});
  const auto solids = document.Add(model::Group{{SolidBox(document), cube}});
  const model::Extract cell{document.Add(model::Reference{solids, kVolumeDimension, {21, 1, 1}}), kPoint};
  const model::Extract face{FaceOf(solids, {5, 0, 15}), kPoint};
  // The order of the constraints matters. A face listed first spreads over its whole solid, 2200;
  // after the volume cell it stays at its own 300. The cube of side 2 adds 24 in both cases.
  EXPECT_TRUE(Gives(Multi({face, cell}), {.domains = 2, .size = 2200 + 24}));
  EXPECT_TRUE(Gives(Multi({cell, face}), {.domains = 2, .size = 24 + 300}));
  EXPECT_TRUE(Gives(Multi({cell, cell}), {.size = 24}));
}

TEST_F(ExtractTest, AFederatedConstraintLeavesItsElementInTheDocument) {
  const auto face = FaceOf(BoxShell(document), {5, 0, 15});
  EXPECT_TRUE(Gives(Multi({{.element = face, .federated = true}}), {.size = 300}));
  // The element must still have its body after the build, since other features may refer to it.
  EXPECT_TRUE(face->GetBody());
}

}  // namespace
