/*
 * Sets the exported flag to level 1, then builds a combined curve and finds that level in its
 * stored configuration.
 */
#include "RecuperationPlanSketch.h"
#include "support/Support.h"

using SketchPlaneFlagTest = ModelTest;

TEST_F(SketchPlaneFlagTest, IsTheOneThatCombinedCurvesRecord) {
  const ZOLISpecObject_var combine = Write("CombineAlongDirections");
  RecuperationPlanSketch.SetCurrentLevel(1);
  ASSERT_TRUE(Builds(combine));
  EXPECT_EQ(combine->GetStoredConfiguration()->GetModificationLevel(RecuperationPlanSketch), 1);
}
