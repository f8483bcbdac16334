// The host's process-wide switches and its environment.
#pragma once

#include <optional>
#include <string>

struct ZOLHostSettings {
  // The units in which users read and write values.
  std::string lengthUnit = "mm", angleUnit = "deg";

  bool limitAxisLines = false;   ///< An axis line is shown, and exchanged, only along its element.
  bool splitBothSides = true;    ///< A split keeps the feature for its other side up to date.
  bool trimIntersection = true;  ///< A trim keeps the feature for its intersection up to date.
  bool activeReport = true;      ///< Builds record procedural reports.
  bool diagnosisMode = false;    ///< A dialog is open that displays diagnosis data.
};

ZOLHostSettings& ZOLGetHostSettings();

/// The value of an environment variable; none when it is not set.
std::optional<std::string> ZOLGetEnvValue(const char* name);

inline bool IsDiagnosisModeOn() { return ZOLGetHostSettings().diagnosisMode; }

/// Set while a build runs, to tell the host that exceptions from foreign code will be handled.
namespace ZOLRynForeignExceptionMode {
void ZOLRKNSetTryCatchForeignExceptionFlag(bool set);
bool ZOLRKNGetTryCatchForeignExceptionFlag();
}  // namespace ZOLRynForeignExceptionMode
