#include "modeler/WorkingRange.h"

#include "modeler/Errors.h"
#include "modeler/kernel/CellData.h"

using namespace kernel;

namespace {

double ReachOf(const Bnd_Box& box) {
  if (box.IsVoid()) return 0;
  const gp_XYZ low = box.CornerMin().XYZ(), high = box.CornerMax().XYZ();
  double reach = 0;
  for (int axis = 1; axis <= 3; ++axis) reach = std::max({reach, -low.Coord(axis), high.Coord(axis)});
  return reach;
}

template <class Describe>
void CheckRange(const ZOLBody& body, const Describe& what) {
  // A box that an operator handed down may be looser than the kernel's own: only one well inside the range decides.
  if (const auto known = KnownEnclosure(body); known && ReachOf(*known) <= ZOLTolerance::kWorkingRange / 2) return;
  Bnd_Box box;
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
      if (!use.cell->IsInfinite()) box.Add(ExactBoxOf(*use.cell));
    }
  }
  const double reach = ReachOf(box);
  if (reach <= ZOLTolerance::kWorkingRange) return;
  throw ModelerError<ZOLNTXInputError>("ModelerInput_ERR_OutOfRange", 0,
                                       {what(), BuildFromNum(reach), BuildFromNum(ZOLTolerance::kWorkingRange)});
}

}  // namespace

void ZOLCheckWorkingRange(const ZOLBody& body, std::string_view what) {
  CheckRange(body, [&] { return std::string(what); });
}

void ZOLCheckResultRange(const ZOLBody& result, std::string_view operatorName) {
  CheckRange(result, [&] { return "result of the modeler's " + std::string(operatorName); });
}
