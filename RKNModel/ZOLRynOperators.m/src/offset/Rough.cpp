// The rough offset: one open shell, within a deviation.
#include "common/Errors.h"
#include "common/Inputs.h"
#include "common/OutOfMemory.h"
#include "offset/Steps.h"
#include "shape/OffsetDiagnosis.h"
#include "shape/Queries.h"

namespace rkn::offset {
namespace {

using RoughOperator = ZOLIQBLFuzzySurfaceOffsetOper;
using ZOLJebEnvValueManager::FWB_ROUGHOFFSET_NOLIMIT;
using ZOLJebEnvValueManager::FWB_ROUGHOFFSET_THINPARTS;

/// The least deviation, in resolutions.
constexpr double kLeastDeviation = 1000, kLeastDeviationOfThinParts = 200;
constexpr double kOperatorFactor = 0.99;

// The tests run in this order because GetDomain(1) needs a domain to exist, and the conversion to
// ZOLShell_var gives null for a domain that is no shell. A shell counts as open once one of its
// edges bounds a single cell of the body; on a closed one, each edge lies between faces.
bool IsOneOpenShell(const ZOLBody_var& body) {
  if (ZOLRynUtilitiesBody::IsInfinite(body) || body->GetNbDomains() != 1 || !ZOLShell_var(body->GetDomain(1))) {
    return false;
  }
  const ZOLListPtrZOLCell edges = body->GetAllCells(kCurveDimension);
  return std::any_of(edges.begin(), edges.end(), [&](const auto& edge) { return edge->GetNbBoundedCells(body) == 1; });
}

// The resolution is a margin on both bounds. With a resolution of 0.001 and the usual factor of
// 1000, the least is 1: a deviation of 0.9995 passes for a distance of 2, since 1.0005 reaches 1
// and stays below 2. For a distance of 1 it is refused, so a distance must exceed the least for
// any deviation to fit. The sign of the distance plays no part.
void CheckDeviation(double deviation, double distance, double resolution) {
  const double least = (FWB_ROUGHOFFSET_THINPARTS() ? kLeastDeviationOfThinParts : kLeastDeviation) * resolution;
  if (least > deviation + resolution || deviation + resolution >= std::abs(distance)) {
    throw InternalError("RKNMODELINPUT_ERR_12910", {least});
  }
}

void CheckMemory(const Pass& pass, double deviation) {
  // Read once per process, so a change of the variable after the first call has no effect.
  static const bool isUnlimited = ZOLGetEnvValue("ROUGHOFFSET_NO_MEM_LIMIT").has_value();
  const auto guess = RoughOperator::GetMemoryAllocationGuessDiag(pass.body, deviation, pass.distance);
  if (guess == RoughOperator::MemoryGuess::kTooMuch && !isUnlimited) throw InternalError("RKNMODELINTERNAL_ERR_3640");
}

/// After an error that is neither a refusal nor a lack of memory, the status and the result decide.
void Run(RoughOperator& rough) {
  try {
    rough.Run();
  } catch (const ZOLTopOpInError&) {
    // Passed on as it is, because PrepareRetry and MakeOperatorUpdateError work from the diagnoses
    // it carries.
    throw;
  } catch (const ZOLError& error) {
    if (error.GetId() == kOutOfMemoryId) throw InternalError("RKNMODELINTERNAL_ERR_5100");
  }
  if (rough.GetStatus() == RoughOperator::Status::kFailed) throw InternalError("RKNMODELINTERNAL_ERR_5100");
}

void ShowDeviations(const ZOLISpecObject_var& feature, const RoughOperator& rough) {
  const std::optional<ZOLOffsetDeviations> deviations = rough.GetDeviationData();
  if (!deviations) return;
  // Offset data already on the feature is kept and gains the deviations; otherwise new data takes
  // its place.
  ZOLVar<ZOLRynBuildDiagnosisDataOffset> data(feature->GetDiagnosisData());
  if (!data) data = ZOLNew<ZOLRynBuildDiagnosisDataOffset>();
  data->deviations = deviations;
  feature->SetDiagnosisData(data);
}

}  // namespace

void BuildRoughOffset(BuildRun& run, const ZOLIRKNOffset& offset, const Pass& pass,
                      const ZOLSoftwareModification& flag) {
  if (!IsOneOpenShell(pass.body)) throw InputError("RKNMODELINPUT_ERR_12900");
  run.RecordFlags({flag});
  run.OpenReport({{pass.surface, kNoCopy}});

  if (!offset.GetDeviation()) throw InputError("RKNMODELINPUT_ERR_5010");
  const double deviation = offset.GetDeviation()->GetStoredValue();
  // FWB_ROUGHOFFSET_NOLIMIT lifts both bounds, the one against the distance included.
  if (!FWB_ROUGHOFFSET_NOLIMIT()) CheckDeviation(deviation, pass.distance, run.Factory()->GetResolution());
  if (FWB_ROUGHOFFSET_THINPARTS()) CheckMemory(pass, deviation);

  const auto rough = ZOLQBLCreateFuzzySurfaceOffsetOper(run.Data(), pass.body);
  if (!rough) throw InternalError("RKNMODELINTERNAL_ERR_3600");
  rough->SetOffsetValue(pass.distance);
  rough->SetDeviation(deviation);
  rough->SetFactor(kOperatorFactor);
  rough->SetCompatibilityLevel(run.Level(flag));
  Run(*rough);

  run.StoreConfiguration();
  // Run judges by the status alone, so a run that did not fail can still arrive here without a
  // result.
  if (!rough->GetResult()) throw InternalError("RKNMODELINTERNAL_ERR_3600");
  if (FWB_ROUGHOFFSET_THINPARTS() && IsDiagnosisModeOn()) ShowDeviations(run.Feature(), *rough);
  run.StoreResult(rough->GetResult());
}

}  // namespace rkn::offset
