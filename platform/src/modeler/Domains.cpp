// Grouping cells into domains.
#include <deque>
#include <numeric>

#include "modeler/GeoFactory.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/containers/SmallSet.h"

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

}  // namespace

void ZOLAddDomainsOnCells(ZOLBody& body, const ZOLOrientedCells& cells) {
  const auto addDomain = [&body](const ZOLOrientedCells& group) {
    const ZOLDomain_var domain = body.CreateDomain(group.First().cell->GetDimension());
    const auto addCells = [&domain](const ZOLOrientedCells& ordered) {
      for (const auto& [cell, orientation] : ordered) domain->AddCell(cell, orientation);
    };
    // Not through a conditional expression, which would copy the group.
    if (domain->GetDimension() == kCurveDimension && group.Size() > 1) return addCells(Chained(group));
    addCells(group);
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
