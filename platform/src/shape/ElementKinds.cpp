/*
 * Registers extensions that tell what kind of element a feature is. The classes add no data or
 * operations: being offered is the answer, and for two of them it depends on the body that the
 * feature has at the time of the query.
 */
#include "shape/ElementKinds.h"

#include "shape/Reference.h"

namespace {

class WithBody final : public ZOLFeatureExtension, public ZOLIMf3DBehavior {
 public:
  bool IsOffered() const override { return static_cast<bool>(Feature()->GetBody()); }
};

class VolumeReference final : public ZOLFeatureExtension, public ZOLIMfVolume {
 public:
  bool IsOffered() const override {
    const ZOLBody_var body = Feature()->GetBody();
    // A reference counts as a volume only while its body has that dimension, so the answer may
    // change after an update.
    return body && body->GetDimension() == kVolumeDimension;
  }
};

class PlaneFeature final : public ZOLFeatureExtension, public ZOLIMfPlane {};

// Constructing the entries is what puts them in the dictionary, so nothing has to read this array.
const ZOLFillDictionary kKinds[] = {
    ZOLPlatformExtension<ZOLIMf3DBehavior, WithBody>(ZOLISpecObject::kRootLateType),
    ZOLPlatformExtension<ZOLIMfVolume, VolumeReference>(model::Reference::kLateType.name),
    ZOLPlatformExtension<ZOLIMfPlane, PlaneFeature>(model::Plane::kLateType.name),
};

}  // namespace
