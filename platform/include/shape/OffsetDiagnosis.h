// What a failed offset or extrapolation shows, and how far a rough offset strays.
#pragma once

#include "feature/Diagnosis.h"
#include "modeler/Offset.h"

struct ZOLRynBuildDiagnosisDataOffset : ZOLRynBuildDiagnosisData {
  bool hasRemovedFaces = false;  ///< The failure came about although faces had been taken out.
  ZOLListPtrZOLBody bodies;      ///< Where the modeler locates the trouble.
  ZOLListPtrZOLCell faces;       ///< Those that cannot be offset.
  std::optional<ZOLOffsetDeviations> deviations;
};
