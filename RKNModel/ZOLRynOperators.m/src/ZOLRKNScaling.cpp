// The scaling of distances from a point or from a plane.
#include "ZOLRKNTransfo.h"
#include "modeler/BodyQueries.h"
#include "shape/features/Scaling.h"

namespace rkn {
namespace {

const ZOLSoftwareModification ModifRKNScalingBuild("ModifRKNScalingBuild", "45F687B4-FB54-11D3-9EF6-00508B130755", 4);
enum ScalingLevel { kCoverShapeFeature = 1, kBodyFromSpec = 2, kCoverSolid = 3 };

/// About a point or a plane; with neither, as for a line or a volume, the element is only copied.
struct Scaling {
  double ratio = 1;
  std::optional<ZOLMathPoint> point{};
  std::optional<ZOLMathPlane> plane{};

  ZOLMathTransformation Matrix() const {
    if (point) return ZOLMathScaling(*point, ratio);
    return plane ? ZOLMathScaling(*plane, ratio) : ZOLMathTransformation();
  }
};

/// A curved face stands for the xy plane.
Scaling ScalingAbout(const ZOLBody_var& reference, double ratio) {
  const ZOLGeometry_var geometry = ZOLRKNGetGeoFromBody(reference, reference->GetDimension());
  if (const ZOLPoint_var point{geometry}) return {.ratio = ratio, .point = point->GetMathPoint()};
  if (reference->GetDimension() != kSurfaceDimension) return {};
  const ZOLPlane_var plane(geometry);
  return {.ratio = ratio, .plane = plane ? plane->GetMathPlane() : ZOLMathPlane()};
}

/// Unlike the other transformations, this scales an axis system like any other body.
ZOLBody_var ScaleBody(BuildRun& run, const ZOLBody_var& body, const Scaling& scaling) {
  const auto op = ZOLQBLCreateDynTransformation(run.Factory(), run.Data(), body);
  if (!op) return nullptr;
  op->SetMode(true);
  op->SetSecondMode(true);
  if (scaling.point) op->SetPointScaling(*scaling.point, scaling.ratio);
  if (scaling.plane) op->SetPlaneScaling(*scaling.plane, scaling.ratio);
  return ResultOf(op);
}

class ZOLRKNScaling final : public ZOLRKNTransfo {
 public:
  ZOLRKNScaling() : ZOLRKNTransfo(ModifRKNScalingBuild, {kBodyFromSpec, kCoverShapeFeature, kCoverSolid}) {}

  long Build() override {
    return RunTransfo([this](BuildRun& run) {
      const auto inputs = Mandatory(run.As<ZOLIRKNScaling>());
      const ZOLISpecObject_var feature = Mandatory(inputs->GetElement()), reference = Mandatory(inputs->GetReference());
      const double ratio = inputs->GetRatio()->AsReal();
      InitConfiguration(run);
      const Scaling scaling = ScalingAbout(ReadReference(run, reference), ratio);
      const Element element = ReadElement(run, feature);
      if (element.cloud) return StoreImage(run, element, scaling.Matrix());
      StoreImage(run, element, [&] { return ScaleBody(run, element.body, scaling); });
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNScaling, "RKNScaling");
ZOL_REGISTER_TIE(ZOLIRKNApplicativeConfiguration, ZOLRKNScaling, "RKNScaling");

}  // namespace rkn
