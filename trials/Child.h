// What a child process does: the variants of one scene, each told to the parent as records on a pipe.
//
// The records are lines of fields separated by tabs:
//   begin <variant>                  before anything of the variant is built
//   spoiled <variant> <spoils>       before the spoiled update
//   fault <variant> <fault> <what>   after it, one for each fault
//   end <variant> <end> <message>
//   done                             after the last variant
// Every record starts a new time limit, so a child that sends none for too long is hung.
#pragma once

#include <cstdint>

#include "Scene.h"

namespace trials {

/// Runs the variants `first` to `last` of the scene and ends the process. Its output and errors go to `errors`.
[[noreturn]] void RunChild(std::uint64_t seed, const scenes::Scene& scene, int first, int last, int records,
                           int errors);

}  // namespace trials
