#pragma once

#include "object/Error.h"

namespace ZOLExtremeScaleServices {
/// A length with its unit, for a message.
inline std::string ShowModelValueAsString(double length) { return BuildFromNum(length) + "mm"; }
}  // namespace ZOLExtremeScaleServices
