// What the features that move an element have in common.
#pragma once

#include "feature/Inputs.h"

/// What becomes of a volume.
enum class ZOLTransfoResultMode { kSurface = 0, kVolume = 1 };

class ZOLIRKNTransfo : public virtual ZOLBaseUnknown {
 public:
  virtual ZOLISpecObject_var GetElement() const = 0;
  virtual ZOLTransfoResultMode GetResultMode() const = 0;
};

/// The base of the interface of a transformation, whose struct has the members `element` and `resultMode`.
template <class Struct>
class ZOLTransfoInputs : public ZOLInputs<Struct>, public ZOLIRKNTransfo {
 public:
  ZOLISpecObject_var GetElement() const override { return this->in_.element; }
  ZOLTransfoResultMode GetResultMode() const override { return this->in_.resultMode; }
};

namespace ZOLRynUtilitiesBodyPrivate {

/// Records the level of the platform's own way of computing the matrix of a transformation.
void StoreTransfoMatrixModificationLevel(const ZOLSoftwareConfiguration_var& configuration);

}  // namespace ZOLRynUtilitiesBodyPrivate
