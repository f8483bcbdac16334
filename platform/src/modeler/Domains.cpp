// Grouping cells into domains.
#include <deque>
#include <numeric>

#include "modeler/GeoFactory.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/containers/SmallSet.h"
#include "modeler/kernel/topology/CellData.h"

namespace {

/// The groups of cells of one dimension that are linked by shared boundary cells.
std::vector<ZOLOrientedCells> ConnectedGroups(ZOLOrientedCells cells) {
  std::vector<int> parent(cells.Size() + 1);
  std::iota(parent.begin(), parent.end(), 0);
  const auto rootOf = [&](int position) {
    while (parent[position] != position) position = parent[position] = parent[parent[position]];
    return position;
  };
  // The cells hold what bounds them: the table need not, and so leaves those cells alone.
  kernel::SmallMap<const ZOLCell*, int> firstUser(2 * cells.Size());
  for (int position = 1; position <= cells.Size(); ++position) {
    for (const ZOLCell_var& bounding : cells[position].cell->CreateBoundaryIterator()) {
      parent[rootOf(position)] = rootOf(firstUser.TryEmplace(bounding.get(), position).first);
    }
  }
  std::vector<ZOLOrientedCells> groups;
  if (cells.IsEmpty()) return groups;
  // One group, as often, is the list itself, which a large body would otherwise copy cell by cell.
  const int first = rootOf(1);
  bool isOneGroup = true;
  for (int position = 2; position <= cells.Size() && isOneGroup; ++position) isOneGroup = rootOf(position) == first;
  if (isOneGroup) {
    groups.push_back(std::move(cells));
    return groups;
  }
  std::vector<int> groupOfRoot(parent.size(), -1);
  for (int position = 1; position <= cells.Size(); ++position) {
    int& group = groupOfRoot[rootOf(position)];
    if (group < 0) {
      group = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[group].Append(cells[position]);
  }
  return groups;
}

ZOLExtremities EndsOf(const ZOLOrientedCell& use) { return ZOLEdge_var(use.cell)->GetVertices(use.orientation); }

/// Connected edges in the order and sense of the first. A closed run starts with it; a branched one stays as it is.
ZOLOrientedCells Chained(const ZOLOrientedCells& edges) {
  /// The edges that end at a vertex, in order; a third one means a branch.
  struct Ends {
    ZOLCell* first = nullptr;
    ZOLCell* last = nullptr;
    int count = 0;
  };
  // The edges hold their vertices, and the list holds the edges.
  kernel::SmallMap<const ZOLCell*, Ends> edgesAt(2 * static_cast<std::size_t>(edges.Size()));
  for (const ZOLOrientedCell& use : edges) {
    const ZOLExtremities ends = EndsOf(use);
    for (const ZOLVertex_var& vertex : {ends.first, ends.last}) {
      Ends& at = edgesAt.TryEmplace(vertex.get()).first;
      if (++at.count > 2) return edges;
      if (at.count == 1) at.first = use.cell.get();
      at.last = use.cell.get();
    }
  }
  // Every end of an edge of the list has its entry.
  const auto endsAt = [&](const ZOLVertex_var& vertex) -> const Ends& { return *edgesAt.Find(vertex.get()); };
  const auto leaving = [&](const ZOLVertex_var& vertex, const ZOLCell_var& arrival) {
    const Ends& both = endsAt(vertex);
    const ZOLCell_var edge(both.first == arrival.get() ? both.last : both.first);
    return ZOLOrientedCell{edge, EndsOf({edge}).first == vertex ? kPositive : kNegative};
  };
  std::deque<ZOLOrientedCell> chain{edges.First()};
  while (std::ssize(chain) < edges.Size() && endsAt(EndsOf(chain.back()).last).count == 2) {
    chain.push_back(leaving(EndsOf(chain.back()).last, chain.back().cell));
  }
  while (std::ssize(chain) < edges.Size()) {
    const ZOLOrientedCell before = leaving(EndsOf(chain.front()).first, chain.front().cell);
    chain.push_front({before.cell, Reversed(before.orientation)});
  }
  return {chain.begin(), chain.end()};
}

/// The domain that another body holds of the cell alone, with that orientation, if one lives.
ZOLDomain* LoneDomainOf(const ZOLOrientedCell& use) {
  ZOLDomain* lone = use.cell->GetKernel().loneDomain;
  // Only its maker adds cells to a domain; one that another grew after all no longer stands for the cell alone.
  const bool isAlone = lone && lone->GetNbCells() == 1;
  return isAlone && lone->GetOrientedCells().First().orientation == use.orientation ? lone : nullptr;
}

}  // namespace

void ZOLAddDomainsOnCells(ZOLBody& body, const ZOLOrientedCells& cells) {
  // A lone cell shares the domain that another body holds of it alone: the unchanged faces of a body cut again and
  // again make each their domain, and its shape, once rather than at every cut. A body that already holds domains
  // might hold that very one, which it must not be given twice.
  const bool mayShare = body.GetNbDomains() == 0;
  const auto addDomain = [&body, mayShare](const ZOLOrientedCells& group) {
    if (group.Size() == 1 && mayShare) {
      if (ZOLDomain* lone = LoneDomainOf(group.First())) return body.AddUnheldDomain(lone);
    }
    const ZOLDomain_var domain = body.CreateDomain(group.First().cell->GetDimension());
    const auto addCells = [&domain](const ZOLOrientedCells& ordered) {
      for (const auto& [cell, orientation] : ordered) domain->AddCell(cell, orientation);
    };
    // Not through a conditional expression, which would copy the group.
    if (domain->GetDimension() == kCurveDimension && group.Size() > 1) return addCells(Chained(group));
    addCells(group);
    if (group.Size() == 1) group.First().cell->GetKernel().loneDomain = domain.get();
  };
  // A lone cell, as often, is its own group.
  if (cells.Size() == 1) return addDomain(cells);
  ZOLOrientedCells distinct = cells;
  kernel::SmallSet<const ZOLCell*> seen(cells.Size());
  distinct.RemoveIf([&](const ZOLOrientedCell& use) { return !seen.Insert(use.cell.get()).second; });
  if (distinct.Size() == 1) return addDomain(distinct);
  for (const ZOLOrientedCells& group : ConnectedGroups(std::move(distinct))) addDomain(group);
}

ZOLBody_var ZOLCreateBodyOnCells(const ZOLGeoFactory_var& factory, const ZOLOrientedCells& cells) {
  const ZOLBody_var body = factory->CreateBody();
  ZOLAddDomainsOnCells(*body, cells);
  return body;
}
