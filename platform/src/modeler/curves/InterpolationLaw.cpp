/*
 * Builds a law over the ratios 0 to 1 of a spine from values given at some of them. Compute checks
 * the input, closes the series on a closed spine, gets the inner pieces from Pieces and fills up
 * both ends, so that breaks and pieces cover the whole range. The result stays in law_; input that
 * cannot be used ends the run before law_ is set.
 */
#include "modeler/InterpolationLaw.h"

#include "modeler/TopoServices.h"
#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Convert.h"

namespace {

using Parameters = ZOLRynInterpolationLawOpe::Parameters;
using Functions = std::vector<ZOLMathFunctionX>;

/// Ratios nearer than this are one.
constexpr double kSameRatio = 1e-9;

/// One for each gap between ratios.
Functions Pieces(ZOLGeoFactory& factory, const Parameters& in, bool isClosed) {
  const int last = static_cast<int>(in.ratios.size()) - 1;
  Functions pieces;
  // A single ratio leaves no gap and so no piece; Compute then adds the constant ends.
  if (in.mode == ZOLInterpolationMode::kLinear || last == 0) {
    for (int i = 0; i < last; ++i) {
      // Each piece counts from its own break: ratios 0.2 and 0.6 with values 1 and 3 give 1 + 5t.
      const double slope = (in.values[i + 1] - in.values[i]) / (in.ratios[i + 1] - in.ratios[i]);
      pieces.push_back(ZOLMathPolynomX({in.values[i], slope}));
    }
    return pieces;
  }
  const auto spline = factory.CreateSplineLaw(in.ratios, in.values);
  if (isClosed) spline->SetClosed();
  // Beyond an inner end the law stays constant, so a slope of zero there avoids a kink.
  if (!isClosed && in.ratios.front() > kSameRatio) spline->SetDerivative(0, 0);
  if (!isClosed && in.ratios.back() < 1 - kSameRatio) spline->SetDerivative(last, 0);
  pieces = spline->GetPieceFunctions();
  factory.Remove(spline);
  return pieces;
}

}  // namespace

ZOLBody_var ZOLRynInterpolationLawOpe::Compute() {
  Parameters in = in_;
  const bool isClosed = ZOLRynUtilitiesBody::IsAClosedWire(in.spine);
  if (!in.spine || in.ratios.empty()) return nullptr;
  for (const double value : in.values) kernel::Finite(value, "value of a law");
  if (isClosed) {
    // The first value returns one turn later: ratios 0.2 and 0.7 become 0.2, 0.7 and 1.2.
    in.ratios.push_back(in.ratios.front() + 1);
    in.values.push_back(in.values.front());
  }
  const auto crowds = [](double ratio, double next) { return next - ratio <= kSameRatio; };
  // This also catches ratios that descend, and on a closed spine 0 and 1 given together. It must
  // follow the closing and precede Pieces, which divides by the gaps.
  if (std::adjacent_find(in.ratios.begin(), in.ratios.end(), crowds) != in.ratios.end()) return nullptr;

  std::vector<double> breaks = in.ratios;
  Functions pieces = Pieces(*Factory(), in, isClosed);
  if (breaks.front() > kSameRatio) {
    // On a closed spine, the last piece carries on past the vertex.
    const auto head =
        isClosed ? pieces.back().Substituted(1 - breaks.end()[-2], 1) : ZOLMathPolynomX({in.values.front()});
    pieces.insert(pieces.begin(), head);
    breaks.insert(breaks.begin(), 0);
  }
  if (breaks.back() < 1 - kSameRatio) {
    pieces.push_back(ZOLMathPolynomX({in.values.back()}));
    breaks.push_back(1);
  }
  // Ends within kSameRatio of the border, or past 1 on a closed spine, are set exactly to it.
  breaks.front() = 0;
  breaks.back() = 1;
  law_ = Factory()->CreateCompositeLaw(breaks, pieces);
  return nullptr;
}

ZOLBody_var ZOLRynInterpolationLawOpe::GetSmoothedSpine() const { return ZOLMfTopoServices::CopyBody(in_.spine); }

ZOLVar<ZOLRynInterpolationLawOpe> ZOLRKNCreateInterpolationLawOpe(const ZOLGeoFactory_var& factory,
                                                                  const ZOLTopData& data) {
  return ZOLCreateOperator<ZOLRynInterpolationLawOpe>({"InterpolationLawOpe", factory, data});
}
