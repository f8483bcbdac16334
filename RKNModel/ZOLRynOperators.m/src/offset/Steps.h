// The steps of the offset build.
#pragma once

#include "common/BuildRoad.h"
#include "modeler/Errors.h"
#include "modeler/Offset.h"
#include "shape/features/Offset.h"

namespace rkn::offset {

/// One try at the offset, as far as it has come. What follows a failure depends on it.
struct Pass {
  ZOLISpecObject_var surface;
  ZOLBody_var body;
  double distance = 0;  ///< Signed.
  bool isRough = false;
  bool isAutomatic = false;  ///< Faces that cannot be offset are to be left out.
  bool isLast = false;       ///< No further pass may follow.
  bool hasFacesToRemove = false;
  ZOLListPtrZOLCell removedFaces;  ///< Those that the feature lists, and that this pass leaves out.
  bool hasNamedFaces = false;      ///< It failed on faces, which the feature now lists.
  ZOLVar<ZOLIQBLThickPlus> thick;
};

/// The faces of the elements. One without a body is error 2100, unless it is to be skipped.
ZOLListPtrZOLCell FacesOf(const ZOLListValZOLISpecObject_var& elements, bool skipsBodiless);
/// The body without the faces, as a temporary; none when the modeler has no operator for it.
ZOLBody_var RemoveFaces(BuildRun& run, const ZOLBody_var& body, const ZOLListPtrZOLCell& faces);
/// The same as older models have it, with a journal of our own.
ZOLBody_var RebuildDomainsWithout(BuildRun& run, const ZOLBody_var& body, const ZOLListPtrZOLCell& faces);

/// Computes and stores the offset of one open shell within the feature's deviation.
void BuildRoughOffset(BuildRun& run, const ZOLIRKNOffset& offset, const Pass& pass,
                      const ZOLSoftwareModification& flag);

/// Deals with an operator's refusal: lists on the feature the faces that cannot be offset, and leaves diagnosis data.
/// Answers whether to try again without them.
bool PrepareRetry(BuildRun& run, Pass& pass, const ZOLTopOpInError& refusal);
/// Words the update error, and decides whether it is raised.
void MakeOperatorUpdateError(Failure& failure, const Pass& pass);

}  // namespace rkn::offset
