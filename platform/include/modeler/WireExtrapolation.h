// Lengthening an open wire at its ends.
//
// The result holds the wire's own edges and a new one at each extended end, and runs like the wire. The journal creates
// the new edge and its far vertex from the end vertex.
#pragma once

#include <vector>

#include "modeler/Operator.h"

enum class ZOLWireContinuity {
  kTangent = 1,    ///< Straight on; on a support, along a geodesic.
  kCurvature = 2,  ///< Along the osculating circle; on a support, with the same curvature within the surface.
};

/// The ids of the errors of a wire extrapolation. This modeler never raises the last five.
enum ZOLWireExtrapolationErrorId {
  kExtrapolNotAnEndId = 6053,
  kExtrapolBadLimitId = 6054,
  kExtrapolClosesOnItselfId = 6055,
  kExtrapolLeavesSupportId = 6056,
  kExtrapolLimitNotReachedId = 7106,
  kExtrapolEndOnLimitId = 7107,
  kExtrapolLimitOffSupportId = 7108,
  kExtrapolWireOffSupportId = 7109,
  kExtrapolLimitAmbiguousId = 7110,
  kExtrapolLimitTangentId = 7111,
};

/// What the three operators share. An end is the wire's extremity at the place of the vertex given, so the vertex may
/// be another body's. A length of 0, or a limit that the end already touches, adds nothing. On a support, an extension
/// stays on the face where it starts: one that would go on over another face is refused.
class ZOLWireExtrapolator : public ZOLIQBLOperatorBase {
 public:
  ZOLWireExtrapolator(Setting setting, ZOLBody_var wire, ZOLBody_var support, ZOLWireContinuity continuity)
      : ZOLIQBLOperatorBase(std::move(setting)),
        continuity_(continuity),
        wire_(std::move(wire)),
        support_(std::move(support)) {}

  void SetLength(const ZOLVertex_var& end, double length);
  /// Up to the first meeting with the limit.
  void SetUpToBody(const ZOLVertex_var& end, const ZOLBody_var& limit);

 protected:
  ZOLBody_var Compute() override;

  ZOLWireContinuity continuity_;
  bool refusesOverlap_ = false;

 private:
  struct Request {
    ZOLVertex_var end;
    double length = 0;
    ZOLBody_var limit{};
  };

  ZOLBody_var wire_, support_;
  std::vector<Request> requests_;
};

/// In tangency unless told otherwise. It may close the wire, but not run on over it. Run answers kDone, not 0.
class ZOLIQBLTopExtrapolWireOpe final : public ZOLWireExtrapolator {
 public:
  static constexpr long kDone = 1;
  using ZOLWireExtrapolator::ZOLWireExtrapolator;

  void SetContinuity(ZOLWireContinuity continuity) { Set(continuity_, continuity); }

 private:
  ZOLBody_var Compute() override;
};

/// In curvature, without a support.
class ZOLIQBLWireExtrapolationOp final : public ZOLWireExtrapolator {
 public:
  enum class Mode { kAddEdges = 2 };  ///< The only way of this modeler.
  using ZOLWireExtrapolator::ZOLWireExtrapolator;

  /// Once for each end.
  void SetExtrapolation(const ZOLVertex_var& end, double length) { SetLength(end, length); }
  void SetMode(Mode mode) { Note(mode); }
};

/// In tangency, without a support.
class ZOLIQBLExtrapolateBody final : public ZOLWireExtrapolator {
 public:
  using ZOLWireExtrapolator::ZOLWireExtrapolator;

  /// Asks for the extension in tangency, which is the only one that it makes.
  void SetStandardMode() { Note(true); }
};

/// The support may be absent.
ZOLVar<ZOLIQBLTopExtrapolWireOpe> ZOLQBLCreateTopExtrapolWireOpe(const ZOLGeoFactory_var& factory,
                                                                 const ZOLTopData& data, const ZOLBody_var& wire,
                                                                 const ZOLBody_var& support);
ZOLVar<ZOLIQBLWireExtrapolationOp> ZOLQBLCreateWireExtrapolationOp(const ZOLGeoFactory_var& factory,
                                                                   const ZOLTopData& data, const ZOLBody_var& wire);
ZOLVar<ZOLIQBLExtrapolateBody> ZOLQBLCreateExtrapolateBody(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& wire);
