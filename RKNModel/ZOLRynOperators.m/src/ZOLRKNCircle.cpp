// The generic circle. Its type object makes the circle; this build keeps the circle's data and updates what follows it.
#include "common/BuildRoad.h"
#include "common/TypeObject.h"
#include "math/Vector.h"
#include "shape/Extensions.h"
#include "shape/Services.h"
#include "shape/features/Circle.h"

namespace rkn {
namespace {

/// Without a type object there is nothing to do, and that is no error.
void ComputeWithTypeObject(BuildRun& run) {
  const auto type = TypeObjectOf<ZOLIRKNCircleType>(run.Feature());
  if (!type) return;

  ZOLBody_var body;
  ZOLMathPoint center;
  double radius = 0;
  ZOLMathVector axis{1, 0, 0};
  const bool isValid = type->ComputeCircle(body, center, radius, axis);
  if (!body) return;
  if (!isValid) return run.Feature()->ClearListValues(strRKNCenterMath);
  run.Feature()->SetListDouble(strRKNCenterMath, {center.x, center.y, center.z, radius, axis.x, axis.y, axis.z});
}

/// From the last to the first, as far as they are there.
void UpdateSubFeatures(const ZOLIRKNCircle& circle) {
  for (int index = ZOLIRKNCircle::kNbSubFeatures; index >= 1; --index) {
    const ZOLISpecObject_var subFeature = circle.GetSubFeature(index);
    if (!subFeature) break;
    subFeature->SetUpdateState(false);
    ZOLRynUtilitiesServices::Update(subFeature);
  }
}

class ZOLRKNCircle final : public ZOLRynBaseBuild, public ZOLIBuild, public ZOLIRKNPreviewMultiple {
 public:
  long Build() override {
    const ZOLISpecObject_var feature = Feature();
    const Transaction transaction(feature);
    RunBuild(feature, {}, ComputeWithTypeObject);

    // Off the road, because the failure of a sub-feature is not the circle's update error.
    const ZOLVar<ZOLIRKNCircle> circle(feature);
    if (circle && !feature->IsInactive()) UpdateSubFeatures(*circle);
    return S_OK;
  }

  int ComputeMultipleSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& information) override {
    return PreviewWithTypeObject(Feature(), bodies, information);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNCircle, "RKNCircle");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNCircle, "RKNCircle");

}  // namespace rkn
