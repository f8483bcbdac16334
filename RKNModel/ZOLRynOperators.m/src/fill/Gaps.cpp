// Whether each element of a boundary ends where the next begins.
#include <array>

#include "common/Distances.h"
#include "fill/Fill.h"
#include "modeler/WireQueries.h"
#include "shape/ValueText.h"

namespace rkn::fill {
namespace {

using ZOLExtremeScaleServices::ShowModelValueAsString;
using ZOLRynUtilitiesBody::GetWireExtremities;

constexpr double kAdditionalTolerance = 0.1;

ZOLRynInputError GapError(const Mention& gap, const Element& one, const Element& other) {
  return InputError("RKNMODELINPUT_ERR_200", {gap, one.input.curve, other.input.curve});
}

/// The ends of two elements, in order. Where vertices are lacking the later ones move up, and the rest is the origin.
/// Of an additional boundary, an element in several pieces gives none, and one with none is refused.
using PairEnds = std::array<ZOLMathPoint, 4>;

PairEnds GetPairExtremities(const Element& one, const Element& other, bool isAdditional) {
  PairEnds points;
  std::size_t count = 0;
  for (const Element* element : {&one, &other}) {
    if (isAdditional) {
      const int pieces = element->wire->GetNbDomains();
      if (pieces < 1) throw InputError("RKNMODELINPUT_ERR_700");
      if (pieces > 1) continue;
    }
    const ZOLExtremities ends = GetWireExtremities(element->wire);
    for (const ZOLVertex_var& end : {ends.first, ends.last}) {
      if (end) points.at(count++) = end->GetCellPoint();
    }
  }
  return points;
}

void CheckPairCloses(const Boundary& pair, const PairEnds& ends, double tolerance) {
  const auto& [a1, a2, b1, b2] = ends;
  double gap = a1.DistanceTo(b2);
  if (a1.DistanceTo(b1) < tolerance) {
    gap = a2.DistanceTo(b2);
  } else if (gap < tolerance) {
    gap = a2.DistanceTo(b1);
  }
  if (gap >= tolerance) throw GapError(ShowModelValueAsString(gap), pair[0], pair[1]);
}

/// The older rule for two elements, which trusts the vertices that they share. A distance that cannot be measured
/// raises nothing: where the two share no vertex it ends the rule, else the next test follows.
void CheckPairByVertices(const Job& job, const Boundary& pair) {
  const ZOLExtremities a = GetWireExtremities(pair[0].wire), b = GetWireExtremities(pair[1].wire);
  const auto distance = [&](const ZOLVertex_var& x, const ZOLVertex_var& y) { return DistanceBetween(job.run, x, y); };
  const double tolerance = job.GapTolerance();
  const auto isWide = [&](std::optional<double> gap) { return gap && *gap >= tolerance; };
  const auto refuse = [&](double gap) { return GapError(gap, pair[0], pair[1]); };
  if (a.first != b.first && a.first != b.last && a.last != b.first && a.last != b.last) {
    const std::optional<double> ends = distance(a.last, b.last);
    if (!ends) return;
    // The start of the first is then the end that must be near one of the second.
    const bool endsMeet = *ends < tolerance;
    const std::optional<double> other = endsMeet ? distance(a.first, b.first) : distance(a.last, b.first);
    if (!other) return;
    if (endsMeet) {
      if (*other < tolerance) return;
      const std::optional<double> across = distance(a.first, b.last);
      if (isWide(across)) throw refuse(std::min(*other, *across));
      return;
    }
    if (*other >= tolerance) throw refuse(std::min(*ends, *other));
    const std::optional<double> across = distance(a.first, b.last);
    if (isWide(across)) throw refuse(std::min(*ends, *across));
    return;
  }
  const auto test = [&](const ZOLVertex_var& x, const ZOLVertex_var& y) {
    if (const std::optional<double> gap = distance(x, y); isWide(gap)) throw refuse(*gap);
  };
  if (a.last == b.last && a.first != b.first) test(a.first, b.first);
  if (a.last == b.first && a.first != b.last) test(a.first, b.last);
  if (a.first == b.last && a.last != b.first) test(a.last, b.first);
  if (a.first == b.first && a.last != b.last) test(a.last, b.last);
}

}  // namespace

void CheckBoundaryGaps(const Job& job, const Boundary& boundary) {
  const std::size_t count = boundary.size();
  if (count < 2) return;
  if (count == 2) {
    if (job.level < kPairGapsByPosition) return CheckPairByVertices(job, boundary);
    const PairEnds ends = GetPairExtremities(boundary[0], boundary[1], /*isAdditional=*/false);
    return CheckPairCloses(boundary, ends, job.GapTolerance());
  }
  for (std::size_t i = 0; i < count; ++i) {
    for (const std::size_t neighbour : {(i + count - 1) % count, (i + 1) % count}) {
      const double gap = DistanceBetween(job.run, boundary[i].wire, boundary[neighbour].wire).value_or(0);
      if (gap >= job.GapTolerance()) throw GapError(gap, boundary[i], boundary[neighbour]);
    }
  }
}

void CheckAdditionalGaps(const Boundary& boundary) {
  const auto endsFrom = [&](std::size_t i) {
    return GetPairExtremities(boundary[i], boundary[(i + 1) % boundary.size()], /*isAdditional=*/true);
  };
  if (boundary.size() == 2) return CheckPairCloses(boundary, endsFrom(0), kAdditionalTolerance);
  for (std::size_t i = 0; i < boundary.size(); ++i) {
    const auto [a1, a2, b1, b2] = endsFrom(i);
    if (boundary.size() == 1 && a1.DistanceTo(a2) >= kAdditionalTolerance) {
      throw GapError(ShowModelValueAsString(a1.DistanceTo(a2)), boundary[i], {});
    }
    const double gap = std::min({a1.DistanceTo(b1), a1.DistanceTo(b2), a2.DistanceTo(b1), a2.DistanceTo(b2)});
    if (gap > kAdditionalTolerance) throw InternalError1100();
  }
}

}  // namespace rkn::fill
