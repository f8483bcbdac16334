// Reading inputs, and insisting on what a build cannot do without.
#pragma once

#include "common/Errors.h"
#include "feature/Inputs.h"
#include "object/Enumerator.h"
#include "shape/Services.h"

namespace rkn {

using ZOLRynUtilitiesBody::GetBodyFromSpec;
using ZOLRynUtilitiesBody::GetFirstBody;

/// An input that must be there; its absence is error 1100.
template <class Input>
Input Mandatory(Input input, ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  if (!input) throw InternalError1100(position);
  return input;
}

/// An input read as the interface that it must offer; error 1100 without it, naming the feature given when it offers
/// another.
template <class Interface>
ZOLVar<Interface> Mandatory(const ZOLInputAs<Interface>& input,
                            ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  if (!input) throw Naming(InternalError1100(position), input.Given());
  return input;
}

/// The same for an input that the build reads as an interface of its own choosing.
template <class Interface>
ZOLVar<Interface> MandatoryAs(const ZOLISpecObject_var& input, ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  return Mandatory(ZOLInputAs<Interface>(input), position);
}

/// A mode, type or option that is one of its enumerators; any other value has no meaning and is error 1100.
template <ZOLFixedEnum Enum>
Enum Known(Enum value, ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  if (!ZOLIsEnumerator(value)) throw InternalError1100(position);
  return value;
}

/// Something that the modeler must have made, be it a body or an operator; its absence is error 900.
template <class Object>
Object Made(Object object, ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  if (!object) throw InternalError900(position);
  return object;
}

/// The body of an input that the build cannot do without: error 1100 without it, naming the input when it is there.
ZOLBody_var MandatoryFirstBody(const ZOLISpecObject_var& input, ZOLSourcePosition position = ZOLSourcePosition::Here());

/// The body of a mandatory input: error 1100 without the input, error 2100 with its name without the body.
ZOLBody_var BodyOf(const ZOLISpecObject_var& input, ZOLSourcePosition position = ZOLSourcePosition::Here());

/// The same for an input that may be absent, and then has no body.
ZOLBody_var OptionalBodyOf(const ZOLISpecObject_var& input, ZOLSourcePosition position = ZOLSourcePosition::Here());

/// The stored value of a parameter that may be absent: a length in model units, an angle in degrees.
inline double StoredValueOr(const ZOLIWobParm_var& parameter, double absent) {
  return parameter ? parameter->GetStoredValue() : absent;
}

/// What the modeler made through points: error 900 without it, naming the first of them whose body is no point.
ZOLBody_var MadeThroughPoints(const ZOLBody_var& made, std::initializer_list<ZOLISpecObject_var> points,
                              ZOLSourcePosition position = ZOLSourcePosition::Here());

/// Runs an operator and answers its result, which may be none. No operator, or a run that answers a failure, is the
/// error of that key: whatever the operator left behind a failed run is no result.
template <class Operator>
ZOLBody_var ResultOf(const ZOLVar<Operator>& op, std::string_view key = "RKNMODELINTERNAL_ERR_900",
                     ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  if (!op || op->Run() != S_OK) throw InternalError(key, {}, position);
  return op->GetResult();
}

}  // namespace rkn
