// Extraction of a pocket or a boss, through the recognised representation of the owner's body.
#include "common/Inputs.h"
#include "extract/Cells.h"
#include "extract/Engine.h"
#include "modeler/Domains.h"
#include "modeler/Recognition.h"
#include "modeler/TopoServices.h"

namespace rkn::extract {
namespace {

// The conversion is given a temporary copy, so the agents never work on the caller's body.
ZOLBody_var Recognized(BuildRun& run, const ZOLBody_var& input) {
  const ZOLBody_var copy = run.Temporary(ZOLMfTopoServices::CopyBody(input));
  const auto conversion = Mandatory(ZOLQBLCreateBRepToDRepOperator(run.Factory(), run.Data(), copy));
  for (const ZOLRecognizer agent : {ZOLRecognizer::kFillet, ZOLRecognizer::kChamfer, ZOLRecognizer::kCanonic}) {
    conversion->AddAgent(agent);
  }
  return Mandatory(run.Temporary(ResultOf(conversion)));
}

// Matches by the cell alone, whatever its orientation, and keeps the orientation the face has in
// the input. An empty selection gives back every face.
ZOLOrientedCells OtherFaces(const ZOLBody_var& input, const ZOLOrientedCells& faces) {
  const ZOLListPtrZOLCell cells = ZOLCellsOf(faces);
  const std::unordered_set<ZOLCell_var> selected(cells.begin(), cells.end());
  ZOLOrientedCells others = ZOLGetCellUses(*input, kSurfaceDimension);
  others.RemoveIf([&](const ZOLOrientedCell& face) { return selected.contains(face.cell); });
  return others;
}

}  // namespace

// Selects the faces on the recognised body, starting from the first cell of the reference, and
// builds the result from them. The journal is then completed against the owner's body, not against
// the recognised one.
ZOLBody_var ComputeRecognizedFeaturePropagation(const Job& job) {
  BuildRun& run = job.run;
  const ZOLIMfBRep_var reference(job.request.element);
  if (host::BodyDim(reference->GetBody()) != kSurfaceDimension) throw InternalError("RKNMODELINTERNAL_ERR_2903");

  const ZOLBody_var input = GetBodyFromSpec(job.Owner()).body;
  // Every type other than a depression is selected as a protrusion, so callers must send only
  // those two kinds here.
  const bool isPocket = job.request.type == ZOLExtractPropagation::kDepression;
  ZOLOrientedCells faces =
      ZOLQBLQuilformSelectFaces(Recognized(run, input), reference->GetCells().First(),
                                isPocket ? ZOLFaceSelection::kDepression : ZOLFaceSelection::kProtrusion);
  if (job.request.complementary) faces = OtherFaces(input, faces);

  // The report must be open before the domains are created, since that operator works with the
  // run's data.
  run.OpenReport({{job.Owner(), kCopy}});
  const ZOLBody_var result = run.Temporary(ResultOf(ZOLQBLCreateTopCreateDomains(run.Factory(), run.Data(), faces)));
  CompleteJournalWithFollowedCells(input, result, run.Journal());
  return job.Federated(result);
}

}  // namespace rkn::extract
