// The rolling offset: the outline at one distance all round some curves on a support.
#include "common/BuildRoad.h"
#include "common/InputBodies.h"
#include "common/Inputs.h"
#include "modeler/ThickWire.h"
#include "shape/features/RollingOffset.h"

namespace rkn {
namespace {

// Builds the outline around a set of curves on a support with a thick wire operator. WiresOf takes
// the body of each curve and refuses it, naming the feature, if one of its domains is not a curve.
// The bodies and the report entries are gathered in the same order, with the support reported
// last, and the report is opened before the operator is created.
ZOLBody_var WiresOf(const ZOLISpecObject_var& curve) {
  ZOLBody_var body = BodyOf(curve);
  for (const ZOLDomain_var& domain : body->GetDomains()) {
    if (domain->GetDimension() != kCurveDimension) throw Naming(InternalError1100(), curve);
  }
  return body;
}

class ZOLRKNRollingOffset final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.addSickFeatures = false}, [](BuildRun& run) {
      const auto inputs = run.As<ZOLIRKNRollingOffset>();
      ZOLListPtrZOLBody curves;
      ZOLReportInputs reported;
      for (const ZOLISpecObject_var& curve : inputs->GetCurves()) {
        curves.Append(WiresOf(curve));
        reported.Append({curve});
      }
      const ZOLBody_var support = RequiredBodyOf(inputs->GetSupport());
      reported.Append({inputs->GetSupport()});

      run.OpenReport(reported);
      const auto op = Made(ZOLQBLCreateTopThickWire(run.Factory(), run.Data(), curves, support, inputs->GetOffset()));
      // The operator is run explicitly and its status tested before the result is read. Even a
      // success code other than S_OK, such as S_FALSE, ends in error 900.
      if (op->Run() != S_OK) throw InternalError900();
      run.Store(Made(op->GetResult()));
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNRollingOffset, "RKNRollingOffset");

}  // namespace rkn
