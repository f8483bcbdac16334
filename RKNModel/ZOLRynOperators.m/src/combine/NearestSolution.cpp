/*
 * Picks, among the domains of a combined result, the one closest to a given curve, in two ways
 * that measure differently. ExtractNearest measures a new body per domain and wants a gain beyond
 * the length tolerance. RemoveAllButNearest compares domains pair by pair, accepts any strict
 * gain, and edits the body that it is given.
 */
#include "combine/NearestSolution.h"

#include <algorithm>
#include <limits>

#include "common/Cells.h"
#include "common/ChosenCells.h"
#include "common/Distances.h"
#include "common/Inputs.h"

namespace rkn::combine {
namespace {

constexpr double kFarthest = std::numeric_limits<double>::infinity();

ZOLDomain_var NearestDomain(BuildRun& run, const ZOLBody& solutions, const ZOLBody& curve) {
  ZOLDomain_var nearest;
  double least = kFarthest;
  for (const ZOLDomain_var& wire : curve.GetDomains()) {
    for (const ZOLDomain_var& solution : solutions.GetDomains()) {
      // A pair without a distance counts as 0, so it beats whatever was measured above 0, and no
      // later pair replaces it.
      const double distance = DistanceBetween(run, wire, solution).value_or(0);
      if (distance >= least) continue;
      least = distance;
      nearest = solution;
    }
  }
  return nearest;
}

ZOLList<ZOLCurve_var> CurvesOf(const ZOLDomain& domain) {
  ZOLList<ZOLCurve_var> curves;
  for (const ZOLCell_var& edge : domain.GetAllCells(kCurveDimension)) curves.Append(ZOLEdge_var(edge)->GetCurve());
  return curves;
}

bool ShareACurve(const ZOLDomain& a, const ZOLDomain& b) {
  const ZOLList<ZOLCurve_var> first = CurvesOf(a), second = CurvesOf(b);
  return std::find_first_of(first.begin(), first.end(), second.begin(), second.end()) != first.end();
}

}  // namespace

ZOLBody_var ExtractNearest(BuildRun& run, const ZOLBody_var& solutions, const ZOLBody_var& curve) {
  ZOLBody_var nearest;
  double least = kFarthest;
  for (const ZOLDomain_var& domain : solutions->GetDomains()) {
    const ZOLBody_var candidate = run.Temporary(BodyOfDomain(domain));
    const double distance = DistanceOfBodies(run.Data(), candidate, curve);
    // With e for the tolerance and a piece held at 5, one at 5 - 0.6e is passed over and one at 5
    // - 1.2e is taken.
    if (least - distance <= ZOLTolerance::LengthEpsilon) continue;
    least = distance;
    nearest = candidate;
  }
  ReportChosenCells(run.Journal(), nearest->GetAllCells(), solutions);
  return nearest;
}

void RemoveAllButNearest(BuildRun& run, ZOLBody& solutions, const ZOLBody& curve) {
  const ZOLDomain_var nearest = NearestDomain(run, solutions, curve);
  // Walks a copy of the list, because the loop removes domains from the body.
  for (const ZOLDomain_var& domain : ZOLListPtrZOLDomain(solutions.GetDomains())) {
    if (domain != nearest && !ShareACurve(*domain, *nearest)) solutions.RemoveDomain(domain);
  }
}

}  // namespace rkn::combine
