#pragma once

#include <fstream>

#include <unistd.h>

namespace bench {

/// The memory that the process holds in RAM, in kilobytes.
inline double ResidentKilobytes() {
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(getpagesize()) / 1024;
}

}  // namespace bench
