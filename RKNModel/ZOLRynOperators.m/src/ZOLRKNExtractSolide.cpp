// The extract: an element with the cells that continue it, or the whole wires of a list of edges.
#include "common/Inputs.h"
#include "common/OperatorErrors.h"
#include "extract/Cells.h"
#include "extract/Engine.h"
#include "shape/Display.h"

namespace rkn {
namespace {

using namespace extract;

void RecordExtractFlags(BuildRun& run) {
  using namespace ZOLRynUtilitiesExtract;
  // clang-format off
  BeginExtraction(run, {
      ExtractJournalTopoV2, ExtractNouveauCalculWireG1, ExtractNouveauCalculPropagDSP, ExtractProtectionNbDomain,
      ExtractMigrationCreateScopeAndNodesFromGeom, ExtractInitG1, ExtractMigrationFacePropag,
      ExtractTangencyPropagation, ExtractFaceTangencyPropagation, ExtractComplementary, ExtractFace, ExtractG2PCurve,
      ExtractEdgeInterneTangencyPropag, ExtractFacePointPropagMultiDom, ExtractEdgeInterneInitClosed,
      ExtractEdgeInterneODTCode66, ExtractEdgeInterneAddCell, ExtractTolerant, ExtractFederatedFaceTangencyPropagation,
      ExtractJournalSolid, ExtractBrepInverse, ExtractFacePropagate, ExtractTgtIntersEdgePropag,
      ExtractVolumeFederation, ExtractC1IntersectionEdgeInit}, "RKNExtractSolide");
  // clang-format on
}

void ComputeExtract(BuildRun& run) {
  Job job{run, ReadRequest(*run.As<ZOLIRKNExtractSolide>())};
  // No body from Extract means that nothing is stored here.
  if (const ZOLBody_var result = Extract(job)) run.StoreResult(result);
}

/// Unless an operator has failed, the user is offered to pick the references anew.
void BlameReferences(Failure& failure) {
  // A failed operator returns early and leaves the list of sick features as it was; any other
  // failure has it replaced by what AddSickBRepFeatures finds.
  if (IsOperatorError(failure.error)) return;
  ZOLMfErrUpdate blame;
  ZOLRynBaseBuild::AddSickBRepFeatures(failure.run.Feature(), blame);
  failure.sickFeatures = blame.GetSickFeatures();
}

// Goes from the reference to its cell, then to the domain of the owner's body that supports the
// cell. The answer is null if that domain is not a wire.
ZOLWire_var GetBRepWireDomain(const ZOLIMfBRep& reference) {
  const ZOLCell_var cell = ZOLRKNMainGetCellFromBrep(reference.Feature());
  return ZOLWire_var(host::ZOLRKNExtractGetSupportDomain(GetFirstBody(reference.GetFeature()), cell));
}

// One pass over the references gathers three things that must agree: the references for the
// journal, the inputs for the report, and the wires for the result.
void ComputeExtractList(BuildRun& run) {
  const ZOLBody_var result = run.Temporary(run.Factory()->CreateBody());
  ZOLList<ZOLIMfBRep_var> references;
  ZOLReportInputs inputs;
  for (const ZOLISpecObject_var& item : run.As<ZOLIRKNExtractList>()->GetReferences()) {
    const ZOLIMfBRep_var reference(item);
    // An item that is no boundary reference is left out of all three.
    if (!reference) continue;
    references.Append(reference);
    // The owning feature goes in ahead of the reference itself.
    if (reference->GetFeature()) inputs.Append({reference->GetFeature()});
    inputs.Append({item});
    result->AddDomain(GetBRepWireDomain(*reference));
  }
  // The report needs the complete inputs, so it waits for the end of the loop; it also has to
  // precede the use of the journal on the next line.
  run.ForceReport(inputs);
  Journals::ZOLRKNExtractSolidComputeJournalTopoEdge_R6(run.Factory(), references, result, run.Journal());
  run.StoreResult(result);
  // Sent after the result is stored, so that a listener that reads the feature finds the new body.
  if (const auto events = run.As<ZOLIModelEvents>()) events->Dispatch(ZOLModelEvent::kModify);
}

void BlameListElement(Failure& failure) {
  const ZOLISpecObject_var element = failure.run.As<ZOLIRKNExtractSolide>()->GetElement();
  const ZOLIMfBRep_var reference(element);
  // The element is blamed when its reference is unresolved, or when its body does not have exactly
  // one domain. The order of the two tests matters: the body is asked for only once the reference
  // is known to be resolved.
  if (failure.As<ZOLReportInternalError>() && reference &&
      (!reference->IsResolved() || reference->GetBody()->GetNbDomains() != 1)) {
    failure.sickFeatures.Append(element);
  }
  // Independent of the test above: it depends on the kind of failure alone, not on the state of
  // the reference.
  if (failure.As<ZOLRynInternalError>()) host::AddErrorCode(failure.run.Feature(), host::ErrorCode::kUnusableElement);
}

class ZOLRKNExtractSolide final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    // The same class builds both forms. A feature that answers as a list takes whole wires and
    // skips the check of attribute mapping.
    const bool isList = static_cast<bool>(ZOLVar<ZOLIRKNExtractList>(Feature()));
    // Sick features are not added by the general build, because the two failure handlers decide on
    // them.
    const BuildPolicy policy{.inactiveTest = InactiveTest::kDestroyed,
                             .addSickFeatures = false,
                             .checkAttributeMapping = !isList,
                             .onFailure = isList ? BlameListElement : BlameReferences};
    return RunBuild(Feature(), policy, [isList](BuildRun& run) {
      RecordExtractFlags(run);
      isList ? ComputeExtractList(run) : ComputeExtract(run);
      run.StoreConfiguration();
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNExtractSolide, "RKNExtract");

}  // namespace rkn
