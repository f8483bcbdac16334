// The laws of the circular sweep. All are temporaries of the run, unless they are an input's own.
#pragma once

#include "common/BuildRun.h"
#include "shape/features/SweepCircle.h"

namespace rkn::sweep {

/// The two ends of the arc, in radians; either may be none. Older levels do not convert a knowledge law from degrees.
std::array<ZOLLaw_var, 2> MakeArcAngleLaws(BuildRun& run, const ZOLIRKNSweepCircle& circle, bool convertsKnowledgeLaws);

/// None when the radius is not given: about a centre curve the circle then passes through the reference curve.
ZOLLaw_var MakeRadiusLaw(BuildRun& run, const ZOLIRKNSweepCircle& circle);

}  // namespace rkn::sweep
