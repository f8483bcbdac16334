// Where a sweep twists, and what remains of it when areas are left out.
#pragma once

#include "modeler/sweep/Course.h"

namespace kernel::sweep {

/// Stretches that follow each other without a gap. On a closed spine a run may pass its closing vertex.
struct Run {
  std::vector<Stretch> stretches;
  bool isClosed = false;
};

/// The areas between the limits, merged. Raises the operator's input error for a limit that is at no station.
ZOLSweepAreas AreasBetween(const Spine& spine, const ZOLSweepAreaLimits& limits);

/// The runs outside the areas, which are merged. `mayClose`: whether a run may pass the closing vertex.
std::vector<Run> RunsOutside(const Course& course, const ZOLSweepAreas& leftOut, bool mayClose);

/// The areas of the runs in which some point of the section moves backwards.
ZOLSweepAreas FindTwists(const Course& course, const SectionRule& rule, const std::vector<Run>& runs);
/// An area without width for each corner inside a run.
ZOLSweepAreas FindCorners(const Spine& spine, const std::vector<Run>& runs);

}  // namespace kernel::sweep
