// The jobs as a host asks for them: a stale feature is updated through the loaded plug-in, with reports on.
#include <memory>

#include "Jobs.h"
#include "Process.h"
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

namespace bench {

namespace {

// Only `from` is marked stale, so the work done is what the update of `to` finds it must redo. An
// error is thrown, so a failed rebuild cannot pass for a quick one.
void Rebuild(const model::Feature& from, const model::Feature& to) {
  from->SetUpdateState(false);
  if (const ZOLErrorPtr error = to->Update()) error->Throw();
}

/// The rebuild of `from` and of what leads from it to `to`, in a document of the job's own. The document is
/// declared first so that it goes last.
struct Rebuilds {
  // Shared, because a Job is a std::function and may be copied: all copies rebuild the same
  // features in one document, which lasts as long as the last copy.
  std::shared_ptr<ZOLDocument> document;
  model::Feature from, to;
  void operator()() const { Rebuild(from, to); }
};

/// Makes the document of a job with `write`, which gives back the feature to rebuild, or the first and the last.
template <class Write>
Job Rebuilding(Write write) {
  auto document = std::make_shared<ZOLDocument>();
  Rebuilds job{document, {}, {}};
  // The requires expression is not evaluated, so `write` runs just once, in the branch chosen: a
  // pair gives `from` and `to`, a single feature serves as both.
  if constexpr (requires { std::get<0>(write(*document)); }) {
    std::tie(job.from, job.to) = write(*document);
  } else {
    job.from = job.to = write(*document);
  }
  job();  // The first update builds what every later one finds done.
  return job;
}

// Radius 10 and height 30, as in the direct jobs. The aims divide one time by the other, so both
// sides must keep the same sizes.
model::Feature ExtrudedTube(ZOLDocument& document) {
  return document.Add(
      model::Extrude{document.Add(model::Arc{.radius = 10}), document.Add(model::Direction{{0, 0, 1}}), 30});
}

// The plane is z = 15 + x / 2, so across the tube it runs from z = 10 at x = -10 to z = 20 at x =
// 10, and cuts the wall clear of both ends.
model::Feature TiltedCut(ZOLDocument& document, const model::Feature& tube) {
  return document.Add(model::Split{tube, {{document.Add(model::Plane{{0, 0, 15}, {-1, 0, 2}})}}});
}

/// The join of a square array of unit squares.
model::Feature Tiles(ZOLDocument& document, int faces) {
  // The count is rounded to a whole square: 1600 gives 40 by 40, but 200 would give 14 by 14,
  // which is 196 tiles.
  const auto side = static_cast<int>(std::lround(std::sqrt(faces)));
  model::Features tiles;
  for (int x = 0; x < side; ++x) {
    for (int y = 0; y < side; ++y) tiles.Append(Rectangle(document, x, y, x + 1, y + 1));
  }
  return document.Add(model::Assemble{tiles});
}

}  // namespace

Job Extrusion() { return Rebuilding(ExtrudedTube); }

Job Symmetry() {
  return Rebuilding([](ZOLDocument& document) {
    return document.Add(model::Symmetry{ExtrudedTube(document), document.Add(model::Plane{{20, 0, 0}, {1, 0, 0}})});
  });
}

Job Loft() {
  return Rebuilding([](ZOLDocument& document) {
    const auto circle = [&](double radius, double z) {
      return model::LoftSection{document.Add(model::Arc{{0, 0, z}, radius})};
    };
    return document.Add(model::Loft{{circle(10, 0), circle(6, 15), circle(8, 30)}});
  });
}

Job Split() {
  return Rebuilding([](ZOLDocument& document) { return TiltedCut(document, ExtrudedTube(document)); });
}

Job Chain(int length) {
  return Rebuilding([length](ZOLDocument& document) {
    const auto mirror = document.Add(model::Plane{{20, 0, 0}, {1, 0, 0}});
    const auto first = document.Add(model::Symmetry{ExtrudedTube(document), mirror});
    auto last = first;
    for (int i = 1; i < length; ++i) last = document.Add(model::Symmetry{last, mirror});
    // The pair makes the first symmetry the stale one and the last the one updated; the tube
    // before them stays built.
    return std::pair(first, last);
  });
}

Job Join(int faces) {
  return Rebuilding([faces](ZOLDocument& document) { return Tiles(document, faces); });
}

Job Boundary(int faces) {
  return Rebuilding([faces](ZOLDocument& document) {
    // The point lies one unit outside the array, opposite the middle of the first tile's lower
    // edge, so it suits any number of tiles.
    const auto edge = document.Add(model::Reference{Tiles(document, faces), kCurveDimension, {0.5, -1, 0}});
    return document.Add(model::Boundary{edge});
  });
}

Job Extraction(int faces) {
  return Rebuilding([faces](ZOLDocument& document) {
    const auto face = document.Add(model::Reference{Tiles(document, faces), kSurfaceDimension, {0.5, 0.5, 0}});
    return document.Add(model::Extract{face, ZOLExtractPropagation::kTangent});
  });
}

// Rounded up, unlike the side of the joined tiles, so that every item has a place: 1000 items make
// 31 rows of 32 and one of 8.
Job MultiExtraction(int items) {
  return Rebuilding([items](ZOLDocument& document) {
    const auto side = static_cast<int>(std::ceil(std::sqrt(items)));
    model::MultiExtract extraction;
    for (int item = 0; item < items; ++item) {
      // Both operations are on integers, before the conversion: with a side of 32, item 33 stands
      // at x = 1, y = 1.
      const double x = item % side, y = item / side;
      const auto tile = Rectangle(document, x, y, x + 1, y + 1);
      extraction.constraints.push_back({document.Add(model::Reference{tile, kSurfaceDimension, {x + 0.5, y + 0.5}})});
    }
    return document.Add(extraction);
  });
}

Job SheetSplit(int faces) {
  return Rebuilding([faces](ZOLDocument& document) {
    // For 100 faces the cut is the line x = 7.75 - y / 2. At whole y it passes x at a quarter or
    // three quarters, so it misses every corner; without the 0.25 it would run through some.
    const double middle = std::sqrt(faces) / 2;
    return document.Add(
        model::Split{Tiles(document, faces), {{document.Add(model::Plane{{middle + 0.25, middle, 0}, {2, 1, 0}})}}});
  });
}

// The job comes ready made, so its document and first update stay out of the timed loop.
void Repeat(benchmark::State& state, const Job& job) {
  for ([[maybe_unused]] auto run : state) job();
}

namespace {

int Faces(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// The qualification is needed: inside this namespace the plain name finds the benchmark function,
// which hides the job of the same name.
void Extrusion(benchmark::State& state) { Repeat(state, bench::Extrusion()); }
void Symmetry(benchmark::State& state) { Repeat(state, bench::Symmetry()); }
void Loft(benchmark::State& state) { Repeat(state, bench::Loft()); }
void Split(benchmark::State& state) { Repeat(state, bench::Split()); }
void Chain(benchmark::State& state) { Repeat(state, bench::Chain(Faces(state))); }
void Join(benchmark::State& state) { Repeat(state, bench::Join(Faces(state))); }
void Boundary(benchmark::State& state) { Repeat(state, bench::Boundary(Faces(state))); }
void Extraction(benchmark::State& state) { Repeat(state, bench::Extraction(Faces(state))); }
void SheetSplit(benchmark::State& state) { Repeat(state, bench::SheetSplit(Faces(state))); }
void MultiExtraction(benchmark::State& state) { Repeat(state, bench::MultiExtraction(Faces(state))); }
BENCHMARK(Extrusion);
BENCHMARK(Symmetry);
BENCHMARK(Loft);
BENCHMARK(Split);
BENCHMARK(Chain)->Arg(200)->Arg(2000);
BENCHMARK(Join)->Arg(100)->Arg(1600);
BENCHMARK(Boundary)->Arg(100)->Arg(1600);
BENCHMARK(Extraction)->Arg(100)->Arg(1600);
BENCHMARK(SheetSplit)->Arg(100)->Arg(1600);
BENCHMARK(MultiExtraction)->Arg(100)->Arg(1000);

/// The memory that 10,000 rebuilds of the extrusion and its split leave behind, after a warm-up.
void Memory(benchmark::State& state) {
  const int warmUp = Count(100, 1), rebuilds = Count(10000, 10);
  const Job split = Rebuilding([](ZOLDocument& document) {
    const auto tube = ExtrudedTube(document);
    return std::pair(tube, TiltedCut(document, tube));
  });
  // Run before the first reading, so that what the early rebuilds allocate once is not counted as
  // growth.
  for (int i = 0; i < warmUp; ++i) split();
  const double before = ResidentKilobytes();
  for ([[maybe_unused]] auto run : state) {
    for (int i = 0; i < rebuilds; ++i) split();
  }
  state.counters["grown_kB"] = ResidentKilobytes() - before;
}
// One iteration, since the reading before the loop is taken once: more would add their rebuilds to
// the same figure.
BENCHMARK(Memory)->Iterations(1)->Repetitions(1);

}  // namespace

}  // namespace bench
