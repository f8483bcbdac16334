/*
 * Runs a feature's type object for its candidate solutions and contains its failures.
 */
#include "common/TypeObject.h"

#include "common/BuildRoad.h"
#include "shape/Extensions.h"

namespace rkn {

int PreviewWithTypeObject(const ZOLISpecObject_var& feature, ZOLListPtrZOLBody& bodies, std::vector<int>& information) {
  if (!feature->GetInternalTypeObject()) return 0;
  const Transaction transaction(feature);
  bodies.RemoveAll();
  // Assigned only when the call returns, so a raised error leaves 0.
  int count = 0;
  if (const auto preview = TypeObjectOf<ZOLIRKNPreviewMultiple>(feature)) {
    Attempt([&] { count = preview->ComputeMultipleSolutions(bodies, information); });
  }
  return count;
}

}  // namespace rkn
