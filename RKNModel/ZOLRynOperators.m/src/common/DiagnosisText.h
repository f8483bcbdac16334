// Passing on an operator's refusal in the words of its diagnoses.
#pragma once

#include "common/BuildRun.h"
#include "modeler/Errors.h"
#include "shape/OffsetDiagnosis.h"

namespace rkn {

/// Each diagnosis with its advice, numbered if there are several; without any, the error's own message.
inline std::string DiagnosisText(const ZOLTopOpInError& error) {
  const std::vector<ZOLNTXDiagnosis>& diagnoses = error.GetDiagnosisList();
  if (diagnoses.empty()) return error.GetNLSMessage();
  std::string text;
  int number = 0;
  for (const ZOLNTXDiagnosis& diagnosis : diagnoses) {
    if (diagnoses.size() > 1) text += BuildFromNum(++number) + ". ";
    text += diagnosis.GetNLSDiagnostic() + "\n" + diagnosis.GetNLSAdvice() + "\n";
  }
  return text;
}

/// Gives the feature new diagnosis data with the bodies on which the diagnoses are located, and answers it. The bodies
/// of their context go with the run.
inline ZOLVar<ZOLRynBuildDiagnosisDataOffset> ShowLocatedBodies(BuildRun& run, const ZOLTopOpInError& error) {
  auto data = ZOLNew<ZOLRynBuildDiagnosisDataOffset>();
  for (const ZOLNTXDiagnosis& diagnosis : error.GetDiagnosisList()) {
    data->bodies.AppendAll(diagnosis.GetLocation().bodies);
    for (const ZOLBody_var& body : diagnosis.GetLocation().context) run.Temporary(body);
  }
  data->bodies.RemoveIf([](const ZOLBody_var& body) { return !body; });
  run.Feature()->SetDiagnosisData(data);
  return data;
}

}  // namespace rkn
