// Knowledge parameters: the numbers of a model. Changing one makes the features that use it stale.
#pragma once

#include "feature/Fwd.h"
#include "math/Vector.h"

class ZOLIWobParm : public ZOLBaseUnknown {
 public:
  enum class Magnitude { kReal, kLength, kAngle };

  ZOLIWobParm(Magnitude magnitude, double storedValue) : magnitude_(magnitude), value_(storedValue) {}

  Magnitude GetMagnitude() const { return magnitude_; }

  /// Lengths in model units, angles in degrees.
  double GetStoredValue() const { return value_; }
  void SetStoredValue(double value) {
    value_ = value;
    changed_ = ZOLNextStamp();
  }

  /// The same, but angles in radians.
  double AsReal() const { return magnitude_ == Magnitude::kAngle ? value_ * ZOLDegreeToRadian : value_; }

  ZOLStamp GetChangeStamp() const { return changed_; }

 private:
  Magnitude magnitude_;
  double value_;
  ZOLStamp changed_ = 0;
};

namespace model {

/// A parameter as a member of an input struct: absent by default, and made from a plain number. Copies share it.
template <ZOLIWobParm::Magnitude kMagnitude>
struct Parameter : ZOLIWobParm_var {
  Parameter() = default;
  Parameter(double storedValue) : ZOLIWobParm_var(ZOLNew<ZOLIWobParm>(kMagnitude, storedValue)) {}
};

using Real = Parameter<ZOLIWobParm::Magnitude::kReal>;
using Length = Parameter<ZOLIWobParm::Magnitude::kLength>;
using Angle = Parameter<ZOLIWobParm::Magnitude::kAngle>;  ///< In degrees.

}  // namespace model
