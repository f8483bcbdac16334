#pragma once

#include "common/Inputs.h"
#include "shape/AxisSystem.h"

namespace rkn {

/// The frame of an input that must be there and be an axis system, else error 1100, naming any other feature.
inline ZOLMathAxis FrameOf(const ZOLISpecObject_var& axisSystem,
                           ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  return MandatoryAs<ZOLIMf3DAxisSystem>(axisSystem, position)->GetMathAxis();
}

}  // namespace rkn
