// What the connect build hands to its three roads.
#pragma once

#include <array>

#include "common/BuildRun.h"
#include "modeler/ConnectCurves.h"

namespace rkn::connect {

/// Any of its features and bodies may be missing.
struct End {
  ZOLISpecObject_var curveFeature, pointFeature;
  ZOLBody_var curve, point;
  bool isReversed = false;
  ZOLConnectContinuity continuity = ZOLConnectContinuity::kTangency;
  ZOLIWobParm_var tension;

  bool HasPointContinuity() const { return continuity == ZOLConnectContinuity::kPoint; }
};

struct Connection {
  std::array<End, 2> ends;
  ZOLISpecObject_var baseFeature;
  ZOLBody_var base;
  bool trim = false;
};

/// What the levels of the feature change in the reading of the ends.
struct TangentRules {
  bool searchAllWires = true;         ///< Else the tangent is that of a curve's first wire.
  bool leaveAlongSecondCurve = true;  ///< Else the second curve, like the first, leads into the connection.
};

/// Within the feature's lay-down tolerance.
bool LiesOn(BuildRun& run, const ZOLBody_var& point, const ZOLBody_var& curve);

std::array<ZOLSplineEnd, 2> ReadEndConditions(const Connection& connection, const TangentRules& rules);

/// What a road has made; the bodies are temporaries of the run.
struct Connected {
  ZOLBody_var body;
  ZOLListPtrZOLBody trimmed{};  ///< Whose lost cells the journal has yet to account for.
};

/// The oldest road: one operator makes the curve and trims.
Connected ConnectByBlendCurve(BuildRun& run, const Connection& connection);
/// A spline between the ends, joined to the curves afterwards.
Connected ConnectByStableSpline(BuildRun& run, const Connection& connection, const TangentRules& rules);
/// A curve similar to the base curve.
Connected ConnectByBaseCurve(BuildRun& run, const Connection& connection);

}  // namespace rkn::connect
