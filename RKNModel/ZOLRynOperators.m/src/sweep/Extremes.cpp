/*
 * Measures how far a law's values and a body along a direction reach.
 */
#include "sweep/Extremes.h"

#include <algorithm>

#include "common/Cells.h"
#include "common/Inputs.h"
#include "common/Temporaries.h"

namespace rkn::sweep {

ZOLMathInterval ComputeLawMinMax(const ZOLLaw& law) {
  const ZOLMathInterval bounds = law.GetBounds();
  const double start = law.Evaluate(0), end = law.Evaluate(1);
  // A law with bounds 2 and 5 that evaluates to 6 at 1 gives 2 to 6.
  return {std::min({bounds.low, start, end}), std::max({bounds.high, start, end})};
}

ZOLMathPoint ComputeDirectionalExtremum(const ZOLTopData& data, const ZOLBody_var& body, ZOLMinMax which,
                                        const ZOLMathVector& direction) {
  Temporaries temporaries;
  const auto op = ZOLQBLCreateDirBodyExtremumCoord(body->GetFactory(), data, body, which, direction);
  const ZOLBody_var extremum = op ? temporaries.Add(ResultOf(op)) : nullptr;
  // It may be a whole edge or face, any vertex of which will do.
  const ZOLVertex_var vertex = FirstVertexOf(extremum);
  // Both a missing operator and a result without vertices end here. The point is returned by
  // value, so it does not depend on the local temporaries.
  if (!vertex) throw InternalError("RKNMODELINTERNAL_ERR_3200");
  return vertex->GetCellPoint();
}

}  // namespace rkn::sweep
