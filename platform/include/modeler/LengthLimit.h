#pragma once

namespace ZOLTolerance {

/// The greatest length that the modeler works with.
constexpr double GetLengthLimit() { return 1e5; }

}  // namespace ZOLTolerance
