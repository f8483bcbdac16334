/*
 * Samples an edge at 21 points evenly spaced by length and answers the least and greatest radius
 * of curvature among them, so an extremum between two samples can be missed.
 */
#include "modeler/CurvatureAnalysis.h"

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/WireView.h"

ZOLStCurvatureFunctional::Extremums ZOLStCurvatureFunctional::GetMinMaxExtremums(const ZOLCell& edge) {
  constexpr int kSteps = 20;
  return kernel::Guarded("curvature analysis", [&] {
    const kernel::WireView view(kernel::Shapes{kernel::ShapeOf(edge)});
    std::vector<double> radii;
    for (int i = 0; i <= kSteps; ++i) {
      const double curvature = view.At(view.Length() * i / kSteps).curvature.Norm();
      // A straight place has no finite radius and is left out; an edge without curvature at any
      // sample gives default Extremums.
      if (curvature > 0) radii.push_back(1 / curvature);
    }
    if (radii.empty()) return Extremums();
    const auto [least, greatest] = std::minmax_element(radii.begin(), radii.end());
    return Extremums{*least, *greatest};
  });
}
