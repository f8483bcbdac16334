// The distance-projection law feature. It has no body: its build only stores the normal that signs its law.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/SupportPlane.h"
#include "modeler/WireQueries.h"
#include "shape/features/LawDistProj.h"

namespace rkn {
namespace {

/// The normal of the curves' plane, on the side of the one stored before: an edit must not turn the law upside down.
void UpdateSupportNormal(BuildRun& run, ZOLIRKNLawDistProj& law, const ZOLListPtrZOLBody& curves) {
  if (const std::optional<ZOLMathPlane> plane = ZOLRynUtilitiesBody::IsAPlanarSetOfWires(curves)) {
    law.SetSupportNormal(MakeSupportPlane(run, *plane, law.GetSupportNormal()).normal);
  }
}

class ZOLRKNLawDistProj final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const BuildPolicy policy{.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false};
    return RunBuild(Feature(), policy, [](BuildRun& run) {
      ZOLRynUtilitiesLaw::AddModification(*run.Configuration());
      const auto law = run.As<ZOLIRKNLawDistProj>();
      const ZOLISpecObject_var reference = Mandatory(law->GetReference()), definition = Mandatory(law->GetDefinition());
      const ZOLListPtrZOLBody curves{BodyOf(reference), BodyOf(definition)};
      if (ZOLRynUtilitiesLaw::GetFeatureLawLevelConfig(run.Feature()) >= kLawSignedByPiece) {
        UpdateSupportNormal(run, *law, curves);
      }
      run.StoreConfiguration();
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNLawDistProj, "RKNLawDistProj");

}  // namespace rkn
