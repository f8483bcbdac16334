// The extremum: the part of an element that lies furthest along a direction, then along a second and a third.
#include "common/AsShell.h"
#include "common/BuildRoad.h"
#include "common/ForcedReport.h"
#include "common/InputBodies.h"
#include "common/Inputs.h"
#include "common/ValidDirection.h"
#include "extremum/AlongAbsoluteAxis.h"
#include "shape/Queries.h"
#include "shape/features/Extremum.h"

namespace rkn {
namespace {

// Finds the part of an element that lies furthest along a direction by running one search on the
// body of the element and then up to two more, each on the result of the last. BuildExtremum reads
// the inputs, opens the report, searches, and only then drops a report that is not wanted and
// stores the body. The level of the modification picks the path: from level 1 on Furthest and
// Narrow do the work, while at level 0 AlongAbsoluteAxis does, and the second and third directions
// are not read.
const ZOLSoftwareModification ModifRKNExtremumBuild("ModifRKNExtremumBuild", "95A74DF3-4FE6-0000-0280-020C4E000000", 3);
enum ExtremumLevel { kAlongAnyDirection = 1, kRefuseInfiniteElement = 2, kBodyFromSpec = 3 };

/// Only a volume that is reached through the feature becomes its shell.
ZOLRynUtilitiesBody::SpecBody ReadElement(BuildRun& run, const ZOLISpecObject_var& element, int level) {
  // Below level 3 a body found on the element itself is taken as it is, volume or not.
  // MandatoryBody then serves only as the fallback.
  if (level < kBodyFromSpec && GetFirstBody(element)) return {GetFirstBody(element), element};
  const auto [body, reported] = MandatoryBody(element);
  return {AsShell(run, body), reported};
}

ZOLBody_var Furthest(BuildRun& run, const ZOLBody_var& body, ZOLMinMax which, const ZOLMathVector& direction) {
  return run.Temporary(ResultOf(ZOLQBLCreateDirBodyExtremumCoord(run.Factory(), run.Data(), body, which, direction)));
}

/// A direction that is not given is passed over, but one of zero length also stops the next.
ZOLBody_var Narrow(BuildRun& run, const ZOLIRKNExtremum& extremum, ZOLBody_var body) {
  // Each pass replaces the body, so the third direction chooses only among what the second has
  // left.
  for (const auto& [direction, which] : {std::pair(extremum.GetDirection2(), extremum.GetMinMax2()),
                                         std::pair(extremum.GetDirection3(), extremum.GetMinMax3())}) {
    if (!direction) continue;
    const ZOLMathVector vector = direction->GetDirection().value_or(ZOLMathVector());
    if (vector.Norm() == 0) break;
    body = Furthest(run, body, which, vector);
  }
  return body;
}

void BuildExtremum(BuildRun& run) {
  const auto extremum = run.As<ZOLIRKNExtremum>();
  const int level = run.Level(ModifRKNExtremumBuild);
  const ZOLISpecObject_var element = Mandatory(extremum->GetElement());
  // At levels 0 and 1 an infinite element is let through to the search.
  if (level >= kRefuseInfiniteElement && ZOLRynUtilitiesBody::IsInfinite(element)) {
    throw InputError("RKNMODELINPUT_ERR_8500");
  }
  const ZOLMathVector direction = VectorOfValid(extremum->GetDirection());
  const auto [body, reported] = ReadElement(run, element, level);

  // The report names what ReadElement returned, which need not be the element the feature points
  // to.
  run.ForceReport({{reported, kNoCopy}});
  const ZOLBody_var result = level >= kAlongAnyDirection
                                 ? Narrow(run, *extremum, Made(Furthest(run, body, extremum->GetMinMax(), direction)))
                                 : extremum::AlongAbsoluteAxis(run, body, extremum->GetMinMax(), direction);
  DiscardUnwantedReport(run);
  run.StoreResult(Made(result));
  run.StoreConfiguration();
}

class ZOLRKNExtremum final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override { return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError}, BuildExtremum); }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNExtremum, "RKNExtremum");

}  // namespace rkn
