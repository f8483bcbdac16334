#include "Aims.h"

#include <algorithm>
#include <cmath>

#include "Process.h"

namespace bench {

namespace {

/// A turn lasts at least this long on each side, so that the first run of a side, on caches that the other side has
/// filled, weighs little.
constexpr double kLeastSide = 0.05;
constexpr int kLeastTurns = 9;
constexpr double kLeastSeconds = 2;

/// The processor time of one run, in seconds, over `runs` runs. Work that a job hands to other threads counts.
double SecondsOf(const Job& job, int runs) {
  const double start = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
  for (int run = 0; run < runs; ++run) job();
  return (ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - start) / runs;
}

/// How many runs of a job last about `seconds`, given one run's time.
int RunsFor(double seconds, double once) { return std::max(1, static_cast<int>(std::lround(seconds / once))); }

struct Spread {
  double median, low, high;
};

/// The median and quartiles; `values` is reordered.
Spread SpreadOf(std::vector<double>& values) {
  std::ranges::sort(values);
  const auto at = [&](double share) { return values[static_cast<size_t>(share * (values.size() - 1) + 0.5)]; };
  return {at(0.5), at(0.25), at(0.75)};
}

/// The ratios of ours over theirs, turn by turn, each times `scale`; which of the two runs first alternates.
std::vector<double> Turns(const Job& ours, const Job& theirs, double scale) {
  if (IsSmoke()) return {scale * SecondsOf(ours, 1) / SecondsOf(theirs, 1)};
  const double oursOnce = SecondsOf(ours, 1), theirsOnce = SecondsOf(theirs, 1);
  const double side = std::max({kLeastSide, oursOnce, theirsOnce});
  const int oursRuns = RunsFor(side, oursOnce), theirsRuns = RunsFor(side, theirsOnce);
  std::vector<double> ratios;
  double spent = 0;
  while (ratios.size() < kLeastTurns || spent < kLeastSeconds) {
    double oursTime = 0, theirsTime = 0;  // Of one run.
    if (ratios.size() % 2 == 0) {
      oursTime = SecondsOf(ours, oursRuns);
      theirsTime = SecondsOf(theirs, theirsRuns);
    } else {
      theirsTime = SecondsOf(theirs, theirsRuns);
      oursTime = SecondsOf(ours, oursRuns);
    }
    ratios.push_back(scale * oursTime / theirsTime);
    spent += oursTime * oursRuns + theirsTime * theirsRuns;
  }
  return ratios;
}

void Measure(benchmark::State& state, const Aim& aim) {
  for ([[maybe_unused]] auto run : state) {
    if (aim.beside) {
      std::vector<double> ratios = Turns(aim.beside->ours(), aim.beside->theirs(), aim.scale);
      state.counters[kBesideFigure] = SpreadOf(ratios).median;
    }
    std::vector<double> ratios = Turns(aim.ours(), aim.theirs(), aim.scale);
    const Spread spread = SpreadOf(ratios);
    state.counters[kFigure] = spread.median;
    if (IsSmoke()) continue;  // One turn has no spread.
    state.counters["quartile_1"] = spread.low;
    state.counters["quartile_3"] = spread.high;
    state.counters["turns"] = static_cast<double>(ratios.size());
  }
}

Aim TimesDirect(std::string job, std::function<Job()> ours, std::function<Job()> theirs, double aim,
                std::string measure = "times the direct calls", double scale = 1) {
  return {std::move(job), std::move(measure), aim, std::move(ours), std::move(theirs), scale};
}

Aim WithBeside(Aim aim, Aim::Beside beside) {
  aim.beside = std::move(beside);
  return aim;
}

/// The faces of the two sides of a growth.
constexpr int kFew = 100, kMany = 1600;

/// The cost of a face among many over that of one among few.
Aim Growth(std::string job, Job (*make)(int faces), std::optional<double> aim) {
  return {std::move(job),
          "times the cost of a face among " + std::to_string(kFew),
          aim,
          [=] { return make(kMany); },
          [=] { return make(kFew); },
          static_cast<double>(kFew) / kMany};
}

/// The cost of an item of a list of 1,000 distinct ones over that of one among 100.
Aim ListGrowth(std::string job, Job (*make)(int items), double aim) {
  constexpr int kLong = 1000;
  return {std::move(job),
          "times the cost of an item among " + std::to_string(kFew),
          aim,
          [=] { return make(kLong); },
          [=] { return make(kFew); },
          static_cast<double>(kFew) / kLong};
}

/// A growth that may be no more than that of `direct`, the kernel's own part of the job, measured in the same run.
Aim GrowthWithin(std::string job, Job (*make)(int faces), std::string direct, Job (*directJob)(int faces)) {
  Aim growth = Growth(std::move(job), make, std::nullopt);
  growth.beside = {std::move(direct), [=] { return directJob(kMany); }, [=] { return directJob(kFew); }};
  return growth;
}

[[maybe_unused]] const bool registered = [] {
  for (const Aim& aim : Aims()) {
    benchmark::RegisterBenchmark(("Aim/" + aim.job).c_str(), [&aim](benchmark::State& state) { Measure(state, aim); })
        ->Iterations(1)
        ->Repetitions(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace

const std::vector<Aim>& Aims() {
  static const std::vector<Aim> aims = [] {
    const std::string checked = "times the direct calls with their validity check";
    constexpr int kChain = 2000;
    return std::vector<Aim>{
        TimesDirect("Extrusion", Extrusion, DirectExtrusion, 2.0),
        TimesDirect("Symmetry", Symmetry, DirectSymmetry, 1.5),
        TimesDirect(
            "Loft", Loft, [] { return DirectLoft(true); }, 0.5, checked),
        TimesDirect(
            "Split", Split, [] { return DirectSplit(true); }, 1.1, checked),
        WithBeside(TimesDirect(
                       "Chain", [] { return Chain(kChain); }, DirectSymmetry, 1.5,
                       "times the direct calls, for a feature among 2,000", 1.0 / kChain),
                   {"the direct calls in a chain", [] { return DirectChain(kChain); }, DirectSymmetry}),
        GrowthWithin("Join", Join, "the direct sewing's own growth", DirectJoin),
        Growth("Boundary", Boundary, 1.2),
        Growth("Extraction", Extraction, 1.2),
        Growth("SheetSplit", SheetSplit, 1.2),
        ListGrowth("MultiExtract", MultiExtraction, 1.2),
    };
  }();
  return aims;
}

}  // namespace bench
