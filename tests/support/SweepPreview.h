#pragma once

#include "shape/Extensions.h"
#include "support/Support.h"

/// Previews a sweep that has not been built, checks the areas of the candidates, and answers their information.
inline std::vector<int> PreviewSweep(const ZOLISpecObject_var& sweep, const std::vector<double>& areas) {
  for (const auto& input : sweep->GetInputFeatures()) input->Update();
  ZOLListPtrZOLBody bodies;
  std::vector<int> information;
  EXPECT_EQ(ZOLVar<ZOLIRKNPreviewMultiple>(sweep)->ComputeMultipleSolutions(bodies, information), std::ssize(areas));
  for (int i = 1; i <= bodies.Size(); ++i) EXPECT_NEAR(ZOLMeasure::Size(bodies[i]), areas.at(i - 1), 1e-3) << i;
  EXPECT_FALSE(sweep->GetBody());
  return information;
}
