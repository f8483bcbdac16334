/*
 * Prepares the guide, the spine and the reference of an explicit sweep, then gives the operator
 * its direction or spine and its reference. PrepareTrack relimits the path first, lays the
 * relimited guide down on the reference surface if the rules ask for it, and lets a reference
 * direction have the last word on the plane. SetTrack passes on what came out, so it needs a Track
 * that is already filled.
 */
#include "sweep/profile/Track.h"

#include "common/Inputs.h"
#include "common/LayDown.h"

namespace rkn::sweep::profile {
namespace {

ZOLPlane_var PlaneNormalTo(BuildRun& run, const ZOLISpecObject_var& reference, bool refusesUndefined) {
  const ZOLIRKNDirection_var direction(reference);
  if (!direction || (refusesUndefined && !direction->IsValid())) throw InternalError2100(reference);
  // Older levels take what an undefined direction holds.
  return run.Temporary(run.Factory()->CreateDirectionGeometry(direction->GetComponents().value_or(ZOLMathVector()), 0));
}

}  // namespace

Track PrepareTrack(BuildRun& run, const ZOLIRKNSweepUnspec& feature, const Path& path, const TrackRules& rules) {
  const ZOLISpecObject_var guide = feature.GetFirstGuide(), surface = feature.GetReferenceSurface();
  const SpineAndGuide cut = Relimit(run, path, RequiredBodyOf(guide), rules.retry);
  Track track{cut.guide, cut.spine, OptionalBodyOf(surface), PlaneOfSupport(surface, rules.orientsPlane)};
  // Settled before the reference direction can set a plane below, which would otherwise hide the
  // need.
  track.needsLayDown = track.surface && !track.plane;
  if (rules.laysGuideDown && track.needsLayDown) {
    const ZOLLaidDown laid =
        LayDown(run, {{track.guide, guide}, {track.surface, surface}}, LayDownToleranceOf(run.Feature()));
    if (laid.diagnostic == ZOLLayDownDiagnostic::kOffSupport) throw OffSupportError(guide, surface);
    if (laid.IsPartial()) throw InternalError("RKNMODELINTERNAL_ERR_1001", {guide, surface});
    // Any other answer goes on with what came back, which may be nothing: the guide is then swept as it is.
    if (laid.body) track.guide = laid.body;
  }
  if (feature.GetReferenceKind() == ZOLSweepReferenceKind::kDirection) {
    // This replaces any plane of the surface, and Reference() then returns the plane rather than
    // the surface.
    track.plane = PlaneNormalTo(run, feature.GetReferenceDirection(), rules.refusesUndefinedDirection);
  }
  return track;
}

void SetTrack(ZOLIQBLFrFTopologicalSweep& op, const ZOLIRKNSweepUnspec& feature, const Track& track) {
  // Without a plane, direction mode falls back on the spine.
  if (feature.GetDirectionMode() && track.plane) {
    op.SetDirection(track.plane->GetMathPlane().GetNormal());
  } else if (track.spine) {
    op.SetSpine(track.spine);
  }
  if (track.Reference()) op.SetReferenceElement(track.Reference());
}

}  // namespace rkn::sweep::profile
