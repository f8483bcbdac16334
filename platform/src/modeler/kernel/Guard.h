// The border between the kernel's exceptions and the modeler's errors.
#pragma once

#include <string_view>

#include "modeler/Errors.h"

namespace kernel {

/// The error for a computation that the kernel could not do, or whose result did not pass our check.
ZOLTopOpIntError Failure(std::string_view operation, std::string_view reason);

/// Raises the modeler's error for the exception that is being handled.
[[noreturn]] void RethrowTranslated(std::string_view operation);

/// Answers `compute()`. Every public function that enters the kernel outside an operator's Run goes through here.
template <class Compute>
auto Guarded(std::string_view operation, const Compute& compute) {
  try {
    return compute();
  } catch (...) {
    RethrowTranslated(operation);
  }
}

}  // namespace kernel
