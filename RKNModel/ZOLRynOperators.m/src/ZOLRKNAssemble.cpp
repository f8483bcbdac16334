// The join: one body from several curves, or from several surfaces.
#include "common/Inputs.h"
#include "common/OperatorErrors.h"
#include "common/OwnLevel.h"
#include "join/Steps.h"
#include "modeler/Assemble.h"
#include "modeler/Domains.h"
#include "modeler/JournalTools.h"

namespace rkn {
namespace {

/// Of RKNAssembleSimplifSoftwareModification. Each holds at its own level only.
enum SimplificationLevel { kSimplifyWhileJoining = 0, kSimplifyAfterwards = 1 };

// Reads the bodies' fate from the inputs, so it can run only after join::ReadInputs has filled the
// list of bodies not to copy.
void OpenReport(BuildRun& run, const ZOLIRKNAssemble& assemble, const join::Inputs& inputs) {
  ZOLReportInputs reported;
  for (const ZOLISpecObject_var& element : assemble.GetElems()) {
    // With elements A and B and only A's body in the list, A is reported with kNoCopy and B with
    // kCopy.
    reported.Append({element, inputs.noCopyBodies.Contains(element->GetBody()) ? kNoCopy : kCopy});
  }
  run.OpenReport(reported);
  // A join cannot do without its journal.
  Made(run.Journal());
}

// Leaves a warning on the feature and throws nothing, so the join goes on with the elements that
// remain.
void ShowSuppressed(const BuildRun& run, const ZOLBody_var& suppressed) {
  const auto data = ZOLNew<ZOLRynBuildDiagnosisDataAssemble>();
  data->isAWarning = true;
  data->AddLocationBody(suppressed);
  data->messageKey = "SuppressModeKO";
  data->message = "Invalid elements are forgotten.";
  run.Feature()->SetDiagnosisData(data);
}

// Makes the joined body that Build may then simplify, invert, check and federate. Nothing is
// stored yet: the body is only a temporary of the run.
ZOLBody_var JoinElements(BuildRun& run, const ZOLIRKNAssemble& assemble, const join::Inputs& inputs, int level) {
  // The operator works on the bodies as they were read, unless cells are to be removed. Then it
  // gets what RemoveSubElements returns in their place.
  const ZOLListPtrZOLBody bodies =
      inputs.removedCells.IsEmpty() ? inputs.bodies : RemoveSubElements(run, inputs, level);
  // Curves stay with the first operator at every level. Only surfaces change over, from
  // kNewOperatorForSurfaces on.
  const bool usesNewOperator = inputs.dimension == kSurfaceDimension && level >= join::kNewOperatorForSurfaces;
  const auto op =
      Made((usesNewOperator ? ZOLQBLCreateNewTopAssemble : ZOLQBLCreateTopAssemble)(run.Factory(), run.Data(), bodies));
  op->SetMergingDistance(inputs.distance);
  // At level 0 the operator itself simplifies. At level 1 this passes false, and Build calls
  // Simplified on the joined body instead, so the work is not done twice.
  op->SetSimplify(assemble.GetSimplify() && run.Level(RKNAssembleSimplifSoftwareModification) == kSimplifyWhileJoining);
  op->SetSuppressMode(assemble.GetSuppressMode());
  op->SetThresholdMode(assemble.GetThresholdMode());
  // A threshold still stored on the feature while its mode is off is not handed over: the operator
  // then gets 0.
  op->SetThresholdValue(assemble.GetThresholdMode() ? assemble.GetThresholdValue() : 0);
  ZOLBody_var joined = run.Temporary(ResultOf(op));

  if (!inputs.noCopyBodies.IsEmpty()) ZOLMfJournalToolsBox::CleanUselessOrders(run.Journal(), joined);
  // Asked for only after ResultOf, since what was suppressed is known from the finished join.
  if (const ZOLBody_var suppressed = op->GetSuppressedBody()) ShowSuppressed(run, suppressed);
  return joined;
}

/// None when the simplification fails: the join has then no result, rather than the elements' refusal to be joined.
ZOLBody_var Simplified(BuildRun& run, const ZOLBody_var& body) {
  const auto op = ZOLQBLCreateTopSimplify(run.Factory(), run.Data(), body);
  // No operator means that the body is kept as it is, whereas an operator that fails gives no body
  // at all.
  if (!op) return body;
  try {
    return run.Temporary(ResultOf(op));
  } catch (const ZOLError& error) {
    // Only an operator's error becomes an empty result. Any other error leaves through here
    // unchanged and ends the build.
    if (!IsOperatorError(error)) throw;
    return nullptr;
  }
}

// The duplication gets the run's data without the journal, so it works apart from the journal that
// the join has filled.
ZOLBody_var Inverted(BuildRun& run, const ZOLBody_var& body) {
  return run.Temporary(
      ResultOf(ZOLQBLCreateTopToolsDuplicateDomains(run.Factory(), run.Data().WithoutJournal(), body)));
}

// The level of ModifRKNAssemble steers both the reading of the inputs and the choice of the
// operator, and OwnFlag names this same flag to the base class.
class ZOLRKNAssemble final : public BuildWithOwnLevel {
 public:
  long Build() override {
    return RunBuild(Feature(), {.onFailure = join::TranslateFailure}, [](BuildRun& run) {
      const auto assemble = Mandatory(run.As<ZOLIRKNAssemble>());
      // A warning left by an earlier build must go before JoinElements, which may set a new one
      // for this build.
      run.Feature()->ClearDiagnosisData();
      run.RecordFlags(
          {RKNAssembleSimplifSoftwareModification, RKNAssembleFederationSoftwareModification, ModifRKNAssemble});
      // Read after RecordFlags, so that the level is the one recorded for this feature.
      const int level = run.Level(ModifRKNAssemble);
      const join::Inputs inputs = join::ReadInputs(*assemble, level);
      OpenReport(run, *assemble, inputs);

      ZOLBody_var result = JoinElements(run, *assemble, inputs, level);
      if (assemble->GetSimplify() && run.Level(RKNAssembleSimplifSoftwareModification) == kSimplifyAfterwards) {
        result = Simplified(run, result);
      }
      if (assemble->GetDomainDuplication()) result = Inverted(run, result);
      // The check comes after simplification and inversion, so it judges the body in its last
      // shape, but before anything is federated or stored.
      join::CheckResult(run, result, inputs.checks);
      run.Store(join::Federate(run, result, inputs));
    });
  }

 private:
  const ZOLSoftwareModification& OwnFlag() const override { return ModifRKNAssemble; }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNAssemble, "RKNAssemble");
ZOL_REGISTER_TIE(ZOLIRKNApplicativeConfiguration, ZOLRKNAssemble, "RKNAssemble");

}  // namespace rkn
