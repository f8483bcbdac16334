#include "modeler/Topology.h"

#include <BRepBndLib.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/CellData.h"

namespace {

using Layout = ZOLBody::Kernel::Layout;
using Uses = ZOLBody::Kernel::Uses;
using Index = ZOLBody::Kernel::Index;

/// Uses as they are added, with the dimension of each cell met. The cell that a cell bounds tells its dimension, one
/// lower, so that the layout is made without reading each cell's shape again, which would visit every cell of a large
/// body once more.
struct Adding {
  Uses uses;  ///< Its cells and their positions; the users are filled in from `added` once every cell is added.
  std::vector<ZOLDimension> dimensions;  ///< Of each cell in `uses.cells`.
  /// The uses in the order in which they were added: the positions of a cell and of one whose boundary holds it.
  std::vector<std::pair<int, int>> added;
  std::vector<int> found;  ///< Where the cells of a closure were found, reused from closure to closure.
  /// Faces or solids of domains, with their dimension, gathered to be added in one run (see AddPending). They point
  /// into their domains' lists, which do not change while the cells are added.
  std::vector<std::pair<const ZOLCell_var*, ZOLDimension>> pending;
};

/// Adds the cell, of that dimension, and the cells that bound it, each once, and answers the position of the cell's
/// position in `cells`.
int Add(Adding& adding, const ZOLCell_var& cell, ZOLDimension dimension) {
  Uses& uses = adding.uses;
  const int at = static_cast<int>(uses.cells.size());
  if (const int found = uses.positions.TryEmplace(cell.get(), at).first; found != at) return found;
  uses.cells.push_back(cell.get());
  adding.dimensions.push_back(dimension);
  for (const ZOLCell_var& bounding : cell->CreateBoundaryIterator()) {
    adding.added.emplace_back(Add(adding, bounding, static_cast<ZOLDimension>(dimension - 1)), at);
  }
  return at;
}

/// The uses of the cells added, each cell's in the order in which they were added. One vector holds them all, rather
/// than one vector for each cell.
Uses UsesOf(Adding&& adding) {
  Uses uses = std::move(adding.uses);
  uses.firstUsers.assign(uses.cells.size() + 1, 0);
  for (const auto& [cell, user] : adding.added) ++uses.firstUsers[cell + 1];
  for (std::size_t i = 1; i < uses.firstUsers.size(); ++i) uses.firstUsers[i] += uses.firstUsers[i - 1];
  std::vector<int> next(uses.firstUsers.begin(), uses.firstUsers.end() - 1);
  uses.users.resize(adding.added.size());
  for (const auto& [cell, user] : adding.added) uses.users[next[cell]++] = uses.cells[user];
  return uses;
}

using Closure = ZOLCell::Kernel::Closure;

/// The closure of a face or a solid, found by adding it alone.
std::unique_ptr<Closure> ClosureOf(const ZOLCell_var& cell, ZOLDimension dimension) {
  Adding alone;
  Add(alone, cell, dimension);
  auto closure = std::make_unique<Closure>();
  const std::vector<ZOLCell*>& cells = alone.uses.cells;
  closure->cells.reserve(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) closure->cells.push_back({cells[i], alone.dimensions[i]});
  closure->uses = std::move(alone.added);
  return closure;
}

/// Add(adding, cell, dimension), for a face or a solid that a domain holds. From the second index made of the cell on,
/// its cells are taken from its closure rather than found by walking its boundary, which reads every cell met.
/// Adding a cell among others meets the same cells as adding it alone, less those already added, whose own
/// boundaries were then added too; and only the cells added now add their uses.
void AddFromDomain(Adding& adding, const ZOLCell_var& cell, ZOLDimension dimension) {
  ZOLCell::Kernel& kernel = cell->GetKernel();
  if (!kernel.wasIndexed) {
    kernel.wasIndexed = true;
    Add(adding, cell, dimension);
    return;
  }
  std::unique_ptr<Closure>& kept = kernel.EnsureCache().closure;
  if (!kept) kept = ClosureOf(cell, dimension);
  const Closure& closure = *kept;
  Uses& uses = adding.uses;
  const int before = static_cast<int>(uses.cells.size());
  adding.found.clear();
  for (const auto& [met, metDimension] : closure.cells) {
    const int at = static_cast<int>(uses.cells.size());
    const int found = uses.positions.TryEmplace(met, at).first;
    if (found == at) {
      uses.cells.push_back(met);
      adding.dimensions.push_back(metDimension);
    }
    adding.found.push_back(found);
  }
  for (const auto& [bounding, user] : closure.uses) {
    if (adding.found[user] >= before) adding.added.emplace_back(adding.found[bounding], adding.found[user]);
  }
}

/// Starts loading each cache line of a vector's items.
template <class Item>
void Prefetch(const std::vector<Item>& items) {
  constexpr std::size_t kLine = 64;
  const auto* at = reinterpret_cast<const char*>(items.data());
  for (const auto* end = at + items.size() * sizeof(Item); at < end; at += kLine) __builtin_prefetch(at);
}

/// Starts loading the closure that a face or a solid brings, if it has one.
void Prefetch(const ZOLCell_var& cell) {
  const ZOLCell::Kernel& kernel = cell->GetKernel();
  if (!kernel.cache || !kernel.cache->closure) return;
  const Closure& closure = *kernel.cache->closure;
  Prefetch(closure.cells);
  Prefetch(closure.uses);
}

/// AddFromDomain for each pending face or solid, in order. Each closure lies apart from the others, behind its cell's
/// cache: adding a large body's faces one by one waits on memory at each face, while the loads for a run overlap.
void AddPending(Adding& adding) {
  for (const auto& [cell, dimension] : adding.pending) Prefetch(*cell);
  for (const auto& [cell, dimension] : adding.pending) AddFromDomain(adding, *cell, dimension);
  adding.pending.clear();
}

/// Adds the domain's cells, or, for faces and solids, gathers them in `adding.pending` to be added by AddPending.
void Add(Adding& adding, const ZOLDomain& domain) {
  // The domain's cells are all of its dimension.
  const ZOLDimension dimension = domain.GetDimension();
  // Long enough for the loads to overlap, short enough for the closures loaded to stay in the nearest cache.
  constexpr std::size_t kRun = 16;
  if (dimension < kSurfaceDimension) AddPending(adding);
  for (const ZOLOrientedCell& use : domain.GetOrientedCells()) {
    const auto& [cell, orientation] = use;
    if (dimension >= kSurfaceDimension) {
      adding.pending.emplace_back(&cell, dimension);
      if (adding.pending.size() == kRun) AddPending(adding);
      continue;
    }
    // Adding each edge's first vertex before the edge puts a wire's vertices in the order in which the wire runs.
    if (dimension == kCurveDimension) Add(adding, ZOLEdge_var(cell)->GetVertices(orientation).first, kPointDimension);
    Add(adding, cell, dimension);
  }
}

/// About as many cells as a domain brings: a face brings its edges and their vertices, a wire its vertices. The faces
/// of a shell share their edges and vertices except along its border.
std::size_t ExpectedCells(const ZOLDomain& domain) {
  const auto count = static_cast<std::size_t>(domain.GetNbCells());
  switch (domain.GetDimension()) {
    case kSurfaceDimension:
      return 6 * count;
    case kCurveDimension:
      return 2 * count + 1;
    case kPointDimension:
    case kVolumeDimension:
      return count;
    default:
      return 0;
  }
}

/// The domains' cells, added. Their vectors are reserved at their expected lengths at once, rather than grown by
/// doubling.
template <class Domains>
Adding AddingOf(const Domains& domains) {
  std::size_t expected = 0;
  for (const ZOLDomain* domain : domains) expected += ExpectedCells(*domain);
  Adding adding;
  adding.uses.cells.reserve(expected);
  adding.dimensions.reserve(expected);
  adding.added.reserve(2 * expected);
  adding.uses.positions.Reserve(expected);
  for (const ZOLDomain* domain : domains) Add(adding, *domain);
  AddPending(adding);
  return adding;
}

/// The position of a dimension's cells in a layout, which orders them from the highest dimension down.
int SlotOf(ZOLDimension dimension) {
  static constexpr std::array<int, 4> kSlots = {3, 2, 1, 0};
  return kSlots.at(dimension);
}

/// The layout of the cells that were added: by dimension, and within each dimension in the order of their adding.
Layout LayoutOf(const Adding& added) {
  const std::vector<ZOLCell*>& cells = added.uses.cells;
  Layout layout;
  for (const ZOLDimension dimension : added.dimensions) ++layout.starts[SlotOf(dimension) + 1];
  for (std::size_t slot = 1; slot < layout.starts.size(); ++slot) layout.starts[slot] += layout.starts[slot - 1];
  std::array<int, 5> next = layout.starts;
  layout.cells.resize(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) layout.cells[next[SlotOf(added.dimensions[i])]++] = cells[i];
  return layout;
}

/// An index of the domains' cells, with their uses.
template <class Domains>
void MakeIndex(Index& index, const Domains& domains) {
  Adding added = AddingOf(domains);
  index.layout = LayoutOf(added);
  index.uses = UsesOf(std::move(added));
}

/// The domain's index; it has no uses when its layout was copied from the layout of the domain's original.
const Index& LaidOut(const ZOLDomain& domain) {
  std::optional<Index>& index = domain.GetKernel().index;
  if (!index) MakeIndex(index.emplace(), std::array{&domain});
  return *index;
}

const Index& IndexOf(const ZOLDomain& domain) {
  if (const Index& laidOut = LaidOut(domain); laidOut.uses) return laidOut;
  // Adding the uses meets the cells in the order of the layout, so the copied layout stays valid.
  Index& index = *domain.GetKernel().index;
  index.uses = UsesOf(AddingOf(std::array{&domain}));
  return index;
}

const Index& IndexOf(const ZOLBody& body) {
  // A body of one domain uses that domain's index, so that the bodies which share the domain build it only once.
  if (body.GetNbDomains() == 1) return IndexOf(*body.GetDomains().First());
  std::optional<Index>& index = body.GetKernel().index;
  if (!index) {
    std::vector<const ZOLDomain*> domains;
    for (const ZOLDomain_var& domain : body.GetDomains()) domains.push_back(domain.get());
    MakeIndex(index.emplace(), domains);
  }
  return *index;
}

const Layout& LayoutOf(const ZOLBody& body) {
  return body.GetNbDomains() == 1 ? LaidOut(*body.GetDomains().First()).layout : IndexOf(body).layout;
}

ZOLListPtrZOLCell CellsOf(const Layout& layout, ZOLDimension dimension) {
  const std::span<ZOLCell* const> cells = dimension == kAnyDimension ? layout.cells : layout.OfDimension(dimension);
  return ZOLListPtrZOLCell(cells.begin(), cells.end());
}

/// The cells of the body whose boundary holds the cell, once for each use; none when it is no cell of the body.
std::optional<std::span<ZOLCell* const>> UsersOf(const ZOLCell& cell, const ZOLBody_var& body) {
  if (!body) return std::nullopt;
  const Uses& uses = *IndexOf(*body).uses;
  const int found = uses.Find(&cell);
  if (found < 0) return std::nullopt;
  return std::span(uses.users).subspan(uses.firstUsers[found], uses.firstUsers[found + 1] - uses.firstUsers[found]);
}

}  // namespace

int Uses::Find(const ZOLCell* cell) const {
  const int* found = positions.Find(cell);
  return found ? *found : -1;
}

Layout::~Layout() {
  if (!holdsCells) return;
  for (const ZOLCell* cell : cells) cell->Release();
}

std::span<ZOLCell* const> Layout::OfDimension(ZOLDimension dimension) const {
  const int slot = SlotOf(dimension);
  return std::span(cells).subspan(starts[slot], starts[slot + 1] - starts[slot]);
}

ZOLListPtrZOLCell ZOLCell::GetAllCells(ZOLDimension dimension) const {
  Adding adding;
  Add(adding, const_cast<ZOLCell*>(this), GetDimension());
  return CellsOf(LayoutOf(adding), dimension);
}

bool ZOLCell::BelongsTo(const ZOLBody_var& body) const { return UsersOf(*this, body).has_value(); }

std::vector<bool> kernel::WhichBelongTo(std::span<ZOLCell* const> cells, const ZOLBody_var& body) {
  std::vector<bool> belong(cells.size());
  if (!body) return belong;
  const Uses& uses = *IndexOf(*body).uses;
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < std::min(kAhead, cells.size()); ++i) uses.positions.Prefetch(cells[i]);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i + kAhead < cells.size()) uses.positions.Prefetch(cells[i + kAhead]);
    belong[i] = uses.Find(cells[i]) >= 0;
  }
  return belong;
}

void kernel::BoundedCellsIn(const ZOLCell& cell, const ZOLBody_var& body, std::vector<ZOLCell*>& into) {
  into.clear();
  const auto users = UsersOf(cell, body);
  if (!users) throw ModelerError<ZOLNTXInputError>("TopObIntCellNotInBody_ERR_4600");
  into.assign(users->begin(), users->end());
  SmallSet<const ZOLCell*> seen(into.size());
  std::erase_if(into, [&](ZOLCell* user) { return !seen.Insert(user).second; });
}

ZOLListPtrZOLCell ZOLCell::CreateBoundedCellIterator(const ZOLBody_var& body) const {
  std::vector<ZOLCell*> bounded;
  kernel::BoundedCellsIn(*this, body, bounded);
  return ZOLListPtrZOLCell(bounded.begin(), bounded.end());
}

int ZOLCell::GetNbBoundedCells(const ZOLBody_var& body) const {
  const auto users = UsersOf(*this, body);
  return users ? static_cast<int>(users->size()) : 0;
}

ZOLDomain::ZOLDomain(ZOLGeoFactory_var factory, ZOLDimension dimension)
    : ZOLTopology(std::move(factory)), dimension_(dimension) {}

ZOLDomain::~ZOLDomain() {
  if (cells_.IsEmpty()) return;
  ZOLDomain*& lone = cells_.First().cell->GetKernel().loneDomain;
  if (lone == this) lone = nullptr;
}

ZOLListPtrZOLCell ZOLDomain::GetAllCells(ZOLDimension dimension) const {
  return CellsOf(LaidOut(*this).layout, dimension);
}

void ZOLDomain::AddCell(const ZOLCell_var& cell, ZOLOrientation orientation) {
  if (cell->GetDimension() != dimension_) throw kernel::Failure("domain", "a cell of another dimension");
  cells_.Append({cell, orientation});
  kernel_.reset();
  ++GetFactory()->GetKernel().cellsAdded;
}

ZOLDomain::Kernel& ZOLDomain::GetKernel() const {
  if (!kernel_) kernel_ = std::make_unique<Kernel>();
  return *kernel_;
}

ZOLExtremities ZOLWire::GetExtremities() const {
  if (GetNbCells() == 0) return {};
  const auto endsOf = [](const ZOLOrientedCell& use) { return ZOLEdge_var(use.cell)->GetVertices(use.orientation); };
  return {endsOf(GetOrientedCells().First()).first, endsOf(GetOrientedCells().Last()).last};
}

bool ZOLWire::IsClosed() const {
  const auto [first, last] = GetExtremities();
  return first && first == last;
}

ZOLBody::ZOLBody(ZOLGeoFactory_var factory) : ZOLTopology(std::move(factory)) {}

ZOLBody::~ZOLBody() = default;

ZOLBody::Kernel& ZOLBody::GetKernel() const {
  CheckNotRemoved();
  const std::uint64_t cellsAdded = GetFactory()->GetKernel().cellsAdded;
  if (kernel_ && kernel_->cellsAddedAtCheck == cellsAdded) return *kernel_;
  int cellCount = 0;
  for (const ZOLDomain_var& domain : domains_) cellCount += domain->GetNbCells();
  if (!kernel_ || kernel_->cellCount != cellCount) kernel_ = std::make_unique<Kernel>(Kernel{.cellCount = cellCount});
  kernel_->cellsAddedAtCheck = cellsAdded;
  return *kernel_;
}

ZOLListPtrZOLCell ZOLBody::GetAllCells(ZOLDimension dimension) const { return CellsOf(LayoutOf(*this), dimension); }

std::span<ZOLCell* const> kernel::IndexedCells(const ZOLBody& body, ZOLDimension dimension) {
  const Layout& layout = LayoutOf(body);
  return dimension == kAnyDimension ? std::span<ZOLCell* const>(layout.cells) : layout.OfDimension(dimension);
}

bool kernel::CanLayOutCopy(const ZOLBody& original, const ZOLBody& copy) {
  if (original.GetNbDomains() != 1 || copy.GetNbDomains() != 1) return false;
  const ZOLDomain& from = *original.GetDomains().First();
  const ZOLDomain& to = *copy.GetDomains().First();
  // A wire adds the vertices of its edges in the sense in which it runs, which the structure of the shapes does not
  // tell.
  if (from.GetDimension() == kCurveDimension || to.GetDimension() != from.GetDimension()) return false;
  if (to.GetKernel().index || to.GetNbCells() != from.GetNbCells()) return false;
  // The domain's own cells come first in its layout, in the domain's order, when no cell is used twice.
  const Layout& laidOut = LaidOut(from).layout;
  const int slot = SlotOf(from.GetDimension());
  return laidOut.starts[slot + 1] - laidOut.starts[slot] == from.GetNbCells();
}

void kernel::LayOutCopy(const ZOLBody& original, const ZOLBody& copy, std::vector<ZOLCell_var> images) {
  const ZOLDomain& from = *original.GetDomains().First();
  const ZOLDomain& to = *copy.GetDomains().First();
  const Layout& laidOut = LaidOut(from).layout;
  if (images.size() != laidOut.cells.size()) return;
  const int first = laidOut.starts[SlotOf(from.GetDimension())];
  for (int i = 0; i < from.GetNbCells(); ++i) {
    const auto at = static_cast<std::size_t>(first + i);
    if (from.GetCell(i + 1).get() != laidOut.cells[at] || to.GetCell(i + 1) != images[at]) return;
  }
  std::optional<Index>& index = to.GetKernel().index;
  index.emplace();
  Layout& layout = index->layout;
  layout.cells.reserve(images.size());
  for (const ZOLCell_var& image : images) {
    image->AddRef();
    layout.cells.push_back(image.get());
  }
  layout.holdsCells = true;
  layout.starts = laidOut.starts;
}

ZOLDimension ZOLBody::GetDimension() const {
  ZOLDimension highest = kNoDimension;
  for (const ZOLDomain_var& domain : GetDomains()) {
    if (domain->GetNbCells() > 0) highest = std::max(highest, domain->GetDimension());
  }
  return highest;
}

const ZOLListPtrZOLDomain& ZOLBody::GetDomains() const {
  CheckNotRemoved();
  return domains_;
}

ZOLDomain_var ZOLBody::GetDomain(int position) const {
  return position >= 1 && position <= GetNbDomains() ? domains_[position] : nullptr;
}

ZOLDomain_var ZOLBody::CreateDomain(ZOLDimension dimension) {
  if (dimension == kCurveDimension) {
    domains_.Append(ZOLNew<ZOLWire>(GetFactory()));
  } else if (dimension == kSurfaceDimension) {
    domains_.Append(ZOLNew<ZOLShell>(GetFactory()));
  } else {
    domains_.Append(ZOLNew<ZOLDomain>(GetFactory(), dimension));
  }
  return domains_.Last();
}

void ZOLBody::AddDomain(const ZOLDomain_var& domain) {
  if (domain && !GetDomains().Contains(domain)) AddUnheldDomain(domain);
}

void ZOLBody::AddUnheldDomain(const ZOLDomain_var& domain) {
  domains_.Append(domain);
  kernel_.reset();
}

void ZOLBody::RemoveDomain(const ZOLDomain_var& domain) {
  if (const int position = GetDomains().Locate(domain)) domains_.RemovePosition(position);
  kernel_.reset();
}

void ZOLBody::CommitDomains() {
  domains_.RemoveIf([](const ZOLDomain_var& domain) { return domain->GetNbCells() == 0; });
  if (kernel_) kernel_->shape.Nullify();
}

ZOLMathBox ZOLBody::GetBoundingBox() const {
  return kernel::Guarded("bounding box", [this] {
    Bnd_Box box;
    BRepBndLib::AddOptimal(kernel::ShapeOf(*this), box, /*useTriangulation=*/false, /*useShapeTolerance=*/false);
    return box.IsVoid() ? ZOLMathBox() : ZOLMathBox(kernel::ToMath(box.CornerMin()), kernel::ToMath(box.CornerMax()));
  });
}
