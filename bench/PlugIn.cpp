// The jobs as a host asks for them: a stale feature is updated through the loaded plug-in, with reports on.

#include <benchmark/benchmark.h>

#include "Resident.h"
#include "Scene.h"
#include "shape/Direction.h"
#include "shape/Reference.h"
#include "shape/features/Assemble.h"
#include "shape/features/Boundary.h"
#include "shape/features/Extract.h"
#include "shape/features/Extrude.h"
#include "shape/features/Loft.h"
#include "shape/features/Split.h"
#include "shape/features/Symmetry.h"

using namespace scenes;

namespace {

void Rebuild(const model::Feature& from, const model::Feature& to) {
  from->SetUpdateState(false);
  if (const ZOLErrorPtr error = to->Update()) error->Throw();
}

/// Times the rebuild of `from` and of what leads from it to `to`.
void Time(benchmark::State& state, const model::Feature& from, const model::Feature& to) {
  Rebuild(from, to);
  for ([[maybe_unused]] auto run : state) Rebuild(from, to);
}
void Time(benchmark::State& state, const model::Feature& feature) { Time(state, feature, feature); }

model::Feature ExtrudedTube(ZOLDocument& document) {
  return document.Add(
      model::Extrude{document.Add(model::Arc{.radius = 10}), document.Add(model::Direction{{0, 0, 1}}), 30});
}

model::Feature TiltedCut(ZOLDocument& document, const model::Feature& tube) {
  return document.Add(model::Split{tube, {{document.Add(model::Plane{{0, 0, 15}, {-1, 0, 2}})}}});
}

/// The join of a square array of as many unit squares as the benchmark's argument says.
model::Feature Tiles(ZOLDocument& document, const benchmark::State& state) {
  const auto side = static_cast<int>(std::lround(std::sqrt(state.range(0))));
  model::Features tiles;
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) tiles.Append(Rectangle(document, x, y, x + 1, y + 1));
  }
  return document.Add(model::Assemble{tiles});
}

void Extrusion(benchmark::State& state) {
  ZOLDocument document;
  Time(state, ExtrudedTube(document));
}
BENCHMARK(Extrusion);

void Symmetry(benchmark::State& state) {
  ZOLDocument document;
  Time(state, document.Add(model::Symmetry{ExtrudedTube(document), document.Add(model::Plane{{20, 0, 0}, {1, 0, 0}})}));
}
BENCHMARK(Symmetry);

void Loft(benchmark::State& state) {
  ZOLDocument document;
  const auto circle = [&](double radius, double z) {
    return model::LoftSection{document.Add(model::Arc{{0, 0, z}, radius})};
  };
  Time(state, document.Add(model::Loft{{circle(10, 0), circle(6, 15), circle(8, 30)}}));
}
BENCHMARK(Loft);

void Split(benchmark::State& state) {
  ZOLDocument document;
  Time(state, TiltedCut(document, ExtrudedTube(document)));
}
BENCHMARK(Split);

void Chain(benchmark::State& state) {
  ZOLDocument document;
  const auto mirror = document.Add(model::Plane{{20, 0, 0}, {1, 0, 0}});
  const auto first = document.Add(model::Symmetry{ExtrudedTube(document), mirror});
  auto last = first;
  for (int i = 1; i < state.range(0); ++i) last = document.Add(model::Symmetry{last, mirror});
  Time(state, first, last);
}
BENCHMARK(Chain)->Arg(200)->Arg(2000);

void Join(benchmark::State& state) {
  ZOLDocument document;
  Time(state, Tiles(document, state));
}
BENCHMARK(Join)->Arg(100)->Arg(1600);

void Boundary(benchmark::State& state) {
  ZOLDocument document;
  const auto edge = document.Add(model::Reference{Tiles(document, state), kCurveDimension, {0.5, -1, 0}});
  Time(state, document.Add(model::Boundary{edge}));
}
BENCHMARK(Boundary)->Arg(100)->Arg(1600);

void Extraction(benchmark::State& state) {
  ZOLDocument document;
  const auto face = document.Add(model::Reference{Tiles(document, state), kSurfaceDimension, {0.5, 0.5, 0}});
  Time(state, document.Add(model::Extract{face, ZOLExtractPropagation::kTangent}));
}
BENCHMARK(Extraction)->Arg(100)->Arg(1600);

void SheetSplit(benchmark::State& state) {
  ZOLDocument document;
  const double middle = std::sqrt(state.range(0)) / 2;
  Time(state, document.Add(model::Split{Tiles(document, state),
                                        {{document.Add(model::Plane{{middle + 0.25, middle, 0}, {2, 1, 0}})}}}));
}
BENCHMARK(SheetSplit)->Arg(100)->Arg(1600);

void Memory(benchmark::State& state) {
  constexpr int kWarmUp = 100;
  ZOLDocument document;
  const auto tube = ExtrudedTube(document), cut = TiltedCut(document, tube);
  for (int i = 0; i < kWarmUp; ++i) Rebuild(tube, cut);
  const double before = bench::ResidentKilobytes();
  Time(state, tube, cut);
  state.counters["grown_kB"] = bench::ResidentKilobytes() - before;
}
BENCHMARK(Memory)->Iterations(10000)->Repetitions(1);

}  // namespace
