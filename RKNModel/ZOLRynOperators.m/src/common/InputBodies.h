// Further ways to insist on the body of an input. They differ from BodyOf in the errors that users have come to know.
#pragma once

#include "common/Inputs.h"

namespace rkn {

/// Error 2100 whether the input or only its body is missing.
inline ZOLBody_var RequiredBodyOf(const ZOLISpecObject_var& input,
                                  ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  if (!input) throw InternalError2100(input, position);
  return BodyOf(input, position);
}

/// The body with the feature that holds it: error 1100 whether the input or only its body is missing, naming the input
/// in the second case.
inline ZOLRynUtilitiesBody::SpecBody MandatoryBody(const ZOLISpecObject_var& input,
                                                   ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  return {MandatoryFirstBody(Mandatory(input, position), position), input};
}

/// Error 700, with the name of the input, unless its body is in one piece. Some builds raise it as an internal error.
template <class Class = ZOLRynInputError>
void RequireOneDomain(const ZOLBody_var& body, const ZOLISpecObject_var& input,
                      ZOLSourcePosition position = ZOLSourcePosition::Here()) {
  if (body->GetNbDomains() != 1) throw MakeError<Class>("RKNMODELINPUT_ERR_700", {input}, position);
}

}  // namespace rkn
