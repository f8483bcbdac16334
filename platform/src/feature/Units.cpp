/*
 * Finds units by symbol, each as its size in millimetres or degrees, and looks up the host's
 * current units in the same table.
 */
#include "feature/Units.h"

#include <map>

#include "math/Vector.h"
#include "object/Settings.h"

namespace ZOLIParmDictionary {

std::optional<ZOLIWobUnit> FindUnit(std::string_view symbol) {
  // So 2 in is 2 * 25.4 = 50.8 mm, and 100 grad is 100 * 0.9 = 90 deg. An unknown symbol gives no
  // unit.
  static const std::map<std::string_view, double> kSizes{{"mm", 1},   {"cm", 10},    {"m", 1e3},
                                                         {"km", 1e6}, {"in", 25.4},  {"ft", 304.8},
                                                         {"deg", 1},  {"grad", 0.9}, {"rad", ZOLRadianToDegree}};
  const auto found = kSizes.find(symbol);
  return found == kSizes.end() ? std::nullopt : std::optional(ZOLIWobUnit{found->second});
}

std::optional<ZOLIWobUnit> GetCurrentLengthUnit() { return FindUnit(ZOLGetHostSettings().lengthUnit); }

std::optional<ZOLIWobUnit> GetCurrentAngleUnit() { return FindUnit(ZOLGetHostSettings().angleUnit); }

}  // namespace ZOLIParmDictionary
