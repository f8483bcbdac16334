#pragma once

#include "feature/Feature.h"

/// Offered by an inverse that another feature has made inside itself.
class ZOLIRKNInverseLocal : public ZOLFeatureExtension {
 public:
  /// The element that it inverts.
  ZOLISpecObject_var GetBaseElement() const;
};
