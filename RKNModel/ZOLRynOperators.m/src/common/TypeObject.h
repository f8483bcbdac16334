// Generic features (circle, fillet, sweep) compute nothing themselves: an internal type object does it for them.
#pragma once

#include <vector>

#include "feature/Feature.h"

namespace rkn {

/// The feature's type object as one of its interfaces; empty when there is none, or when it does not offer it.
template <class Interface>
ZOLVar<Interface> TypeObjectOf(const ZOLISpecObject_var& feature) {
  return ZOLVar<Interface>(feature->GetInternalTypeObject());
}

/// Has the type object list its candidates, and answers their number. It never raises: a failure counts as none.
/// Without a type object the lists are not touched.
int PreviewWithTypeObject(const ZOLISpecObject_var& feature, ZOLListPtrZOLBody& bodies, std::vector<int>& information);

}  // namespace rkn
