// The motion that takes one axis system onto another.
#include "ZOLRKNTransfo.h"
#include "common/AxisSystem.h"
#include "shape/features/AxisToAxis.h"

namespace rkn {
namespace {

const ZOLSoftwareModification ModifRKNAxisToAxisBuild("ModifRKNAxisToAxisBuild", "F93EB4A7-B9B4-11D6-807C-0010B5D4491C",
                                                      3);
// These values are not passed on in numeric order: the constructor hands them to the base class as
// 1, 0, 2.
enum AxisToAxisLevel { kCoverShapeFeature = 0, kBodyFromSpec = 1, kCoverSolid = 2 };

// The body is not used. It is asked for first, so that any error BodyOf raises comes before the
// frame is read.
ZOLMathAxis ReadAxis(const ZOLISpecObject_var& feature) {
  BodyOf(feature);
  return FrameOf(feature);
}

class ZOLRKNAxisToAxis final : public ZOLRKNTransfo {
 public:
  ZOLRKNAxisToAxis() : ZOLRKNTransfo(ModifRKNAxisToAxisBuild, {kBodyFromSpec, kCoverShapeFeature, kCoverSolid}) {}

  long Build() override {
    const auto inputs = Made(ZOLVar<ZOLIRKNAxisToAxis>(Feature()));
    return RunTransfo([&](BuildRun& run) {
      const ZOLISpecObject_var feature = Mandatory(inputs->GetElement());
      InitConfiguration(run);
      // The element is read before either axis system, so its error comes first when several
      // inputs are at fault.
      const Element element = ReadElement(run, feature);
      const ZOLMathAxis reference = ReadAxis(inputs->GetReferenceAxis());
      // The reference axis system is the start of the motion and the target its end. Exchanging
      // the two would give the inverse motion.
      StoreImage(run, element, ZOLMathTransformation(reference, ReadAxis(inputs->GetTargetAxis())));
    });
  }

 private:
  /// The sections of a drawing view may be empty, and so is their image then.
  bool Recover(const Failure& failure) const override {
    BuildRun& run = failure.run;
    const ZOLISpecObject_var element = run.As<ZOLIRKNAxisToAxis>()->GetElement();
    // All three conditions must hold: there is an element, it is of this type, and it has no body.
    // A section that does have a body fails like any other element.
    const bool isEmptySection = element && element->IsOfType("RKN2DViewSectionAssemble") && !GetFirstBody(element);
    if (!isEmptySection || failure.As<ZOLReportInternalError>()) return false;
    Attempt([&] {
      // The report is opened again on the inputs the run already holds, before the configuration
      // and an empty result are stored.
      run.OpenReport(run.ReportInputs());
      run.StoreConfiguration();
      run.StoreResult(nullptr);
    });
    // Tells the caller that the failure has been dealt with. The false above leaves it as it was.
    return true;
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNAxisToAxis, "RKNAxisToAxis");
ZOL_REGISTER_TIE(ZOLIRKNApplicativeConfiguration, ZOLRKNAxisToAxis, "RKNAxisToAxis");

}  // namespace rkn
