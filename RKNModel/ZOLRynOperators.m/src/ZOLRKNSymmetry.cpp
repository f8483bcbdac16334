// The symmetry: through a point, half a turn about a line, or in a plane, as the dimension of the reference says.
#include "ZOLRKNTransfo.h"
#include "shape/ElementKinds.h"
#include "shape/Queries.h"
#include "shape/features/Symmetry.h"

namespace rkn {
namespace {

const ZOLSoftwareModification ModifRKNSymmetryBuild("ModifRKNSymmetryBuild", "C56D6A80-FC38-11D3-9EF6-00508B130755", 6);
enum SymmetryLevel {
  kCoverShapeFeature = 1,
  kBodyFromSpec = 2,
  kRequirePlanarSurface = 3,
  kCoverSolid = 4,
  kRequirePlaneFeature = 4,
  kRequirePlanarShell = 6,
};

/// A curve that is no line gives its tangent in the middle, through its start.
ZOLMathLine AxisOf(const ZOLCurve_var& curve) {
  if (const ZOLLine_var line{curve}) return line->GetMathLine();
  const ZOLCrvLimits limits = curve->GetLimits();
  return {curve->EvalPoint(limits.low), curve->EvalFirstDerivative((limits.low + limits.high) / 2)};
}

bool IsFlatEnough(const ZOLISpecObject_var& reference, const ZOLBody_var& body, int level) {
  if (level >= kRequirePlanarShell) {
    bool isFlat = true;  // A query that fails lets the reference pass.
    Attempt([&] { isFlat = ZOLRynUtilitiesBody::IsBodyAPlanarShell(body).has_value(); });
    return isFlat;
  }
  // A plane feature alone: another feature whose result is a plane, or a face of a plane, is refused.
  if (level >= kRequirePlaneFeature) return static_cast<bool>(ZOLVar<ZOLIMfPlane>(reference));
  return level < kRequirePlanarSurface || ZOLRynUtilitiesBody::IsAPlanarSurface(body);
}

ZOLMathTransformation SymmetryIn(const ZOLISpecObject_var& reference, const ZOLBody_var& body, int level) {
  const ZOLDimension dimension = body->GetDimension();
  if (dimension == kPointDimension) {
    return ZOLMathScaling(ZOLPoint_var(ZOLRKNGetGeoFromBody(body, dimension))->GetMathPoint(), -1);
  }
  if (dimension == kCurveDimension) return {ZOLPI, AxisOf(ZOLCurve_var(ZOLRKNGetGeoFromBody(body, dimension)))};

  if (!IsFlatEnough(reference, body, level)) throw InputError("RKNMODELINPUT_ERR_13100", {reference});
  const ZOLSurface_var surface(ZOLRKNGetGeoFromBody(body, kSurfaceDimension));
  const ZOLSurParam middle = surface->GetLimits().Middle();
  return ZOLMathScaling(ZOLMathPlane(surface->EvalPoint(middle), surface->EvalNormal(middle)), -1);
}

class ZOLRKNSymmetry final : public ZOLRKNTransfo {
 public:
  ZOLRKNSymmetry() : ZOLRKNTransfo(ModifRKNSymmetryBuild, {kBodyFromSpec, kCoverShapeFeature, kCoverSolid}) {}

  long Build() override {
    return RunTransfo([this](BuildRun& run) {
      const auto symmetry = Mandatory(run.As<ZOLIRKNSymmetry>());
      const ZOLISpecObject_var feature = Mandatory(symmetry->GetElement());
      const int level = InitConfiguration(run);
      const ZOLBody_var reference = ReadReference(run, symmetry->GetReference());
      const Element element = ReadElement(run, feature);
      StoreImage(run, element, SymmetryIn(symmetry->GetReference(), reference, level));
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNSymmetry, "RKNSymmetry");
ZOL_REGISTER_TIE(ZOLIRKNApplicativeConfiguration, ZOLRKNSymmetry, "RKNSymmetry");

}  // namespace rkn
