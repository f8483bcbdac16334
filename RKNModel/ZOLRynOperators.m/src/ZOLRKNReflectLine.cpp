// The reflect line: where a surface makes a given angle with a direction, or with the lines of sight from an eye.
#include "common/AsShell.h"
#include "common/BuildRoad.h"
#include "common/ValidDirection.h"
#include "modeler/Silhouette.h"
#include "shape/features/ReflectLine.h"

namespace rkn {
namespace {

const ZOLSoftwareModification ModifRKNReflectLineBuild("ModifRKNReflectLineBuild",
                                                       "C17A156B-D810-0000-0280-03118F000000", 1);
enum ReflectLineLevel { kSetOperatorOption = 1 };

const ZOLSoftwareModification ModifRKNReflectLineBuild2("ModifRKNReflectLineBuild2",
                                                        "9C5988EC-9333-0000-0280-020A3A000000", 1);
enum ReflectLineLevel2 { kReadAngleReference = 1 };

/// Half a degree, rounded as stored models have it.
constexpr double kAngleTolerance = 0.0087266463;

/// The angle between the normal and the way back to the light. One that would put them in line is refused, since it
/// gives points and no curves; the message names `source`.
double OperatorAngle(BuildRun& run, const ZOLIRKNReflectLine& inputs, const ZOLISpecObject_var& source) {
  const bool isFromTangentPlane = run.Level(ModifRKNReflectLineBuild2) >= kReadAngleReference &&
                                  inputs.GetAngleReference() != ZOLAngleReference::kNormal;
  const double given = inputs.GetAngle() ? inputs.GetAngle()->AsReal() : 0;
  const double fromNormal = isFromTangentPlane ? given - ZOLPI / 2 : given;
  if (std::abs(std::sin(fromNormal)) <= kAngleTolerance) {
    throw InputError(isFromTangentPlane ? "RKNMODELINPUT_ERR_5101" : "RKNMODELINPUT_ERR_5100",
                     {inputs.GetSupport(), source});
  }
  return inputs.GetSupportOrientation() == kNegative ? fromNormal : ZOLPI - fromNormal;
}

ZOLVar<ZOLIQBLTopReflectLine> AlongDirection(BuildRun& run, const ZOLIRKNReflectLine& inputs,
                                             const ZOLBody_var& support) {
  const ZOLMathVector light = inputs.GetDirectionOrientation() * VectorOfReadable(inputs.GetDirection());
  const double angle = OperatorAngle(run, inputs, inputs.GetDirection()->GetReferenceElement());
  run.OpenReport({{inputs.GetSupport()}});
  return ZOLQBLCreateTopReflectLine(run.Factory(), run.Data(), support, light, angle);
}

ZOLVar<ZOLIQBLTopReflectLine> FromEye(BuildRun& run, const ZOLIRKNReflectLine& inputs, const ZOLBody_var& support) {
  const ZOLISpecObject_var eye = Mandatory(inputs.GetEyePoint());
  const double angle = OperatorAngle(run, inputs, eye);
  run.OpenReport({{inputs.GetSupport()}, {eye}});
  return ZOLQBLCreateTopReflectLine(run.Factory(), run.Data(), support, GetFirstBody(eye), angle);
}

class ZOLRKNReflectLine final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError}, [](BuildRun& run) {
      run.RecordFlags({ModifRKNReflectLineBuild2, ModifRKNReflectLineBuild});
      const auto inputs = run.As<ZOLIRKNReflectLine>();
      const ZOLBody_var support = AsShell(run, MandatoryFirstBody(inputs->GetSupport()));
      const auto op = Mandatory(inputs->GetType() == ZOLSightType::kCylindrical ? AlongDirection(run, *inputs, support)
                                                                                : FromEye(run, *inputs, support));
      if (run.Level(ModifRKNReflectLineBuild) >= kSetOperatorOption) op->SetOption();
      run.Store(Mandatory(ResultOf(op)));
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNReflectLine, "RKNReflectLine");

}  // namespace rkn
