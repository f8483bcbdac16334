#include <cstdlib>

#include "shape/Context.h"
#include "shape/Sketch.h"
#include "shape/features/ToolPath.h"
#include "support/Support.h"

namespace {

class ToolPathTest : public ModelTest {
 protected:
  ZOLISpecObject_var SolidAfter(const model::ShapeFeature& step) {
    path->AddInputs(step);
    return ZOLIShapeFeatureBody_var(path)->GetResultOUT();
  }
  static Answer Volume(double size) { return {.dimension = kVolumeDimension, .size = size}; }

  /// The switches are read once in a process, so each gets a new one. It leaves at once, with the document still
  /// open: tools that count covered lines at exit do not see what it ran.
  static void ExpectWithSwitch(const char* name, const std::function<bool()>& holds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT((setenv(name, "1", 1), std::_Exit(holds() ? 0 : 1)), testing::ExitedWithCode(0), "");
  }

  const ZOLISpecObject_var path = Write("ToolPathAcrossAxis");
  const ZOLISpecObject_var stock = document.Add(model::Box{{-20, -20, -10}, {60, 20, 4}});
};

TEST_F(ToolPathTest, CutsOrPassesOnTheSolidThatComesIn) {
  const auto solid = SolidAfter({.bodyIn = stock, .isInNegativeBody = true});
  EXPECT_TRUE(Gives(solid, Volume(43200 - 100 * kPi)));
  EXPECT_TRUE(NoneOf(CheckJournal(solid, Journal::kComplete)));
  path->SetInactive(true);
  EXPECT_TRUE(Gives(solid, Volume(44800)));
}

TEST_F(ToolPathTest, StartsASolidWhenNoneComesIn) {
  const auto solid = SolidAfter({});
  EXPECT_TRUE(Gives(solid, Volume(4000 + 250 * kPi)));
  path->SetInactive(true);
  EXPECT_FALSE(Built(solid));
}

TEST_F(ToolPathTest, TakesItsAxisFromAMotionThatHasOne) {
  path->Edit<model::ToolPath>().axisFromMotion = true;
  EXPECT_TRUE(FailsWith(path, "RKNMODELINPUT_ERR_18000"));
  path->Edit<model::ToolPath>().motion->Edit<model::BodyMotion>().axis = ZOLMathAxis({0, 0, 7}, {0, 1, 0}, {1, 0, 0});
  EXPECT_TRUE(Gives(path, {.dimension = kVolumeDimension, .size = 4000 + 250 * kPi, .center = {{20, 0, 2}}}));
}

TEST_F(ToolPathTest, ABallMayPlungeCutAcrossAndComeBack) {
  const auto ball = Write("ToolPathAlongAxis");
  const auto through = [&](std::initializer_list<ZOLMathVector> offsets) {
    ZOLBodyMotion motion{{}};
    for (const ZOLMathVector& offset : offsets) motion.emplace_back(offset);
    ball->Edit<model::ToolPath>().motion = document.Add(model::BodyMotion{motion});
    return ball;
  };
  constexpr double kBall = 500 * kPi / 3, kDisc = 25 * kPi;
  EXPECT_TRUE(Gives(through({}), Volume(kBall)));
  EXPECT_TRUE(Gives(through({{40, 0, 0}}), Volume(kBall + 40 * kDisc)));
  EXPECT_TRUE(Gives(through({{40, 0, 0}, {0, 0, 0}}), Volume(kBall + 40 * kDisc)));
  // At the corner the two cylinders share a quarter of their common solid, 16/3 r^3, and a quarter ball fills the gap.
  EXPECT_TRUE(Gives(through({{0, 0, -20}, {40, 0, -20}}), Volume(1.25 * kBall + 60 * kDisc - 500.0 / 3)));
  EXPECT_TRUE(FailsWith(through({{40, 0, 10}}), "Modeler_ERR_NotSupported", {"oblique"}));
}

TEST_F(ToolPathTest, FailsWhereNothingCanBeSwept) {
  {
    const MissingOperator missing("TopSweepVolume");
    EXPECT_TRUE(FailsWith(path, "RKNMODELINTERNAL_ERR_900"));
  }
  const auto waisted = document.Add(model::Segments{{{0, 0}, {5, 0}, {2, 5}, {5, 10}, {0, 10}}, true});
  path->Edit<model::ToolPath>().profile = document.Add(model::Sketch{{waisted}});
  EXPECT_TRUE(FailsWith(path, "Modeler_ERR_NotSupported", {"convex"}));
}

TEST_F(ToolPathTest, ASwitchMakesTheSketchsHDirectionTheAxis) {
  ExpectWithSwitch("ZOL_RKN_TOOL_PATH_PROFILE_ALONG_X_AXIS",
                   [&] { return bool(Gives(path, Volume(4000 + 500 * kPi))); });
}

// The old profile reads the sketch's lines as an outline of points, a corner where each line meets the one before, and
// its circles as the radii of those corners, two points to a radius. The modeler takes no such tool.
TEST_F(ToolPathTest, TheOldProfileIsPointsAndRadii) {
  const auto circle = [&](double x) { return document.Add(model::Arc{.center = {x, 20}, .radius = 2}); };
  const auto sketch = [&](const model::Points& corners, int circles, model::Feature axis = nullptr) {
    model::Features curves{document.Add(model::Segments{corners})};
    for (int i = 0; i < circles; ++i) curves.Append(circle(10 * i));
    return document.Add(model::Sketch{.curves = curves, .axis = axis});
  };
  using Points = std::vector<ZOLMathPoint2D>;
  const struct {
    model::Feature profile;
    Points points;
  } cases[] = {
      // From the V axis, then a slope met where it crosses the line before; the ends on the H axis.
      {sketch({{0, 0}, {0, 5}, {10, 5}, {14, 3}, {14, 0}}, 2), {{0, 0}, {0, 5}, {10, 5}, {14, 0}}},
      // The first end on the axis may be the line's own end; the sketch's axis is no part of the outline.
      {sketch({{1, 5}, {1, 0}, {6, 3}}, 1, Line(document, {0, 0}, {0, 9})), {{1, 0}, {1, 0}}},
      // Parallel lines are taken to meet at x = 0.
      {sketch({{2, 0}, {2, 6}, {6, 6}, {10, 6}, {10, 0}}, 2), {{2, 0}, {2, 6}, {0, 6}, {10, 0}}},
      // A line along the H axis passes for the V axis, so the next corner is taken at x = 0.
      {sketch({{0, 0}, {5, 0}, {5, 4}, {9, 4}, {9, 0}}, 2), {{0, 0}, {0, 0}, {5, 4}, {9, 0}}},
  };
  ExpectWithSwitch("ZOL_RKN_TOOL_PATH_OLD_PROFILE", [&] {
    bool holds = true;
    for (const auto& [profile, expected] : cases) {
      std::optional<ZOLOutlinedTool> tool;
      ZOLOperatorWatch watch;
      watch.beforeRun = [&](const ZOLIQBLOperatorBase& op) {
        if (const auto& outlined = dynamic_cast<const ZOLIQBLTopSweepVolume&>(op).GetOutlinedTool()) tool = *outlined;
      };
      path->Edit<model::ToolPath>().profile = profile;
      holds = holds && FailsWith(path, "Modeler_ERR_NotSupported") && tool && tool->points == expected &&
              tool->radii == std::vector<double>(expected.size() / 2, 2.0);
    }
    path->Edit<model::ToolPath>().profile = sketch({{0, 0}, {0, 5}, {10, 5}, {14, 3}, {14, 0}}, 1);
    return holds && FailsWith(path, "RKNMODELINTERNAL_ERR_1100");
  });

  // Without the switch, which the process has not read before, the same sketch is an open outline: no tool either.
  path->Edit<model::ToolPath>().profile = cases[0].profile;
  EXPECT_TRUE(FailsWith(path, "Modeler_ERR_NotSupported", {"closed"}));
}

}  // namespace
