// The position: a copy of a body, in place or moved from one frame to another. It fails silently.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/SilentFailure.h"
#include "modeler/DynTransformation.h"
#include "shape/features/PositionTransfo.h"

namespace rkn {
namespace {

ZOLMathTransformation ReadMotion(const ZOLIRKNPositionTransfo& position) {
  if (Known(position.GetMode()) == ZOLPositionMode::kInPlace) return {};
  return {position.GetReferenceAxis(), position.GetTargetAxis()};
}

void Place(BuildRun& run) {
  const auto position = run.As<ZOLIRKNPositionTransfo>();
  const ZOLBody_var body = BodyOf(position->GetElement());
  run.OpenReport({{position->GetElement(), kNoCopy}});

  const auto op = ZOLQBLCreateDynTransformation(run.Factory(), run.Data(), body);
  if (op) {
    op->SetTransformation(ReadMotion(*position));
    op->SetMode(true);
  }
  run.Store(op ? ResultOf(op) : nullptr);
}

class ZOLRKNPositionTransfo final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    // An inactive position, or one that cannot be read, is left alone before the transaction opens.
    Feature()->ResetUpdateError();
    if (ZOLRynBaseBuild::BuildGeneralizedInactiveResult(Feature()) || !ZOLVar<ZOLIRKNPositionTransfo>(Feature())) {
      return S_OK;
    }
    BuildPolicy policy = FailSilently();
    policy.inactiveTest = InactiveTest::kInSteps;
    return RunBuild(Feature(), policy, Place);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNPositionTransfo, "RKNPositionTransfo");

}  // namespace rkn
