// What a user may ask of the result of a join.
#include "common/Inputs.h"
#include "join/Steps.h"
#include "modeler/Copies.h"
#include "modeler/Domains.h"
#include "modeler/Smoothing.h"

namespace rkn::join {

void CheckResult(BuildRun& run, const ZOLBody_var& result, const Checks& checks) {
  // An empty result is refused before it is analysed, whatever checks were asked for. The test for
  // one dimension below is not optional either.
  if (Made(result)->GetNbDomains() == 0) throw InternalError900();
  const ZOLBodyAnalysis analysis = ZOLAnalyzeBody(result);
  if (!analysis.isHomogeneous) throw InputError("RKNMODELINPUT_ERR_400");

  // The level must be stored before the search for kinks, which is given only the body.
  ZOLRynUtilitiesBody::StoreTangencyDiscontinuitiesLevel(run.Configuration());
  ZOLNTXDiagnosis::Location kinks;
  if (checks.tangency) kinks = ZOLRynUtilitiesBody::GetTangencyDiscontinuities(result);
  const bool branches = checks.manifold && !analysis.IsManifold();
  const bool fallsApart = checks.connexity && result->GetNbDomains() > 1;
  if (!branches && !fallsApart && kinks.bodies.IsEmpty()) return;

  const auto data = ZOLNew<ZOLRynBuildDiagnosisDataAssemble>();
  if (branches || fallsApart) data->body = ZOLRynUtilitiesBody::DuplicateBody(result);
  // The copy is analysed afresh because the cells shown must belong to the body stored with them,
  // not to the result.
  if (branches) data->manifoldInfo = ZOLAnalyzeBody(data->body).nonManifoldCells;
  for (const ZOLBody_var& body : kinks.bodies) data->AddLocationBody(body);
  for (const ZOLBody_var& body : kinks.context) data->AddContextBody(body);

  using Error = ZOLRynDiagnosisInputError;
  // One error is raised for the first fault in this order, but the data hold them all: a result in
  // three pieces that also has kinks gives error 810 with the number 3, and the kinks are still
  // recorded.
  Error error = branches     ? MakeError<Error>("RKNMODELINPUT_ERR_600")
                : fallsApart ? MakeError<Error>("RKNMODELINPUT_ERR_810", {result->GetNbDomains()})
                             : MakeError<Error>("RKNMODELINPUT_ERR_9600");
  error.SetDiagnosis(data);
  throw error;
}

}  // namespace rkn::join
