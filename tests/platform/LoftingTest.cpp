// The multi-sections surface, where no loft feature's inputs lead it.
#include "modeler/MultiSectionsSweep.h"
#include "support/Support.h"

namespace {

using LoftingTest = ModelTest;

// Between a segment and itself reversed the ribs lie along the segment: faces of no area, which the kernel finds
// malformed. That is refused, not answered.
TEST_F(LoftingTest, RefusesASectionAndItselfReversed) {
  const auto there = BodyOf(model::Segment{{0, 0, 0}, {10, 0, 0}});
  const auto back = BodyOf(model::Segment{{10, 0, 0}, {0, 0, 0}});
  const auto loft = ZOLQBLCreateFrFTopologicalSweep(factory, ZOLTopData(), {}, {there, back});
  try {
    loft->Run();
    ADD_FAILURE() << "a surface of validity " << ZOLMeasure::IsValid(loft->GetResult());
  } catch (const ZOLTopOpIntError& error) {
    EXPECT_EQ(error.GetMsgId(), "TopOpInt_ERR_Failed");
  }
}

// Between segments along one line that overlap, the ribs run along the line too: a surface of no area, which the
// kernel finds well formed.
TEST_F(LoftingTest, RefusesSectionsAlongOneLine) {
  const std::pair<double, double> seconds[] = {{5, 15}, {2, 8}, {-5, 20}};
  for (const auto& [from, to] : seconds) {
    const auto loft = ZOLQBLCreateFrFTopologicalSweep(
        factory, ZOLTopData(), {},
        {BodyOf(model::Segment{{0, 3, 4}, {10, 3, 4}}), BodyOf(model::Segment{{from, 3, 4}, {to, 3, 4}})});
    try {
      loft->Run();
      ADD_FAILURE() << "a surface between " << from << " and " << to << " of area "
                    << ZOLMeasure::Size(loft->GetResult());
    } catch (const ZOLTopOpInError& error) {
      EXPECT_EQ(error.GetMsgId(), "TopOpInLoft_ERR_NoSurface");
    }
  }

  const auto thin = ZOLQBLCreateFrFTopologicalSweep(
      factory, ZOLTopData(), {},
      {BodyOf(model::Segment{{0, 3, 4}, {10, 3, 4}}), BodyOf(model::Segment{{0, 3.01, 4}, {10, 3.01, 4}})});
  thin->Run();
  EXPECT_NEAR(ZOLMeasure::Size(thin->GetResult()), 0.1, 1e-9);
}

}  // namespace
