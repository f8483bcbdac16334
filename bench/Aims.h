// What the benchmark promises. Each aim weighs one job against another: ours against the direct calls, or ours on
// many faces against ours on few. The two are timed by turns, each turn a run of one and then a run of the other of
// about the same length, so that other work on the machine weighs on both alike; the figure is the median of the
// turns' ratios. After Google Benchmark's table, every aim prints one line, `Job: 1.84 times the direct calls
// (aim 2.0): met`, and a last line counts those that are met.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Jobs.h"

namespace bench {

struct Aim {
  std::string job;
  std::string measure;  ///< What the figure is, as it follows the figure: "times the direct calls".
  /// The most that the figure may be; none when it may be no more than the figure of the pair beside it, measured in
  /// the same run: for a growth to which the kernel's own part of the job sets a floor.
  std::optional<double> aim;
  /// Made only when the aim is measured: a filter may leave it out.
  std::function<Job()> ours, theirs;
  /// The figure is the time of one run of ours over one of theirs, times this: for a growth, the faces of theirs
  /// over those of ours.
  double scale = 1;
  /// Another pair weighed in the same way and printed after the aim, as `; the direct calls alone 1.80`.
  struct Beside {
    std::string measure;
    std::function<Job()> ours, theirs;
  };
  std::optional<Beside> beside{};
};

/// In the order in which they are printed. Each is measured by a benchmark named "Aim/" and its job.
const std::vector<Aim>& Aims();

/// The name of the counter in which the benchmark of an aim leaves its figure.
inline constexpr const char* kFigure = "figure";
/// And the one in which it leaves the figure of the pair beside it.
inline constexpr const char* kBesideFigure = "beside";

}  // namespace bench
