#pragma once

#include "common/BuildRun.h"

namespace rkn {

/// For a build that forces its report, but stores it only if the host wants reports. Call it just before storing.
inline void DiscardUnwantedReport(BuildRun& run) {
  if (!ZOLRynBaseBuild::ZOLRynActiveReport()) run.DiscardReport();
}

}  // namespace rkn
