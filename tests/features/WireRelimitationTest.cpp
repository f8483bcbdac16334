// The stretch of a guide that lies between two limits, measured by the pipe that a sweep makes along it.
#include "shape/features/SweepCircle.h"
#include "support/Support.h"

namespace {

using WireRelimitationTest = ModelTest;

TEST_F(WireRelimitationTest, KeepsTheStretchThatItsLevelPromises) {
  struct Case {
    const char* what;
    model::Feature guide;
    model::Relimiter first, second;
    int level;
    double length;
  };
  const auto line = Line(document, {0, 0}, {100, 0}), circle = document.Add(model::Arc{.radius = 10});
  const auto at = [&](double x, double y = 0) { return PointAt(document, x, y); };
  const auto plane = [&](double x, double facing) { return document.Add(model::Plane{{x, 0}, {facing, 0, 0}}); };
  const std::vector<Case> cases = {
      {"points", line, {at(20)}, {at(70)}, 2, 50},
      {"points, the far one first", line, {at(70)}, {at(20)}, 2, 50},
      {"points, by their sides", line, {at(20)}, {at(70)}, 1, 30},
      {"planes", line, {plane(20, 1)}, {plane(70, 1)}, 1, 50},
      {"planes that face apart, the far one first", line, {plane(70, 1)}, {plane(20, -1)}, 1, 50},
      {"planes, by their sides", line, {plane(20, 1)}, {plane(70, 1)}, 0, 30},
      {"second limit alone", line, {}, {at(70), true}, 2, 70},
      {"closed, between points", circle, {at(0, 10)}, {at(-10), true}, 2, 5 * kPi},
      // The plane cuts first, with the side of the first slot: x > 0 is left, and of that what precedes the point.
      {"closed, point and plane", circle, {at(6, 8)}, {plane(0, 1), true}, 2, 5 * kPi + 10 * std::atan2(8, 6)},
  };
  for (const auto& [what, guide, first, second, level, length] : cases) {
    const auto pipe = document.Add(model::Sweep{.relimiters = {first, second}},
                                   model::SweepCircle{ZOLSweepCircleSubType::kCenterAndRadius, {guide}, {}, {1}});
    AtLevel(pipe, "ModifRKNSweepBuildUtilitiesBuild2", level);
    EXPECT_TRUE(Gives(pipe, {.size = 2 * kPi * length, .tolerance = kFitted})) << what;
  }

  const MissingOperator missing("TopSplitWireWithKeepRemove");
  const auto bySides = document.Add(model::Sweep{.relimiters = {{{at(20)}, {at(70)}}}},
                                    model::SweepCircle{ZOLSweepCircleSubType::kCenterAndRadius, {line}, {}, {1}});
  EXPECT_TRUE(Gives(bySides, {.size = 2 * kPi * 30, .tolerance = kFitted}));
}

}  // namespace
