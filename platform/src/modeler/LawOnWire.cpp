/*
 * Makes a law that is constant along each edge of a wire, with breaks at the summed edge lengths,
 * scaled to 0 to 1. Edges of length 1 and 3 give breaks 0, 0.25 and 1.
 */
#include "modeler/LawOnWire.h"

#include <BRepAdaptor_Curve.hxx>
#include <GCPnts_AbscissaPoint.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/topology/Shapes.h"

using namespace kernel;

ZOLBody_var ZOLIQBLCreateLawOnWire::Compute() {
  std::vector<double> breaks{0};
  for (const ZOLOrientedCell& edge : ZOLWire_var(wire_->GetDomain(1))->GetOrientedCells()) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(ShapeOf(edge)));
    breaks.push_back(breaks.back() + GCPnts_AbscissaPoint::Length(curve, ZOLTolerance::LengthEpsilon));
  }
  std::vector<ZOLMathFunctionX> pieces;
  // One value per edge is needed, in the order of the wire's edges; the law's constructor refuses
  // another count.
  for (const double value : values_) pieces.push_back(ZOLMathPolynomX({Finite(value, "value of a law")}));
  law_ = Factory()->CreateCompositeLaw(breaks, pieces);
  law_->Reparameterize(0, 1);
  // The outcome is law_; there is no body to return.
  return nullptr;
}

ZOLVar<ZOLIQBLCreateLawOnWire> ZOLQBLCreateCreateLawOnWire(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& wire) {
  if (!wire) return nullptr;
  return ZOLCreateOperator<ZOLIQBLCreateLawOnWire>({"CreateLawOnWire", factory, data}, wire);
}
