#include "modeler/Copies.h"

#include <BRepBuilderAPI_Copy.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

ZOLBody_var ZOLIQBLTopologicalOperator::CopyBody(const ZOLTopData& data, const ZOLBody_var& body) {
  if (!body) return nullptr;
  if (body->GetDimension() == kNoDimension) return body->GetFactory()->CreateBody();
  return Guarded("copy", [&] {
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(ShapeOf(*body), /*copyGeom=*/false);
    JournalRecorder recorder(data.GetJournal(), {.changed = {body}});
    return recorder.FinishCopy(ShapeOf(*body), copy, MakeBody(body->GetFactory(), copy));
  });
}
