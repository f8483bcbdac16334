// The multi-selection: it only holds features, so there is nothing to build.
#include "shape/BaseBuild.h"

namespace rkn {
namespace {

class ZOLRKNMultiSel final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override { return S_OK; }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNMultiSel, "RKNMultiSel");

}  // namespace rkn
