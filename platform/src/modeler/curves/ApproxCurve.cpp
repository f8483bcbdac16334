#include "modeler/ApproxCurve.h"

#include <BRepBuilderAPI_MakeEdge.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/topology/Shapes.h"

using namespace kernel;

ZOLBody_var ZOLIQBLFrFApproxCurve::Compute() {
  // Nothing is known of the functions. A prime number of spans is unlikely to keep step with one that is periodic.
  constexpr int kSpans = 61;
  // The fit is only checked at some points, so it aims well below what is promised.
  constexpr double kSafety = 0.01;
  const auto point = [this](double t) {
    return gp_Pnt(coordinates_[0].Eval(t), coordinates_[1].Eval(t), coordinates_[2].Eval(t));
  };
  const auto spline = TryFitCurve({point, domain_.low, domain_.high, kSafety * tolerance_, kSpans});
  const auto isAtStart = [&](const gp_Pnt& pole) { return pole.Distance(spline->StartPoint()) <= tolerance_; };
  if (!spline || std::all_of(spline->Poles().begin(), spline->Poles().end(), isAtStart)) {
    throw ModelerError<ZOLGeoOpIntError>("GeoOpIntApprox_ERR_3154", kCannotApproximateId);
  }
  curve_ = Factory()->Create<ZOLCurve>(
      std::make_shared<ZOLCurve::Kernel>(ZOLCurve::Kernel{spline.get(), {domain_.low, domain_.high}}));
  return nullptr;
}

ZOLVar<ZOLIQBLFrFApproxCurve> ZOLQBLCreateFrFApproxCurve(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                         const ZOLIQBLFrFApproxCurve::Coordinates& coordinates,
                                                         const ZOLMathInterval& domain, double tolerance) {
  return ZOLCreateOperator<ZOLIQBLFrFApproxCurve>({"FrFApproxCurve", factory, data}, coordinates, domain, tolerance);
}

ZOLBody_var ZOLQBLCreateWire(const ZOLCurve_var& curve) {
  return Guarded("wire", [&] {
    const ZOLCrvLimits limits = curve->GetLimits();
    return MakeBody(curve->GetFactory(), BRepBuilderAPI_MakeEdge(curve->GetKernel().curve, limits.low, limits.high));
  });
}
