// Showing the host why an operator refused its operands, mostly from BuildPolicy::onFailure.
#pragma once

#include "common/BuildRoad.h"

namespace rkn {

/// The first diagnosis of an operator that refused its operands; none for any other failure.
const ZOLNTXDiagnosis* FirstDiagnosisOf(const Failure& failure);

/// Shows the bodies on which the diagnoses of such a refusal are located.
void ShowRefusedOperands(const Failure& failure);

/// Shows only its last diagnosis, in the form that the host knows from cuts.
void ShowLastDiagnosis(const Failure& failure);

/// Gives the feature `data`, with the bodies on which the diagnosis is located. Those of its context go with the run.
void ShowLocation(BuildRun& run, const ZOLNTXDiagnosis& diagnosis, const ZOLRynBuildDiagnosisData_var& data);

}  // namespace rkn
