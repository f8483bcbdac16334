// The circle through three points, projected on a support if one is given.
#include "circle/CircleType.h"
#include "common/Inputs.h"
#include "shape/features/Circle3Points.h"

namespace rkn {
namespace {

// Turns three mandatory points into bodies, has the basic body factory build the circle through
// them, and projects it on the support if there is one. The inputs are reported before the factory
// runs, and the optional support joins that report only when it has a body. The same three points
// go with the circle into the store, and the factory's data on its last circle are returned beside
// the body.
class ZOLRKNCircle3Points final : public CircleType {
  Circle StoreCircle(BuildRun& run) override {
    const auto inputs = run.As<ZOLIRKNCircle3Points>();
    const ZOLISpecObject_var first = Mandatory(inputs->GetPoint1());
    const ZOLISpecObject_var second = Mandatory(inputs->GetPoint2());
    const ZOLISpecObject_var third = Mandatory(inputs->GetPoint3());
    const basic::CircleThrough3Points construction{BodyOf(first), BodyOf(second), BodyOf(third),
                                                   LimitationByPoints(*run.As<ZOLIRKNCircle>())};
    const ZOLBody_var support = OptionalBodyOf(inputs->GetSupport());

    ZOLReportInputs reported{{first, kNoCopy}, {second, kNoCopy}, {third, kNoCopy}};
    if (support) reported.Append({inputs->GetSupport(), kNoCopy});
    run.ForceReport(reported);

    const ZOLIBasicBodyFactory_var factory(run.Factory());
    const ZOLBody_var through = factory->CreateBasicBody(run.Data(), construction);
    // With a support, the circle first passes through MadeThroughPoints with its three points.
    // Without one, the factory's circle goes in as it is, along with a null support.
    const ZOLBody_var circle =
        ProjectOnSupport(run, support ? MadeThroughPoints(through, {first, second, third}) : through, support);
    run.Store(circle, {first, second, third});
    return {circle, factory->GetLastCircleData()};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNCircleType, ZOLRKNCircle3Points, "RKNCircle3Points");

}  // namespace rkn
