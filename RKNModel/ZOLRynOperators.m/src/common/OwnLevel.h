#pragma once

#include "shape/BaseBuild.h"
#include "shape/Extensions.h"

namespace rkn {

/// A build that tells the host the level of its own flag as its applicative configuration, and lets no one set it.
class BuildWithOwnLevel : public ZOLRynBaseBuild, public ZOLIBuild, public ZOLIRKNApplicativeConfiguration {
 public:
  long GetApplicativeConfiguration(unsigned& level) final {
    if (const auto feature = Feature()) level = ZOLRKNGetConfiguration(feature)->GetModificationLevel(OwnFlag());
    return S_OK;
  }
  long GetLatestApplicativeConfiguration(unsigned& /*level*/) final { return E_NOTIMPL; }
  long SetApplicativeConfiguration(int /*level*/) final { return E_NOTIMPL; }

 protected:
  virtual const ZOLSoftwareModification& OwnFlag() const = 0;
};

}  // namespace rkn
