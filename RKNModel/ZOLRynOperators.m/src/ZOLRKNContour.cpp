// The contour: the outline that curves on a support make together.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/OperatorDiagnosis.h"
#include "modeler/Contour.h"
#include "shape/features/Contour.h"

namespace rkn {
namespace {

/// The options that the modeler is always given; their meaning is its own.
void SetFixedOptions(ZOLIRKNContourTopOperator& op) {
  op.SetOption1(23);
  op.SetOption2(6);
  op.SetOption3(true);
  op.SetOption4(0, 1);
  op.SetOption5(true);
}

void BuildContour(BuildRun& run) {
  const auto contour = Mandatory(run.As<ZOLIRKNContour>());
  const ZOLISpecObject_var support = Mandatory(contour->GetSupport());
  const double value = StoredValueOr(contour->GetValue(), 0);
  if (value < 0) throw InternalError900();

  ZOLReportInputs inputs{{support, kNoCopy}};
  ZOLListPtrZOLBody curves;
  for (const ZOLISpecObject_var& curve : contour->GetCurves()) {
    inputs.Append({curve, kCopy});
    curves.Append(GetBodyFromSpec(curve).body);
  }
  run.OpenReport(inputs);

  // No operator, and no result, fail the contour: stored as nothing, it would pass for one that is built.
  const auto op =
      Made(ZOLRKNCreateContourTopOperator(run.Factory(), run.Data(), curves, GetBodyFromSpec(support).body, value));
  SetFixedOptions(*op);
  const long status = op->Run();
  if (const ZOLErrorPtr error = ZOLError::ZOLGetLastError(status)) error->Throw();
  run.Store(Made(status < 0 ? nullptr : op->GetResult()));
}

/// The first diagnosis says more than the error that carries it.
void ShowFirstDiagnosis(Failure& failure) {
  if (const ZOLNTXDiagnosis* diagnosis = FirstDiagnosisOf(failure)) failure.message = diagnosis->GetNLSMessage();
}

class ZOLRKNContour final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override { return RunBuild(Feature(), {.onFailure = ShowFirstDiagnosis}, BuildContour); }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNContour, "RKNContour");

}  // namespace rkn
