// What the process reads of itself.
#pragma once

#include <fstream>

#include <time.h>
#include <unistd.h>

namespace bench {

/// The memory that the process holds in RAM, in kilobytes.
inline double ResidentKilobytes() {
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(getpagesize()) / 1024;
}

/// The processor time of this thread, or of all threads of the process, in seconds: the time that it waits for a
/// processor does not count.
inline double ProcessorSeconds(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace bench
