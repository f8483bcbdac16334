// The border between the kernel's exceptions and the modeler's errors.
#pragma once

#include <string_view>

#include "modeler/Errors.h"

namespace kernel {

/// The error for a computation that the kernel could not do, or whose result did not pass our check.
ZOLTopOpIntError Failure(std::string_view operation, std::string_view reason);

/// Counts the iterations of a loop that iterates on geometry: a walk, a march, a subdivision, Newton steps, retries.
/// Past its bound it raises "TopOpInt_ERR_Endless", naming the operation, so that a loop that the geometry keeps from
/// converging ends like any other failure of the modeler.
class IterationLimit {
 public:
  /// `operation` is referenced, not copied, so it must be a literal or a constant.
  IterationLimit(std::string_view operation, int most) : operation_(operation), most_(most) {}
  /// Call once per iteration.
  void Count() {
    if (++count_ > most_) Raise();
  }

 private:
  [[noreturn]] void Raise() const;

  std::string_view operation_;
  int most_, count_ = 0;
};

/// Raises the modeler's error for the exception that is being handled.
[[noreturn]] void RethrowTranslated(std::string_view operation);

/// Answers `compute()`, with kernel exceptions translated. Every public function that calls the kernel outside an
/// operator's Run goes through here.
template <class Compute>
auto Guarded(std::string_view operation, const Compute& compute) {
  try {
    return compute();
  } catch (...) {
    RethrowTranslated(operation);
  }
}

}  // namespace kernel
