// The spiral: flat, from a start radius to an end that is given by two of angle, radius and pitch.
#include "common/BuildRoad.h"
#include "common/ValidDirection.h"
#include "modeler/Winding.h"
#include "shape/features/Spiral.h"

namespace rkn {
namespace {

// Makes the spiral's body in a single pass. The centre, support, reference direction, start radius
// and orientation go to the operator when it is created; the end is set on it afterwards, and then
// its result is taken and stored. The report is opened on the support before the operator exists.
// A start radius without a stored value counts as 0.
ZOLSpiralStart ReadStart(const ZOLIRKNSpiral& spiral) {
  return {.center = MandatoryFirstBody(spiral.GetCenter()),
          .support = MandatoryFirstBody(spiral.GetSupport()),
          .reference = VectorOfReadable(spiral.GetReferenceDirection()),
          .radius = StoredValueOr(spiral.GetStartRadius(), 0),
          .clockwise = spiral.GetOrientation()};
}

void SetEnd(ZOLIQBLTopSpiralOperator& op, const ZOLIRKNSpiral& spiral) {
  // The stored end angle is in degrees and leaves out the whole turns, which are added here: 90
  // degrees with 2 revolutions gives pi/2 + 4 pi, about 14.14 radians.
  const double angle = StoredValueOr(spiral.GetEndAngle(), 0) * ZOLDegreeToRadian + ZOL2PI * spiral.GetRevolutions();
  const double radius = StoredValueOr(spiral.GetEndRadius(), 0), pitch = StoredValueOr(spiral.GetPitch(), 0);
  // The operator gets just the two values that the type names; the third is read above but has no
  // effect.
  switch (spiral.GetSpiralType()) {
    case ZOLSpiralType::kAngleAndEndRadius:
      return op.SetAngleAndEndRadius(angle, radius);
    case ZOLSpiralType::kAngleAndPitch:
      return op.SetAngleAndPitch(angle, pitch);
    case ZOLSpiralType::kEndRadiusAndPitch:
      return op.SetEndRadiusAndPitch(radius, pitch);
  }
}

class ZOLRKNSpiral final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    const BuildPolicy policy{.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false};
    return RunBuild(Feature(), policy, [](BuildRun& run) {
      const auto spiral = run.As<ZOLIRKNSpiral>();
      const ZOLSpiralStart start = ReadStart(*spiral);
      run.OpenReport({{spiral->GetSupport()}});
      const auto op = Made(ZOLQBLCreateTopSpiralOperator(run.Factory(), run.Data(), start));
      SetEnd(*op, *spiral);
      run.Store(Made(ResultOf(op)));
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNSpiral, "RKNSpiral");

}  // namespace rkn
