/*
 * Builds Near features over groups of parallel segments and checks which segment is kept, or that
 * none is.
 */
#include "shape/features/Near.h"
#include "support/Support.h"

namespace {

class NearTest : public ModelTest {
 protected:
  /// Of segments of lengths 1, 2, 3... at these distances from the origin.
  ZOLISpecObject_var Near(std::initializer_list<double> distances, ZOLNearMode mode = ZOLNearMode::kNearest) {
    model::Features segments;
    // Each length is one more than the number of segments already added, so the size of the result
    // tells which distance won: {5, 2, 9} with kFarthest gives 3, the segment at 9.
    for (const double x : distances) segments.Append(Line(document, {x, 0}, {x, segments.Size() + 1.0}));
    return document.Add(model::Near{document.Add(model::Group{segments}), PointAt(document, 0, 0), mode});
  }
  static Answer Segment(double length) { return {.dimension = kCurveDimension, .size = length}; }
};

TEST_F(NearTest, DomainsThatTieForTheLeadBothDropOut) {
  EXPECT_TRUE(Gives(Near({5, 2, 9}, ZOLNearMode::kFarthest), Segment(3)));
  EXPECT_TRUE(Gives(Near({2, 5, -5}), Segment(1)));
  // 4.998 leads by 0.002, which is enough to win.
  EXPECT_TRUE(Gives(Near({5, -5.0005, 4.998}), Segment(3)));
  EXPECT_TRUE(FailsWith(Near({5, -5.0005, 5}), "RKNMODELINPUT_ERR_2300"));
  // 5 and -5 tie and both drop out; the 9 behind them does not move up.
  EXPECT_TRUE(FailsWith(Near({5, -5, 9}), "RKNMODELINPUT_ERR_2300"));
  EXPECT_TRUE(FailsWith(Near({5}, static_cast<ZOLNearMode>(2)), "RKNMODELINPUT_ERR_2300"));
}

TEST_F(NearTest, HasNoReportAtLevel0) {
  const auto old = AtLevel(Near({5}), "ModifRKNNearBuild", 0);
  EXPECT_TRUE(Gives(old, Segment(1)));
  EXPECT_FALSE(old->GetStoredReport());
}

}  // namespace
