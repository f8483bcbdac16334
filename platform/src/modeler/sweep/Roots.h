#pragma once

#include <cmath>
#include <utility>

namespace kernel::sweep {

/// A function's value at one place.
struct Sample {
  double at = 0, value = 0;
};

inline bool ChangesSign(const Sample& a, const Sample& b) { return (a.value < 0) != (b.value < 0); }

/// The root between two samples of opposite sign, by false position with the Illinois correction.
template <class Function>
double RootBetween(const Function& function, Sample a, Sample b) {
  constexpr int kMostSteps = 60;
  constexpr double kNoise = 1e-12;
  for (int step = 0; step < kMostSteps && std::abs(b.value) > kNoise; ++step) {
    const double at = b.at - b.value * (b.at - a.at) / (b.value - a.value);
    if (at == b.at) break;
    const Sample next{at, function(at)};
    a = ChangesSign(b, next) ? b : Sample{a.at, a.value / 2};
    b = next;
  }
  return b.at;
}

}  // namespace kernel::sweep
