// What the benchmark promises. Each aim is a figure drawn from the times of one run, and is met when the figure is at
// most the aim. After Google Benchmark's table, every aim prints one line, `Job: 1.84 times the direct calls
// (aim 2.0)`, and a last line counts those that are met.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace bench {

/// The median CPU time of each benchmark of the run, in microseconds, by its name with its arguments ("Join/1600").
using Times = std::map<std::string, double>;

struct Aim {
  std::string job;
  std::string measure;  ///< What the figure is, as it follows the figure: "times the direct calls".
  double aim;
  /// None when a benchmark that it needs did not run (one left out by a filter).
  std::function<std::optional<double>(const Times&)> figure;
};

/// The time of `job` over that of `direct`.
Aim TimesDirect(const std::string& job, const std::string& direct, double aim, const std::string& measure);

/// The cost of one face among `large` against one among `small`, from the benchmarks `job/small` and `job/large`.
Aim Growth(const std::string& job, int small, int large, double aim);

}  // namespace bench
