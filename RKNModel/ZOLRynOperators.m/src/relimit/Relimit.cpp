/*
 * Decides how a cut's failures end and which cells choose its pieces. An empty result can be left
 * on the feature as "no solution" instead of being raised. The build wrapper looks for such a left
 * error after a normal return as well as for a raised one, so that a companion feature can show
 * either.
 */
#include "relimit/Relimit.h"

#include "shape/Context.h"
#include "shape/Display.h"
#include "shape/ElementKinds.h"

namespace rkn::relimit {

void EndQuietlyWithoutSolution(Failure& failure) {
  const auto test = failure.run.As<ZOLIRKNTest>();
  // Any other error, or an active test, leaves the failure as it came, so its outcome is not
  // softened here.
  if (!failure.As<NoResultError>() || (test && test->IsTestActive())) return;
  failure.isNoSolution = true;
  failure.outcome = Failure::Outcome::kLeave;
}

long BuildAndTell(const ZOLISpecObject_var& feature, const std::function<long()>& build,
                  const std::function<void(const ZOLMfErrUpdate&)>& tell) {
  try {
    const long code = build();
    if (const auto& error = feature->GetUpdateError()) tell(*error);
    return code;
  } catch (const ZOLMfErrUpdate& error) {
    // The listener hears the error first; the rethrow then lets the caller's own failure handling
    // run.
    tell(error);
    throw;
  }
}

void ShowError(const ZOLISpecObject_var& companion, const ZOLMfErrUpdate& error) {
  if (!companion) return;
  companion->SetUpdateError(error);
  RefreshGeometry(companion);
}

bool CanStandFor(const ZOLISpecObject_var& element) { return static_cast<bool>(ZOLVar<ZOLIMf3DBehavior>(element)); }

bool IsVolumeFeature(const ZOLISpecObject_var& feature) {
  const ZOLIRKNFeatureType_var type(feature);
  return type && type->GetFeatureType() == ZOLFeatureType::kVolumic;
}

ZOLKeepRemoveCells CollectCells(const model::Features& keep, const model::Features& remove,
                                const std::function<ZOLListPtrZOLCell(const ZOLBody&)>& cellsOf) {
  ZOLKeepRemoveCells cells;
  for (const ZOLISpecObject_var& element : keep) cells.keep.AppendAll(cellsOf(*MandatoryBody(element).body));
  for (const ZOLISpecObject_var& element : remove) cells.remove.AppendAll(cellsOf(*MandatoryBody(element).body));
  return cells;
}

}  // namespace rkn::relimit
