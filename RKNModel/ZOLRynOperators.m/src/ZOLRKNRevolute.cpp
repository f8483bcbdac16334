// The revolution of a profile about an axis.
#include "common/BuildRoad.h"
#include "common/Cells.h"
#include "extrude/Capping.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/Domains.h"
#include "modeler/Revol.h"
#include "shape/Queries.h"
#include "shape/Sketch.h"
#include "shape/features/Inverse.h"
#include "shape/features/Revol.h"

namespace rkn {
namespace {

using namespace extrude;
using namespace ZOLRynUtilitiesBody;

// Revolves a profile about an axis and stores the surface or the capped volume. BuildRevolution
// reads the profile, the limits and the axis, and refuses bad input before any operator is
// created. The axis comes from a sketch when there is one that has its own, and from the axis
// feature otherwise. FrameOn turns it into the frame of the revolution, a volume has its profile
// capped, and Turn runs the operator, whose result goes through the report. The level read for
// ModifRKNRevoluteBuild decides which checks and which axis rules apply.
const ZOLSoftwareModification ModifRKNRevoluteBuild("ModifRKNRevoluteBuild", "151DA07A-C946-4A3A-9243-C1F8A0D34835",
                                                    13);
// Thresholds, compared with >=. A feature at level 10 gets the first four behaviours and the turn
// check, but none of those from 11 on.
enum RevoluteLevel {
  kRefuseInfiniteProfile = 1,
  kRefuseCurvedAxis = 2,
  kOriginBesideProfile = 3,
  kLeaveSurfaceUnkeyed = 4,
  kCheckTurn = 10,
  kCloseWithAxisLine = 11,
  kAxisOfInvertedSketch = 12,
  kOrientLinearAxisOnce = 13,
};

/// The sketch whose own axis is used, if any. Without an axis feature the profile must be one, else error 1100.
ZOLISketch_var SketchWithAxis(const ZOLIRKNRevol& revol, int level) {
  // An axis feature comes first, even when the profile is a sketch with an axis. If that feature
  // is not such a sketch, the null returned below sends the caller to AxisOfCurve.
  ZOLISketch_var sketch(revol.GetAxis() ? revol.GetAxis() : revol.GetProfile());
  if (!revol.GetAxis() && !sketch && level >= kAxisOfInvertedSketch) {
    if (const ZOLVar<ZOLIRKNInverse> inverse{revol.GetProfile()}) sketch = ZOLISketch_var(inverse->GetElement());
  }
  if (sketch && sketch->GetAxis()) return sketch;
  if (!revol.GetAxis()) throw InternalError1100();
  return nullptr;
}

// Applies only when both limits are values, here in degrees. From 0 to 360.0005 passes within the
// margin, 0 to 360.002 is refused, and so is 10 to 10.0005 as no turn at all.
void CheckTurn(const Limits& limits) {
  constexpr double kFullTurn = 360, kMargin = 0.001;
  const double turn = std::abs(limits.end - limits.start);
  if (limits.areBothValues && (turn < kMargin || turn - kFullTurn > kMargin))
    throw InputError("RKNMODELINPUT_ERR_12601");
}

// Both ends of the axis are projected on the plane of the sketch, so the line lies in it. It
// points from the first end to the last, which settles the sense of positive angles.
ZOLMathLine AxisOfSketch(const ZOLISketch& sketch) {
  const std::optional<ZOLMathPlane> support = sketch.GetFlatSupport();
  if (!support) throw InputError("RKNMODELINPUT_ERR_8110");
  const ZOLExtremities ends = GetWireExtremities(BodyOf(sketch.GetAxis()));
  const ZOLMathPoint origin = support->Project(ends.first->GetCellPoint());
  return {origin, support->Project(ends.last->GetCellPoint()) - origin};
}

/// A straight first edge is the axis, whatever follows it. A curve that is accepted as it is gives the x axis.
ZOLMathLine AxisOfCurve(const ZOLISpecObject_var& curve, int level) {
  const ZOLBody_var body = GetFirstBody(curve);
  const ZOLOrientedCells edges = body ? ZOLGetOrientedCells(*body, kCurveDimension) : ZOLOrientedCells();
  // An edge can run against its own geometry, so its orientation is applied to the direction of
  // the line. Without edges, the geometry of the feature is used as it stands.
  const double sense = edges.IsEmpty() ? kPositive : edges.First().orientation;
  if (const ZOLLine_var line{edges.IsEmpty() ? curve->GetGeometry() : edges.First().cell->GetCellGeometry()}) {
    return {line->GetOrigin(), sense * line->GetDirection()};
  }
  if (const auto line = IsALinearCurve(body)) {
    // From this level on the line is taken as returned; before it, the orientation of the first
    // edge is applied as well, which can reverse the turn.
    return level >= kOrientLinearAxisOnce ? *line : ZOLMathLine(line->GetOrigin(), sense * line->GetDirection());
  }
  if (level >= kRefuseCurvedAxis) throw Naming(InputError("RKNMODELINPUT_ERR_12600"), curve);
  return {};
}

// For an axis along z through the origin and a first vertex at (5, 0, 3), the frame sits at (0, 0,
// 3) from kOriginBesideProfile on, and at the origin of the axis below it.
ZOLMathAxis FrameOn(const ZOLMathLine& axis, const ZOLBody_var& profile, int level) {
  const ZOLMathPoint vertex = FirstVertexOf(profile)->GetCellPoint();
  const ZOLMathPoint origin = level >= kOriginBesideProfile ? axis.Project(vertex) : axis.GetOrigin();
  return ZOLMathPlane(origin, axis.GetDirection()).GetAxis();
}

/// A point stands for the half-plane from the axis through it, which takes an axis feature.
ZOLBody_var SurfaceOf(BuildRun& run, const Limits::Element& limit, const ZOLISpecObject_var& axis) {
  if (!limit.IsPoint()) return limit.body;
  const basic::HalfPlaneThroughPoint half{limit.body, GetFirstBody(axis)};
  return Made(run.Temporary(ZOLIBasicBodyFactory_var(run.Factory())->CreateBasicBody(run.Data(), half)));
}

// Returns null when no operator can be created.
ZOLBody_var Turn(BuildRun& run, const Capped& profile, const ZOLMathAxis& frame, const Limits& limits) {
  const auto op = ZOLQBLCreateTopRevol(run.Factory(), run.Data(), profile.body, frame, limits.start, limits.end);
  if (!op) return nullptr;
  // The inputs are checked before the limits are set, but the first error is thrown only after
  // them. A limit that cannot be turned into a surface is therefore reported first.
  const std::vector<ZOLTopOpInError> errors = op->CheckInputs();
  for (const Limits::Element& limit : limits.elements) {
    op->SetElementLimit(limit.side, SurfaceOf(run, limit, run.As<ZOLIRKNRevol>()->GetAxis()));
  }
  if (!errors.empty()) errors.front().Throw();
  if (profile.closesWithAxis) op->SetLimitMode(ZOLIQBLTopRevol::LimitMode::kCloseWithAxis);
  return ResultOf(op);
}

void BuildRevolution(BuildRun& run) {
  run.RecordFlags({ModifRKNRevoluteBuild});
  const int level = run.Level(ModifRKNRevoluteBuild);
  const auto revol = run.As<ZOLIRKNRevol>();
  const ZOLISpecObject_var feature = Mandatory(revol->GetProfile());
  const ZOLISketch_var sketch = SketchWithAxis(*revol, level);
  Limits limits =
      ReadLimits(*revol, revol->GetFirstAngle()->GetStoredValue(), revol->GetSecondAngle()->GetStoredValue());
  if (level >= kRefuseInfiniteProfile && IsInfinite(feature)) throw InputError("RKNMODELINPUT_ERR_8100");
  if (level >= kCheckTurn) CheckTurn(limits);
  // Only the angles change places, after the checks: 0 and 90 become 90 and 0. The limiting
  // elements keep their sides.
  if (revol->GetInversion()) std::swap(limits.start, limits.end);

  const Profile profile{BodyOf(feature), feature};
  const ZOLMathLine axis = sketch ? AxisOfSketch(*sketch) : AxisOfCurve(revol->GetAxis(), level);
  const ZOLMathAxis frame = FrameOn(axis, profile.body, level);

  const Report report(run, revol->GetContext(), profile, limits.elements,
                      {level >= kLeaveSurfaceUnkeyed, MfKeyStart, MfKeyEnd});
  // Outside a volume context the profile is revolved uncapped.
  Capped capped{profile.body};
  if (revol->GetContext() == ZOLProfileContext::kVolume) {
    // The line already computed also covers the axis of a sketch. Below this level only the axis
    // feature is examined, and it must be straight to serve for closing.
    const auto closingAxis = level >= kCloseWithAxisLine ? axis : IsALinearCurve(revol->GetAxis());
    capped = CapForRevolution(run, profile, axis.GetDirection(), closingAxis);
  }
  report.Store(Turn(run, capped, frame, limits));
}

class ZOLRKNRevol final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false},
                    BuildRevolution);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNRevol, "RKNRevol");

}  // namespace rkn
