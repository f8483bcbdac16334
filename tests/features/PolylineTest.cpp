/*
 * Compares the length of polylines with rounded corners against values worked out by hand, and the
 * refusals with their messages. The fixture turns plain points into point features, and a point
 * equal to the first reuses its feature, so a list can be closed either by the flag or by
 * repetition. Most cases use a square of side 20, whose open length is 60 and closed length 80,
 * less what each rounded corner saves.
 */
#include "shape/features/Polyline.h"
#include "support/Support.h"

namespace {

class PolylineTest : public ModelTest {
 protected:
  /// Equal points are one feature.
  ZOLISpecObject_var Polyline(const model::Points& points, const std::vector<double>& radii, bool closed = false) {
    model::Polyline polyline{.radii = {radii.begin(), radii.end()}, .closed = closed};
    for (const ZOLMathPoint& point : points) {
      // Just the first point is shared. Other equal points become separate features, which the
      // refusal of two successive points at (1, 0) relies on.
      const bool repeats = !polyline.points.IsEmpty() && point == points.front();
      polyline.points.Append(repeats ? polyline.points.First() : document.Add(model::Point{point}));
    }
    return document.Add(polyline);
  }

  /// What a right-angled corner of that radius takes off the length.
  static double Saved(double radius) { return (2 - kPi / 2) * radius; }

  const model::Points square{{0, 0}, {20, 0}, {20, 20}, {0, 20}};
};

// Saved is linear in the radius, so several corners add up in one call. A negative radius counts
// by its size: -5 and 2 save as much as 7. Radii at the ends of an open polyline have no effect.
// Two arcs of radius 15 on a side of 20 overlap and are cut where they meet, after acos(1 / 3)
// radians each: 10 of straight line plus 2 * 15 * acos(1 / 3).
TEST_F(PolylineTest, EachPointHasItsOwnRadius) {
  const struct {
    const char* what;
    ZOLISpecObject_var polyline;
    double length;
  } cases[] = {
      {"two points", Polyline({{0, 0}, {3, 4}}, {1, 1}, true), 5},
      {"negative radius, ends unrounded", Polyline(square, {9, -5, 2, 9}), 60 - Saved(7)},
      {"first point only", Polyline(square, {5, 0, 0, 0}, true), 80 - Saved(5)},
      {"last point only", Polyline(square, {0, 0, 0, 5}, true), 80 - Saved(5)},
      {"inner point only", Polyline(square, {0, 5, 0, 0}, true), 80 - Saved(5)},
      {"arcs that use up a segment", Polyline(square, {0, 10, 10, 0}), 60 - Saved(20)},
      {"arcs that cut each other", Polyline(square, {0, 15, 15, 0}), 10 + 30 * std::acos(1.0 / 3)},
      {"an arc that uses up two segments", Polyline(square, {0, 20, 0, 0}), 60 - Saved(20)},
      {"the same, closed", Polyline(square, {0, 0, 20, 0}, true), 80 - Saved(20)},
      {"nothing but arcs", Polyline(square, {10, 10, 10, 10}, true), 20 * kPi},
      {"arcs that cut each other at the closure", Polyline(square, {15, 0, 0, 15}, true), 30 + 30 * std::acos(1.0 / 3)},
      {"crossing itself", Polyline({{0, 0}, {20, 0}, {20, 20}, {10, 20}, {10, -10}}, {0, 2, 2, 2, 0}), 80 - Saved(6)},
  };
  for (const auto& [what, polyline, length] : cases) {
    EXPECT_TRUE(Gives(polyline, {.dimension = kCurveDimension, .size = length})) << what;
  }
}

// The radius given with the repeated first point, not the last point's own, rounds the corner at the last point.
TEST_F(PolylineTest, ClosedByRepetition) {
  // The flag stays false in these cases; the repeated first point alone closes the loop. With four
  // radii for the five points, the last point's own radius is used after all.
  const model::Points closed{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 0}};
  const struct {
    const char* what;
    std::vector<double> radii;
    double length;
  } cases[] = {
      {"every corner", {1, 2, 3, 4, 9}, 80 - Saved(1 + 2 + 3 + 9)},
      {"the repeated point's radius", {0, 0, 0, 0, 7}, 80 - Saved(7)},
      {"the last point's own radius", {0, 0, 0, 7, 0}, 80},
      {"the first point's radius", {7, 0, 0, 0, 0}, 80 - Saved(7)},
      {"no radius for the repeated point", {0, 0, 0, 7}, 80 - Saved(7)},
  };
  for (const auto& [what, radii, length] : cases) {
    EXPECT_TRUE(Gives(Polyline(closed, radii), {.dimension = kCurveDimension, .size = length})) << what;
  }
}

TEST_F(PolylineTest, OlderLevels) {
  // The length is 80 less Saved(10). Since the curve still passes through (0, 0) and (0, 20), the
  // two corners at the closing segment stay sharp at this level.
  EXPECT_TRUE(Gives(AtLevel(Write("PolylineRoundedSquare"), "ModifRKNLineCornerBuild2", 0),
                    {.dimension = kCurveDimension, .size = 60 + 5 * kPi, .through = {{0, 0}, {0, 20}}}));
  for (const int level : {1, 2}) {
    const auto open = AtLevel(Polyline(square, {0, 0, 0, 0}), "ModifRKNLineCornerBuild", level);
    // There is one entry for each run of the operator, so the size counts the runs.
    EXPECT_EQ(OptionsOf(open, "TopAssemble").size(), level == 1 ? 2u : 1u);
  }
  // At the latest level an empty list is refused with RKNMODELINTERNAL_ERR_5000 instead.
  EXPECT_TRUE(FailsWith(AtLevel(Polyline({}, {}), "ModifRKNLineCornerBuild", 0), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(PolylineTest, Refusals) {
  EXPECT_TRUE(FailsWith(Polyline(square, {0, 50, 0, 0}), "RKNMODELINTERNAL_ERR_2800"));
  // The three points lie on one line, so there is no corner at the middle one for an arc to touch.
  EXPECT_TRUE(FailsWith(Polyline({{0, 0}, {9, 0}, {20, 0}}, {0, 1, 0}), "RKNMODELINTERNAL_ERR_2800"));
  EXPECT_TRUE(FailsWith(Polyline(square, {20, 20, 20, 20}, true), "RKNMODELINTERNAL_ERR_2800"));
  // Three radii for an open polyline of four points.
  EXPECT_TRUE(FailsWith(Polyline(square, {0, 5, 0}), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(FailsWith(Polyline({{0, 0}, {1, 0}, {1, 0}}, {0, 0, 0}), "RKNMODELINTERNAL_ERR_900"));
  for (const model::Points& tooFew : {model::Points{}, {{1, 1}}}) {
    EXPECT_TRUE(FailsWith(Polyline(tooFew, {0, 0}), "RKNMODELINTERNAL_ERR_5000"));
  }
  // The same point twice is closed by repetition: its closing segment, made before the input check, cannot be.
  EXPECT_TRUE(FailsWith(Polyline({{1, 1}, {1, 1}}, {0, 0}), "RKNMODELINTERNAL_ERR_900"));
  EXPECT_TRUE(FailsWith(AtLevel(Polyline({{1, 1}, {1, 1}}, {0, 0}), "ModifRKNLineCornerBuild2", 0),
                        "RKNMODELINTERNAL_ERR_5000"));
  // Two points closed by repetition run there and back, whatever the radii of their ends.
  for (const std::vector<double>& radii : {std::vector<double>{0, 0, 0}, {5, 0, 0}, {0, 0, 5}}) {
    // The way back covers the way out, so the two segments overlap along their whole length.
    EXPECT_TRUE(FailsWith(Polyline({{0, 0}, {10, 0}, {0, 0}}, radii), "TopOpInAssemble_ERR_Overlap"));
  }
}

}  // namespace
