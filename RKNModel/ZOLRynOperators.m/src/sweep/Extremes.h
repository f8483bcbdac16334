// How far a law and a body reach.
#pragma once

#include "modeler/Extremum.h"
#include "modeler/Law.h"

namespace rkn::sweep {

/// The law's own bounds, widened by its values at 0 and 1, which may lie outside its domain.
ZOLMathInterval ComputeLawMinMax(const ZOLLaw& law);

/// A point of the body that is lowest or highest along the direction; error 3200 when the modeler gives none.
ZOLMathPoint ComputeDirectionalExtremum(const ZOLTopData& data, const ZOLBody_var& body, ZOLMinMax which,
                                        const ZOLMathVector& direction);

}  // namespace rkn::sweep
