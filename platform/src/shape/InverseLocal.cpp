/*
 * Registers ZOLIRKNInverseLocal under the local late type's name and reads the base element
 * through the feature's ZOLIRKNInverse.
 */
#include "shape/features/InverseLocal.h"

#include "shape/features/Inverse.h"

namespace {
const ZOLFillDictionary kEntry = ZOLPlatformExtension<ZOLIRKNInverseLocal>(model::Inverse::kLocalLateType.name);
}

ZOLISpecObject_var ZOLIRKNInverseLocal::GetBaseElement() const {
  return ZOLVar<ZOLIRKNInverse>(Feature())->GetElement();
}
