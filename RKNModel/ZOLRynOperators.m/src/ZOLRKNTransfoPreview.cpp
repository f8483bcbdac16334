// The preview of every transformation: the element as the host's own matrix moves it, whatever the feature's levels.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "modeler/DynTransformation.h"
#include "modeler/TopoServices.h"
#include "shape/Extensions.h"
#include "shape/features/Transfo.h"

namespace rkn {
namespace {

ZOLBody_var MakePreview(const ZOLIRKNTransfo& transfo) {
  const ZOLMathTransformation transformation = *Mandatory(transfo.GetTransformation());
  const ZOLBody_var body = MandatoryFirstBody(transfo.GetElement());
  // A fresh configuration stands in for the feature's, so the preview neither reads nor records
  // levels.
  const ZOLTopData data(ZOLNew<ZOLSoftwareConfiguration>());
  if (ZOLMfTopoServices::IsAxisSystem(body)) {
    return ZOLMfTopoServices::DuplicateBodyAxisSystem(body, transformation, data);
  }
  const auto op = Made(ZOLQBLCreateDynTransformation(body->GetFactory(), data, body));
  op->SetTransformation(transformation);
  // The build sets this mode to true. The second mode stays on here even for an identity, which
  // the build turns off from level 1 of its shared flag.
  op->SetMode(false);
  op->SetSecondMode(true);
  return ResultOf(op);
}

class ZOLRKNTransfoPreview final : public ZOLFeatureExtension, public ZOLIRKNPreview {
 public:
  void ComputePreview(ZOLBody_var& body) override {
    // Cleared before the attempt, so that a failure leaves the caller with null and not with an
    // earlier body.
    body = nullptr;
    Attempt([&] { body = MakePreview(*ZOLVar<ZOLIRKNTransfo>(Feature())); });
  }
};

}  // namespace

ZOL_REGISTER_BOA(ZOLIRKNPreview, ZOLRKNTransfoPreview, "RKNTransfo");

}  // namespace rkn
