// Extending a wire at one end, on a support or free in space. The extrapolation and the projection both do it this way.
#pragma once

#include "common/LayDown.h"
#include "modeler/WireExtrapolation.h"

namespace rkn::extrapol {

/// With any other value no limit is set.
enum class WireLimit { kLength = 0, kUpTo = 1 };

struct WireExtrapolation {
  /// The feature is only named in messages, and may be absent.
  ZOLRynUtilitiesBody::SpecBody wire;
  /// Without a feature the wire is extended in space.
  ZOLRynUtilitiesBody::SpecBody support{};
  double layDownTolerance = 0;
  ZOLWireContinuity continuity = ZOLWireContinuity::kTangent;

  ZOLVertex_var end;
  WireLimit limit = WireLimit::kLength;
  double length = 0;
  ZOLISpecObject_var upTo{};
  ZOLBody_var defaultUpTo{};  ///< On a support, takes the place of an absent `upTo`.

  /// A straight limit counts as its whole line, and on a support the ends of the result are marked in the journal.
  bool extendsStraightLimit = false;
  /// Without a support, the pieces of a subdivided end edge are reported as numbered modifications of it.
  bool numbersEndEdges = false;
};

/// The extended wire, a temporary of the run; none when the modeler has no operator for it. `data` has the journal to
/// write. The modeler's failures are raised as internal errors that name the features.
ZOLBody_var ExtrapolateWireOnSupport(BuildRun& run, const ZOLTopData& data, const WireExtrapolation& request);

}  // namespace rkn::extrapol
