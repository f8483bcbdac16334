// The generic shape fillet. Its type object computes and stores the result, for a preview as for a build.
#include "common/BuildRoad.h"
#include "common/Errors.h"
#include "common/TypeObject.h"
#include "modeler/Fillet.h"
#include "shape/Extensions.h"
#include "shape/features/Fillet.h"

namespace rkn {
namespace {

/// Without a type object there is nothing to do, and that is no error.
void ComputeWithTypeObject(const ZOLISpecObject_var& feature, ZOLBody_var& body) {
  if (feature->GetInternalTypeObject()) TypeObjectOf<ZOLIRKNFilletType>(feature)->ComputeFillet(body);
}

void ExplainFailedRibbon(Failure& failure) {
  if (failure.As<ZOLTopOpIntError>() && failure.error.GetId() == ZOLIQBLDynAdvancedFillet::kRibbonFailedId) {
    failure.message = InternalError("RKNMODELINTERNAL_ERR_1200").GetNLSMessage();
  }
}

class ZOLRKNFillet final : public ZOLRynBaseBuild, public ZOLIBuild, public ZOLIRKNPreview {
 public:
  long Build() override {
    return RunBuild(Feature(), {.onFailure = ExplainFailedRibbon}, [](BuildRun& run) {
      ZOLBody_var body;
      ComputeWithTypeObject(run.Feature(), body);
    });
  }

  void ComputePreview(ZOLBody_var& body) override {
    body = nullptr;
    Attempt([&] { ComputeWithTypeObject(Feature(), body); });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNFillet, "RKNFillet");
ZOL_REGISTER_TIE(ZOLIRKNPreview, ZOLRKNFillet, "RKNFillet");

}  // namespace rkn
