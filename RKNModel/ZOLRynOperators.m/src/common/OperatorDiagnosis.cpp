/*
 * Hands the diagnoses of a refused operation to the feature as diagnosis data for the host.
 * Failures of another kind leave the feature untouched.
 */
#include "common/OperatorDiagnosis.h"

#include "shape/Relimitation.h"

namespace rkn {

// The pointer reaches into the list held by the failure's error, so it must not be kept longer
// than that error.
const ZOLNTXDiagnosis* FirstDiagnosisOf(const Failure& failure) {
  const auto* refusal = failure.As<ZOLTopOpInError>();
  return refusal && !refusal->GetDiagnosisList().empty() ? &refusal->GetDiagnosisList().front() : nullptr;
}

void ShowRefusedOperands(const Failure& failure) {
  if (const auto* refusal = failure.As<ZOLTopOpInError>()) {
    StoreNTXDiagnosisBodiesOnFeature(*refusal, failure.run.Feature());
  }
}

void ShowLastDiagnosis(const Failure& failure) {
  const auto* refusal = failure.As<ZOLTopOpInError>();
  // An empty list has no last element to read, so it is ruled out first.
  if (!refusal || refusal->GetDiagnosisList().empty()) return;
  const auto data = ZOLNew<ZOLRynBuildDiagnosisDataSplitTrim>();
  data->AppendNTXDiagnosis(refusal->GetDiagnosisList().back());
  failure.run.Feature()->SetDiagnosisData(data);
}

void ShowLocation(BuildRun& run, const ZOLNTXDiagnosis& diagnosis, const ZOLRynBuildDiagnosisData_var& data) {
  for (const ZOLBody_var& body : diagnosis.GetLocation().bodies) {
    if (body) data->AddLocationBody(body);
  }
  // Context bodies are registered with the run and are not added to what is shown.
  for (const ZOLBody_var& body : diagnosis.GetLocation().context) run.Temporary(body);
  run.Feature()->SetDiagnosisData(data);
}

}  // namespace rkn
