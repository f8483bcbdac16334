// Fetching ahead what a walk or a release is about to read, so that its cache misses overlap.
#pragma once

#include <cstddef>
#include <cstdint>

#include "modeler/Journal.h"

namespace kernel {

/// The length of a cache line, in bytes.
constexpr std::size_t kLine = 64;

/// Starts to fetch the lines that hold [address, address + bytes). Reads nothing and changes nothing.
inline void Prefetch(const void* address, std::size_t bytes) {
  const auto start = reinterpret_cast<std::uintptr_t>(address);
  for (std::uintptr_t line = start; line < start + bytes; line += kLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

/// Starts to fetch, level by level and each level at once, the memory that releasing `body` and `journal` reads one
/// object after the other: their domains, cells, the cells' shapes and places in the factory's table, the journal's
/// items and lists. A long chain of features frees the last result of each one cold, and a wait for each object is
/// most of what that costs; fetched ahead, it costs a wait a level. Changes nothing. Of a large result, only the start
/// is fetched: the rest would not stay in the cache until it goes.
void PrefetchRelease(const ZOLBody* body, const ZOLNTXJournalList* journal);

}  // namespace kernel
