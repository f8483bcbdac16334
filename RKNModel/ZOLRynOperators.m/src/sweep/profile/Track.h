// What an explicit profile moves along and what turns it, as the sweep and its positioning companion both prepare it.
#pragma once

#include "shape/features/SweepUnspec.h"
#include "sweep/CommonInputs.h"

namespace rkn::sweep::profile {

/// What has been made for it is a temporary of the run.
struct Track {
  ZOLBody_var guide, spine;  ///< One of them relimited, and the guide perhaps laid down.
  ZOLBody_var surface{};     ///< The reference surface.
  ZOLPlane_var plane{};      ///< Of an infinite reference surface, or normal to the reference direction.
  /// The guide has to lie on the reference surface, within the lay-down tolerance: the surface gives no plane. A plane
  /// normal to the reference direction, which comes after, changes nothing to it.
  bool needsLayDown = false;

  /// None without a reference.
  ZOLGeometry_var Reference() const { return plane ? ZOLGeometry_var(plane) : surface; }
  bool NeedsLayDown() const { return needsLayDown; }
};

/// Where the two differ, and what their levels change.
struct TrackRules {
  Retry retry;
  bool orientsPlane;
  bool laysGuideDown;
  bool refusesUndefinedDirection = false;
};

Track PrepareTrack(BuildRun& run, const ZOLIRKNSweepUnspec& feature, const Path& path, const TrackRules& rules);

/// Gives the operator the direction that its sections keep or else the spine, and the reference.
void SetTrack(ZOLIQBLFrFTopologicalSweep& op, const ZOLIRKNSweepUnspec& feature, const Track& track);

}  // namespace rkn::sweep::profile
