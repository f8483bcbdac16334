// The units in which users read and write parameters. Values are stored in millimetres and degrees.
#pragma once

#include <optional>
#include <string_view>

struct ZOLIWobUnit {
  double inStorage = 1;  ///< The size of the unit.

  double ConvertToStorage(double value) const { return value * inStorage; }
  double ConvertFromStorage(double value) const { return value / inStorage; }
};

namespace ZOLIParmDictionary {

/// By its symbol: "mm", "cm", "m", "km", "in", "ft", "deg", "rad" or "grad".
std::optional<ZOLIWobUnit> FindUnit(std::string_view symbol);

/// The units that the host's settings name.
std::optional<ZOLIWobUnit> GetCurrentLengthUnit();
std::optional<ZOLIWobUnit> GetCurrentAngleUnit();

}  // namespace ZOLIParmDictionary
