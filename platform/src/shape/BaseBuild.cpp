/*
 * Gives the builds of shape features their common steps: the transaction on the geometry factory,
 * the procedure report, the result, and the warnings and diagnoses. Steps that write a result, a
 * report or a warning go through ResultOwner, so that the internal type object of a father leaves
 * them on the father. CreateRKNProcReport starts a report, the two setters mark it, and then
 * StoreRKNProcReport keeps it with the result or DeleteRKNProcReport drops it.
 */
#include "shape/BaseBuild.h"

#include "modeler/TopoServices.h"
#include "object/Settings.h"
#include "shape/Reference.h"
#include "shape/Services.h"

namespace {

ZOLISpecObject_var ResultOwner(const ZOLISpecObject_var& feature) {
  const ZOLISpecObject_var father = feature->GetFather();
  // Both links must agree: a father that does not have the feature as its type object does not
  // receive its result.
  return father && father->GetInternalTypeObject() == feature ? father : feature;
}

}  // namespace

void ZOLRynBaseBuild::BuildBeginTransaction(const ZOLISpecObject_var& feature) {
  // Opened in the name of the owner, as the result will be stored there and not on the feature
  // itself.
  ZOLRKNGetCurrentGeoFactory(feature)->BeginTransaction(ResultOwner(feature).Identity());
}

void ZOLRynBaseBuild::BuildEndTransaction(const ZOLISpecObject_var& feature) {
  // The caller pairs this with BuildBeginTransaction, after a failed build too, as nothing here
  // does so.
  ZOLRKNGetCurrentGeoFactory(feature)->EndTransaction();
}

bool ZOLRynBaseBuild::BuildGeneralizedInactiveResult(const ZOLISpecObject_var& feature,
                                                     const ZOLISpecObject_var& input) {
  const ZOLISpecObject_var owner = ResultOwner(feature);
  // An inactive feature passes a copy of its input's body on as its result. The answer true tells
  // the caller that there is nothing left to compute.
  if (owner->IsInactive()) owner->SetResult(ZOLMfTopoServices::CopyBody(ZOLRynUtilitiesBody::GetFirstBody(input)));
  return owner->IsInactive();
}

bool ZOLRynBaseBuild::BuildDestroyedInactiveResult(const ZOLISpecObject_var& feature) {
  return BuildGeneralizedInactiveResult(feature);
}

ZOLSoftwareConfiguration_var ZOLRynBaseBuild::ZOLRKNGetConfiguration(const ZOLISpecObject_var& feature) {
  return feature->GetAlgorithmConfiguration();
}

void ZOLRynBaseBuild::ZOLRKNStoreConfiguration(const ZOLISpecObject_var& feature,
                                               const ZOLSoftwareConfiguration_var& configuration) {
  ZOLMfAlgoConfigServices::StoreConfiguration(feature, configuration);
}

bool ZOLRynBaseBuild::ZOLRynActiveReport() { return ZOLGetHostSettings().activeReport; }

ZOLNTXJournalList_var ZOLRynBaseBuild::CreateRKNProcReport(const ZOLISpecObject_var& feature,
                                                           const ZOLReportInputs& inputs) {
  // The caller receives only the journal to write in; the report around it stays with the owner
  // until it is stored or discarded.
  return ResultOwner(feature)->CreateProcReport(inputs)->journal;
}

void ZOLRynBaseBuild::SetRKNProcReportGenerToGenerCopy(const ZOLISpecObject_var& feature) {
  // Does nothing when the owner has no report, so callers need not ask first.
  if (const auto report = ResultOwner(feature)->GetProcReport()) report->generatesCopies = true;
}

void ZOLRynBaseBuild::SetRKNProcReportCover(const ZOLISpecObject_var& feature) {
  if (const auto report = ResultOwner(feature)->GetProcReport()) report->isCover = true;
}

void ZOLRynBaseBuild::StoreRKNProcReport(const ZOLISpecObject_var& feature, const ZOLBody_var& result,
                                         const ZOLReportInputs& inputs) {
  const ZOLISpecObject_var owner = ResultOwner(feature);
  // Storing must come first: before it, GetStoredReport could give null or the report of an
  // earlier build, and the inputs would go astray.
  owner->StoreProcReport(result);
  owner->GetStoredReport()->inputs = inputs;
}

void ZOLRynBaseBuild::DeleteRKNProcReport(const ZOLISpecObject_var& feature) {
  // Null is accepted, so that cleanup can call this whether or not there is a feature.
  if (feature) ResultOwner(feature)->DiscardPendingReport();
}

void ZOLRynBaseBuild::SetRKNScope(const ZOLISpecObject_var& feature, const ZOLGeometry_var& result) {
  ResultOwner(feature)->SetResult(result);
}

void ZOLRynBaseBuild::CheckOptionalAttributeMapping(const ZOLISpecObject_var& /*feature*/) {}

void ZOLRynBaseBuild::AppendWarning(const ZOLNTXDiagnosis& warning, const ZOLISpecObject_var& feature) {
  ResultOwner(feature)->AddWarning(warning);
}

void ZOLRynBaseBuild::ClearWarningDiagnosis(const ZOLISpecObject_var& feature) {
  ResultOwner(feature)->RemoveWarnings();
}

void ZOLRynBaseBuild::AddSickBRepFeatures(const ZOLISpecObject_var& feature, ZOLMfErrUpdate& error) {
  for (const auto& input : ResultOwner(feature)->GetInputFeatures()) {
    // Only inputs that answer the BRep interface are marked as sick; other inputs are left out.
    if (ZOLIMfBRep_var(input)) error.AddSickFeature(input);
  }
}

// This and the next two functions return the error instead of throwing it, and take the position
// from the caller, so that the error points to the place where it arose.
ZOLRynInternalError InternalError900(ZOLSourcePosition position) {
  return {"RKNMODELINTERNAL_ERR_900", kInternalCatalog, 0, position};
}

ZOLRynInternalError InternalError1100(ZOLSourcePosition position) {
  return {"RKNMODELINTERNAL_ERR_1100", kInternalCatalog, 0, position};
}

ZOLRynInternalError InternalError2100(const ZOLISpecObject_var& input, ZOLSourcePosition position) {
  ZOLRynInternalError error("RKNMODELINTERNAL_ERR_2100", kInternalCatalog, 0, position);
  error.SetNLSDiagnosticParams({ZOLRynUtilitiesServices::GetSpecDisplayName(input)});
  return error;
}

void StoreNTXDiagnosisBodiesOnFeature(const ZOLTopOpInError& error, const ZOLISpecObject_var& feature) {
  // Without diagnoses the data on the feature stay as they were; they are not cleared.
  if (!feature || error.GetDiagnosisList().empty()) return;
  const ZOLISpecObject_var owner = ResultOwner(feature);
  // Data that exist already are kept, and only the bodies in them are replaced below.
  if (!owner->GetDiagnosisData()) owner->SetDiagnosisData(owner->GetDefaultDiagnosisData());
  const ZOLRynBuildDiagnosisData_var data = owner->GetDiagnosisData();
  // Bodies of an earlier failure go first, or they would be shown together with those of this one.
  data->RemoveLocationBodies();
  data->RemoveContextBodies();
  for (const ZOLNTXDiagnosis& diagnosis : error.GetDiagnosisList()) data->AppendNTXDiagnosis(diagnosis);
}
