#pragma once

#include "modeler/Geometry.h"

namespace rkn {

/// Owns the geometry that a computation makes on its way, and removes it from the factory when the computation ends,
/// however it ends.
///
/// It removes each object once, and never the result of a feature. So it is safe to give it whatever an operator
/// answers, even if that may be nothing, an input's own body, or the body that ends up being stored.
class Temporaries {
 public:
  Temporaries() = default;
  Temporaries(const Temporaries&) = delete;
  Temporaries& operator=(const Temporaries&) = delete;
  ~Temporaries();

  template <class Geometry>
  ZOLVar<Geometry> Add(ZOLVar<Geometry> object) {
    objects_.Append(object);
    return object;
  }

  /// Gives up an object that is to outlive the computation, such as a preview or a body shown in a diagnosis.
  template <class Geometry>
  ZOLVar<Geometry> Keep(ZOLVar<Geometry> object) {
    objects_.RemoveIf([&](const ZOLGeometry_var& held) { return held == object; });
    return object;
  }
  /// Gives up all objects, for someone else to remove.
  ZOLListPtrZOLGeometry TakeAll() { return std::exchange(objects_, {}); }

 private:
  ZOLListPtrZOLGeometry objects_;
};

}  // namespace rkn
