#pragma once

#include "common/BuildRun.h"
#include "common/Inputs.h"
#include "extract/Cells.h"
#include "modeler/Domains.h"

namespace rkn::extract {

/// A temporary body on the same cells, turned round, with its journal.
inline ZOLBody_var Inverted(BuildRun& run, const ZOLBody_var& body) {
  ZOLBody_var copy =
      Made(run.Temporary(ResultOf(ZOLQBLCreateTopToolsDuplicateDomains(run.Factory(), run.Data(), body))));
  Journals::ZOLRKNInvertComputeJournalTopo(body, copy, run.Journal());
  return copy;
}

}  // namespace rkn::extract
