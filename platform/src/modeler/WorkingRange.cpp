#include "modeler/WorkingRange.h"

#include <BRepBndLib.hxx>

#include "modeler/Errors.h"
#include "modeler/kernel/Infinite.h"

using namespace kernel;

void ZOLCheckWorkingRange(const ZOLBody& body, std::string_view what) {
  Bnd_Box box;
  if (!HasInfiniteCell(body)) {
    box = BoxOf(ShapeOf(body));
  } else {
    for (const ZOLDomain_var& domain : body.GetDomains()) {
      for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
        if (!use.cell->IsInfinite()) BRepBndLib::Add(ShapeOf(*use.cell), box);
      }
    }
  }
  if (box.IsVoid()) return;
  const gp_XYZ low = box.CornerMin().XYZ(), high = box.CornerMax().XYZ();
  double reach = 0;
  for (int axis = 1; axis <= 3; ++axis) reach = std::max({reach, -low.Coord(axis), high.Coord(axis)});
  if (reach <= ZOLTolerance::kWorkingRange) return;
  throw ModelerError<ZOLNTXInputError>(
      "ModelerInput_ERR_OutOfRange", 0,
      {std::string(what), BuildFromNum(reach), BuildFromNum(ZOLTolerance::kWorkingRange)});
}
