// The distance-projection law and the integrated law.
#include "shape/Errors.h"
#include "shape/features/CurveEquations.h"
#include "shape/features/IntegratedLaw.h"
#include "shape/features/LawDistProj.h"
#include "support/Support.h"

namespace {

using enum ZOLRKNBasicLawType;

// Updates the feature before asking for the law. A failed build is recorded but does not stop
// here, so the law is still requested.
ZOLLaw_var LawOf(const ZOLISpecObject_var& feature) {
  EXPECT_TRUE(Builds(feature));
  return ZOLIWobLaw_var(feature)->GetGeometricLaw();
}

/// The message with which the feature refuses to give its law.
std::string RefusalOf(const ZOLISpecObject_var& feature) {
  // The error returned by the update is ignored, because the message wanted is the one thrown when
  // the law is asked for. An empty result means that nothing was thrown.
  feature->Update();
  try {
    ZOLIWobLaw_var(feature)->GetGeometricLaw();
  } catch (const ZOLRynInternalError& error) {
    return error.GetNLSMessage();
  }
  return "";
}

class DistanceLawTest : public ModelTest {
 protected:
  /// Unless it has a definition, the graph of 10 - 40 t.
  ZOLISpecObject_var Add(model::LawDistProj law) {
    // The reference is replaced whatever the caller gave. The definition and the normal are filled
    // in only when left out, a normal of length zero counting as left out.
    law.reference = Line(document, {0, 0, 0}, {100, 0, 0});
    if (!law.definition) law.definition = Line(document, {0, 10, 0}, {100, -30, 0});
    if (law.supportNormal.Norm() == 0) law.supportNormal = {0, 0, 1};
    return document.Add("Graph", law);
  }
};

TEST_F(DistanceLawTest, IsSignedAsItsLevelAndOrientationSay) {
  const struct {
    int level, orientation;
    double atStart, atEnd;
  } cases[] = {{2, 1, 20, -60}, {2, -1, -20, 60}, {2, 0, 20, 60}, {1, 1, 20, -60}, {1, -1, -20, 60}, {0, -1, 20, 60}};
  for (const auto& [level, orientation, atStart, atEnd] : cases) {
    const ZOLLaw_var law = LawOf(AtLevel(Add({.orientation = orientation, .scaling = 2}), "ModifRKNLaw", level));
    EXPECT_NEAR(law->Evaluate(0), atStart, 1e-6);
    EXPECT_NEAR(law->Evaluate(0.25), 0, 1e-6);
    EXPECT_NEAR(law->Evaluate(1), atEnd, 1e-6);
    // The law is straight from its zero at 0.25 to the end, so the slope is the end value over
    // 0.75: -60 / 0.75 = -80, which is twice -40.
    EXPECT_NEAR(law->EvaluateFirstDerivative(1), atEnd / 0.75, 1e-6);
  }

  // Neither side, at the levels that sign the law.
  for (const int level : {1, 2}) {
    const std::string refusal = RefusalOf(AtLevel(Add({.orientation = 5}), "ModifRKNLaw", level));
    EXPECT_TRUE(refusal.starts_with("RKNMODELINTERNAL_ERR_2200")) << level;
  }
  // Level 0 does not use the orientation, so a meaningless one does no harm.
  EXPECT_EQ(RefusalOf(AtLevel(Add({.orientation = 5}), "ModifRKNLaw", 0)), "");

  const auto raised = Line(document, {0, -3, 4}, {100, -3, 8});
  // The line starts 3 to the side and 4 up. By default only the part square to the normal counts,
  // giving -3. Level 1 takes the full distance, the root of 9 + 16, and keeps the sign.
  EXPECT_NEAR(LawOf(Add({.definition = raised}))->Evaluate(0), -3, 1e-6);
  EXPECT_NEAR(LawOf(AtLevel(Add({.definition = raised}), "ModifRKNLaw", 1))->Evaluate(0), -5, 1e-6);
}

TEST_F(DistanceLawTest, RunsOverTheSpanThatBothCurvesShare) {
  const auto arch = document.Add(model::Arc{.center = {50, 0, 0}, .radius = 50, .end = 180});
  // A quarter along the reference is x = 25, where the arch stands at the root of 2500 - 625, or
  // 25 times the root of 3. A quarter along the arch itself is 45 degrees, where the height is 50
  // sin 45.
  EXPECT_NEAR(LawOf(Add({.definition = arch}))->Evaluate(0.25), 25 * std::sqrt(3.0), 1e-6);
  EXPECT_NEAR(LawOf(Add({.definition = arch, .parameterOnDefinition = true}))->Evaluate(0.25), 25 * std::sqrt(2.0),
              1e-6);

  // The steps cover x = 60 to 130 and the reference ends at 100, so the law runs over 60 to 100.
  // Thus t = 0.2 is x = 68 with height 1, t = 0.5 is x = 80 with 4 + 1, and t = 1 is x = 100 with
  // 4 + 3. The upright piece at x = 70 is a jump in between.
  const auto steps = document.Add(model::Segments{{{60, 1, 0}, {70, 1, 0}, {70, 4, 0}, {130, 10, 0}}});
  const ZOLLaw_var law = LawOf(Add({.definition = steps}));
  EXPECT_NEAR(law->Evaluate(0.2), 1, 1e-6);
  EXPECT_NEAR(law->Evaluate(0.5), 5, 1e-6);
  EXPECT_NEAR(law->Evaluate(1), 7, 1e-6);
}

TEST_F(DistanceLawTest, ConvertsUnitsAsFarAsItKnowsThem) {
  // A scaling of 0 means none, unless units are converted, where it gives 0. Centimetres divide by
  // 10, so 3 becomes 0.3. An unknown length unit drops the scaling too and leaves 1; an unknown
  // angle unit keeps only the 0.1. Radians multiply by 180 / pi: 0.3 * 180 / pi = 54 / pi.
  const std::pair<model::LawDistProj, double> cases[] = {
      {{.scaling = 0}, 1},
      {{.scaling = 3, .heterogeneous = true, .lengthUnit = "cm"}, 0.3},
      {{.scaling = 0, .heterogeneous = true, .lengthUnit = "cm"}, 0},
      {{.scaling = 3, .heterogeneous = true, .lengthUnit = "ell"}, 1},
      {{.scaling = 3, .heterogeneous = true, .lengthUnit = "cm", .angleUnit = "turn"}, 0.1},
      {{.scaling = 3, .heterogeneous = true, .lengthUnit = "cm", .angleUnit = "rad"}, 54 / kPi},
  };
  for (const auto& [law, factor] : cases) EXPECT_NEAR(LawOf(Add(law))->Evaluate(0), 10 * factor, 1e-6);
}

TEST_F(DistanceLawTest, StoresTheNormalOnItsFormerSideAndLeavesNoGeometry) {
  const auto normalOf = [](const ZOLISpecObject_var& feature) {
    EXPECT_TRUE(Builds(feature));
    return ZOLVar<ZOLIRKNLawDistProj>(feature)->GetSupportNormal();
  };
  const ZOLMathVector tilted{0, 1, -3};
  // Both curves lie in the plane z = 0, so the stored normal is square to it, on the side where
  // the given one points: z = 3 gives +1.
  EXPECT_TRUE(IsNear(normalOf(Add({.supportNormal = -tilted})), {0, 0, 1}));
  EXPECT_EQ(normalOf(AtLevel(Add({.supportNormal = tilted}), "ModifRKNLaw", 0)), tilted);
  // These two lines do not lie in one plane, so there is no common normal and the given one stays.
  EXPECT_EQ(normalOf(Add({.definition = Line(document, {0, 5, 0}, {100, 5, 9}), .supportNormal = tilted})), tilted);

  const ZOLISpecObject_var feature = Add({.supportNormal = tilted});
  EXPECT_TRUE(IsNear(normalOf(feature), {0, 0, -1}));
  const ZOLGeoFactory::Census before = factory->GetCensus();
  // Marks the feature as out of date, so that the next build really runs again and the counts
  // before and after compare one full run.
  feature->SetUpdateState(false);
  ASSERT_TRUE(Builds(feature));
  EXPECT_EQ(factory->GetCensus().objects, before.objects);
  EXPECT_EQ(factory->GetCensus().dropped, before.dropped);
  EXPECT_FALSE(feature->GetBody());
}

TEST_F(DistanceLawTest, IsKeptUntilTheFeatureIsUpdatedOrTheLawRemoved) {
  const ZOLISpecObject_var feature = Add({});
  const ZOLLaw_var first = LawOf(feature);
  EXPECT_TRUE(LawOf(feature) == first);

  // The update that follows the making of the extension is only seen by the second look.
  const ZOLISpecObject_var early = Add({});
  // The extension is made here, before any update, which is what sets this feature apart from the
  // one above.
  const ZOLIWobLaw_var beforeTheFirstUpdate(early);
  const ZOLLaw_var once = LawOf(early), again = LawOf(early);
  EXPECT_FALSE(again == once);
  EXPECT_TRUE(once->IsNull());
  EXPECT_TRUE(LawOf(early) == again);

  feature->Edit<model::LawDistProj>().scaling = 2;
  EXPECT_NEAR(LawOf(feature)->Evaluate(0), 20, 1e-6);
  // The old law is emptied when it is replaced, so whoever still holds it sees a null law and not
  // outdated values.
  EXPECT_TRUE(first->IsNull());

  // A curve from equations removes the laws that it reads.
  const auto curve = document.Add(model::CurveEquations{feature, feature, feature});
  // The second round shows that the laws removed by the first are made again on demand.
  for (int build = 0; build < 2; ++build) {
    curve->SetUpdateState(false);
    EXPECT_TRUE(Gives(curve, {.dimension = kCurveDimension, .size = 80 * std::sqrt(3.0)}));
  }
  EXPECT_FALSE(LawOf(feature)->IsNull());
}

TEST_F(DistanceLawTest, NamesItselfWhenThereIsNoLaw) {
  const auto hollow = document.Add("Hollow", model::Bodiless{});
  EXPECT_TRUE(FailsWith(Add({.definition = hollow}), "RKNMODELINTERNAL_ERR_2100", {"Hollow"}));
  // Added directly, because the fixture's Add would replace the hollow reference and supply a
  // definition.
  EXPECT_TRUE(FailsWith(document.Add(model::LawDistProj{hollow}), "RKNMODELINTERNAL_ERR_1100"));
  // In turn: no body, a full circle beside the reference, and a line beyond its end at x = 100.
  // Each refusal names the law's feature, not the element at fault.
  for (const auto& definition :
       {hollow, document.Add(model::Arc{{50, 20, 0}, 10}), Line(document, {110, 5, 0}, {120, 5, 0})}) {
    const std::string refusal = RefusalOf(Add({.definition = definition}));
    EXPECT_TRUE(refusal.starts_with("RKNMODELINTERNAL_ERR_2200") && refusal.find("Graph") != std::string::npos)
        << refusal;
  }
}

class IntegratedLawTest : public ModelTest {
 protected:
  /// Values at points of a straight spine from x = 0 to 100.
  ZOLISpecObject_var Through(const std::vector<double>& places, const std::vector<model::Length>& values) {
    // Places and values may differ in number, which the refusal cases use.
    model::IntegratedLaw law{.type = kInterpolated, .spine = Line(document, {0, 0, 0}, {100, 0, 0}), .values = values};
    for (const double x : places) law.points.Append(PointAt(document, x, 0));
    return document.Add(law);
  }
};

TEST_F(IntegratedLawTest, IsABasicLawOrPassesThroughItsValues) {
  EXPECT_DOUBLE_EQ(LawOf(document.Add(model::IntegratedLaw{kLinear, 2, 6}))->Evaluate(0.25), 3);
  EXPECT_DOUBLE_EQ(LawOf(document.Add(model::IntegratedLaw{kLinear, 2, 6, {}, true}))->Evaluate(0.25), 5);

  // The points are given out of order and are sorted along the spine. The empty value at x = 50
  // counts as 0.
  const ZOLLaw_var law = LawOf(Through({100, 0, 25, 50}, {9, 1, 7, {}}));
  for (const auto& [t, value] : {std::pair{0.0, 1}, {0.25, 7}, {0.5, 0}, {1, 9}})
    EXPECT_NEAR(law->Evaluate(t), value, 1e-6);

  // Before the first and after the last point the value stays constant. Between them it eases in
  // and out: t = 0.3 is a quarter of the way, where 3 / 16 - 2 / 64 = 0.15625, and 2 + 4 * 0.15625
  // = 2.625.
  const ZOLLaw_var inner = LawOf(Through({20, 60}, {2, 6}));
  for (const auto& [t, value] : {std::pair{0.1, 2.0}, {0.3, 2.625}, {0.9, 6}})
    EXPECT_NEAR(inner->Evaluate(t), value, 1e-6);
}

TEST_F(IntegratedLawTest, GoesRoundAClosedSpine) {
  const ZOLLaw_var law =
      LawOf(document.Add(model::IntegratedLaw{.type = kInterpolated,
                                              .spine = document.Add(model::Arc{.radius = 10}),
                                              .points = {PointAt(document, 0, 10), PointAt(document, 0, -10)},
                                              .values = {2, 6},
                                              .interpolation = ZOLInterpolationMode::kLinear}));
  // The points sit at t = 0.25 and 0.75 of the circle. From 6 at 0.75 the law runs on through the
  // seam to 2 at 0.25, so it is 5 at 0.875 and 4 at both 0 and 1.
  for (const auto& [t, value] : {std::pair{0.0, 4}, {0.125, 3}, {0.5, 4}, {0.875, 5}, {1, 4}}) {
    EXPECT_NEAR(law->Evaluate(t), value, 1e-6);
  }
}

TEST_F(IntegratedLawTest, UsesAndFillsWhatADialogRemembers) {
  const ZOLISpecObject_var feature = Through({0, 50, 100}, {1, 7, 9});
  const ZOLIRKNIntegratedLaw_var inputs(feature);
  const ZOLListValZOLISpecObject_var points = inputs->GetImplicitDefinition().points;
  const ZOLVar<ZOLRynBuildDiagnosisDataIntegratedLaw> remembered(feature->GetDefaultDiagnosisData());
  // The point lies at 0.5 of the spine, but the remembered ratio wins. The data has to be on the
  // feature before the law is first asked for.
  remembered->SetRatioOnSpine(points[2], 0.3);
  feature->SetDiagnosisData(remembered);
  EXPECT_NEAR(LawOf(feature)->Evaluate(0.3), 7, 1e-9);
  EXPECT_NEAR(remembered->GetRatioOnSpine(points[3]).value(), 1, 1e-9);
  EXPECT_TRUE(remembered->GetSmoothedSpine(inputs->GetSpine()));
}

TEST_F(IntegratedLawTest, RefusesIncompleteDefinitions) {
  // In turn: a type that it cannot evaluate from these inputs, more points than values, no points
  // at all, and two points at one place.
  for (const auto& feature : {document.Add(model::IntegratedLaw{kKnowledge}), Through({0, 50, 100}, {1, 2}),
                              Through({}, {}), Through({50, 50}, {1, 2})}) {
    EXPECT_TRUE(RefusalOf(feature).starts_with("RKNMODELINTERNAL_ERR_2400"));
  }
  const auto unplaced = Through({0, 100}, {1, 2});
  unplaced->Edit<model::IntegratedLaw>().points[1] = document.Add(model::Bodiless{});
  EXPECT_TRUE(RefusalOf(unplaced).starts_with("RKNMODELINTERNAL_ERR_2400"));
  // A feature without inputs gives no law at all instead of throwing.
  EXPECT_FALSE(ZOLIWobLaw_var(document.CreateFeature("Bare", model::IntegratedLaw::kLateType))->GetGeometricLaw());
}

}  // namespace
