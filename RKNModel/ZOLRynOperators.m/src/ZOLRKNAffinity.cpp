// The affinity. The feature knows its matrix; the build checks the references and applies it.
#include "ZOLRKNTransfo.h"
#include "shape/features/Affinity.h"

namespace rkn {
namespace {

const ZOLSoftwareModification ModifRKNAffinityBuild("ModifRKNAffinityBuild", "0C5AD207-B9AF-11D6-807C-0010B5D4491C", 3);
enum AffinityLevel { kBodyFromSpec = 1, kCover = 2 };

class ZOLRKNAffinity final : public ZOLRKNTransfo {
 public:
  ZOLRKNAffinity() : ZOLRKNTransfo(ModifRKNAffinityBuild, {kBodyFromSpec, kCover, kCover}) {}

  long Build() override {
    return RunTransfo([this](BuildRun& run) {
      const auto affinity = Mandatory(run.As<ZOLIRKNAffinity>());
      const ZOLISpecObject_var feature = Mandatory(affinity->GetElement());
      InitConfiguration(run);
      // The order decides which of several references without a body is named.
      for (const ZOLISpecObject_var& reference :
           {affinity->GetFirstReference(), affinity->GetThirdReference(), affinity->GetSecondReference()}) {
        if (reference) ReadReference(run, reference);
      }
      const Element element = ReadElement(run, feature);
      StoreImage(run, element, *Mandatory(affinity->GetTransformation()));
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNAffinity, "RKNAffinity");
ZOL_REGISTER_TIE(ZOLIRKNApplicativeConfiguration, ZOLRKNAffinity, "RKNAffinity");

}  // namespace rkn
