// How smooth a body is, and smoothing a curve in one call. All of these accept no body.
#pragma once

#include <optional>

#include "modeler/Configuration.h"
#include "modeler/Errors.h"
#include "modeler/Topology.h"

/// Each includes those before it.
enum class ZOLContinuityOrder { kPosition = 0, kTangency = 1, kCurvature = 2 };

struct ZOLSmoothingRequest {
  ZOLBody_var body;
  ZOLBody_var support{};  ///< None for a curve that is free in space.
  ZOLContinuityOrder order = ZOLContinuityOrder::kTangency;
  double deviation = 0;  ///< The most that the curve may move.
};

struct ZOLSmoothed {
  ZOLBody_var body;
  double deviation = 0;
};

/// The worst that the vertices of a curve show.
struct ZOLMaximumDiscontinuities {
  double gap = 0;
  double angle = 0;           ///< In degrees.
  double curvatureRatio = 1;  ///< 1 for no jump.
};

namespace ZOLRynUtilitiesBody {

/// Removes every discontinuity up to the order that the deviation allows to. It answers the body itself when that is no
/// curve, when it is smooth already, and when the deviation is not positive.
ZOLSmoothed AdvancedSmoothBody(const ZOLTopData& data, const ZOLSmoothingRequest& request);
inline ZOLBody_var SmoothBody(const ZOLTopData& data, const ZOLSmoothingRequest& request) {
  return AdvancedSmoothBody(data, request).body;
}

/// The vertices at which wires fall short of the order: by a gap or a kink beyond the resolution, or by curvatures
/// that differ by more than a fiftieth.
ZOLListPtrZOLCell GetDiscontinuities(const ZOLBody_var& body, ZOLContinuityOrder order);
/// None when there are none; else a diagnosis that counts them.
std::optional<ZOLNTXDiagnosis> IsBodyCorrectlySmoothed(const ZOLBody_var& body, ZOLContinuityOrder order);
ZOLMaximumDiscontinuities GetMaximumDiscontinuities(const ZOLBody_var& body);

/// New bodies on each sharp vertex of the wires and each sharp edge of the shells, and on the cells that meet there.
ZOLNTXDiagnosis::Location GetTangencyDiscontinuities(const ZOLBody_var& body);

}  // namespace ZOLRynUtilitiesBody
