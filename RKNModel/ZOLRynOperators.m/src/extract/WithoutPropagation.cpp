// Extraction of the element alone, or of its complement. Here the extract and a constraint really go separate ways.
#include "common/Inputs.h"
#include "extract/Cells.h"
#include "extract/Engine.h"
#include "modeler/TopoServices.h"

namespace rkn::extract {
namespace {

/// An edge between two faces runs the way of the one that the user has given as its support.
ZOLBody_var RunningWithSupport(const Job& job, const ZOLBody_var& body) {
  if (!host::IsItAnInternalEdgeToInvert(job.request.element, body, job.request.support)) return body;
  return job.run.Temporary(host::InvertNopropag(body));
}

ZOLBody_var Complement(const Job& job, const ZOLBody_var& element) {
  job.OpenReport({{job.Owner()}});
  return job.Federated(ComputeComplementary(job, TopCells(element), MandatoryFirstBody(job.Owner())));
}

void OpenElementReport(const Job& job) {
  job.OpenReport({{job.request.element}});
  job.Journal()->InsertJournal(job.elementJournal);
}

void StoreElement(const Job& job, const ZOLBody_var& element, bool completesJournal) {
  OpenElementReport(job);
  const ZOLBody_var result = RunningWithSupport(job, element);
  if (completesJournal) CompleteJournalWithFollowedCells(GetFirstBody(job.Owner()), result, job.Journal());
  job.run.StoreResult(result);
}

ZOLBody_var ForExtract(const Job& job) {
  if (job.request.complementary) return Complement(job, job.elementBody);
  if (job.request.federated) {
    OpenElementReport(job);
    return RunningWithSupport(job, job.Federated(job.elementBody));
  }
  const int level = job.run.Level(host::ExtractMigrationCreateScopeAndNodesFromGeom);
  if (level < kOwnResult) {
    ZOLRKNCopyScope(job.request.element, job.run.Feature());
  } else if (!Attempt([&] { StoreElement(job, job.elementBody, /*completesJournal=*/false); })) {
    // A host may be unable to name the result from the kept cells alone.
    const ZOLBody_var copy = job.run.Temporary(ZOLMfTopoServices::CopyBody(job.elementBody));
    StoreElement(job, copy, /*completesJournal=*/level >= kCompleteRetriedJournal);
  }
  return nullptr;
}

/// A constraint starts again from the whole body of its reference, whatever the build has prepared.
ZOLBody_var ForConstraint(const Job& job) {
  const ZOLBody_var body = GetFirstBody(job.request.element);
  if (job.request.complementary) {
    ZOLBody_var result = Complement(job, body->GetNbDomains() < 2 ? body : job.ChooseDomain(body, nullptr));
    job.constraints->marks.insert(job.constraints->index);
    return result;
  }
  const bool federated = job.request.federated;
  job.OpenReport({{job.request.element, federated ? kCopy : kNoCopy}});
  return RunningWithSupport(
      job, federated ? job.run.Temporary(ZOLMfTopoServices::CopyBody(body)) : job.ChooseDomain(body, nullptr));
}

}  // namespace

ZOLBody_var ComputeWithoutPropagation(const Job& job) {
  job.ResetDiagnoses(job.elementBody);
  return job.constraints ? ForConstraint(job) : ForExtract(job);
}

}  // namespace rkn::extract
