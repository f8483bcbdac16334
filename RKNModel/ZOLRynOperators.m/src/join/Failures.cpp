/*
 * Turns a failed join into a message that the user can act on and marks the elements at fault. The
 * modeler's refusal is matched by id to one of the join's own messages, and its first diagnosis is
 * traced back from cells to elements. The names of those elements fill the message, and the
 * diagnosis data stays on the feature.
 */
#include "common/Inputs.h"
#include "common/OutOfMemory.h"
#include "join/Elements.h"
#include "join/Steps.h"

namespace rkn::join {
namespace {

/// The ids of the join operator's refusals.
enum RefusalId {
  kFirstExplainedId = 6616,  ///< From here to the last, the modeler's own words are the best.
  kLastExplainedId = 6618,
  kCoincidentId = 7505,
  kOverlapId = 7555,
  kNotOrientableId = 7558,
  kConflictingOrientationsId = 7559,
};

using Data = ZOLVar<ZOLRynBuildDiagnosisDataAssemble>;

// Goes from the bodies in the diagnosis to their top cells, then keeps the elements whose first
// body holds one of them. The feature list stays empty when no element does.
Data Locate(const ZOLNTXDiagnosis& diagnosis, const ZOLListValZOLISpecObject_var& elements) {
  Data data = ZOLNew<ZOLRynBuildDiagnosisDataAssemble>();
  data->AppendNTXDiagnosis(diagnosis);
  data->isTopologicalError = true;
  ZOLListPtrZOLCell faulty;
  for (const ZOLBody_var& body : diagnosis.GetLocation().bodies) faulty.AppendAll(TopCells(body));
  for (const ZOLISpecObject_var& element : elements) {
    if (HoldsAny(GetFirstBody(element), faulty)) data->features.Append(element);
  }
  return data;
}

ZOLError Translated(const ZOLTopOpInError& refusal, bool namesElements) {
  const int id = refusal.GetId();
  if (id == kCoincidentId || id == kOverlapId) return InputError("RKNMODELINPUT_ERR_3840");
  if (id == kNotOrientableId || id == kConflictingOrientationsId) {
    return InputError(namesElements ? "RKNMODELINPUT_ERR_3850" : "RKNMODELINPUT_ERR_3851");
  }
  if (id < kFirstExplainedId || id > kLastExplainedId) return InputError("RKNMODELINPUT_ERR_3820");
  // Without a diagnosis the refusal itself is reported, since front() must not be called on an
  // empty list.
  if (refusal.GetDiagnosisList().empty()) return refusal;
  return refusal.GetDiagnosisList().front();
}

}  // namespace

void TranslateFailure(Failure& failure) {
  const ZOLISpecObject_var& feature = failure.run.Feature();
  if (const auto* failedCheck = failure.As<ZOLRynDiagnosisInputError>())
    feature->SetDiagnosisData(failedCheck->GetDiagnosis());

  if (const auto* refusal = failure.As<ZOLTopOpInError>()) {
    const auto& diagnoses = refusal->GetDiagnosisList();
    const Data data =
        diagnoses.empty() ? nullptr : Locate(diagnoses.front(), failure.run.As<ZOLIRKNAssemble>()->GetElems());
    // The wording depends on whether any element was found, so Locate has to run first.
    ZOLError reported = Translated(*refusal, data && !data->features.IsEmpty());
    if (data) reported.SetNLSDiagnosticParams({NamesOf(data->features)});
    feature->SetDiagnosisData(data);
    // An internal report error matches neither branch and keeps the message it came with.
    failure.message = MessageFor(reported);
  } else if (!failure.As<ZOLReportInternalError>()) {
    failure.message = MessageFor(failure.error);
  }
}

}  // namespace rkn::join
