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

}  // namespace
