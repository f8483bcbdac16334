#pragma once

#include "feature/Feature.h"
#include "modeler/ConnectCurves.h"

class ZOLIRKNConnect;

enum class ZOLConnectType { kNormal = 0, kBaseCurve = 1 };

namespace ZOLRynConnectServices {

extern const ZOLSoftwareModification ModifRKNTopStableSpline;

}  // namespace ZOLRynConnectServices

namespace model {

/// One end of a connect curve: its point, and the curve it leaves there with point, tangency or curvature continuity;
/// the orientation -1 leaves against the curve's direction. The tension has no unit.
struct ConnectEnd {
  Feature curve{}, point{};
  ZOLConnectContinuity continuity = ZOLConnectContinuity::kTangency;
  Real tension = 1;
  ZOLOrientation orientation = kPositive;

  auto Fields() { return std::tie(curve, point, tension); }
};

/// A curve that joins two points, each on its curve or alone, optionally trimming the curves and joining them to it; or
/// one that follows a base curve between them. Refuses points that coincide, a trim at a point that is off its curve or
/// that would branch, and a base curve that is closed or in several pieces.
struct Connect {
  using Interface = ZOLIRKNConnect;
  static constexpr ZOLLateType kLateType{"RKNConnect"};

  ConnectEnd first{}, second{};
  bool trim = false;
  ZOLConnectType type = ZOLConnectType::kNormal;
  Feature baseCurve{};

  auto Fields() { return std::tie(first, second, baseCurve); }
};

}  // namespace model

class ZOLIRKNConnect : public ZOLInputs<model::Connect> {
 public:
  ZOLConnectType GetConnectType() const { return in_.type; }
  ZOLISpecObject_var GetBaseCurve() const { return in_.baseCurve; }
  bool GetTrimState() const { return in_.trim; }

  ZOLISpecObject_var GetFirstCurve() const { return in_.first.curve; }
  ZOLISpecObject_var GetFirstPoint() const { return in_.first.point; }
  ZOLOrientation GetFirstOrientation() const { return in_.first.orientation; }
  ZOLConnectContinuity GetFirstContinuity() const { return in_.first.continuity; }
  ZOLIWobParm_var GetFirstTension() const { return in_.first.tension; }

  ZOLISpecObject_var GetSecondCurve() const { return in_.second.curve; }
  ZOLISpecObject_var GetSecondPoint() const { return in_.second.point; }
  ZOLOrientation GetSecondOrientation() const { return in_.second.orientation; }
  ZOLConnectContinuity GetSecondContinuity() const { return in_.second.continuity; }
  ZOLIWobParm_var GetSecondTension() const { return in_.second.tension; }
};
