/*
 * Holds process-wide settings: the host's settings, made on first use and open to change through
 * the returned reference, and a flag for foreign exceptions that starts as false. Environment
 * values are read afresh on each call.
 */
#include "object/Settings.h"

#include <cstdlib>

namespace {
bool foreignExceptionFlag = false;
}

ZOLHostSettings& ZOLGetHostSettings() {
  static ZOLHostSettings settings;
  return settings;
}

std::optional<std::string> ZOLGetEnvValue(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty gives an empty string, not nullopt.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void ZOLRynForeignExceptionMode::ZOLRKNSetTryCatchForeignExceptionFlag(bool set) { foreignExceptionFlag = set; }

bool ZOLRynForeignExceptionMode::ZOLRKNGetTryCatchForeignExceptionFlag() { return foreignExceptionFlag; }
