// Closing a sweep from the boundary of a curved surface into a volume, of which that surface is a face.
#include "common/Inputs.h"
#include "modeler/Assemble.h"
#include "modeler/Close.h"
#include "modeler/Trim.h"
#include "object/Settings.h"
#include "sweep/segment/Job.h"

namespace rkn::sweep::segment {
namespace {

using enum ZOLHybSelectionMode;

ZOLBody_var RunCloseOperator(BuildRun& run, const ZOLTopData& data, const ZOLBody_var& shell) {
  const auto op = ZOLQBLCreateCloseOperator(run.Factory(), data, shell);
  return op ? run.Temporary(ResultOf(op)) : nullptr;
}

ZOLBody_var RunTrimShell(BuildRun& run, const ZOLTopData& data, const ZOLBody_var& shell, const ZOLBody_var& limit,
                         ZOLHybSelectionMode sides) {
  const auto op = ZOLQBLCreateTopTrimShell(run.Factory(), data, shell, limit, sides, ZOLHybExtrapolationMode::kTangent);
  if (!op) return nullptr;
  if (IsDiagnosisModeOn()) op->SetDiagnosisMode(true);
  return run.Temporary(ResultOf(op));
}

/// Which sides enclose a volume is found by trial, and only the pair that does is run with the journal.
ZOLBody_var TrimAndClose(BuildRun& run, const ZOLBody_var& shell, const ZOLBody_var& limit) {
  constexpr std::array kTrials{kPlusPlus, kMinusMinus, kPlusMinus, kMinusPlus};
  const ZOLTopData trial = run.Data().WithoutJournal();
  for (const ZOLHybSelectionMode sides : kTrials) {
    const ZOLBody_var trimmed = RunTrimShell(run, trial, shell, limit, sides);
    try {
      if (!RunCloseOperator(run, trial, trimmed)) continue;
    } catch (const ZOLError&) {
      if (sides == kTrials.back()) throw;
      continue;
    }
    return RunCloseOperator(run, run.Data(), RunTrimShell(run, run.Data(), shell, limit, sides));
  }
  throw InternalError("RKNMODELINTERNAL_ERR_1160");
}

ZOLBody_var Assemble(const Job& job, const ZOLBody_var& shell, const ZOLBody_var& surface) {
  BuildRun& run = job.run;
  const ZOLNTXJournalList_var journal = run.Journal() ? run.Journal()->CreateChild() : nullptr;
  const auto op = ZOLQBLCreateTopAssemble(run.Factory(), run.Data().WithJournal(journal), {shell, surface});
  if (!op) return nullptr;
  const ZOLIRKNSweep& common = *job.sweep.common;
  if (common.GetDeviationMode()) op->SetMergingDistance(StoredValueOr(common.GetDeviation(), 0));
  ZOLBody_var assembled = run.Temporary(ResultOf(op));
  // The faces of the sweep are named by the edges of the surface, which must therefore not be reported as changed.
  if (journal && job.levels.hasShellTools && ZOLRynUtilitiesBody::GetHigherDimFromBody(surface) == kSurfaceDimension) {
    journal->ForgetObjects(surface->GetAllCells(kCurveDimension));
  }
  return assembled;
}

}  // namespace

ZOLBody_var CloseWithGuideSurface(const Job& job, const ZOLBody_var& shell) {
  BuildRun& run = job.run;
  const ZOLBody_var surface = GetFirstBody(job.inputs.GetFirstCurve());
  if (job.levels.main < kCloseWithGuideSurface) {
    return RunCloseOperator(run, run.Data(), RunTrimShell(run, run.Data(), shell, surface, kPlusPlus));
  }
  const ZOLBody_var assembled = Assemble(job, shell, surface);
  if (!assembled) return nullptr;
  for (const Side& side : job.sides) {
    if (side.elementBody && !IsFlat(side.elementBody, job.levels))
      return TrimAndClose(run, assembled, side.elementBody);
  }
  return RunCloseOperator(run, run.Data(), assembled);
}

}  // namespace rkn::sweep::segment
