// Laws as inputs of features: the knowledge framework's interface, the datum law, and the laws given by two values.
#pragma once

#include <functional>

#include "modeler/Law.h"
#include "shape/Datums.h"

/// A law for formulas to call.
class ZOLIWobFunction : public virtual ZOLBaseUnknown {};

/// Offered by a feature that stands for a law.
class ZOLIWobLaw : public virtual ZOLBaseUnknown {
 public:
  virtual ZOLVar<ZOLIWobFunction> GetFunction() { return ZOLVar<ZOLIWobFunction>(ZOLBaseUnknown_var(this)); }
  virtual ZOLMathInterval GetDomain() const { return {0, 1}; }
  /// May be none. The caller may remove the law, but must not change it: the feature may answer it again.
  virtual ZOLLaw_var GetGeometricLaw() = 0;

  // For laws that the knowledge framework keeps up to date itself.
  virtual long GetAuxiliaryData() const { return 0; }
  virtual void NotifyFirst() {}
  virtual void NotifySecond() {}
};
using ZOLIWobLaw_var = ZOLVar<ZOLIWobLaw>;

class ZOLDatumLaw;

namespace model {

/// A law given by a formula: `model::Law{[](double t) { return 1 + t * t; }}`. Without one there is no geometric law.
struct Law {
  std::function<double(double)> formula{};
  double start = 0, end = 1;
  ZOL_DATUM(ZOLDatumLaw, "Law")
};

}  // namespace model

class ZOLDatumLaw : public ZOLDatum<model::Law>, public ZOLIWobLaw {
 public:
  long Build() override;
  ZOLMathInterval GetDomain() const override { return {in_.start, in_.end}; }
  ZOLLaw_var GetGeometricLaw() override;

 private:
  ZOLLaw_var law_;
};

enum class ZOLRKNBasicLawType {
  kNone = 0,  ///< Counts as constant.
  kConstant = 1,
  kLinear = 2,
  kSType = 3,
  kKnowledge = 4,
  kInterpolated = 5,
};

namespace ZOLRynUtilitiesLaw {

/// A constant (the first value), a law from the first value at 0 to the second at 1, or a copy of the knowledge law;
/// `inverted` runs it backwards. It is always a new law, which the caller may change and should remove. None when
/// what the type needs is missing; the interpolated type is for integrated laws only. A type that is none of these is
/// refused.
ZOLLaw_var ComputeZOLLaw(const ZOLGeoFactory_var& factory, const ZOLIWobLaw_var& knowledgeLaw, ZOLRKNBasicLawType type,
                         double first, double second, bool inverted);
/// The same from stored values, so angles are in degrees.
ZOLLaw_var ComputeZOLLaw(const ZOLGeoFactory_var& factory, const ZOLIWobLaw_var& knowledgeLaw, ZOLRKNBasicLawType type,
                         const ZOLIWobParm_var& first, const ZOLIWobParm_var& second, bool inverted);

}  // namespace ZOLRynUtilitiesLaw
