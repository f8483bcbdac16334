/*
 * Collects points from a vertex or from the edges of a shape, and keeps those of a cell in its
 * kernel data.
 */
#include "modeler/kernel/Samples.h"

#include <BRepAdaptor_Curve.hxx>

#include "modeler/kernel/CellData.h"
#include "modeler/kernel/Tracing.h"

namespace kernel {

std::vector<gp_Pnt> SamplesOf(const TopoDS_Shape& shape) {
  if (shape.ShapeType() == TopAbs_VERTEX) return {SamplePoint(shape)};
  std::vector<gp_Pnt> points;
  for (const TopoDS_Shape& edge : SubShapes(shape, TopAbs_EDGE)) {
    const BRepAdaptor_Curve curve(TopoDS::Edge(edge));
    for (const double t : SampleParameters(curve.Edge())) points.push_back(curve.Value(t));
  }
  return points;
}

const std::vector<gp_Pnt>& SamplesOf(const ZOLCell& cell) {
  // The caller gets a reference into this cache, so it holds only until the samples are reset or
  // the cell goes.
  std::optional<std::vector<gp_Pnt>>& samples = cell.GetKernel().samples;
  if (!samples) samples = SamplesOf(ShapeOf(cell));
  return *samples;
}

}  // namespace kernel
