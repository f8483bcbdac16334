#pragma once

#include "common/BuildRun.h"
#include "modeler/TopoServices.h"

namespace rkn {

/// The body itself, or for a volume its skin, as a temporary of the run. Accepts no body.
inline ZOLBody_var AsShell(BuildRun& run, const ZOLBody_var& body) {
  return body && body->GetDimension() == kVolumeDimension ? run.Temporary(ZOLRKNConvertLumpToShell(body)) : body;
}

}  // namespace rkn
