#pragma once

#include "common/Inputs.h"
#include "shape/AxisSystem.h"

namespace rkn {

/// The frame of an input that must be there and be an axis system, else error 1100.
inline ZOLMathAxis FrameOf(const ZOLISpecObject_var& axisSystem,
                           ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  return Mandatory(ZOLIMf3DAxisSystem_var(axisSystem), position)->GetMathAxis();
}

}  // namespace rkn
