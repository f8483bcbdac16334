/*
 * Removes at the end only held objects that still exist and that no holder has taken over.
 */
#include "common/Temporaries.h"

#include "modeler/GeoFactory.h"

namespace rkn {

Temporaries::~Temporaries() {
  for (const ZOLGeometry_var& object : objects_) {
    if (object && !object->IsNull() && !object->GetHolder()) object->GetFactory()->Remove(object);
  }
}

}  // namespace rkn
