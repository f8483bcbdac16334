// The generic sweep. Its type object computes it; this build turns what that raises into the sweep's update error.
#include "common/BuildRoad.h"
#include "common/OperatorDiagnosis.h"
#include "common/TypeObject.h"
#include "shape/Extensions.h"
#include "shape/features/Sweep.h"

namespace rkn {
namespace {

class ZOLRKNSweep final : public ZOLRynBaseBuild, public ZOLIBuild, public ZOLIRKNPreviewMultiple {
 public:
  /// Without a type object there is nothing to do, and that is no error. A failure forgets the sweep's own levels
  /// only: its type keeps those that it read first.
  long Build() override {
    const BuildPolicy policy{.cacheHolder = CacheHolder::kFeature, .onFailure = ShowRefusedOperands};
    return RunBuild(Feature(), policy, [](BuildRun& run) {
      ZOLBody_var stored;
      if (const auto type = TypeObjectOf<ZOLIRKNSweepType>(run.Feature())) type->Compute(stored);
    });
  }

  /// A type without a preview leaves the lists as they are.
  int ComputeMultipleSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& information) override {
    const Transaction transaction(Feature());
    Feature()->ResetUpdateError();
    int count = 0;
    if (const auto preview = TypeObjectOf<ZOLIRKNPreviewMultiple>(Feature())) {
      Attempt([&] { count = preview->ComputeMultipleSolutions(bodies, information); });
    }
    return count;
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNSweep, "RKNSweep");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNSweep, "RKNSweep");

}  // namespace rkn
