// Places the origin of a cartesian grid on the plane of its working support.
#include "common/Inputs.h"
#include "shape/Queries.h"
#include "shape/features/WorkingSupport.h"

namespace rkn {
namespace {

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
    const ZOLMathPlane plane = ZOLRKNGetAxis(workingSupport->GetSupport());
    const ZOLPoint_var point(workingSupport->GetOriginElement());
    grid->SetOrigin(point ? plane.Project(point->GetMathPoint()) : plane.GetOrigin());
    return S_OK;
  }
};

}  // namespace

ZOL_REGISTER_BOA(ZOLIRKNGridUpdate, ZOLRKNGridUpdateExt, "RKNCartGrid");

}  // namespace rkn
