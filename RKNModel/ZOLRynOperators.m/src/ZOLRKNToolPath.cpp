// The tool path: the volume that a spinning tool passes through, alone or as a step in the history of a solid.
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/PartBody.h"
#include "common/ValidDirection.h"
#include "object/Settings.h"
#include "shape/Queries.h"
#include "shape/features/ToolPath.h"
#include "toolpath/OldProfile.h"

namespace rkn {
namespace {

// Only the presence of a variable counts; its value is not looked at.
struct Switches {
  bool oldProfile = ZOLGetEnvValue("ZOL_RKN_TOOL_PATH_OLD_PROFILE").has_value();
  bool profileAlongX = ZOLGetEnvValue("ZOL_RKN_TOOL_PATH_PROFILE_ALONG_X_AXIS").has_value();
};

/// As the first tool path of the process found them.
const Switches& TheSwitches() {
  // A local static is initialised once, at the first call. Changing the environment later in the
  // same process has no effect.
  static const Switches switches;
  return switches;
}

/// Its first direction is the tool's axis.
ZOLMathPlane ProfilePlane(const ZOLISketch_var& sketch) {
  // A profile that is no sketch arrives here as null and gets the default plane.
  if (!sketch) return {};
  const auto [origin, h, v] = sketch->GetAxisData();
  // The tool's axis is the sketch's vertical by default, and its horizontal when the switch is on.
  return TheSwitches().profileAlongX ? ZOLMathPlane(origin, h, v) : ZOLMathPlane(origin, v, h);
}

struct ToolAxis {
  ZOLMathPoint origin;
  ZOLMathVector direction;
};

// An origin whose centre cannot be estimated counts as the point (0, 0, 0).
ToolAxis ReadToolAxis(const ZOLIRKNToolPath& path) {
  const ZOLBody_var origin = BodyOf(path.GetOrigin());
  const ZOLMathVector direction = VectorOfReadable(path.GetDirection());
  return {ZOLRynUtilitiesBody::EstimateFirstCellCenter(origin).value_or(ZOLMathPoint()), direction};
}

// As in the profile's plane, the first direction is the tool's axis, so the two planes match
// direction by direction. The axis comes from the motion, where it is the third direction, or from
// the path's own inputs.
ZOLMathPlane MotionPlane(const ZOLIRKNToolPath& path) {
  const auto motion = Mandatory(path.GetBodyMotion());
  if (path.GetAxisFromMotion()) {
    const std::optional<ZOLMathAxis> axis = motion->GetMotionAxis();
    if (!axis) throw InputError("RKNMODELINPUT_ERR_18000");
    return {axis->GetOrigin(), axis->GetThirdDirection(), axis->GetSecondDirection()};
  }
  const auto [origin, direction] = ReadToolAxis(path);
  const ZOLMathVector x{1, 0, 0}, y{0, 1, 0};
  // The second direction only has to be perpendicular to the axis. An axis along Z gives Z x X =
  // Y. An axis along X would give a zero vector with X, so Y is taken and the result is Z.
  return {origin, direction, Cross(direction, direction.IsParallel(x) ? y : x)};
}

ZOLOutlinedTool ReadOutlinedTool(const ZOLIRKNToolPath& path, double tolerance) {
  ZOLOutlinedTool tool;
  if (const ZOLISketch_var sketch{path.GetProfile()}) {
    const ZOLSketchComponents components = ZOLGetSketchComponents(*sketch);
    tool.points = toolpath::OutlinePoints(components.lines, tolerance);
    for (const ZOLI2DCircle& circle : components.circles) tool.radii.push_back(circle.radius);
    // Each circle goes with two outline points: two circles need four points, and any other number
    // is refused.
    if (tool.points.size() != 2 * tool.radii.size()) throw InternalError1100();
  }
  // The result is not used, but the check is needed: SweepTool dereferences the motion later. The
  // other path has the same check in MotionPlane.
  Mandatory(path.GetBodyMotion());
  const ToolAxis axis = ReadToolAxis(path);
  return {tool.points, tool.radii, axis.origin, axis.direction};
}

// The tool is an argument of the lambda, so it is read completely before the report is opened, and
// an error in its inputs comes first.
ZOLBody_var SweepTool(BuildRun& run, const ZOLIRKNToolPath& path) {
  const bool isOutlined = TheSwitches().oldProfile;
  const ZOLBody_var profile = BodyOf(path.GetProfile());
  const auto sweep = [&](const auto& tool) {
    run.ForceReport({{path.GetProfile(), kNoCopy}});
    return Made(
        ResultOf(ZOLQBLCreateTopSweepVolume(run.Factory(), run.Data(), tool, path.GetBodyMotion()->GetBodyMotion())));
  };
  if (isOutlined) return sweep(ReadOutlinedTool(path, run.Factory()->GetResolution()));
  return sweep(ZOLRevolvedTool{profile, ProfilePlane(ZOLISketch_var(path.GetProfile())), MotionPlane(path)});
}

void BuildToolPath(BuildRun& run) {
  const auto shape = run.As<ZOLIShapeFeatureBody>();
  // An inactive step must still hand the solid on to the steps after it, so it passes on the part
  // body and makes nothing.
  if (shape && run.Feature()->IsInactive()) return PassOnPartBody(*shape);

  const ZOLBody_var swept = SweepTool(run, *run.As<ZOLIRKNToolPath>());
  const bool hasSolid = shape && GetFirstBody(shape->GetBodyIN());
  // The solid so far is an input of the combination below, so it joins the report before the
  // result is stored.
  if (hasSolid) run.ReportInputs().Append({shape->GetBodyIN(), kNoCopy});
  run.StoreResult(swept);
  if (hasSolid) {
    const auto type =
        ZOLRynUtilitiesServicesPrivate::GetShapeFeatureInternalBooleanType(*shape, ZOLDynBooleanType::kAdd);
    CombineWithPartBody(run, *shape, type, /*withJournal=*/true);
  } else if (shape) {
    // The first step of a solid has nothing to combine with, and its volume starts the part body.
    // A path that is no shape feature skips both branches and keeps the stored volume as its
    // result.
    StartPartBody(run, *shape);
  }
  // Stored last, so a step that throws leaves the configuration as it was.
  run.StoreConfiguration();
}

class ZOLRKNToolPath final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    // A shape feature tests for inactivity in its steps, because BuildToolPath must still run to
    // pass on the part body.
    const bool isShapeFeature = static_cast<bool>(ZOLIShapeFeatureBody_var(Feature()));
    return RunBuild(Feature(), {.inactiveTest = isShapeFeature ? InactiveTest::kInSteps : InactiveTest::kDestroyed},
                    BuildToolPath);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNToolPath, "RKNToolPath");

}  // namespace rkn
