/*
 * Chooses the extraction routine from the kind of element, then for a reference from the
 * propagation type, and for point, tangent or curvature propagation from the dimension of the
 * prepared element. `Extract` is the way in, and a reference passes through `PrepareElement` first
 * because the later choices read `elementBody`. The volume, support and face routines open the
 * report once their inputs are known, and only then let the host's utility compute the result. For
 * a constraint the job hands out no journal, so the same calls serve both features.
 */
#include "extract/Engine.h"

#include "common/Inputs.h"
#include "extract/Cells.h"
#include "modeler/JournalTools.h"
#include "modeler/TopoServices.h"
#include "shape/Context.h"

namespace rkn::extract {
namespace {

using Type = ZOLExtractPropagation;

// Falls back to the element itself when it is not a shape body, when the feature predates the
// flag, or when the body answers no shape feature.
ZOLISpecObject_var ReportedVolume(const Job& job) {
  const ZOLIShapeFeatureBody_var body(job.request.element);
  const ZOLISpecObject_var feature = body && job.Has(host::ExtractJournalSolid) ? body->GetShapeFeature() : nullptr;
  return feature ? feature : job.request.element;
}

// The shell stands in for the solid from here on: the utility extracts from it, and the journal
// compares the result with it rather than with the original body. A solid that gives no shell is
// refused before the propagation type is looked at.
ZOLBody_var ExtractVolume(const Job& job) {
  const ZOLBody_var body = GetBodyFromSpec(job.request.element).body;
  const ZOLBody_var shell = Mandatory(job.run.Temporary(ZOLRKNConvertLumpToShell(body)));
  if (job.request.type == Type::kCurvature) throw InternalError("RKNMODELINTERNAL_ERR_2901");

  job.OpenReport({{ReportedVolume(job)}});
  ZOLBody_var result = job.run.Temporary(host::ExtrapolationVolume(shell));
  // Federation may replace `result` by the body of its clones, so it comes before the journal,
  // which then describes the body that is returned.
  if (!job.constraints && job.Has(host::ExtractVolumeFederation)) result = job.Federated(result);
  Journals::ZOLRKNExtractSolidComputeJournalTopo(shell, result, job.Journal());
  return result;
}

// The dimension given to the journal is read from the result, as a support may be a curve as well
// as a surface.
ZOLBody_var ExtractOnSupport(const Job& job) {
  const ZOLBody_var support = MandatoryFirstBody(job.request.element);
  job.OpenReport({{job.request.element}});
  ZOLBody_var result = job.run.Temporary(host::ExtrapolationWorkOnSupport(support));
  Journals::ZOLRKNExtractSolidComputeJournalTopoGenerique(host::BodyDim(result), support, result, job.Journal());
  job.ResetDiagnoses(support);
  return result;
}

// A point has nothing to propagate along and is extracted alone. Curvature continuity is accepted
// only along curves, so a face with that type is refused before the dispatch.
ZOLBody_var ComputePropagation(const Job& job) {
  const ZOLDimension dimension = host::BodyDim(job.elementBody);
  if (job.request.type == Type::kCurvature && dimension != kCurveDimension) {
    throw InternalError("RKNMODELINTERNAL_ERR_2901");
  }
  if (dimension == kPointDimension) return ComputeWithoutPropagation(job);
  if (dimension == kCurveDimension) return ComputeEdgePropagation(job);
  if (dimension == kSurfaceDimension) return ComputeFacePropagation(job);
  throw InternalError1100();
}

ZOLBody_var ExtractCells(Job& job) {
  job.PrepareElement();
  const Type type = job.request.type;
  if (type == Type::kNone) return ComputeWithoutPropagation(job);
  if (type == Type::kPoint || type == Type::kTangent || type == Type::kCurvature) return ComputePropagation(job);
  const bool isRecognized = type == Type::kDepression || type == Type::kProtrusion;
  // Depressions and protrusions are recognized for an extract only; a constraint that asks for one
  // ends here, as does a type unknown to the tests above.
  if (!isRecognized || job.constraints) throw InternalError1100();
  return ComputeRecognizedFeaturePropagation(job);
}

}  // namespace

// Takes the job by non-const reference because the path for references fills in its prepared
// element.
ZOLBody_var Extract(Job& job) {
  switch (KindOf(job.request.element)) {
    case ElementKind::kCells:
      return ExtractCells(job);
    case ElementKind::kVolume:
      return ExtractVolume(job);
    case ElementKind::kSupport:
      return ExtractOnSupport(job);
    case ElementKind::kUnknown:
      break;
  }
  // The code is left on the feature as well, while the exception names the element that could not
  // be used.
  host::AddErrorCode(job.run.Feature(), host::ErrorCode::kUnusableElement);
  throw Naming(InternalError1100(), job.request.element);
}

ZOLBody_var ComputeFacePropagation(const Job& job) {
  const ZOLBody_var shell = job.run.Temporary(ZOLRKNConvertLumpToShell(MandatoryFirstBody(job.Owner())));
  ZOLListPtrZOLCell faces = TopCells(job.elementBody);
  // Older constraints start from the first face alone, even when the reference designates several.
  if (job.constraints && !job.Has(host::ExtractNamingAmbiguity)) faces = {faces.First()};
  // Only the first seed is looked up in the shell; the others are passed on without this check.
  Mandatory(host::ZOLRKNExtractGetSupportDomain(shell, faces.First()));

  job.OpenReport({{job.Owner()}});
  const host::Propagation propagation{
      .support = shell, .seeds = faces, .continuity = job.request.continuity, .orientation = job.Orientation()};
  const bool complementary = job.request.complementary;
  // The constraints go to the host together with the complementary mode, so this path does not
  // call `ComputeComplementary`.
  if (job.constraints) {
    return job.Federated(host::ExtrapolFaceMultipleExtract(propagation, complementary, *job.constraints));
  }
  const ZOLBody_var result = host::ExtrapolFace(propagation, complementary, job.Data());
  if (!job.Has(host::ExtractFacePropagate)) {
    Journals::ZOLRKNExtractSolidComputeJournalTopo(shell, result, job.Journal());
  }
  return job.Federated(result);
}

// An extract must pass at least one cell, since the dimension of the first decides whether faces
// or edges are sought. With six faces in the support and one in `cells`, five remain; with all
// six, the result has no domain and is refused, unless it belongs to an old extract.
ZOLBody_var ComputeComplementary(const Job& job, ZOLListPtrZOLCell cells, const ZOLBody_var& support) {
  if (job.constraints) {
    // Answered before `cells` is read, with an empty body that the assembly later skips.
    if (job.constraints->IsMarked()) return job.run.Temporary(job.run.Factory()->CreateBody());
    cells = host::MultiExtractPropagationForComplementary(*job.constraints, support, cells);
  }
  const ZOLDimension dimension = cells.First()->GetDimension();
  ZOLBody_var result = job.run.Temporary(host::CalculComplementaire(dimension, cells, support, job.Orientation()));
  if (result->GetNbDomains() == 0 && (job.constraints || job.Has(host::ExtractComplementary))) {
    throw InputError("RKNMODELINPUT_ERR_1460", {job.run.Feature()});
  }
  Journals::ZOLRKNExtractSolidComputeJournalTopoGenerique(dimension, support, result, job.Journal());
  return result;
}

void CompleteJournalWithFollowedCells(const ZOLBody_var& input, const ZOLBody_var& result,
                                      const ZOLNTXJournalList_var& journal) {
  if (!journal) return;
  const ZOLListPtrZOLCell followed = ZOLMfJournalToolsBox::GetFollowedCells(input);
  const std::unordered_set<ZOLCell_var> named(followed.begin(), followed.end());
  for (const ZOLCell_var& cell : ZOLMfJournalToolsBox::GetFollowedCells(result)) {
    // If the input follows a and b and the result follows b and c, only c is reported. A cell that
    // does not belong to the input body gets an empty list of origins.
    if (!named.contains(cell)) journal->ReportCreation(CellsAround(cell, input), cell);
  }
}

}  // namespace rkn::extract
