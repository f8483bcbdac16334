#include "common/Inputs.h"

namespace rkn {

ZOLBody_var BodyOf(const ZOLISpecObject_var& input, ZOLSourcePosition position) {
  ZOLBody_var body = GetFirstBody(Mandatory(input, position));
  if (!body) throw InternalError2100(input, position);
  return body;
}

ZOLBody_var MandatoryFirstBody(const ZOLISpecObject_var& input, ZOLSourcePosition position) {
  ZOLBody_var body = GetFirstBody(input);
  if (!body) throw Naming(InternalError1100(position), input);
  return body;
}

ZOLBody_var OptionalBodyOf(const ZOLISpecObject_var& input, ZOLSourcePosition position) {
  return input ? BodyOf(input, position) : nullptr;
}

}  // namespace rkn
