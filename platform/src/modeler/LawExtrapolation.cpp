/*
 * Widens a law by continuing its end pieces, without new joints, then maps it to 0 to 1.
 */
#include "modeler/LawExtrapolation.h"

ZOLLaw_var ZOLQBLLawUtilities::CreateC2ExtrapolationCompositeLaw(const ZOLLaw& law, double start, double end) {
  std::vector<double> breaks = law.GetParameters();
  std::vector<ZOLMathFunctionX> pieces = law.GetPieceFunctions();
  // Shifted because this piece's parameter now counts from the new start.
  pieces.front() = pieces.front().Substituted(start - breaks.front(), 1);
  breaks.front() = start;
  breaks.back() = end;
  ZOLLaw_var wider = law.GetFactory()->CreateCompositeLaw(breaks, pieces);
  wider->Reparameterize(0, 1);
  return wider;
}
