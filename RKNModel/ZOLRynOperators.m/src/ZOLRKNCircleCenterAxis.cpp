// The circle across an axis, about a point or about its foot on the axis.
#include "circle/CircleType.h"
#include "common/Inputs.h"
#include "modeler/Points.h"
#include "shape/Queries.h"
#include "shape/features/CircleCenterAxis.h"

namespace rkn {
namespace {

ZOLBody_var TemporaryPoint(BuildRun& run, const ZOLMathPoint& at) {
  return run.Temporary(Made(ZOLNTXCreateTopPointXYZ(run.Factory(), run.Data(), at)));
}

/// None for a limitation that is neither whole nor by angles.
ZOLBody_var MakeCircle(BuildRun& run, const ZOLBody_var& axis, const ZOLBody_var& pointBody) {
  const auto inputs = run.As<ZOLIRKNCircleCenterAxis>();
  const auto generic = run.As<ZOLIRKNCircle>();
  const bool isWhole = generic->GetLimitation() == ZOLCircleLimitation::kWhole;

  const std::optional<ZOLMathLine> line = ZOLRynUtilitiesBody::IsALinearCurve(axis);
  if (!line) throw Naming(InputError("RKNMODELINPUT_ERR_12650"), inputs->GetAxis());
  const ZOLMathPoint point = *Mandatory(ZOLRynUtilitiesBody::EstimateFirstCellCenter(pointBody));
  if (!isWhole && line->DistanceTo(point) <= ZOLTolerance::kResolution) throw InputError("RKNMODELINPUT_ERR_12651");

  const ZOLMathPoint foot = line->Project(point);
  const bool isProjected = inputs->GetProjectionMode();
  const ZOLBody_var center = isProjected ? TemporaryPoint(run, foot) : pointBody;
  const double radius = RadiusOf(*inputs);
  const ZOLIBasicBodyFactory_var factory(run.Factory());
  if (isWhole) return factory->CreateBasicBody(run.Data(), basic::CircleOfRadius{center, axis, radius});
  if (generic->GetLimitation() != ZOLCircleLimitation::kAngles) return nullptr;

  // Angles count from the direction in which the other of the two points lies.
  const ZOLMathVector reach = radius * ZOLMathDirection(point - foot);
  const ZOLBody_var start = TemporaryPoint(run, isProjected ? foot + reach : point - reach);
  return factory->CreateBasicBody(run.Data(),
                                  basic::CircleAboutCenter{center, start, axis, LimitationByAngles(*generic)});
}

class ZOLRKNCircleCenterAxis final : public CircleType {
  Circle StoreCircle(BuildRun& run) override {
    // Unlike those of the other kinds, this type object has an update error and can be inactive.
    Feature()->ResetUpdateError();
    if (Feature()->IsInactive()) return {};

    const auto inputs = run.As<ZOLIRKNCircleCenterAxis>();
    if (!inputs || !run.As<ZOLIRKNCircle>()) throw MakeError<ZOLRynInputError>("RKNMODELINTERNAL_ERR_700");
    const ZOLISpecObject_var axis = Mandatory(inputs->GetAxis());
    const ZOLISpecObject_var point = Mandatory(inputs->GetPoint());
    const ZOLBody_var axisBody = BodyOf(axis), pointBody = BodyOf(point);
    run.OpenReport({{axis, kNoCopy}, {point, kNoCopy}});

    const ZOLBody_var circle = Made(MakeCircle(run, axisBody, pointBody));
    run.Store(circle);
    return {circle, ZOLIBasicBodyFactory_var(run.Factory())->GetLastCircleData()};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNCircleType, ZOLRKNCircleCenterAxis, "RKNCircleCenterAxis");

}  // namespace rkn
