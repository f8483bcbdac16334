// The solutions of the sweeps that end tangent to a surface.
#pragma once

#include "modeler/SweepWireSkin.h"
#include "sweep/SweepType.h"

namespace rkn::sweep {

/// Whether the solutions after the first that fits are made too. Each is made with the report's journal.
enum class Walk { kToTheFirstFit, kThroughAll };

/// Runs the operator and answers the first solution that fits, with the report's journal; none when no solution does.
/// Error 900 when there are fewer solutions than the number asked for.
ZOLBody_var RunForSolution(BuildRun& run, ZOLIQBLTopSweepWireSkin& op, const ZOLSweepSolution& wanted,
                           Walk walk = Walk::kToTheFirstFit);

/// Every solution of an operator that has run. The bodies are temporaries.
Candidates ListSolutions(BuildRun& run, ZOLIQBLTopSweepWireSkin& op);

/// How a surface to which the sweep is tangent is listed in the report; not at all for an unknown option.
ZOLReportInput TangencyInput(const ZOLISpecObject_var& surface, ZOLSweepTrimOption trim);

}  // namespace rkn::sweep
