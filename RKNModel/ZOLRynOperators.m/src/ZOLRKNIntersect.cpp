// The intersection of two elements.
#include "common/BuildRoad.h"
#include "common/InputBodies.h"
#include "common/Inputs.h"
#include "modeler/Intersect.h"
#include "object/Settings.h"
#include "shape/features/Intersect.h"

namespace rkn {
namespace {

using ZOLRynUtilitiesBody::SpecBody;

/// Levels of the platform's ModifRKNIntersect.
enum IntersectLevel { kCopySurfaceInsideVolume = 5 };

/// The part of a surface inside a volume goes on under the names of that surface.
ZOLReportInput ReportInput(const SpecBody& element, const SpecBody& other, bool copiesSurface) {
  const bool isCut =
      element.body->GetDimension() == kSurfaceDimension && other.body->GetDimension() == kVolumeDimension;
  return {element.feature, copiesSurface && isCut ? kCopy : kNoCopy};
}

void SetOptions(ZOLIRKNIntersectOperator& op, BuildRun& run) {
  const auto intersection = run.As<ZOLIRKNIntersect>();
  const auto hidden = run.As<ZOLIRKNPrivateIntersect>();
  op.SetFirstIntOption(intersection->GetFirstIntOption());
  op.SetSecondIntOption(intersection->GetSecondIntOption());
  op.SetThirdFlag(intersection->GetThirdFlag());
  op.SetSecondFlag(intersection->GetSecondFlag());
  op.SetVolumeSurfaceMode(intersection->GetVolumeSurfaceMode());
  op.SetPrivateFlag(hidden && hidden->GetPrivateFlag());
  op.SetNewConfiguration(run.Configuration()->IsNew());
  op.SetDiagnosisMode(IsDiagnosisModeOn());
}

class ZOLRKNIntersect final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {}, [](BuildRun& run) {
      const auto intersection = run.As<ZOLIRKNIntersect>();
      ZOLRynSectionsServices::Check2DViewIntersectRefPointInput(*intersection);
      const ZOLISpecObject_var firstElement = Mandatory(intersection->GetFirstElement());
      const ZOLISpecObject_var secondElement = Mandatory(intersection->GetSecondElement());
      run.RecordFlags({ModifRKNIntersect});
      const SpecBody first = MandatoryBody(firstElement), second = MandatoryBody(secondElement);

      const bool copiesSurface =
          run.Level(ModifRKNIntersect) >= kCopySurfaceInsideVolume && intersection->GetVolumeSurfaceMode();
      run.OpenReport({ReportInput(first, second, copiesSurface), ReportInput(second, first, copiesSurface)});

      const auto op = Made(ZOLRKNCreateIntersectOperator(run.Factory(), run.Data(), first.body, second.body));
      SetOptions(*op, run);
      // A run that fails without telling why has still failed: its empty result would pass for elements apart.
      if (const long status = op->Run(); status < 0) Made(ZOLError::ZOLGetLastError(status))->Throw();

      // Elements that do not meet are no failure: the feature is left without a body.
      run.StoreConfiguration();
      run.StoreResult(op->GetResult());
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNIntersect, "RKNIntersect");

}  // namespace rkn
