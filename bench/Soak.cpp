// Long runs: a feature rebuilt 10,000 times keeps its memory and its pace, and a chain of 50,000 features updates.
// Each job prints one line after the table; a full run gives it in the form of the aims:
//
//   Soak of a sweep: 40 kB more, last 500 rebuilds 1.03 times the first 500 (aim 1 MB, 1.2)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Jobs.h"
#include "Process.h"
#include "Scene.h"
#include "modeler/Measure.h"
#include "shape/Direction.h"
#include "shape/features/Translate.h"

namespace {

int Rebuilds() { return bench::Count(10000, 20); }
/// The rebuilds whose pace is compared, at the start and at the end.
int Window() { return bench::Count(500, 5); }
/// Before the memory is first read: caches and pools fill up.
int WarmUp() { return bench::Count(500, 5); }
constexpr double kMemoryAim = 1024;
constexpr double kPaceAim = 1.2;
int ChainLength() { return bench::Count(50000, 500); }

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

/// The time of a rebuild among those of the range, at its fastest twentieth. Other work on the machine comes in bursts
/// that slow down half of some ranges and none of others; a rebuild that has itself grown slower moves this too.
double FastestTwentiethOf(std::vector<double> times) {
  const auto at = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 20);
  std::nth_element(times.begin(), at, times.end());
  return *at;
}

void Rebuild(const model::Feature& feature) {
  feature->SetUpdateState(false);
  if (const ZOLErrorPtr error = feature->Update()) error->Throw();
}

/// Rebuilds the feature of the scene, alone, Rebuilds() times.
void Soak(benchmark::State& state, const std::string& job, std::string_view scene) {
  for ([[maybe_unused]] auto run : state) {
    ZOLDocument document;
    const model::Feature feature = scenes::Named(scene).write(document);
    for (int i = 0; i < WarmUp(); ++i) Rebuild(feature);
    const double before = bench::ResidentKilobytes();
    std::vector<double> times(static_cast<std::size_t>(Rebuilds()));
    for (double& time : times) {
      const double start = bench::ProcessorSeconds();
      Rebuild(feature);
      time = bench::ProcessorSeconds() - start;
    }
    const double grown = bench::ResidentKilobytes() - before;
    const int window = Window();
    const double pace = FastestTwentiethOf({times.end() - window, times.end()}) /
                        FastestTwentiethOf({times.begin(), times.begin() + window});
    state.counters["grown_kB"] = grown;
    state.counters["pace"] = pace;
    char line[200];
    std::snprintf(line, sizeof line, "Soak of %s: %.0f kB more, last %d rebuilds %.2f times the first %d", job.c_str(),
                  grown, window, pace, window);
    std::string said = line;
    if (!bench::IsSmoke()) {
      std::snprintf(line, sizeof line, " (aim %.0f MB, %.1f)", kMemoryAim / 1024, kPaceAim);
      said += line;
    }
    bench::AddLine(std::move(said));
  }
}

void SoakSweep(benchmark::State& state) { Soak(state, "a sweep", "SweepUnspecOneGuide"); }
void SoakSplit(benchmark::State& state) { Soak(state, "a split", "SplitSurface"); }
void SoakLoft(benchmark::State& state) { Soak(state, "a loft", "LoftThreeCircles"); }
BENCHMARK(SoakSweep)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SoakSplit)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(SoakLoft)->Iterations(1)->Unit(benchmark::kSecond);

/// Each feature moves the point of the one before: the update walks the whole chain from its far end.
void DeepChain(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    ZOLDocument document;
    const auto up = document.Add(model::Direction{{0, 0, 1}});
    const model::Length step = 1;
    model::Feature last = document.Add(model::Point{});
    const int length = ChainLength();
    for (int i = 0; i < length; ++i) {
      last = document.Add(model::Translate{.element = last, .direction = up, .distance = step});
    }
    const Clock::time_point start = Clock::now();
    if (const ZOLErrorPtr error = last->Update()) error->Throw();
    const double seconds = Seconds(Clock::now() - start);
    if (ZOLMeasure::Center(last->GetBody()).z != length) state.SkipWithError("The chain ends elsewhere.");
    char line[200];
    std::snprintf(line, sizeof line, "Chain of %d features: updated in %.2f s, without overflow", length, seconds);
    bench::AddLine(line);
  }
}
BENCHMARK(DeepChain)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
