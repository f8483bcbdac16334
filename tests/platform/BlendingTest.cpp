// The blend operator, where no blend feature's inputs lead it.
#include "modeler/Blend.h"
#include "support/Support.h"

namespace {

using BlendingTest = ModelTest;

// Ruled between curves on one line, the ribs run along the curves: a surface of no area, which the kernel finds
// malformed for some of them.
TEST_F(BlendingTest, CurvesAlongOneLineMakeNoSurface) {
  const auto first = BodyOf(model::Segment{{0, 3, 4}, {10, 3, 4}});
  const std::pair<double, double> seconds[] = {{10, 0}, {5, 15}, {2, 8}, {10, 20}};
  for (const auto& [from, to] : seconds) {
    const auto second = BodyOf(model::Segment{{from, 3, 4}, {to, 3, 4}});
    for (const ZOLOrientation orientation : {kPositive, kNegative}) {
      const auto blend = ZOLQBLCreateTopBlend(factory, ZOLTopData(), {first, second}, {nullptr, nullptr});
      blend->SetCurveOrientation(1, orientation);
      try {
        blend->Run();
        ADD_FAILURE() << "a surface between " << from << " and " << to << ", of validity "
                      << ZOLMeasure::IsValid(blend->GetResult());
      } catch (const ZOLTopOpInError& error) {
        EXPECT_EQ(error.GetMsgId(), "TopOpInLoft_ERR_NoSurface");
      }
    }
  }

  const auto thin = ZOLQBLCreateTopBlend(
      factory, ZOLTopData(), {first, BodyOf(model::Segment{{0, 3.01, 4}, {10, 3.01, 4}})}, {nullptr, nullptr});
  thin->Run();
  EXPECT_NEAR(ZOLMeasure::Size(thin->GetResult()), 0.1, 1e-9);
}

}  // namespace
