#include "modeler/Project.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepOffsetAPI_NormalProjection.hxx>

#include "modeler/kernel/Infinite.h"
#include "modeler/kernel/Lineage.h"

using namespace kernel;

ZOLBody_var ZOLIQBLHybProject::Compute() {
  if (element_->GetDimension() != kCurveDimension || support_->GetDimension() != kSurfaceDimension) {
    throw ZOLNotSupportedError("projection", "anything but wires on a shell");
  }
  const TopoDS_Shape& element = ShapeOf(*element_);
  BRepOffsetAPI_NormalProjection projection(BRepBuilderAPI_Copy(SizedTo(*support_, BoxOf(element))));
  projection.Add(element);
  projection.Build();
  const Shapes wires = ChainEdges(SubShapes(projection.Projection(), TopAbs_EDGE), Factory()->GetResolution());
  return Lineage(Journal(), {.used = {element_, support_}}).Finish(MakeBody(Factory(), MakeCompound(wires)));
}

ZOLVar<ZOLIQBLHybProject> ZOLQBLCreateTopProject(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 const ZOLBody_var& element, const ZOLBody_var& support) {
  if (!element || !support) return nullptr;
  return ZOLCreateOperator<ZOLIQBLHybProject>({"TopProject", factory, data}, element, support);
}
