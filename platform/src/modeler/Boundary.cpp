#include "modeler/Boundary.h"

#include <deque>

#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Continuity.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/adapters/Refusal.h"
#include "modeler/kernel/adapters/Sew.h"
#include "modeler/kernel/containers/SmallSet.h"
#include "modeler/kernel/topology/CellData.h"

using namespace kernel;

namespace {

/// The uses of the cells that bound the domain's cells once only, as the kernel's shape meets them, kept with a domain
/// whose border was asked for. Topology alone: it holds while the domain keeps its cells, however they move.
struct UsedOnceInDomain {
  std::optional<ZOLOrientedCells> cells;
};

/// Found once a domain: a border is asked for again and again of the same large surface, and walking all of it is
/// what would cost.
const ZOLOrientedCells& UsedOnceCells(const ZOLDomain& domain) {
  std::optional<ZOLOrientedCells>& known = domain.GetKernel().slots.Get<UsedOnceInDomain>().cells;
  if (known) return *known;
  ZOLOrientedCells cells;
  const bool isWire = domain.GetDimension() == kCurveDimension;
  for (const TopoDS_Shape& cell : UsedOnce(ShapeOf(domain), isWire ? TopAbs_VERTEX : TopAbs_EDGE)) {
    cells.Append(OrientedCellOf(domain.GetFactory(), cell));
  }
  return known.emplace(std::move(cells));
}

ZOLOrientedCells FreeCells(const ZOLDomain& domain) {
  if (domain.GetDimension() != kCurveDimension && domain.GetDimension() != kSurfaceDimension) return {};
  ZOLOrientedCells cells = UsedOnceCells(domain);
  // An edge that merely reaches out to infinity, as that of a half plane does, is a true border.
  cells.RemoveIf([](const ZOLOrientedCell& use) {
    return use.cell->IsInfinite() && SamplePoint(ShapeOf(use)).Distance({}) > kInfiniteReach / 2;
  });
  return cells;
}

ZOLOrientedCell FindSeed(const ZOLOrientedCells& boundary, const ZOLCell_var& seed) {
  if (!seed) return boundary.First();
  const ZOLListPtrZOLCell candidates = seed->GetAllCells(boundary.First().cell->GetDimension());
  for (const ZOLOrientedCell& use : boundary) {
    if (candidates.Contains(use.cell)) return use;
  }
  throw ModelerError<ZOLTopOpIntError>("TopOpIntBoundary_ERR_InnerCell");
}

/// The run of edges through the seed. It stops where the boundary branches, or bends by more than `greatestKink`.
ZOLOrientedCells RunThrough(const ZOLOrientedCells& boundary, const ZOLOrientedCell& seed, double greatestKink) {
  const auto endsOf = [](const ZOLOrientedCell& use) { return ZOLEdge_var(use.cell)->GetVertices(use.orientation); };
  /// The first use that leaves the vertex and the first that arrives there, and how many do each.
  struct Meeting {
    const ZOLOrientedCell* leaving = nullptr;
    const ZOLOrientedCell* arriving = nullptr;
    int leavingCount = 0, arrivingCount = 0;
  };
  // The edges hold their vertices.
  kernel::SmallMap<const ZOLCell*, Meeting> meetings(2 * static_cast<std::size_t>(boundary.Size()));
  for (const ZOLOrientedCell& use : boundary) {
    const auto [first, last] = endsOf(use);
    Meeting& start = meetings.TryEmplace(first.get()).first;
    if (start.leavingCount++ == 0) start.leaving = &use;
    Meeting& end = meetings.TryEmplace(last.get()).first;
    if (end.arrivingCount++ == 0) end.arriving = &use;
  }
  // Every end of a use of the boundary has its meeting.
  const auto passes = [&](const ZOLVertex_var& vertex) {
    const Meeting& meeting = *meetings.Find(vertex.get());
    return meeting.leavingCount == 1 && meeting.arrivingCount == 1 &&
           KinkBetween(ShapeOf(*meeting.arriving), ShapeOf(*meeting.leaving)) <= greatestKink;
  };
  std::deque run{seed};
  const auto isClosed = [&] { return endsOf(run.back()).last == endsOf(run.front()).first; };
  while (!isClosed() && passes(endsOf(run.back()).last)) {
    run.push_back(*meetings.Find(endsOf(run.back()).last.get())->leaving);
  }
  while (!isClosed() && passes(endsOf(run.front()).first)) {
    run.push_front(*meetings.Find(endsOf(run.front()).first.get())->arriving);
  }
  return {run.begin(), run.end()};
}

}  // namespace

ZOLBody_var ZOLIQBLTopBoundary::Compute() {
  ZOLOrientedCells boundary;
  for (const ZOLDomain_var& domain : request_.domain ? ZOLListPtrZOLDomain{request_.domain} : body_->GetDomains()) {
    boundary.AppendAll(FreeCells(*domain));
  }
  if (boundary.IsEmpty()) {
    throw LocatedOn({body_}, ModelerError<ZOLTopOpInError>("TopOpInBoundary_ERR_Closed", kNoBoundaryId));
  }
  if (request_.propagation == ZOLBoundaryPropagation::kAll) return ZOLCreateBodyOnCells(Factory(), boundary);

  const ZOLOrientedCell seed = FindSeed(boundary, request_.seed);
  if (seed.cell->GetDimension() == kPointDimension) return ZOLCreateBodyOnCells(Factory(), {seed});
  boundary.RemoveIf([](const ZOLOrientedCell& use) { return use.cell->GetDimension() != kCurveDimension; });
  const bool stopsAtKinks = request_.propagation == ZOLBoundaryPropagation::kTangentContinuous;
  return ZOLCreateBodyOnCells(Factory(),
                              RunThrough(boundary, seed, stopsAtKinks ? ZOLTolerance::kAngularResolution : ZOLPI));
}

ZOLVar<ZOLIQBLTopBoundary> ZOLQBLCreateTopBoundary(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                   const ZOLBody_var& body,
                                                   const ZOLIQBLTopBoundary::Request& request) {
  if (!body) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopBoundary>({"TopBoundary", factory, data}, body, request);
}
