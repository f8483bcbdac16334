// Runs the benchmarks, and then weighs their times against the aims.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <benchmark/benchmark.h>

#include "Aims.h"
#include "Scene.h"

namespace {

using bench::Aim;

/// The jobs of the plug-in against the direct calls, and its growth with the number of faces.
std::vector<Aim> JobAims() {
  return {
      bench::TimesDirect("Extrusion", "DirectExtrusion", 2.0, "times the direct calls"),
      bench::TimesDirect("Symmetry", "DirectSymmetry", 1.5, "times the direct calls"),
      bench::TimesDirect("Loft", "DirectLoft/1", 0.5, "times the direct calls with their validity check"),
      bench::TimesDirect("Split", "DirectSplit/1", 1.1, "times the direct calls with their validity check"),
      {"Chain", "times the direct calls, for a feature among 2,000", 1.5,
       [](const bench::Times& times) -> std::optional<double> {
         if (!times.contains("Chain/2000") || !times.contains("DirectSymmetry")) return std::nullopt;
         return times.at("Chain/2000") / 2000 / times.at("DirectSymmetry");
       }},
      bench::Growth("Join", 100, 1600, 1.2),
      bench::Growth("Boundary", 100, 1600, 1.2),
      bench::Growth("Extraction", 100, 1600, 1.2),
      bench::Growth("SheetSplit", 100, 1600, 1.2),
  };
}

/// Google Benchmark's table, then a line an aim.
class Comparisons : public benchmark::ConsoleReporter {
 public:
  Comparisons() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const double microseconds = run.GetAdjustedCPUTime() / 1000;
      if (run.run_type == Run::RT_Iteration) {
        repetitions_[run.run_name.str()].push_back(microseconds);
      } else if (run.aggregate_name == "median") {
        medians_[run.run_name.str()] = microseconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const bench::Times times = Medians();
    int measured = 0, met = 0;
    std::puts("");
    for (const Aim& aim : JobAims()) {
      const auto figure = aim.figure(times);
      if (!figure) continue;
      ++measured;
      met += *figure <= aim.aim;
      std::printf("%s: %.2f %s (aim %.1f)\n", aim.job.c_str(), *figure, aim.measure.c_str(), aim.aim);
    }
    std::printf("aims met: %d of %d\n", met, measured);
  }

 private:
  /// Those that Google Benchmark gives, else those of the repetitions that it reported.
  bench::Times Medians() const {
    bench::Times times = medians_;
    for (auto [name, repetitions] : repetitions_) {
      if (times.contains(name)) continue;
      const auto middle = repetitions.begin() + repetitions.size() / 2;
      std::nth_element(repetitions.begin(), middle, repetitions.end());
      times[name] = *middle;
    }
    return times;
  }

  std::map<std::string, std::vector<double>> repetitions_;
  bench::Times medians_;
};

}  // namespace

int main(int argc, char** argv) {
  scenes::LoadPlugIn();
  benchmark::Initialize(&argc, argv);
  Comparisons reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
