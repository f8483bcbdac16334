// What the builds of the split and of the trim share.
#pragma once

#include "common/BuildRoad.h"
#include "common/InputBodies.h"
#include "modeler/Cutting.h"
#include "shape/Relimitation.h"

namespace rkn::relimit {

using ZOLRynUtilitiesBody::GetHigherDimFromBody;
using ZOLRynUtilitiesBody::SpecBody;

/// A cut has left nothing. Unlike other errors of the same key, it can end a build as "no solution".
class NoResultError : public ZOLErrorClass<NoResultError, ZOLRynInternalError> {
 public:
  explicit NoResultError(ZOLSourcePosition position = ZOLSourcePosition::Here())
      : ZOLErrorClass("RKNMODELINTERNAL_ERR_900", kInternalCatalog, 0, position) {}
};

/// For a failure hook: a NoResultError is left on the feature and not raised, unless the feature is being tried out.
void EndQuietlyWithoutSolution(Failure& failure);

/// Runs `build`, and then, whether that raised its update error or only left it, `tell` with that error.
long BuildAndTell(const ZOLISpecObject_var& feature, const std::function<long()>& build,
                  const std::function<void(const ZOLMfErrUpdate&)>& tell);
/// Shows an error on a companion feature, if there is one.
void ShowError(const ZOLISpecObject_var& companion, const ZOLMfErrUpdate& error);

/// Whether an older feature, when inactive, may stand for this element.
bool CanStandFor(const ZOLISpecObject_var& element);
bool IsVolumeFeature(const ZOLISpecObject_var& feature);

/// The cells that `cellsOf` takes from the body of each element to keep and to remove.
ZOLKeepRemoveCells CollectCells(const model::Features& keep, const model::Features& remove,
                                const std::function<ZOLListPtrZOLCell(const ZOLBody&)>& cellsOf);

}  // namespace rkn::relimit
