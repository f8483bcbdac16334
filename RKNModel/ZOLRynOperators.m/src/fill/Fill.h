// The steps of the fill, and what they share.
#pragma once

#include "common/BuildRun.h"
#include "common/Inputs.h"
#include "modeler/Fill.h"
#include "shape/features/Fill.h"

namespace rkn::fill {

/// Levels of ModifRKNFillBuild2.
enum FillLevel {
  kLevel1Option = 1,
  kRelimitBoundary = 2,
  kLayDownFirst = 3,
  kOperatorLaysDown = 4,  ///< The deviation parameter counts from here on too.
  kLevel5Option = 5,
  kPairGapsByPosition = 6,
  kLevel5OptionForOneLoop = 7,
  kRefuseSeveralLoops = 8,  ///< At this level only.
  kCheckOverlaps = 9,
};

struct Job {
  BuildRun& run;
  const ZOLIRKNFill& fill;
  int level;
  ZOLTopologicalFillType type;
  std::optional<double> deviation{};  ///< What the user allows, at the levels at which that counts.

  double GapTolerance() const { return 101 * run.Factory()->GetResolution(); }
};

/// One element of a boundary: its features, and the bodies that stand for them so far.
struct Element {
  model::FillBorder input;
  ZOLBody_var wire, support;
};
using Boundary = std::vector<Element>;

// Boundaries.cpp

/// Each element must be made of curves alone. With `refusesSeveralLoops`, one in pieces may not have a closed one.
void CheckCurves(const model::FillBoundary& boundary, bool refusesSeveralLoops);
Boundary ReadBodies(const model::FillBoundary& boundary);
void LayOnSupports(BuildRun& run, Boundary& boundary);
/// Cuts each of several elements back to its neighbours.
void Relimit(BuildRun& run, Boundary& boundary);
/// The loops that the additional boundaries make, relimited and checked.
std::vector<ZOLFillLoop> PrepareAdditionalBoundaries(const Job& job);

// Gaps.cpp

/// Error 200 where two neighbours of the main boundary are too far apart.
void CheckBoundaryGaps(const Job& job, const Boundary& boundary);
/// The same for an additional boundary, whose tolerance is fixed.
void CheckAdditionalGaps(const Boundary& boundary);

// Operator.cpp

using Operator = ZOLVar<ZOLIQBLTopologicalAutomaticFill>;

Operator CreateOperator(const Job& job, const Boundary& boundary);
/// Answers the result, if any, as a temporary of the run.
ZOLBody_var ConfigureAndRunFill(const Job& job, const Operator& op, const Boundary& boundary, bool isSingleLoop);
double DeviationThreshold(const Job& job);
/// Leaves on the feature where the surface strays from these elements, and raises error 1900 if that is too far.
void RecordFillDeviation(const Job& job, const Operator& op, const Boundary& boundary);

// Loops.cpp

/// Fills each wire of the only element on its own. None when no loop is kept.
ZOLBody_var FillLoops(const Job& job, const Element& element, const Boundary& measured);

}  // namespace rkn::fill
