/*
 * Turns the body of an input into either a usable body or an error that names the input. The
 * functions differ in which error they raise, so swapping one for another changes what the user
 * reads.
 */
#include "common/Inputs.h"

#include <algorithm>

#include "modeler/Points.h"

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

ZOLBody_var MadeThroughPoints(const ZOLBody_var& made, std::initializer_list<ZOLISpecObject_var> points,
                              ZOLSourcePosition position) {
  if (made) return made;
  const auto isNoPoint = [](const ZOLISpecObject_var& point) { return !ZOLPointOfBody(GetFirstBody(point)); };
  const auto noPoint = std::find_if(points.begin(), points.end(), isNoPoint);
  // The search may find a proper point behind every input; the null then leaves the error without
  // a name.
  throw Naming(InternalError900(position), noPoint == points.end() ? nullptr : *noPoint);
}

ZOLBody_var OptionalBodyOf(const ZOLISpecObject_var& input, ZOLSourcePosition position) {
  return input ? BodyOf(input, position) : nullptr;
}

}  // namespace rkn
