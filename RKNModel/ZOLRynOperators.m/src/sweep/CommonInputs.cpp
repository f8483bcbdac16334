/*
 * Reads and prepares what the kinds of sweep have in common. The spine and relimiters are read
 * into a Path, which Relimit then uses to shorten the spine or, without one, the guide. Laws,
 * support planes and operator options are derived separately, with angles turned into radians
 * where they are handed to the operator.
 */
#include "sweep/CommonInputs.h"

#include "common/Inputs.h"
#include "common/LayDown.h"
#include "shape/Queries.h"
#include "sweep/WireRelimitation.h"

namespace rkn::sweep {
namespace {

ZOLBody_var CutBetween(BuildRun& run, const ZOLBody_var& wire, const std::array<Path::Limit, 2>& limits) {
  const auto& [first, second] = limits;
  const ZOLBody_var cut =
      RelimitWireBetweenLimits(run.Factory(), run.Data(), wire, {first.body, LimitSide(first.inverted)},
                               {second.body, LimitSide(second.inverted)});
  // Only a new body becomes a temporary of the run. When the cut gives nothing or the same wire,
  // the caller's wire goes on in use and must not be registered.
  return cut && cut != wire ? run.Temporary(cut) : wire;
}

}  // namespace

void RefuseSameRelimiters(const ZOLIRKNSweep& sweep, ZOLSourcePosition position) {
  const auto& [first, second] = sweep.GetRelimiters();
  // Two absent relimiters are equal too, but are no error.
  if (first.limit && first.limit == second.limit) throw InputError("RKNMODELINPUT_ERR_14900", {}, position);
}

Path ReadPath(const ZOLIRKNSweep& sweep) {
  const auto read = [](const model::Relimiter& given) {
    return Path::Limit{OptionalBodyOf(given.limit), given.inverted};
  };
  return {OptionalBodyOf(sweep.GetSpine()), {read(sweep.GetRelimiters()[0]), read(sweep.GetRelimiters()[1])}};
}

ZOLReportInputs PathInputs(const ZOLIRKNSweep& sweep) {
  return {{sweep.GetSpine()}, {sweep.GetRelimiters()[0].limit}, {sweep.GetRelimiters()[1].limit}};
}

SpineAndGuide Relimit(BuildRun& run, const Path& path, const ZOLBody_var& guide, Retry retry) {
  SpineAndGuide curves{path.spine, guide};
  // A reference into the result: whichever curve is cut is replaced there, and the other passes
  // through unchanged.
  ZOLBody_var& wire = path.spine ? curves.spine : curves.guide;
  std::array<Path::Limit, 2> limits = path.limits;
  if (!wire || (!limits[0].body && !limits[1].body)) return curves;
  try {
    wire = CutBetween(run, wire, limits);
  } catch (const ZOLError&) {
    if (retry == Retry::kNever) throw;
    // Sides of false and true become true and false for the second attempt, on a copy, so the
    // caller's path keeps its own. An error from this attempt is not caught.
    std::swap(limits[0].inverted, limits[1].inverted);
    wire = CutBetween(run, wire, limits);
  }
  return curves;
}

ZOLPlane_var PlaneOfSupport(const ZOLISpecObject_var& support, bool isOriented) {
  if (ZOLRynUtilitiesBody::IsInfinite(support) != kInfinitePlane) return nullptr;
  const ZOLBody_var body = GetFirstBody(support);
  return isOriented ? ZOLRynUtilitiesBody::GetOrientedPlaneFromMonocellBody(body)
                    : ZOLPlane_var(ZOLRKNGetGeoFromBody(body, kSurfaceDimension));
}

ZOLLaw_var MakeLaw(BuildRun& run, const ZOLSweepLaw& law) {
  // The values go in as stored and the inversion is applied in the same call, so callers must not
  // reverse the result again.
  return run.Temporary(
      ZOLRynUtilitiesLaw::ComputeZOLLaw(run.Factory(), law.knowledgeLaw, law.type, law.start, law.end, law.inverted));
}

void SetCommonOptions(ZOLIQBLFrFTopologicalSweep& op, const ZOLIRKNSweep& sweep, const CommonOptions& options) {
  if (options.givesSwitches && sweep.GetSwitchMode()) {
    op.SetFirstSwitch(true);
    op.SetSecondSwitch(true);
  }
  op.SetOption(ZOLSweepOption::kFollowGuideEdges);
  if (options.refusesTwist) op.SetOption(ZOLSweepOption::kRefuseTwist);
  if (options.givesLayDownTolerance) op.SetLayDownTolerance(LayDownToleranceOf(sweep.Feature()));
  if (options.givesSmoothing && sweep.GetSmoothing()) {
    op.SetSmoothingMode();
    const double angle = StoredValueOr(sweep.GetSmoothingAngle(), 0);
    // An angle of 0 or none leaves the operator's own in place; 0.5 degrees is passed as about
    // 0.0087 radians.
    if (angle > 0) op.SetSmoothingAngle(angle * ZOLDegreeToRadian);
  }
  // A stored deviation counts only while its mode is on.
  const double deviation = sweep.GetDeviationMode() ? StoredValueOr(sweep.GetDeviation(), 0) : 0;
  if (deviation > 0) op.SetDeviation(deviation);
  if (options.spine) op.SetSpine(options.spine);
}

}  // namespace rkn::sweep
