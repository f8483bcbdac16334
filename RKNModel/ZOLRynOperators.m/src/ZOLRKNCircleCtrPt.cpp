// The circle about a centre through a point, projected on its support if it is geodesic.
#include "circle/CircleType.h"
#include "common/Inputs.h"
#include "shape/features/CircleCtrPt.h"

namespace rkn {
namespace {

// Builds the circle about a centre through a point with the basic body factory, limited by angles,
// and turns it into a geodesic one on the support if the feature asks for that. The support is
// mandatory in both cases, since the construction itself needs it. The flag matters only for the
// geodesic circle, where its level decides how the projection is chosen.
const ZOLSoftwareModification ModifRKNCircleCtrPtBuild("ModifRKNCircleCtrPtBuild",
                                                       "E5865A97-FC94-46DD-A9A1-E6F462F98C38", 1);

enum CtrPtLevel { kNearestProjection = 1 };

class ZOLRKNCircleCtrPt final : public CircleType {
  Circle StoreCircle(BuildRun& run) override {
    const auto inputs = run.As<ZOLIRKNCircleCtrPt>();
    const ZOLISpecObject_var center = Mandatory(inputs->GetCenter());
    const ZOLISpecObject_var point = Mandatory(inputs->GetPoint());
    const ZOLISpecObject_var support = Mandatory(inputs->GetSupport());
    const basic::CircleAboutCenter construction{BodyOf(center), BodyOf(point), BodyOf(support),
                                                LimitationByAngles(*run.As<ZOLIRKNCircle>())};
    run.RecordFlags({ModifRKNCircleCtrPtBuild});
    run.ForceReport({{center, kNoCopy}, {point, kNoCopy}, {support, kNoCopy}});

    const ZOLIBasicBodyFactory_var factory(run.Factory());
    ZOLBody_var circle = factory->CreateBasicBody(run.Data(), construction);
    if (inputs->GetGeodesic()) {
      const bool nearestOnly = run.Level(ModifRKNCircleCtrPtBuild) >= kNearestProjection;
      // MadeThroughPoints is applied to the unprojected circle, before MakeGeodesic lays it on the
      // support. Below level 1 the projection is not restricted to the nearest.
      circle = MakeGeodesic(run, MadeThroughPoints(circle, {center, point}), construction.support, nearestOnly);
    }
    run.Store(circle, {center, point});
    return {circle, factory->GetLastCircleData()};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNCircleType, ZOLRKNCircleCtrPt, "RKNCircleCtrPt");

}  // namespace rkn
