#pragma once

#include "shape/Datums.h"

namespace model {

/// A right-handed frame.
struct AxisSystem {
  ZOLMathPoint origin{};
  ZOLMathVector x{1, 0, 0}, y{0, 1, 0};
  ZOL_DATUM(ZOLDatum<AxisSystem>, "AxisSystem")
};

}  // namespace model

/// Offered by an axis system, and by any feature whose result is the body of one.
class ZOLIMf3DAxisSystem : public virtual ZOLBaseUnknown {
 public:
  virtual ZOLMathAxis GetMathAxis() const = 0;
};
using ZOLIMf3DAxisSystem_var = ZOLVar<ZOLIMf3DAxisSystem>;
