// Runs the benchmarks, and then compares their times with each other.
#include <cstdio>
#include <map>

#include <benchmark/benchmark.h>

#include "Scene.h"

namespace {

class Comparisons : public benchmark::ConsoleReporter {
 public:
  Comparisons() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) microseconds_[run.benchmark_name()] = run.GetAdjustedCPUTime() / 1000;
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    std::puts("");
    for (const std::string job : {"Extrusion", "Symmetry"}) {
      Show(job + ", microseconds above the direct calls", job, "Direct" + job, std::minus());
    }
    for (const std::string job : {"Loft", "Split"}) {
      Show(job + ", times the direct calls", job, "Direct" + job + "/0", std::divides());
      Show(job + ", times the direct calls with their check", job, "Direct" + job + "/1", std::divides());
    }
    Show("Chain, cost of a feature among 2,000 to that among 200", "Chain/2000", "Chain/200",
         [](double large, double small) { return large / small / 10; });
    for (const std::string job : {"Join", "Boundary", "Extraction"}) {
      Show(job + ", cost of a face among 1,600 to that among 100", job + "/1600", job + "/100",
           [](double large, double small) { return large / small / 16; });
    }
  }

 private:
  void Show(const std::string& what, const std::string& first, const std::string& second,
            const std::function<double(double, double)>& compare) const {
    if (!microseconds_.contains(first) || !microseconds_.contains(second)) return;
    std::printf("%-62s %8.2f\n", what.c_str(), compare(microseconds_.at(first), microseconds_.at(second)));
  }

  std::map<std::string, double> microseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  scenes::LoadPlugIn();
  benchmark::Initialize(&argc, argv);
  Comparisons reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
