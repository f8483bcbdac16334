// Places the origin of a cartesian grid on the plane of its working support.
#include "ModifRKNWorkingSupport.h"
#include "common/Inputs.h"
#include "shape/Queries.h"
#include "shape/features/WorkingSupport.h"

namespace rkn {
namespace {

/// Levels of ModifRKNWorkingSupport.
enum WorkingSupportLevel { kFrameOfCurvedSupport = 1 };

/// Without a configuration the grid stays on the xy plane.
ZOLMathPlane PlaneOf(const ZOLIRKNWorkingSupport& workingSupport) {
  const ZOLSoftwareConfiguration_var configuration = ZOLRynBaseBuild::ZOLRKNGetConfiguration(workingSupport.Feature());
  if (!configuration) return {};
  const bool knowsCurved = configuration->GetModificationLevel(ModifRKNWorkingSupport) >= kFrameOfCurvedSupport;
  return ZOLRKNGetAxis(workingSupport.GetSupport(),
                       knowsCurved ? ZOLCurvedSupportFrame::kMiddleTangentPlane : ZOLCurvedSupportFrame::kNone);
}

class ZOLRKNGridUpdateExt final : public ZOLFeatureExtension, public ZOLIRKNGridUpdate {
 public:
  long UpdateGrid(const ZOLBaseUnknown_var& feature) override {
    const ZOLVar<ZOLIRKNWorkingSupport> workingSupport(feature);
    if (!workingSupport) return S_OK;
    const ZOLVar<ZOLIRKNCartesianGrid> grid(Feature());
    if (!workingSupport->GetSupport()) {
      grid->Refresh();
      throw InternalError1100();
    }
    const ZOLMathPlane plane = PlaneOf(*workingSupport);
    const ZOLPoint_var point(workingSupport->GetOriginElement());
    grid->SetOrigin(point ? plane.Project(point->GetMathPoint()) : plane.GetOrigin());
    return S_OK;
  }
};

}  // namespace

ZOL_REGISTER_BOA(ZOLIRKNGridUpdate, ZOLRKNGridUpdateExt, "RKNCartGrid");

}  // namespace rkn
