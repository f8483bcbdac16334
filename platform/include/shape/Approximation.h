// An object of another library that replaces a feature's result by a simpler one.
#pragma once

#include "feature/Feature.h"

class ZOLIRKNApproxManager;

enum class ZOLApproxType { kNone = 0, kByDeviation = 1, kByParameters = 2 };

class ZOLIRKNApprox : public virtual ZOLBaseUnknown {
 public:
  virtual ZOLApproxType GetApproxType() const = 0;
};

/// The object may also offer ZOLIRKNBuildDiagnosis, with ZOLRynBuildDiagnosisDataRKNApprox.
class ZOLIRKNApproxBuild : public virtual ZOLBaseUnknown {
 public:
  /// None for no approximation.
  virtual ZOLBody_var ComputeApprox(const ZOLTopData& data, const ZOLGeoFactory_var& factory,
                                    const ZOLBody_var& body) = 0;
};

namespace model {

struct Approximated {
  using Interface = ZOLIRKNApproxManager;
  ZOLBaseUnknown_var approximation{};
  auto Fields() { return std::tie(); }
};

}  // namespace model

class ZOLIRKNApproxManager : public ZOLInputs<model::Approximated> {
 public:
  ZOLBaseUnknown_var GetApprox() const { return in_.approximation; }
};
