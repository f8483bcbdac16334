// The face of a grid: a plane across a direction, at an offset from an origin.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/ValidDirection.h"
#include "modeler/BasicBodyFactory.h"
#include "shape/Queries.h"
#include "shape/features/GridFace.h"

namespace rkn {
namespace {

ZOLMathPoint ReadOrigin(const ZOLISpecObject_var& element) {
  const ZOLBody_var body = MandatoryFirstBody(element);
  if (ZOLVar<ZOLIRKNGridFace>(element)) {
    return Made(ZOLPlane_var(ZOLRKNGetGeoFromBody(body, kSurfaceDimension)))->GetMathPlane().GetOrigin();
  }
  return Made(ZOLPoint_var(ZOLRKNGetGeoFromBody(body, kPointDimension)))->GetMathPoint();
}

ZOLOrientation SideOf(const ZOLIRKNGridFace& face) {
  switch (face.GetSideMode()) {
    case ZOLGridSideMode::kAgainstNormal:
      return kNegative;
    case ZOLGridSideMode::kAwayFromOrigin:
      return face.GetOffset() >= 0 ? kPositive : kNegative;
    case ZOLGridSideMode::kTowardsOrigin:
      return face.GetOffset() > 0 ? kNegative : kPositive;
    default:
      return kPositive;
  }
}

void BuildGridFace(BuildRun& run) {
  const auto face = run.As<ZOLIRKNGridFace>();
  const ZOLMathDirection direction = VectorOfValid(face->GetDirection());
  const ZOLMathVector normal = face->GetOrientation() ? ZOLMathVector(direction) : -direction;
  const ZOLMathPoint origin = ReadOrigin(face->GetOriginElement()) + face->GetOffset() * normal;

  const auto factory = Made(ZOLIBasicBodyFactory_var(run.Factory()));
  // A face that cannot be made fails: stored as nothing, it would pass for a grid that is there.
  const ZOLBody_var plane =
      Made(factory->CreatePlane(run.Data(), normal, Dot(normal, origin.AsVector()), SideOf(*face)));
  ZOLRynUtilitiesBody::ChangePlaneOrigin(plane, origin);
  run.Store(plane);
}

class ZOLRKNGridFace final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false},
                    BuildGridFace);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNGridFace, "RKNGridFace");

}  // namespace rkn
