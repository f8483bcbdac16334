/*
 * Checks the finished sweep against what the feature asked for and, for a volume with end faces,
 * closes it on them. VerifiedResult runs the law check, then the fit to the end faces, then the
 * coupling of vertices, and the first failure throws. In diagnosis mode the law and vertex checks
 * first leave samples, bodies or points on the feature to show.
 */
#include "common/Inputs.h"
#include "loft/Loft.h"
#include "modeler/Assemble.h"
#include "modeler/Boundary.h"
#include "modeler/Close.h"
#include "modeler/Copies.h"
#include "modeler/TopoServices.h"

namespace rkn::loft {
namespace {

using Sweep = ZOLIQBLMultiSectionsSweep;

/// At even steps, and at each section that falls between two of them.
void ShowAreas(ZOLRynBuildDiagnosisDataLoft& diagnosis, const Sweep& sweep, int sectionCount) {
  constexpr int kSteps = 20;
  const auto show = [&](double ratio, int section) {
    diagnosis.AddAreaSample({sweep.ComputeMovingFrame(ratio).value_or(ZOLMathAxis()), sweep.GetAreas(ratio), section});
  };
  // Twenty steps give the ratios 0, 0.05 and so on up to 1. A section at 0.33 is shown on its own
  // just before step 7, at 0.35. One that falls exactly on a step is not shown twice; the step's
  // sample then stands for it, with section number 0 except at the start, which is number 1.
  for (int step = 0, section = 1; step <= kSteps; ++step) {
    const double ratio = static_cast<double>(step) / kSteps;
    for (; section <= sectionCount && sweep.GetSectionParameter(section) <= ratio; ++section) {
      if (sweep.GetSectionParameter(section) != ratio) show(sweep.GetSectionParameter(section), section);
    }
    show(ratio, step == 0 ? 1 : 0);
  }
}

// The end sections are judged by their deviation, those between by radius. For a wanted area of 4
// pi and a found one of 9 pi, the radii are 2 and 3, so a tolerance below 1 is exceeded. Without a
// tolerance no difference is allowed.
bool BreaksLaw(const Job& job, const Sweep& sweep, int section) {
  if (section == 1 || section == job.sections.Size()) {
    return sweep.GetSectionDeviation(section) > job.deviation.value_or(job.run.Factory()->GetResolution());
  }
  const auto [wanted, found] = sweep.GetAreas(sweep.GetSectionParameter(section));
  return std::abs(std::sqrt(wanted / ZOLPI) - std::sqrt(found / ZOLPI)) > StoredValueOr(job.loft.GetLawTolerance(), 0);
}

void CheckAreaLaw(const Job& job, const Sweep& sweep) {
  const auto diagnosis = DiagnosisOf(job);
  // The samples are recorded before any section is judged, so they are there to look at when the
  // law is broken.
  if (diagnosis) ShowAreas(*diagnosis, sweep, job.sections.Size());
  for (int section = 1; section <= job.sections.Size(); ++section) {
    if (!BreaksLaw(job, sweep, section)) continue;
    if (diagnosis && sweep.GetResult()) {
      diagnosis->AddLocationBody(job.run.GetTemporaries().Keep(sweep.GetResult()));
      diagnosis->AddContextBody(ZOLRynUtilitiesBody::DuplicateBody(sweep.GetResult()));
    }
    throw InternalError("RKNMODELINTERNAL_ERR_4731");
  }
}

void CheckEndFacesAreMet(const Job& job, const Sweep& sweep) {
  for (const End& end : job.ends) {
    // An end face must be met within the factory's resolution; the feature's own deviation does
    // not loosen this.
    if (end.face && sweep.GetSectionDeviation(end.section) > job.run.Factory()->GetResolution()) {
      throw InputError("RKNMODELINPUT_ERR_1220", {end.face});
    }
  }
}

void CheckVerticesAreCoupled(const Job& job, const Sweep& sweep) {
  const std::vector<Sweep::ErrorVertex> faulty = sweep.GetErrorVertices();
  if (faulty.empty()) return;
  if (const auto diagnosis = DiagnosisOf(job)) {
    diagnosis->SetErrorBody(ZOLMfTopoServices::CopyBody(sweep.GetResult()));
    for (const auto& [vertex, code] : faulty) diagnosis->AddErrorPoint({vertex->GetCellPoint(), code});
  }
  throw InputError("RKNMODELINPUT_ERR_1207");
}

/// Two end faces must leave no opening, and one must leave just that at the other end.
void CheckOpenings(const Job& job, const ZOLBody_var& shell) {
  const ZOLISpecObject_var &start = job.ends[0].face, &end = job.ends[1].face;
  const auto boundary = ZOLQBLCreateTopBoundary(job.run.Factory(), job.run.Data(), shell);
  try {
    if (boundary) job.run.Temporary(ResultOf(boundary));
  } catch (const ZOLTopOpInError& error) {
    // With both ends covered, the operator's refusal for want of a boundary is the wanted outcome.
    // With a single face it is a real failure and is passed on.
    if (start && end && error.GetId() == ZOLIQBLTopBoundary::kNoBoundaryId) return;
    throw;
  }
  if (start && end) {
    if (boundary) throw InputError("RKNMODELINPUT_ERR_1221", {start, end});
  } else if (!boundary || (boundary->GetResult() && boundary->GetResult()->GetNbDomains() != 1)) {
    throw InputError("RKNMODELINPUT_ERR_1220", {end ? end : start});
  }
}

ZOLBody_var CloseOnEndFaces(const Job& job, const ZOLBody_var& surface) {
  BuildRun& run = job.run;
  ZOLListPtrZOLBody parts{surface};
  for (const End& end : job.ends) {
    if (end.face) parts.Append(BodyOf(end.face));
  }
  // Surface and end faces are joined into one shell first, since the openings can only be judged
  // on the whole.
  const ZOLBody_var shell = run.Temporary(Made(ResultOf(ZOLQBLCreateTopAssemble(run.Factory(), run.Data(), parts))));
  CheckOpenings(job, shell);
  return run.Temporary(Made(ResultOf(ZOLQBLCreateCloseOperator(run.Factory(), run.Data(), shell))));
}

}  // namespace

ZOLBody_var VerifiedResult(const Job& job, const Sweep& sweep) {
  if (job.loft.GetLaw()) CheckAreaLaw(job, sweep);
  if (job.shape) CheckEndFacesAreMet(job, sweep);
  const ZOLBody_var result = Made(sweep.GetResult());
  CheckVerticesAreCoupled(job, sweep);
  // A volume without end faces needs no closing here, as its profile was set closed before the
  // sweep ran.
  return job.MakesVolume() && job.HasEndFace() ? CloseOnEndFaces(job, result) : result;
}

}  // namespace rkn::loft
