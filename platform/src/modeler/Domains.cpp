// Grouping cells into domains.
#include <deque>
#include <numeric>

#include "modeler/GeoFactory.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/containers/SmallSet.h"
#include "modeler/kernel/topology/CellData.h"

namespace {

/// The cells of a list, each once, in groups of one dimension linked by shared boundary cells, numbered in the order
/// of their first cells.
struct Groups {
  std::vector<int> of;  ///< For each cell of the list, from its first, its group; -1 for a cell given again.
  int count = 0;
  int distinct = 0;  ///< Cells, each counted once.
};

Groups GroupsOf(const ZOLOrientedCells& cells) {
  const int size = cells.Size();
  std::vector<int> parent(static_cast<std::size_t>(size));
  std::iota(parent.begin(), parent.end(), 0);
  const auto rootOf = [&](int position) {
    while (parent[position] != position) position = parent[position] = parent[parent[position]];
    return position;
  };
  /// Where the list first holds a cell, and the first cell of the list that it bounds.
  struct Met {
    int at = -1;
    int firstUser = -1;
  };
  // The cells hold what bounds them: the table need not, and so leaves those cells alone. One table finds both the
  // cells given again and the first user of each bounding cell; a face brings itself and a few edges.
  kernel::SmallMap<const ZOLCell*, Met> met(5 * static_cast<std::size_t>(size));
  Groups groups;
  groups.of.assign(parent.size(), -1);
  for (int position = 0; position < size; ++position) {
    const ZOLCell& cell = *cells[position + 1].cell;
    int& at = met.TryEmplace(&cell).first.at;
    if (at >= 0) continue;  // Given again.
    at = position;
    groups.of[position] = 0;
    ++groups.distinct;
    for (const ZOLCell_var& bounding : cell.CreateBoundaryIterator()) {
      int& user = met.TryEmplace(bounding.get()).first.firstUser;
      if (user < 0) {
        user = position;
      } else {
        parent[rootOf(position)] = rootOf(user);
      }
    }
  }
  std::vector<int> groupOfRoot(parent.size(), -1);
  for (int position = 0; position < size; ++position) {
    if (groups.of[position] < 0) continue;
    int& group = groupOfRoot[rootOf(position)];
    if (group < 0) group = groups.count++;
    groups.of[position] = group;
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
  const auto addLone = [&body, mayShare](const ZOLOrientedCell& use) {
    if (ZOLDomain* lone = mayShare ? LoneDomainOf(use) : nullptr) return body.AddUnheldDomain(lone);
    const ZOLDomain_var domain = body.CreateDomain(use.cell->GetDimension());
    domain->AddCell(use.cell, use.orientation);
    use.cell->GetKernel().loneDomain = domain.get();
  };
  // For a group of two cells or more: a lone cell goes to addLone.
  const auto addDomain = [&body](const ZOLOrientedCells& group) {
    const ZOLDomain_var domain = body.CreateDomain(group.First().cell->GetDimension());
    const auto addCells = [&domain](const ZOLOrientedCells& ordered) {
      for (const auto& [cell, orientation] : ordered) domain->AddCell(cell, orientation);
    };
    // Not through a conditional expression, which would copy the group.
    if (domain->GetDimension() == kCurveDimension) return addCells(Chained(group));
    addCells(group);
  };
  if (cells.IsEmpty()) return;
  // A lone cell, as often, is its own group.
  if (cells.Size() == 1) return addLone(cells.First());
  const Groups groups = GroupsOf(cells);
  // One group, as often, is the list itself, which a large body would otherwise copy cell by cell.
  if (groups.count == 1 && groups.distinct == cells.Size()) return addDomain(cells);
  // Each group's cells, in the order of the list: a group of one, as the faces of a body cut again and again mostly
  // are, needs no list of its own.
  std::vector<int> starts(static_cast<std::size_t>(groups.count) + 1);
  for (const int group : groups.of) {
    if (group >= 0) ++starts[group + 1];
  }
  for (std::size_t group = 1; group < starts.size(); ++group) starts[group] += starts[group - 1];
  std::vector<int> members(static_cast<std::size_t>(groups.distinct));  // Positions in the list, grouped.
  std::vector<int> next(starts.begin(), starts.end() - 1);
  for (int position = 0; position < cells.Size(); ++position) {
    if (const int group = groups.of[position]; group >= 0) members[next[group]++] = position + 1;
  }
  for (int number = 0; number < groups.count; ++number) {
    if (starts[number + 1] - starts[number] == 1) {
      addLone(cells[members[starts[number]]]);
      continue;
    }
    ZOLOrientedCells group;
    for (int at = starts[number]; at < starts[number + 1]; ++at) group.Append(cells[members[at]]);
    addDomain(group);
  }
}

ZOLBody_var ZOLCreateBodyOnCells(const ZOLGeoFactory_var& factory, const ZOLOrientedCells& cells) {
  const ZOLBody_var body = factory->CreateBody();
  ZOLAddDomainsOnCells(*body, cells);
  return body;
}
