/*
 * Picks one center out of several by three distance rules, each of which answers only when exactly
 * one center qualifies. Zero means that none or several did.
 */
#include "shape/NamingAmbiguity.h"

#include <limits>

namespace {

using Points = ZOLRynNamingAmbiguitySolver::Points;

template <class Predicate>
int PositionOfOnly(const Points& points, const Predicate& qualifies) {
  if (std::count_if(points.begin(), points.end(), qualifies) != 1) return 0;
  // Positions count from 1, which leaves 0 free for no answer.
  return static_cast<int>(std::find_if(points.begin(), points.end(), qualifies) - points.begin()) + 1;
}

double LeastDistance(const ZOLMathPoint& from, const Points& points) {
  // With no rejected points the distance stays infinite, so every center passes the second rule.
  double least = std::numeric_limits<double>::infinity();
  for (const ZOLMathPoint& point : points) least = std::min(least, from.DistanceTo(point));
  return least;
}

}  // namespace

int ZOLRynNamingAmbiguitySolver::ApplyFirstRule() const {
  return PositionOfOnly(centers_, [&](const auto& center) { return center.DistanceTo(reference_) <= tolerance_; });
}

int ZOLRynNamingAmbiguitySolver::ApplySecondRule() const {
  return PositionOfOnly(centers_, [&](const auto& center) { return LeastDistance(center, rejected_) > tolerance_; });
}

int ZOLRynNamingAmbiguitySolver::ApplyThirdRule(double lead) const {
  // With a lead of 0.5, centers at 4 and 5 give reach 4.5 and one match; 4 and 4.3 stay ambiguous.
  const double reach = LeastDistance(reference_, centers_) + lead;
  return PositionOfOnly(centers_, [&](const auto& center) { return center.DistanceTo(reference_) <= reach; });
}
