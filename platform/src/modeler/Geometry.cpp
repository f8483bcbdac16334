/*
 * Evaluates points, derivatives and normals of curves and surfaces on the kernel geometry they
 * wrap, with each evaluation run inside Guarded. The stored limits are only handed out: no
 * evaluation compares its parameter with them.
 */
#include "modeler/Geometry.h"

#include <GeomLProp_SLProps.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/Shapes.h"

using namespace kernel;

ZOLCrvLimits ZOLCurve::GetLimits() const { return kernel_->limits; }

ZOLMathPoint ZOLCurve::EvalPoint(double parameter) const {
  return Guarded("point of a curve", [&] { return ToMath(kernel_->curve->Value(parameter)); });
}

ZOLMathVector ZOLCurve::EvalFirstDerivative(double parameter) const {
  // The derivative is not normalised, so its length depends on how the curve is parametrised.
  return Guarded("tangent of a curve", [&] { return ToMath(kernel_->curve->DN(parameter, 1)); });
}

ZOLSurLimits ZOLSurface::GetLimits() const { return kernel_->limits; }

ZOLMathPoint ZOLSurface::EvalPoint(const ZOLSurParam& parameter) const {
  return Guarded("point of a surface", [&] { return ToMath(kernel_->surface->Value(parameter.u, parameter.v)); });
}

ZOLMathDirection ZOLSurface::EvalNormal(const ZOLSurParam& parameter) const {
  return Guarded("normal of a surface", [&] {
    // First derivatives are enough for a normal. Where they do not define one, Normal raises an
    // exception, which has to happen inside the guard.
    return ToMath(GeomLProp_SLProps(kernel_->surface, parameter.u, parameter.v, 1, Precision::Confusion()).Normal());
  });
}
