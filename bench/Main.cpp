// Runs the benchmarks, and then weighs the figures of the aims against them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "Aims.h"
#include "Lists.h"
#include "Scene.h"

namespace {

/// The lines of the long runs, in the order in which they were added.
std::vector<std::string> lines;

/// Google Benchmark's table, then a line for each aim that was measured and one for each long run. A smoke run weighs
/// no aim, and ends with a line that says so.
class Comparisons : public benchmark::ConsoleReporter {
 public:
  Comparisons() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      failed_ = failed_ || run.error_occurred;
      const auto figure = run.counters.find(bench::kFigure);
      if (run.run_type == Run::RT_Iteration && figure != run.counters.end()) {
        figures_[run.run_name.function_name] = figure->second.value;
        const auto beside = run.counters.find(bench::kBesideFigure);
        if (beside != run.counters.end()) besides_[run.run_name.function_name] = beside->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (!bench::IsSmoke()) WeighAims();
    if (!lines.empty()) std::puts("");
    for (const std::string& line : lines) std::puts(line.c_str());
    if (bench::IsSmoke())
      std::puts("\nA smoke run: each job ran once, the long runs shortened, and no figure is judged.");
  }

  /// Whether a job failed.
  bool Failed() const { return failed_; }

 private:
  void WeighAims() const {
    std::puts("");
    int measured = 0, met = 0;
    for (const bench::Aim& aim : bench::Aims()) {
      const auto figure = figures_.find("Aim/" + aim.job);
      if (figure == figures_.end()) continue;
      ++measured;
      const auto beside = besides_.find(figure->first);
      const bool hasBeside = aim.beside && beside != besides_.end();
      std::printf("%s: %.2f %s ", aim.job.c_str(), figure->second, aim.measure.c_str());
      bool isMet = false;
      if (aim.aim) {
        isMet = figure->second <= *aim.aim;
        std::printf("(aim %.1f", *aim.aim);
        if (hasBeside) std::printf("; %s %.2f", aim.beside->measure.c_str(), beside->second);
      } else {
        isMet = hasBeside && figure->second <= beside->second;
        std::printf("(aim: no more than %s, measured in the same run: %.2f", aim.beside->measure.c_str(),
                    hasBeside ? beside->second : NAN);
      }
      // The figure is rounded, so a figure printed as the aim may still miss it.
      std::printf("): %s\n", isMet ? "met" : "missed");
      met += isMet;
    }
    std::printf("aims met: %d of %d\n", met, measured);
  }

  std::map<std::string, double> figures_, besides_;
  bool failed_ = false;
};

bool isSmoke = false;

}  // namespace

bool bench::IsSmoke() { return isSmoke; }
void bench::AddLine(std::string line) { lines.push_back(std::move(line)); }

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  // A smoke run times each job once.
  std::string once = "--benchmark_min_time=0";
  if (const auto smoke = std::ranges::find(arguments, std::string_view("--smoke")); smoke != arguments.end()) {
    isSmoke = true;
    *smoke = once.data();
  }
  int count = static_cast<int>(arguments.size());
  scenes::LoadPlugIn();
  if (argc > 1 && std::string(argv[1]) == "--lists") return bench::RunLists(argc, argv);
  benchmark::Initialize(&count, arguments.data());
  Comparisons reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
