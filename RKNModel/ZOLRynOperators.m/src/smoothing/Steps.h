// The steps of the curve smoothing's build.
#pragma once

#include "common/BuildRun.h"
#include "modeler/CleanCurve.h"
#include "shape/features/CurveSmooth.h"

namespace rkn::smoothing {

/// Of ModifRKNCurveSmoothBuild.
enum Level {
  kFirstOption = 1,
  kReportSupport = 3,
  kSupportOption = 4,
  kAlwaysStoreReport = 5,
  kTakeAnyKink = 6,
  kTakeAnyCurvatureJump = 7,
  kKeptCellsExcuse = 7,  ///< One kept cell at a discontinuity excuses them all.
  kCurvatureOption = 8,
  kAdditionalOption = 9,
  kExcuseEachDiscontinuity = 10,
  kClosedWireMode = 11,
  kCoverReport = 12,
  kNoCoverOnSupport = 13,
};

struct Curve {
  ZOLBody_var body, support;
  ZOLBody_var laid;  ///< With a support: the curve on it, which may be its own body.

  const ZOLBody_var& ToSmooth() const { return laid ? laid : body; }
  bool WasMoved() const { return ToSmooth() != body; }
};

/// Gives the operator all but the kept cells.
void SetOptions(ZOLIQBLTopCleanCrvOperator& cleaner, const ZOLIRKNCurveSmooth& inputs, const Curve& curve, int level);

/// The kept vertices and edges as cells of the body to smooth. Those without one counterpart there are left out.
ZOLListPtrZOLCell ReadKeptCells(const ZOLIRKNCurveSmooth& inputs, const Curve& curve,
                                const ZOLNTXJournalList_var& journal);

/// An operator that has run, and the cells that it was to keep.
struct Smoothed {
  ZOLVar<ZOLIQBLTopCleanCrvOperator> cleaner;
  ZOLListPtrZOLCell keptCells;
};

/// Raises when the result is less smooth than its mode asks, unless kept cells excuse that: then it may warn.
void CheckSmoothness(const BuildRun& run, const Smoothed& smoothed, int level);

/// Leaves on the feature what has become of each vertex of a curve of one piece.
void ShowVertices(BuildRun& run, const ZOLIQBLTopCleanCrvOperator& cleaner, const Curve& curve);

}  // namespace rkn::smoothing
