// A feature that is a step in the history of a solid has two results: its own volume, and the solid after the step.
// These store the second.
#pragma once

#include "common/BuildRun.h"
#include "shape/PartBody.h"

namespace rkn {

/// An inactive step passes the solid on as it came, and nothing when none came.
void PassOnPartBody(ZOLIShapeFeatureBody& shape);

/// The first step of a solid: a copy of the feature's own result.
void StartPartBody(const BuildRun& run, ZOLIShapeFeatureBody& shape);

/// Adds the feature's own result to the solid that came in, or removes it. No boolean leaves the last result as it is.
void CombineWithPartBody(BuildRun& run, ZOLIShapeFeatureBody& shape, ZOLDynBooleanType type, bool withJournal,
                         ZOLSourcePosition position = ZOLSourcePosition::Here());

}  // namespace rkn
