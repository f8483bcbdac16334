// What the history of a solid asks of the features that are its steps.
#pragma once

#include "modeler/VolumeCuts.h"
#include "shape/Context.h"

namespace ZOLRynUtilitiesServicesPrivate {

inline bool IsShapeFeatureInNegativePartBody(const ZOLIShapeFeatureBody& shape) { return shape.IsInNegativeBody(); }

/// Adding for removing, and the other way round.
inline ZOLDynBooleanType Opposite(ZOLDynBooleanType type) {
  if (type == ZOLDynBooleanType::kNone) return type;
  return type == ZOLDynBooleanType::kAdd ? ZOLDynBooleanType::kRemove : ZOLDynBooleanType::kAdd;
}

/// The boolean that has the effect `type` on the final part.
inline ZOLDynBooleanType GetShapeFeatureInternalBooleanType(const ZOLIShapeFeatureBody& shape, ZOLDynBooleanType type) {
  return shape.IsInNegativeBody() ? Opposite(type) : type;
}

}  // namespace ZOLRynUtilitiesServicesPrivate
