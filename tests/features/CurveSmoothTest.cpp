/*
 * Smooths wires and checks how far the result strays, how many edges remain and which
 * discontinuities are refused, excused or reported. Two inputs serve most of the tests: a pair of
 * legs with a kink of a chosen angle, and a step whose corners are too sharp to round. Tests that
 * depend on the level build the same inputs on both sides of a change. Where the preview is tested
 * it is called directly, without the update and its checks.
 */
#include "modeler/WireQueries.h"
#include "shape/Extensions.h"
#include "shape/Reference.h"
#include "shape/features/CurveSmooth.h"
#include "support/Support.h"

namespace {

constexpr std::string_view kFlag = "ModifRKNCurveSmoothBuild";
using enum ZOLCurveSmoothMode;

class CurveSmooth : public ModelTest {
 protected:
  /// Two legs of length 10, with a kink in degrees between them.
  model::Feature Kinked(double degrees) {
    // The second leg turns up from the x axis, so Kinked(5) ends near (19.96, 0.87).
    const double angle = degrees * ZOLDegreeToRadian;
    // The name is given so that a test can look for it in an error message.
    return document.Add("Kinked",
                        model::Segments{{{0, 0, 0}, {10, 0, 0}, {10 + 10 * std::cos(angle), 10 * std::sin(angle), 0}}});
  }
  // A reference to the vertex or edge of the step nearest to the given point.
  model::Feature CellOfStep(ZOLDimension dimension, const ZOLMathPoint& near) {
    return document.Add(model::Reference{step, dimension, near});
  }

  /// Its two right angles cannot be rounded within the resolution.
  model::Feature step = document.Add(model::Segments{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {20, 10, 0}}});
};

TEST_F(CurveSmooth, RoundsAKinkWithinTheDeviation) {
  const auto smoothing = Write("CurveSmoothKink");
  const ZOLBody_var body = Built(smoothing);
  EXPECT_LE(ZOLMeasure::Distance(body, {10, 0, 0}), 0.01);
  const auto tangentAt = [&](double ratio) { return ZOLRynUtilitiesBody::GetTangent(body, ratio)->tangent; };
  const ZOLBody_var input = smoothing->Edit<model::CurveSmooth>().curve->GetBody();
  // Checks the deviation in the other direction too, from 201 points of the result to the input.
  // The line above only shows that the result passes near the kink.
  for (int i = 0; i <= 200; ++i) {
    ASSERT_LE(ZOLMeasure::Distance(input, ZOLRynUtilitiesBody::GetTangent(body, i / 200.0)->point), 0.01) << i;
  }
  // The tangents just before and just after the middle must agree, or the kink would still be
  // there.
  EXPECT_LT(tangentAt(0.5 - 1e-8).GetAngleTo(tangentAt(0.5 + 1e-8)), 1e-6);
  // Half of a kink of 5 degrees, as an even rounding has turned halfway at the middle.
  EXPECT_NEAR(tangentAt(0.5).GetAngleTo({1, 0, 0}), 2.5 * ZOLDegreeToRadian, 1e-6);
}

TEST_F(CurveSmooth, TakesAwayTheVerticesThatItsOptionsAskFor) {
  const auto hook = document.Add(
      model::Chain{{Line(document, {10, -10, 0}, {10, 0, 0}), document.Add(model::Arc{.radius = 10, .end = 90})}});
  // The second value is the number of edges left, 1 when the vertex has gone. A kink of 0.3
  // degrees is smoothed by default, one of 5 needs a threshold above it. Legs in line have nothing
  // to smooth, so their vertex stays unless the operator's option is set. The hook is tangent but
  // its curvature jumps from 0 to 0.1, so curvature mode is what merges it.
  const std::pair<model::CurveSmooth, int> cases[] = {
      {{.curve = Kinked(0.3)}, 1},
      {{.curve = Kinked(5)}, 2},
      {{.curve = Kinked(5), .tangencyThreshold = 6}, 1},
      {{.curve = Kinked(0)}, 2},
      {{.curve = Kinked(0), .operatorOption = true}, 1},
      {{.curve = hook, .mode = kTangent, .curvatureThreshold = 0.98}, 2},
      {{.curve = hook, .mode = kCurvature}, 1},
  };
  for (const auto& [inputs, edges] : cases) EXPECT_EQ(BodyOf(inputs)->GetAllCells(kCurveDimension).Size(), edges);
}

TEST_F(CurveSmooth, StaysOnACurvedSupport) {
  const auto tube = Tube(document, 10, 40);
  const auto arc = document.Add(model::Arc{.center = {0, 0, 10}, .radius = 10, .end = 90});
  const auto corner = document.Add(model::Chain{{Line(document, {10, 0, 30}, {10, 0, 10}), arc}});
  const ZOLBody_var body =
      BodyOf(model::CurveSmooth{.curve = corner, .support = tube, .mode = kTangent, .maximumDeviation = 2});
  // The line is 20 long and the quarter circle 5 pi, so the corner is at a ratio of about 0.56.
  // The samples from 0.45 to 0.648 surround it, where the smoothing could pull the curve off the
  // tube.
  for (int i = 450; i < 650; i += 2) {
    const ZOLMathPoint point = ZOLRynUtilitiesBody::GetTangent(body, i / 1000.0)->point;
    ASSERT_NEAR(std::hypot(point.x, point.y), 10, 0.001);
  }
}

TEST_F(CurveSmooth, KeptCellsExcuseDiscontinuitiesByLevel) {
  const model::Feature first = CellOfStep(kPointDimension, {10, 0, 0}),
                       second = CellOfStep(kPointDimension, {10, 10, 0});
  // The riser joins both corners of the step, so keeping this one edge covers both
  // discontinuities.
  const model::Feature riser = CellOfStep(kCurveDimension, {10, 5, 0});
  const struct {
    int level;
    model::Features vertices, edges;
    bool builds;
    std::string_view warning{};
  } cases[] = {
      {6, {first, second}, {}, false},
      {8, {}, {}, false},
      {8, {first}, {}, true, "RKNMODELINTERNAL_ERR_5200"},
      {9, {}, {riser}, true, "RKNMODELINTERNAL_ERR_5201"},
      {10, {first}, {}, false},
      {10, {first}, {riser}, true, "RKNMODELINTERNAL_ERR_5200"},
      {10, {}, {riser}, true},
  };
  for (const auto& [level, vertices, edges, builds, warning] : cases) {
    const auto smoothing = AtLevel(
        document.Add(model::CurveSmooth{.curve = step, .mode = kTangent, .keptVertices = vertices, .keptEdges = edges}),
        kFlag, level);
    EXPECT_TRUE(builds ? Builds(smoothing) : FailsWith(smoothing, "TopSmoothing_ERR_Tangency")) << level;
    EXPECT_EQ(smoothing->GetWarnings().size(), warning.empty() ? 0 : 1) << level;
    EXPECT_TRUE(warning.empty() || Warns(smoothing, warning)) << level;
    // A failed smoothing must leave neither a body nor a configuration behind.
    EXPECT_EQ(static_cast<bool>(smoothing->GetBody()), builds) << level;
    EXPECT_EQ(static_cast<bool>(smoothing->GetStoredConfiguration()), builds);
  }
}

TEST_F(CurveSmooth, RefusesACurveOffItsSupportAndWhatIsNoCurve) {
  // The first rectangle covers the curve in x and y and is refused for its height. The second ends
  // at x = 15 while the curve goes on to about 19.96, so leaving the support partway is refused as
  // well.
  for (const auto& support : {Rectangle(document, -5, -5, 25, 5, 5), Rectangle(document, -5, -5, 15, 5)}) {
    EXPECT_TRUE(
        FailsWith(document.Add(model::CurveSmooth{Kinked(5), support}), "RKNMODELINTERNAL_ERR_1000", {"Kinked"}));
  }
  EXPECT_TRUE(FailsWith(document.Add(model::CurveSmooth{PointAt(document, 0, 0)}), "RKNMODELINTERNAL_ERR_5202"));
  // The cast brings in numbers for which the feature has no condition. They must end in an error
  // of the build.
  for (const int condition : {-1, 3}) {
    const auto smooth = Write("CurveSmoothKink");
    smooth->Edit<model::CurveSmooth>().endCondition = static_cast<ZOLCurveSmoothCondition>(condition);
    EXPECT_TRUE(FailsWith(smooth, "RKNMODELINTERNAL_ERR_1100")) << condition;
  }
}

TEST_F(CurveSmooth, LevelsChangeItsThresholdsAndItsReport) {
  const auto thresholdAt = [&](int level) {
    const auto smoothing =
        AtLevel(document.Add(model::CurveSmooth{.curve = Kinked(10), .mode = kTangent}), kFlag, level);
    return OptionsOf(smoothing, "TopCleanCrvOperator").at(0).at("SetTangencyThreshold");
  };
  // At level 5 the threshold follows the curve, 11 for a kink of 10 degrees. From level 6 it is
  // 180, the largest angle two tangents can make.
  EXPECT_NEAR(thresholdAt(5), 11, 1e-9);
  EXPECT_EQ(thresholdAt(6), 180);

  // The support counts as a second input from level 11. The cover mark is expected at level 12 and
  // gone again at 13, so a plain comparison with a minimum level would not do.
  for (const auto& [level, inputs, isCover] :
       {std::tuple(2, 1, false), {11, 2, false}, {12, 2, true}, {13, 2, false}}) {
    const auto smoothing = AtLevel(document.Add(model::CurveSmooth{step, document.Add(model::Plane{})}), kFlag, level);
    ASSERT_TRUE(Builds(smoothing));
    EXPECT_EQ(smoothing->GetStoredReport()->inputs.Size(), inputs) << level;
    EXPECT_EQ(smoothing->GetStoredReport()->isCover, isCover) << level;
  }
}

TEST_F(CurveSmooth, ShowsWhatBecameOfEachVertexOfTheLaidCurve) {
  using Data = ZOLRynBuildDiagnosisDataCurveSmooth;
  using enum Data::VertexType;
  // Switched on before the build that fills the data read below.
  ZOLGetHostSettings().diagnosisMode = true;
  const auto smoothing = Write("CurveSmoothOnSupportWithAKeptVertex");
  ASSERT_TRUE(Builds(smoothing));
  const ZOLVar<Data> data(smoothing->GetDiagnosisData());
  std::vector<Data::VertexType> types;
  for (const Data::Vertex& vertex : data->vertices) types.push_back(vertex.type);
  // One entry for each vertex, in the order of the data, so a changed order fails as well as a
  // changed type.
  EXPECT_EQ(types, (std::vector{kSmooth, kDiscontinuous, kRemoved, kSmooth}));
  EXPECT_TRUE(data->isLaidBodyNew && !data->laidBody->IsNull());
  EXPECT_NEAR(data->deviationMax->value, ZOLMeasure::Distance(smoothing->GetBody(), {10, 0, 0.05}), 1e-6);
}

TEST_F(CurveSmooth, ItsPreviewIsNotCheckedAndNeverRaises) {
  // The preview does not go through the feature's update, so its input needs a body beforehand.
  Built(step);
  const auto rough = document.Add(model::CurveSmooth{.curve = step, .mode = kTangent});
  ZOLBody_var body;
  // Without a curve the preview must return quietly and leave the body null.
  ZOLVar<ZOLIRKNPreview>(document.Add(model::CurveSmooth{}))->ComputePreview(body);
  EXPECT_FALSE(body);
  ZOLVar<ZOLIRKNPreview>(rough)->ComputePreview(body);
  // These inputs fail in a normal build. The preview still gives a curve of the step's full
  // length, 3 * 10, and stores no configuration.
  EXPECT_NEAR(ZOLMeasure::Size(body), 30, 1e-9);
  EXPECT_FALSE(rough->GetStoredConfiguration());
}

}  // namespace
