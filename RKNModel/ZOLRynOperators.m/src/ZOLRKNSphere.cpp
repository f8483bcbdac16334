// The sphere: one face, whole or between two latitudes and two longitudes.
#include <algorithm>

#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "common/Inputs.h"
#include "modeler/Skin.h"
#include "shape/AxisSystem.h"
#include "shape/features/Sphere.h"

namespace rkn {
namespace {

/// A centre whose body has no vertex is the origin.
ZOLMathPoint ReadCenter(const ZOLIRKNSphere& sphere) {
  const ZOLVertex_var vertex = FirstVertexOf(BodyOf(sphere.GetCenter()));
  return vertex ? vertex->GetCellPoint() : ZOLMathPoint();
}

/// The directions of the axis system, if there is one, at the centre.
ZOLMathAxis ReadAxis(const ZOLIRKNSphere& sphere) {
  const ZOLMathPoint center = ReadCenter(sphere);
  const ZOLISpecObject_var axisSystem = sphere.GetAxisSystem();
  ZOLMathAxis axis =
      OptionalBodyOf(axisSystem) ? ZOLInputAs<ZOLIMf3DAxisSystem>(axisSystem)->GetMathAxis() : ZOLMathAxis();
  axis.SetOrigin(center);
  return axis;
}

/// In radians, brought within the bound on either side of zero.
double ReadAngle(const ZOLIWobParm_var& angle, double bound) {
  return angle ? std::clamp(angle->AsReal(), -bound, bound) : 0;
}

/// The angles are read and brought within range in either mode; the whole sphere then leaves them out.
ZOLSphere_var CreateSurface(ZOLGeoFactory& factory, const ZOLIRKNSphere& sphere) {
  const ZOLMathAxis axis = ReadAxis(sphere);
  const double radius = sphere.GetRadius()->GetStoredValue();
  const ZOLSphereMode mode = sphere.GetWholeSphereMode();
  const double startLongitude = ReadAngle(sphere.GetStartLongitude(), ZOL2PI);
  const double endLongitude = std::min(ReadAngle(sphere.GetEndLongitude(), ZOL2PI), startLongitude + ZOL2PI);
  const double startLatitude = ReadAngle(sphere.GetStartLatitude(), ZOLPI / 2);
  const double endLatitude = ReadAngle(sphere.GetEndLatitude(), ZOLPI / 2);

  if (mode == ZOLSphereMode::kWhole) return factory.CreateSphere(axis, radius);
  if (mode != ZOLSphereMode::kLimited) ZOLNTXnull();
  return factory.CreateSphere(axis, radius, startLongitude, endLongitude, startLatitude, endLatitude);
}

class ZOLRKNSphere final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError}, [](BuildRun& run) {
      const ZOLSphere_var surface = run.Temporary(CreateSurface(*run.Factory(), *run.As<ZOLIRKNSphere>()));
      const auto skin = ZOLQBLCreateTopSkin(run.Factory(), run.Data(), surface, surface->GetLimits());
      run.Temporary(ResultOf(skin));

      run.Store(BodyOfDomain(skin->GetShell()));
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNSphere, "RKNSphere");

}  // namespace rkn
