/*
 * Copies a body's topology while sharing its geometry, and journals the copy against the original.
 */
#include "modeler/Copies.h"

#include <BRepBuilderAPI_Copy.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

ZOLBody_var ZOLIQBLTopologicalOperator::CopyBody(const ZOLTopData& data, const ZOLBody_var& body) {
  if (!body) return nullptr;
  // A body without dimension gets a new empty body from its own factory, and nothing is journalled
  // for it.
  if (body->GetDimension() == kNoDimension) return body->GetFactory()->CreateBody();
  return Guarded("copy", [&] {
    BRepBuilderAPI_Copy copying(ShapeOf(*body), /*copyGeom=*/false);
    JournalRecorder recorder(data.GetJournal(), {.changed = {body}});
    return recorder.FinishCopy(copying, ShapeOf(*body), MakeBody(body->GetFactory(), copying.Shape()));
  });
}
