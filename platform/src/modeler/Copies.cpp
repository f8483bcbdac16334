#include "modeler/Copies.h"

#include <BRepBuilderAPI_Copy.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/Lineage.h"

using namespace kernel;

ZOLBody_var ZOLIQBLTopologicalOperator::CopyBody(const ZOLTopData& data, const ZOLBody_var& body) {
  if (!body) return nullptr;
  if (body->GetDimension() == kNoDimension) return body->GetFactory()->CreateBody();
  return Guarded("copy", [&] {
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(ShapeOf(*body), /*copyGeom=*/false);
    Lineage lineage(data.GetJournal(), {.changed = {body}});
    return lineage.FinishCopy(ShapeOf(*body), copy, MakeBody(body->GetFactory(), copy));
  });
}
