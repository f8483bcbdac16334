#include "modeler/kernel/numerics/Samples.h"

#include <array>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>

#include "modeler/kernel/numerics/Tracing.h"
#include "modeler/kernel/topology/CellData.h"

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
  std::optional<std::vector<gp_Pnt>>& samples = cell.GetKernel().EnsureCache().samples;
  if (!samples) samples = SamplesOf(ShapeOf(cell));
  return *samples;
}

std::vector<gp_Pnt> SomeSamplesOf(const ZOLCell& cell) {
  // The first point, those a third and two thirds of the way along, and the last: at least three distinct points even
  // on a closed edge.
  const auto some = [](std::size_t count) {
    return std::array<std::size_t, 4>{0, (count - 1) / 3, 2 * (count - 1) / 3, count - 1};
  };
  const ZOLCell::Kernel::Cache* cache = cell.GetKernel().cache.get();
  const bool known = cache && cache->samples;
  const TopoDS_Shape& shape = ShapeOf(cell);
  if (known || shape.ShapeType() != TopAbs_EDGE) {
    const std::vector<gp_Pnt>& all = SamplesOf(cell);
    if (all.size() <= 4) return all;
    std::vector<gp_Pnt> points;
    for (const std::size_t i : some(all.size())) points.push_back(all[i]);
    return points;
  }
  const TopoDS_Edge& edge = TopoDS::Edge(shape);
  if (BRep_Tool::Degenerated(edge)) return {};
  // The same parameters and evaluations as SamplesOf, so that these are some of its points exactly.
  const std::vector<double> parameters = SampleParameters(edge);
  const BRepAdaptor_Curve curve(edge);
  std::vector<gp_Pnt> points;
  for (const std::size_t i : some(parameters.size())) points.push_back(curve.Value(parameters[i]));
  return points;
}

}  // namespace kernel
