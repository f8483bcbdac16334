// The inputs that the kinds of sweep read and prepare alike: spine and relimiters, supports, laws and options.
#pragma once

#include <optional>

#include "common/BuildRun.h"
#include "common/InputBodies.h"
#include "shape/features/Sweep.h"

namespace rkn::sweep {

/// Raises when one feature is both relimiters.
void RefuseSameRelimiters(const ZOLIRKNSweep& sweep, ZOLSourcePosition position = ZOLSourcePosition::Here());

/// The spine and what limits it; all may be absent.
struct Path {
  struct Limit {
    ZOLBody_var body;
    bool inverted = false;
  };
  ZOLBody_var spine;
  std::array<Limit, 2> limits;
};
/// Error 2100 for the first of them that is given and has no body.
Path ReadPath(const ZOLIRKNSweep& sweep);

/// The spine and the two relimiters, for a report.
ZOLReportInputs PathInputs(const ZOLIRKNSweep& sweep);

struct SpineAndGuide {
  ZOLBody_var spine, guide;
};
enum class Retry { kNever, kWithSidesExchanged };

/// Cuts the spine between the limits, or the guide when there is no spine. What is cut is a temporary of the run.
SpineAndGuide Relimit(BuildRun& run, const Path& path, const ZOLBody_var& guide, Retry retry);

/// Of a support that is an infinite plane; none for any other. Older levels take the plane of its face, which may be
/// turned against the support.
ZOLPlane_var PlaneOfSupport(const ZOLISpecObject_var& support, bool isOriented);

inline bool IsConstant(ZOLRKNBasicLawType type) {
  return type == ZOLRKNBasicLawType::kNone || type == ZOLRKNBasicLawType::kConstant;
}

/// A temporary of the run, with angles in degrees; none when what the type of law needs is missing.
ZOLLaw_var MakeLaw(BuildRun& run, const ZOLSweepLaw& law);

/// Where the kinds differ in the options that they all give.
struct CommonOptions {
  ZOLBody_var spine{};
  bool refusesTwist = true;
  bool givesLayDownTolerance = false;  ///< The operator is to accept guides that are only near their supports.
  bool givesSwitches = true;
  bool givesSmoothing = true;
};
void SetCommonOptions(ZOLIQBLFrFTopologicalSweep& op, const ZOLIRKNSweep& sweep, const CommonOptions& options);

}  // namespace rkn::sweep
