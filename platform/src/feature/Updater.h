#pragma once

#include <unordered_map>

#include "feature/Feature.h"

/// One update. It visits each feature once, and without recursion, since chains of features can be very long.
class ZOLUpdater {
 public:
  ZOLErrorPtr Update(const ZOLISpecObject_var& target);

 private:
  ZOLErrorPtr UpdateAfterInputs(const ZOLISpecObject_var& feature);
  static ZOLErrorPtr Build(const ZOLISpecObject_var& feature);

  std::unordered_map<ZOLISpecObject_var, ZOLErrorPtr> outcomes_;
};
