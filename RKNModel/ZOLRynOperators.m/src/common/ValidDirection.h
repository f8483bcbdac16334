#pragma once

#include "common/Inputs.h"
#include "shape/Direction.h"

namespace rkn {

/// The vector of a direction that must be there and be defined, else error 1100, naming the input when the feature
/// given is no such direction. Zero when it cannot be evaluated.
inline ZOLMathVector VectorOfValid(const ZOLInputAs<ZOLIRKNDirection>& direction,
                                   ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  if (!direction || !direction->IsValid()) throw Naming(InternalError1100(position), direction.Given());
  return direction->GetDirection().value_or(ZOLMathVector());
}

/// The same for a direction that the build has already read.
inline ZOLMathVector VectorOfValid(const ZOLIRKNDirection_var& direction,
                                   ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  if (!direction || !direction->IsValid()) throw InternalError1100(position);
  return direction->GetDirection().value_or(ZOLMathVector());
}

/// The same, but error 1100 also when it cannot be evaluated.
template <class Direction>
ZOLMathVector VectorOfReadable(const Direction& direction, ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  const ZOLMathVector vector = VectorOfValid(direction, position);
  Mandatory(direction->GetDirection(), position);
  return vector;
}

/// The unit vector of a direction; the input error 8000 when it cannot be evaluated.
inline ZOLMathDirection UnitVectorOf(const ZOLIRKNDirection& direction,
                                     ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  const std::optional<ZOLMathVector> vector = direction.GetDirection();
  if (!vector) throw InputError("RKNMODELINPUT_ERR_8000", {}, position);
  return *vector;
}

}  // namespace rkn
