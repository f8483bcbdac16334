#include "blend/Blend.h"
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "modeler/Assemble.h"
#include "modeler/Split.h"

namespace rkn::blend {
namespace {

/// What the side's curve leaves of a shell, which may be nothing.
ZOLBody_var Cut(BuildRun& run, const ZOLBody_var& shell, const Side& side) {
  const auto kept =
      side.given.supportOrientation == kNegative ? ZOLHybSelectionMode::kMinus : ZOLHybSelectionMode::kPlus;
  return run.Temporary(ResultOf(ZOLQBLCreateTopSplitShell(run.Factory(), run.Data(), shell, side.curve, kept,
                                                          ZOLHybExtrapolationMode::kTangent)));
}

ZOLListPtrZOLBody KeptPieces(const Job& job) {
  ZOLListPtrZOLBody pieces;
  for (const Side& side : job.sides) {
    if (!side.support || !side.AsksForTrim()) continue;
    if (!pieces.IsEmpty() && job.trimsOneSupportTwice && job.level >= kTrimSharedSupportInTurn) {
      // This fails when the second curve is not on the first piece. Then each side keeps a piece of its own.
      ZOLBody_var between;
      if (Attempt([&] { between = Cut(job.run, pieces.First(), side); })) return {Made(between)};
    }
    pieces.Append(Made(Cut(job.run, side.support, side)));
  }
  return pieces;
}

}  // namespace

ZOLBody_var JoinTrimmedSupports(const Job& job, const ZOLBody_var& surface, const Tolerances& tolerances) {
  ZOLListPtrZOLBody parts{surface};
  parts.AppendAll(KeptPieces(job));
  if (parts.Size() == 1) return surface;
  const auto assemble = Made(ZOLQBLCreateTopAssemble(job.run.Factory(), job.run.Data(), parts));
  if (tolerances.angle) assemble->SetAngularTolerance(*tolerances.angle);
  if (tolerances.deviation) assemble->SetMergingDistance(*tolerances.deviation);
  return job.run.Temporary(Made(ResultOf(assemble)));
}

}  // namespace rkn::blend
