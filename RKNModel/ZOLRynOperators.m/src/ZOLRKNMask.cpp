// The mask: a display object, whose build only has it drawn.
#include "common/Announce.h"
#include "shape/BaseBuild.h"
#include "shape/features/Mask.h"

namespace rkn {
namespace {

class ZOLRKNMask final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    AnnounceBuilt<ZOLIRKNMaskSet>(Feature());
    CheckOptionalAttributeMapping(Feature());
    return S_OK;
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNMask, "RKNMask");

}  // namespace rkn
