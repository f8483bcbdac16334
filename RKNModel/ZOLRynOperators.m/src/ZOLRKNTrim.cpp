// The trim: cuts wires or surfaces by each other and joins the sides or the pieces that are chosen.
#include "modeler/BodyQueries.h"
#include "relimit/Trim.h"

namespace rkn {
namespace {

using namespace relimit;

// Builds of a release below level 10 are recognised through run.Level, whose answer is handed to
// the computation with the inputs.
const ZOLSoftwareModification ModifRKNTrimBuild("ModifRKNTrimBuild", "088B8EB7-B9B8-11D6-807C-0010B5D4491C", 10);

using Computation = void (*)(const TrimRun&);

/// None for a mode that this release does not know.
Computation ComputationOf(const ZOLIRKNTrim& trim) {
  // The element count matters only in standard mode: two or fewer go to TrimTwoElements, three or
  // more to TrimSuccessively.
  if (trim.GetMode() == ZOLTrimMode::kPieces) return TrimByPiecesToKeep;
  if (trim.GetMode() != ZOLTrimMode::kStandard) return nullptr;
  return trim.GetNbElements() <= 2 ? TrimTwoElements : TrimSuccessively;
}

/// Whether the result so far helps to understand the failure: it was refused, or nothing else locates the trouble.
bool ShowsLatestResult(const Failure& failure, Computation computation) {
  // A trim by pieces shows its latest body only for an input error, and a trim of two elements
  // never does.
  if (computation == TrimByPiecesToKeep) return failure.As<ZOLRynInputError>() != nullptr;
  if (computation != TrimSuccessively) return false;
  const auto* refusal = failure.As<ZOLTopOpInError>();
  if (!refusal) return failure.As<ZOLTopOpIntError>() != nullptr;
  // The empty list is tested first because back() needs an element. Otherwise the last diagnosis
  // decides: if it already locates bodies, the latest result is not added.
  return refusal->GetDiagnosisList().empty() || refusal->GetDiagnosisList().back().GetLocation().bodies.IsEmpty();
}

void StoreDiagnosis(const Failure& failure, Computation computation, const ZOLBody_var& latest) {
  const auto* refusal = failure.As<ZOLTopOpInError>();
  const bool isLocated = refusal && !refusal->GetDiagnosisList().empty();
  const bool showsLatest = latest && ShowsLatestResult(failure, computation);
  if (!isLocated && !showsLatest) {
    // With nothing to show, a refused successive trim clears the diagnosis that the feature held.
    // In the other cases the feature's data is left as it is.
    if (refusal && computation == TrimSuccessively) failure.run.Feature()->ClearDiagnosisData();
    return;
  }
  const auto data = ZOLNew<ZOLRynBuildDiagnosisDataSplitTrim>();
  if (isLocated) {
    for (const ZOLNTXDiagnosis& diagnosis : refusal->GetDiagnosisList()) data->AppendNTXDiagnosis(diagnosis);
  }
  if (showsLatest) data->AddLocationBody(failure.run.GetTemporaries().Keep(latest));
  failure.run.Feature()->SetDiagnosisData(data);
}

class ZOLRKNTrim final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const ZOLVar<ZOLIRKNTrim> trim(Feature());
    if (!trim) return E_FAIL;
    const Computation computation = ComputationOf(*trim);
    // An unknown mode succeeds without starting a run, so nothing is computed or stored.
    if (!computation) return S_OK;
    return BuildAndTell(
        Feature(), [&] { return Compute(*trim, computation); },
        [&](const ZOLMfErrUpdate& error) { ShowError(trim->GetIntersectionFeature(), error); });
  }

 private:
  long Compute(const ZOLIRKNTrim& trim, Computation computation) const {
    // Declared outside both callbacks, so that the failure callback can still read what the
    // computation had reached when it threw.
    ZOLBody_var latest;
    const BuildPolicy policy{.inactiveTest = InactiveTest::kInSteps,
                             .checkAttributeMapping = computation == TrimTwoElements,
                             .onFailure = [&](Failure& failure) {
                               // The diagnosis is stored before the failure is ended.
                               StoreDiagnosis(failure, computation, latest);
                               EndQuietlyWithoutSolution(failure);
                             }};
    return RunBuild(Feature(), policy, [&](BuildRun& run) {
      run.RecordFlags({ModifRKNTrimBuild});
      computation({run, trim, run.Level(ModifRKNTrimBuild), latest});
    });
  }
};

}  // namespace

void relimit::RefuseInfiniteResult(const TrimRun& trim) {
  if (!ZOLRynUtilitiesBody::IsInfiniteBody(trim.latest)) return;
  // Emptied before the throw, so that StoreDiagnosis does not show the infinite body as the latest
  // result.
  trim.latest = nullptr;
  throw MakeError<ZOLTopOpInError>("RKNMODELINTERNAL_ERR_1250");
}

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNTrim, "RKNTrim");

}  // namespace rkn
