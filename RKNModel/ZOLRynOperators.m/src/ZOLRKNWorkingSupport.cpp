// The working support. It computes nothing: it has its grid follow the support, and tells the visualisation.
#include "ModifRKNWorkingSupport.h"
#include "common/Announce.h"
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "shape/features/WorkingSupport.h"

const ZOLSoftwareModification ModifRKNWorkingSupport("ModifRKNWorkingSupport", "3FE92242-6F69-4DAF-B561-816A992D7A73",
                                                     3);

namespace rkn {
namespace {

enum WorkingSupportLevel { kRequireSupport = 3 };

void BuildWorkingSupport(BuildRun& run) {
  const auto workingSupport = run.As<ZOLIRKNWorkingSupport>();
  // Without this interface the run ends before any flag, announcement or configuration.
  if (!workingSupport) return;
  run.RecordFlags({ModifRKNWorkingSupport});
  // From level 3 on, the support has to be there. At level 2, for example, the build goes on
  // without looking at it.
  if (run.Level(ModifRKNWorkingSupport) >= kRequireSupport) Mandatory(workingSupport->GetSupport());
  // A grid is optional: without one, or with one that cannot be updated, this step is skipped.
  if (const ZOLVar<ZOLIRKNGridUpdate> grid{workingSupport->GetGrid()}) grid->UpdateGrid(run.Feature());
  // Announced after the grid has followed, so that whoever listens finds it up to date.
  AnnounceBuilt<ZOLIRKNWorkingSupportSet>(run.Feature());
  run.StoreConfiguration();
}

void TakeOffDisplay(Failure& failure) {
  const auto events = failure.run.As<ZOLIModelEvents>();
  // An internal error of the report leaves the display alone; other failures send the delete
  // event.
  if (events && !failure.As<ZOLReportInternalError>()) events->Dispatch(ZOLModelEvent::kDelete);
}

class ZOLRKNWorkingSupport final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(),
                    {.inactiveTest = InactiveTest::kDestroyed, .discardReport = false, .onFailure = TakeOffDisplay},
                    BuildWorkingSupport);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNWorkingSupport, "RKNWSupport");

}  // namespace rkn
