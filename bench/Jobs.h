// The jobs that the benchmark times: each one a piece of work that can be repeated, as a host would ask for it through
// the plug-in, or as the fewest direct kernel calls that make the same shape.
#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace bench {

/// Each call does the whole job once more; what it needs is made when the job is made, and kept by it.
using Job = std::function<void()>;

// Through the plug-in: a stale feature is updated, with reports on.
Job Extrusion();
Job Symmetry();
Job Loft();
Job Split();
/// The first of `length` symmetries, each of the one before, is stale; the last is updated.
Job Chain(int length);
/// Of a square array of as many unit squares as `faces`; only the feature named is rebuilt.
Job Join(int faces);
Job Boundary(int faces);
Job Extraction(int faces);
Job SheetSplit(int faces);
/// A multi-extract of as many unit squares, each its own feature, in rows of a square: one constraint a face.
Job MultiExtraction(int items);

// The direct kernel calls. With `checked` they include the validity check that our operator makes.
Job DirectExtrusion();
Job DirectSymmetry();
/// As many symmetries, each of the one before.
Job DirectChain(int length);
Job DirectLoft(bool checked);
Job DirectSplit(bool checked);
/// The kernel's sewing of the join's tiles.
Job DirectJoin(int faces);

/// Whether this is a smoke run, as `--smoke` asks: each job runs once, the long ones shortened, and no figure is
/// judged. It shows only that the bench still builds and runs; its figures are judged by full runs alone.
bool IsSmoke();
/// The count to use: `full`, or `smoke` in a smoke run.
inline int Count(int full, int smoke) { return IsSmoke() ? smoke : full; }

/// Keeps a line of a long run, which is printed after the table and the aims' lines.
void AddLine(std::string line);

/// Runs the job as long as Google Benchmark asks.
void Repeat(benchmark::State& state, const Job& job);

}  // namespace bench
