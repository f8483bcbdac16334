// The polar extremum: where a contour on a support has its extreme radius or angle, and what that value is.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "common/ValidDirection.h"
#include "modeler/PolarExtremum.h"
#include "modeler/Scale.h"
#include "shape/features/ExtremumPolar.h"

namespace rkn {
namespace {

// Finds the point of a contour where its radius or angle about a pole is extreme, stores that
// point, and writes the value into the feature's output parameters. The contour is first laid on
// the support, and the operator then works on the laid contour, the support, the pole and a
// reference direction. Publish comes last, because the value is read from the operator that gave
// the point.
const ZOLSoftwareModification ModifRKNExtremumPolarBuild("ModifRKNExtremumPolarBuild",
                                                         "8F9CBC3F-C5F7-4A40-B4B2-D2E80F8CCCBA", 1);
enum ExtremumPolarLevel { kDirectionOnlyForAngles = 1 };

using Kind = ZOLPolarExtremumKind;
using Type = ZOLPolarExtremumType;

Kind KindOf(Type type) {
  if (type == Type::kMaxRadius) return Kind::kMaxRadius;
  if (type == Type::kMinAngle) return Kind::kMinAngle;
  // A type that is none of the three tested ends up as the minimum radius.
  return type == Type::kMaxAngle ? Kind::kMaxAngle : Kind::kMinRadius;
}

ZOLMathVector ReadReference(const ZOLIRKNExtremumPolar& polar, int level) {
  // This relies on the order of the enumeration, where the radius types stand before kMinAngle.
  // From level 1 on a radius is sought without looking at the direction, so a missing or invalid
  // one does no harm there. At level 0 it goes through VectorOfValid for a radius too.
  if (level >= kDirectionOnlyForAngles && polar.GetExtremumType() < Type::kMinAngle) return {};
  return VectorOfValid(polar.GetDirection());
}

/// The parameter that does not carry the value is made inactive, and gets the factory's scale.
void Publish(const BuildRun& run, const ZOLIRKNExtremumPolar& polar, Kind kind, double value) {
  const ZOLOutputParm_var radius = Mandatory(polar.GetRadius()), angle = Mandatory(polar.GetAngle());
  const bool isAngle = kind == Kind::kMinAngle || kind == Kind::kMaxAngle;
  radius->SetStoredValue(isAngle ? GetScale(*run.Factory()) : value);
  radius->SetActivity(!isAngle);
  // The operator gives angles in radians and the parameter holds degrees: a value of pi/2 is
  // stored as 90.
  angle->SetStoredValue(isAngle ? value * ZOLRadianToDegree : GetScale(*run.Factory()));
  angle->SetActivity(isAngle);
}

void BuildPolarExtremum(BuildRun& run) {
  const auto polar = run.As<ZOLIRKNExtremumPolar>();
  run.RecordFlags({ModifRKNExtremumPolarBuild});
  const ZOLISpecObject_var element = Mandatory(polar->GetElement()), support = Mandatory(polar->GetSupport());
  const ZOLISpecObject_var origin = Mandatory(polar->GetAxis());
  const ZOLMathVector reference = ReadReference(*polar, run.Level(ModifRKNExtremumPolarBuild));

  // The support takes part in the computation but is not among the reported inputs.
  run.OpenReport({{element, kNoCopy}, {origin, kNoCopy}});
  const CurveOnSupport pair{{MandatoryFirstBody(element), element}, {MandatoryFirstBody(support), support}};
  const ZOLBody_var pole = MandatoryFirstBody(origin);
  const Kind kind = KindOf(polar->GetExtremumType());
  // The operator gets this contour instead of the element's own body, since the element need not
  // lie on the support as given.
  const ZOLBody_var contour =
      LayDownWhole(run, pair, LayDownToleranceOf(run.Feature()),
                   {.partKey = "RKNMODELINTERNAL_ERR_1000", .noBody = &InternalError1100, .makesOperator = true});
  const auto op = ZOLQBLCreateTopPolarExtremumOperator(run.Factory(), run.Data(),
                                                       {contour, pair.support.body, pole, reference}, kind);
  const ZOLBody_var point = Made(ResultOf(op));

  run.DiscardReport();  // Models name this point without one.
  run.Store(point);
  Publish(run, *polar, kind, op->GetExtremeValue());
}

class ZOLRKNExtremumPolar final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false},
                    BuildPolarExtremum);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNExtremumPolar, "RKNExtremumPolar");

}  // namespace rkn
