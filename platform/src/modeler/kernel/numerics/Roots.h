// Where a function of one variable changes sign. Zero counts as negative, so a test may stand for the function.
#pragma once

#include <cmath>
#include <vector>

namespace kernel {

/// The change of sign between two places where the signs differ, to the last bit. The places may come in either order.
template <class Function>
double FindSignChange(const Function& f, double from, double to) {
  constexpr int kHalvings = 54;
  const bool startsPositive = f(from) > 0;
  for (int i = 0; i < kHalvings; ++i) {
    const double middle = (from + to) / 2;
    ((f(middle) > 0) == startsPositive ? from : to) = middle;
  }
  return (from + to) / 2;
}

/// `first`, then the changes of sign in order, then `last`. Two changes within one of the equal steps go unseen.
template <class Function>
std::vector<double> SplitAtSignChanges(const Function& f, double first, double last, int steps) {
  const auto at = [&](int step) { return std::lerp(first, last, static_cast<double>(step) / steps); };
  std::vector<double> cuts{first};
  bool wasPositive = f(first) > 0;
  for (int step = 1; step <= steps; ++step) {
    if ((f(at(step)) > 0) == wasPositive) continue;
    cuts.push_back(FindSignChange(f, at(step - 1), at(step)));
    wasPositive = !wasPositive;
  }
  cuts.push_back(last);
  return cuts;
}

/// Where an increasing function takes a value, or the nearer end where it never does.
template <class Function>
double Invert(const Function& f, double value, double from, double to) {
  if (value <= f(from)) return from;
  if (value >= f(to)) return to;
  return FindSignChange([&](double t) { return f(t) - value; }, from, to);
}

}  // namespace kernel
