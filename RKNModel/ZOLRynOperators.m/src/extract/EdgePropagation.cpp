// Extraction from an edge: along a wire, along a free border, or between the faces of the support.
#include "common/Inputs.h"
#include "extract/Cells.h"
#include "extract/Engine.h"
#include "modeler/TopoServices.h"
#include "shape/ElementKinds.h"

namespace rkn::extract {
namespace {

bool IsSmooth(const Job& job) { return job.request.type != ZOLExtractPropagation::kPoint; }

/// The edges that are checked for kinks and that choose the reference face.
ZOLBody_var InitialWire(const Job& job) {
  return job.constraints ? GetFirstBody(job.request.element) : job.elementBody;
}

/// Of all the edges between two faces, newer features start from the one that the user has picked.
ZOLCell_var InitialEdge(const Job& job) {
  const bool heedsPick = job.constraints
                             ? job.Has(host::ExtractNamingAmbiguity) && job.Has(host::ExtractC1IntersectionEdgeInit)
                             : job.Has(host::ExtractTgtIntersEdgePropag);
  const ZOLVar<ZOLIMfIntersectionEdge> intersection(job.request.element);
  if (heedsPick && intersection && intersection->GetInitKind() != ZOLIntersectionInitKind::kNone) {
    return ZOLRKNMainGetCellFromBrep(intersection->GetIntersectionEdgeInit());
  }
  return TopCells(job.elementBody).First();
}

std::optional<ZOLOrientedCell> ReferenceFace(const Job& job) {
  const ZOLBody_var support = GetFirstBody(job.request.support);
  if (host::BodyDim(support) < kSurfaceDimension) return std::nullopt;
  return host::GetReferenceFace(support, InitialWire(job))
      .value_or(ZOLGetCellUses(*support, kSurfaceDimension).First());
}

/// The body in which the faces around the edge are counted. A smooth run may leave a support that is a mere reference.
ZOLBody_var Surroundings(const Job& job, const ZOLBody_var& support) {
  const ZOLIMfBRep_var reference(job.request.support);
  const ZOLBody_var whole = reference && IsSmooth(job) ? GetBodyFromSpec(reference->GetFeature()).body : nullptr;
  return whole ? whole : support;
}

/// The utilities for inner and for loose edges write their own journal only when they work with thresholds.
///
/// The level of the tolerant flag is read here as the configuration gives it, and never lowered for later edges: an
/// extract runs one edge routine a build, and reads its levels afresh from its configuration at the next; the
/// constraints of a multi-extract run without a journal, as their topological data carries none, and each partial
/// result is journalled once at the end against its support, so that no later constraint has a journal that the level
/// could decide.
bool MustJournal(const Job& job, const ZOLTopData& data) {
  return data.GetJournal() && !(job.request.hasThresholds && job.Has(host::ExtractTolerant));
}

ZOLBody_var ExtractInternalEdge(const Job& job, const host::Propagation& propagation, const ZOLTopData& data) {
  ZOLBody_var result = host::ExtractEdgeInterne(propagation, data);
  if (MustJournal(job, data)) {
    const auto journal = job.Has(host::ExtractJournalTopoV2) ? Journals::ZOLRKNExtractSolidComputeJournalTopoEdgeInterne
                                                             : Journals::ZOLRKNExtractSolidComputeJournalTopo;
    journal(propagation.support, result, data.GetJournal());
  }
  return result;
}

ZOLBody_var ExtractEdgeWithoutSupport(const Job& job, host::Propagation propagation, const ZOLTopData& data) {
  propagation.orientation = kPositive;  // A wire keeps its sense, even from an inverted reference.
  ZOLBody_var result = host::ExtrapolEdgeNoSupport(propagation, data);
  if (MustJournal(job, data)) {
    Journals::ZOLRKNExtractSolidComputeJournalTopoEdge(propagation.support, result, data.GetJournal());
  }
  return result;
}

ZOLBody_var Propagate(const Job& job, const ZOLCell_var& edge, const ZOLBody_var& support) {
  host::Propagation propagation{.support = support,
                                .seeds = {edge},
                                .continuity = job.request.continuity,
                                .hasThresholds = job.request.hasThresholds,
                                .referenceFace = ReferenceFace(job),
                                .orientation = job.Orientation()};
  const ZOLTopData data = job.request.complementary ? job.Data().WithoutJournal() : job.Data();
  const ZOLBody_var surroundings = Surroundings(job, support);
  const int faces = edge->GetNbBoundedCells(surroundings);
  if (faces == 0) return ExtractEdgeWithoutSupport(job, propagation, data);
  if (faces == 1) return host::ExtractPCurve(propagation, data);
  propagation.support = surroundings;
  return ExtractInternalEdge(job, propagation, data);
}

/// Between faces, point continuity leads everywhere: the edge is extracted alone.
ZOLBody_var GiveUpPropagation(const Job& job) {
  if (job.request.support) {
    if (job.constraints) return job.run.Temporary(ZOLMfTopoServices::CopyBody(GetFirstBody(job.request.element)));
    ZOLRKNCopyScope(job.request.element, job.run.Feature());
    return nullptr;
  }
  host::AddErrorCode(job.run.Feature(), host::ErrorCode::kPropagationGivenUp);
  if (job.constraints) {
    job.run.As<ZOLIRKNExtractMulti>()->SetPropagationType(ZOLExtractPropagation::kNone, job.constraints->index);
  } else {
    job.run.As<ZOLIRKNExtractSolide>()->SetPropagationType(ZOLExtractPropagation::kNone);
  }
  return ComputeWithoutPropagation(job);
}

}  // namespace

ZOLBody_var ComputeEdgePropagation(const Job& job) {
  const ZOLISpecObject_var supportFeature = job.request.support ? job.request.support : job.Owner();
  const ZOLBody_var support = GetFirstBody(supportFeature);
  const ZOLCell_var edge = InitialEdge(job);

  // A wire that cannot be continued is what the user must mend first, whatever else is missing.
  const bool checksWire = job.constraints || job.run.Level(host::ExtractInitG1) >= kCheckInitialWire;
  if (IsSmooth(job) && checksWire && !(edge && host::WireInitContinu(InitialWire(job), edge))) {
    throw InputError("RKNMODELINPUT_ERR_1450", {job.request.element});
  }
  Mandatory(support);
  Mandatory(edge);
  const bool isSolid = support->GetDimension() == kVolumeDimension;
  if (!isSolid) Mandatory(host::ZOLRKNExtractGetSupportDomain(support, edge));
  if (!IsSmooth(job) && (isSolid || edge->GetNbBoundedCells(support) >= 2)) return GiveUpPropagation(job);

  job.OpenReport({{supportFeature}, {job.request.element}});
  const ZOLBody_var run = job.run.Temporary(Propagate(job, edge, support));
  const ZOLBody_var result = job.request.complementary ? ComputeComplementary(job, TopCells(run), support) : run;
  if (!job.constraints || !job.constraints->IsMarked()) Mandatory(result);  // A marked constraint adds nothing.
  return job.Federated(result);
}

}  // namespace rkn::extract
