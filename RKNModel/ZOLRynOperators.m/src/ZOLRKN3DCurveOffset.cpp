// The 3D curve offset: a curve moved sideways, across a direction, with corners where it would break or loop.
#include "common/BuildRoad.h"
#include "common/OperatorDiagnosis.h"
#include "common/ValidDirection.h"
#include "curveoffset/ZOLRKN3DCurveOffsetOpe.h"
#include "shape/features/CurveOffset3D.h"

namespace rkn::curveoffset {
namespace {

using DiagnosisData = ZOLRynBuildDiagnosisData3DCurveOffset;

// The operands are asked for from the curve to the tension, and this order decides which of
// several absent ones is met first. The two debug flags stay at their defaults here, and
// BuildOffset sets them from the dialog's data.
Request ReadRequest(const ZOLIRKN3DCurveOffset& inputs) {
  const ZOLISpecObject_var curve = Mandatory(inputs.GetCurve());
  const ZOLIRKNDirection_var direction = Mandatory(inputs.GetDirection());
  const double offset = Mandatory(inputs.GetOffset())->GetStoredValue();
  const double radius = Mandatory(inputs.GetCornerRadius())->GetStoredValue();
  const double tension = Mandatory(inputs.GetCornerTension())->GetStoredValue();
  return {.curve = MandatoryFirstBody(curve),
          .direction = UnitVectorOf(*direction),
          .offset = offset,
          .orientation = inputs.GetInvertOrientation() ? kNegative : kPositive,
          .cornerRadius = radius,
          .cornerTension = tension};
}

void ShowErrorBodies(const ZOLISpecObject_var& feature, const ZOLListPtrZOLBody& bodies) {
  // With no bodies to show, the feature keeps the diagnosis data it already has.
  if (bodies.IsEmpty()) return;
  const auto data = ZOLNew<DiagnosisData>();
  data->SetBodyError(bodies);
  feature->SetDiagnosisData(data);
}

void BuildOffset(BuildRun& run) {
  const auto inputs = run.As<ZOLIRKN3DCurveOffset>();
  Request request = ReadRequest(*inputs);
  run.OpenReport({{inputs->GetCurve(), kNoCopy}});
  // This data is read before the run because ShowErrorBodies may put a new object in its place on
  // the feature. It may be absent, hence the test for null in both flags.
  const ZOLVar<DiagnosisData> dialog(run.Feature()->GetDiagnosisData());
  request.keepsDebugBodies = dialog && dialog->IsDebugRepMode();
  request.answersSweep = dialog && dialog->IsDebugSweepMode();

  ZOLRKN3DCurveOffsetOpe op(run.Factory(), run.Data(), request);
  // Either flag can be true only if the dialog's data exists, so the pointer needs no further
  // test. The operator is captured by reference, and its debug bodies are therefore those it holds
  // at the time of the call, after a success or a failure.
  const auto showDebugBodies = [&] {
    if (request.keepsDebugBodies || request.answersSweep) dialog->SetBodyDebug(op.GetDebugBodies(), op.GetDebugNames());
  };
  try {
    run.Store(run.Temporary(op.Run()));
  } catch (const ZOLError&) {
    showDebugBodies();
    ShowErrorBodies(run.Feature(), op.GetErrorBodies());
    // The bodies are only shown along the way. The error goes on to RunBuild, which gets
    // ShowRefusedOperands for it.
    throw;
  }
  showDebugBodies();
}

class ZOLRKN3DCurveOffset final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(),
                    {.addSickFeatures = false, .checkAttributeMapping = false, .onFailure = ShowRefusedOperands},
                    BuildOffset);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKN3DCurveOffset, "RKN3DCurveOffset");

}  // namespace rkn::curveoffset
