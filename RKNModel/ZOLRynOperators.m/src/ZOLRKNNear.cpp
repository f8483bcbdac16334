// The near feature: the one domain of an element that is nearest to a reference, or farthest from it.
#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "common/ChosenCells.h"
#include "common/Distances.h"
#include "common/Inputs.h"
#include "shape/features/Near.h"

namespace rkn {
namespace {

// Splits an element into its domains and keeps the one nearest to a reference body, or farthest
// from it. BestDomain makes a temporary body of each domain and measures it against the reference;
// ComputeNear reports the winner's cells against the element and stores it. A tie for the lead, an
// unknown mode or an element without domains leaves no winner, and the build then fails with an
// input error.
const ZOLSoftwareModification ModifRKNNearBuild("ModifRKNNearBuild", "9AA43CA2-9A3E-0000-0280-020A3A000000", 1);
enum NearLevel { kWithReport = 1 };

/// Two domains that tie for the lead both drop out, and a later one has to beat their distance.
ZOLBody_var BestDomain(BuildRun& run, const ZOLBody_var& element, const ZOLBody_var& reference, ZOLNearMode mode) {
  if (mode != ZOLNearMode::kNearest && mode != ZOLNearMode::kFarthest) return nullptr;
  const double tolerance = run.Factory()->GetResolution();
  ZOLBody_var best;
  std::optional<double> bestDistance;
  for (const ZOLDomain_var& domain : element->GetDomains()) {
    const ZOLBody_var candidate = run.Temporary(BodyOfDomain(domain));
    const double distance = DistanceOfBodies(run.Data(), candidate, reference);
    // Positive when the candidate beats the best so far, in either mode: for the nearest, 3
    // against 5 gives 2. The first domain is compared with itself and gives 0.
    const double lead = (mode == ZOLNearMode::kFarthest ? 1 : -1) * (distance - bestDistance.value_or(distance));
    if (!bestDistance || lead > tolerance) {
      best = candidate;
      bestDistance = distance;
    } else if (lead >= -tolerance) {
      // The distance is kept though the body is dropped. For the nearest, distances 3, 3, 5 leave
      // no winner, while 3, 3, 2 choose the third.
      best = nullptr;
    }
  }
  return best;
}

void ComputeNear(BuildRun& run) {
  const auto near = run.As<ZOLIRKNNear>();
  const ZOLBody_var element = MandatoryFirstBody(near->GetMultipleElement());
  const ZOLBody_var reference = MandatoryFirstBody(near->GetReferenceElement());
  run.RecordFlags({ModifRKNNearBuild});

  const ZOLBody_var best = BestDomain(run, element, reference, near->GetNearMode());
  // Stored before the check, so it is done even when no domain wins.
  run.StoreConfiguration();
  if (!best) throw InputError("RKNMODELINPUT_ERR_2300");

  if (run.Level(ModifRKNNearBuild) >= kWithReport) run.OpenReport({{near->GetMultipleElement()}});
  ReportChosenCells(run.Journal(), best->GetAllCells(), element);
  run.StoreResult(best);
}

class ZOLRKNNear final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false},
                    ComputeNear);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNNear, "RKNNear");

}  // namespace rkn
