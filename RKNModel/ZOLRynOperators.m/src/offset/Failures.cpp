// What follows a failed pass: naming the faces at fault, and telling the user.
#include "common/DiagnosisText.h"
#include "common/Errors.h"
#include "common/OutOfMemory.h"
#include "feature/Document.h"
#include "offset/Steps.h"
#include "shape/Featurize.h"

namespace rkn::offset {
namespace {

void AppendDiagnoses(ZOLRynBuildDiagnosisData& data, const ZOLTopOpInError& refusal) {
  for (const ZOLNTXDiagnosis& diagnosis : refusal.GetDiagnosisList()) data.AppendNTXDiagnosis(diagnosis);
}

/// A refusal that says nothing of where it failed leaves the data of the build before as it was.
void ShowRefusal(BuildRun& run, const Pass& pass, const ZOLTopOpInError& refusal) {
  if (refusal.GetDiagnosisList().empty()) return;
  const auto data = ShowLocatedBodies(run, refusal);
  data->hasRemovedFaces = pass.hasFacesToRemove;
  AppendDiagnoses(*data, refusal);
}

void ShowFaces(const BuildRun& run, const ZOLListPtrZOLCell& faces, const ZOLTopOpInError& refusal) {
  const auto data = ZOLNew<ZOLRynBuildDiagnosisDataOffset>();
  AppendDiagnoses(*data, refusal);
  data->faces = faces;
  run.Feature()->SetDiagnosisData(data);
}

/// Answers whether each face got a reference other than the one before, and to a face that is not left out already.
/// Any other is not listed: the next pass would fail in the same way, for ever. So each further pass leaves out at
/// least one more face, which bounds the passes.
bool ListForRemoval(const BuildRun& run, const Pass& pass, const ZOLListPtrZOLCell& faces) {
  const ZOLISpecObject_var& surface = pass.surface;
  bool areDistinct = true;
  ZOLCell_var previous;
  for (const ZOLCell_var& face : faces) {
    const ZOLISpecObject_var reference = ZOLIFeaturize::Featurize(face, surface);
    const ZOLCell_var named = ZOLRKNMainGetCellFromBrep(reference);
    if (named && named != previous && !pass.removedFaces.Contains(named)) {
      run.As<ZOLIRKNOffset>()->AddFaceToRemove(reference);
      previous = named;
      continue;
    }
    if (reference) surface->GetContainer().Remove(reference);
    if (!named) throw MakeError<ZOLRynResourceError>("RKNMODELRESOURCE_ERR_400", {surface});
    areDistinct = false;
  }
  return areDistinct;
}

}  // namespace

bool PrepareRetry(BuildRun& run, Pass& pass, const ZOLTopOpInError& refusal) {
  const bool showsData = IsDiagnosisModeOn() && (pass.isRough || !pass.isAutomatic);
  const bool namesFaces = pass.thick && (IsDiagnosisModeOn() || pass.isAutomatic);
  const ZOLListPtrZOLCell faces = namesFaces ? pass.thick->GetNonOffsetableFaces() : ZOLListPtrZOLCell();
  if (faces.IsEmpty()) {
    if (showsData) ShowRefusal(run, pass, refusal);
    return false;
  }
  const bool areDistinct = ListForRemoval(run, pass, faces);
  pass.hasNamedFaces = true;
  if (showsData) ShowFaces(run, faces, refusal);
  return pass.isAutomatic && !pass.isLast && areDistinct;
}

void MakeOperatorUpdateError(Failure& failure, const Pass& pass) {
  ZOLMfAlgoConfigServices::ResetCache(pass.surface);
  // An open dialog goes on, so that the user can change the list of faces.
  bool dialogGoesOn = false;
  if (const auto* refusal = failure.As<ZOLTopOpInError>()) {
    failure.message = DiagnosisText(*refusal);
    dialogGoesOn = pass.hasNamedFaces && !pass.isAutomatic;
  } else if (!failure.As<ZOLReportInternalError>() && !failure.As<ZOLRynResourceError>()) {
    failure.message = MessageFor(failure.error);
    dialogGoesOn = pass.hasFacesToRemove && IsDiagnosisModeOn() && failure.error.GetId() != kOutOfMemoryId;
  }
  if (dialogGoesOn) failure.outcome = Failure::Outcome::kLeave;
}

}  // namespace rkn::offset
