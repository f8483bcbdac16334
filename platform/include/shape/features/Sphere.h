#pragma once

#include "feature/Inputs.h"

class ZOLIRKNSphere;

enum class ZOLSphereMode { kLimited = 0, kWhole = 1 };

namespace model {

/// A sphere, or its part between two latitudes and two longitudes, of a radius in model units. Angles are in degrees:
/// longitudes counter-clockwise about the z direction of the axis system from its x direction, latitudes from the
/// equator towards z. Refuses a radius that is not positive, and limits that enclose no area.
struct Sphere {
  using Interface = ZOLIRKNSphere;
  static constexpr ZOLLateType kLateType{"RKNSphere"};

  Feature center{};
  Feature axisSystem{};  ///< Gives the directions only; by default the absolute ones.
  Length radius{};
  ZOLSphereMode mode = ZOLSphereMode::kWhole;
  Angle startLatitude{}, endLatitude{};
  Angle startLongitude{}, endLongitude{};

  auto Fields() {
    return std::tie(center, axisSystem, radius, startLatitude, endLatitude, startLongitude, endLongitude);
  }
};

}  // namespace model

class ZOLIRKNSphere : public ZOLInputs<model::Sphere> {
 public:
  ZOLISpecObject_var GetCenter() const { return in_.center; }
  ZOLISpecObject_var GetAxisSystem() const { return in_.axisSystem; }
  ZOLIWobParm_var GetRadius() const { return in_.radius; }
  ZOLIWobParm_var GetStartLatitude() const { return in_.startLatitude; }
  ZOLIWobParm_var GetEndLatitude() const { return in_.endLatitude; }
  ZOLIWobParm_var GetStartLongitude() const { return in_.startLongitude; }
  ZOLIWobParm_var GetEndLongitude() const { return in_.endLongitude; }
  ZOLSphereMode GetWholeSphereMode() const { return in_.mode; }
};
