#include "modeler/Topology.h"

#include <BRepBndLib.hxx>

#include "modeler/kernel/CellData.h"
#include "modeler/kernel/Convert.h"
#include "modeler/kernel/Guard.h"

namespace {

using Index = ZOLBody::Kernel::Index;

/// Enters the cell and what bounds it, each once, and answers the cells that it bounds.
Index::Users& Enter(Index& index, const ZOLCell_var& cell) {
  const auto [entry, isNew] = index.users.try_emplace(cell.get());
  Index::Users& users = entry->second;  // It stays where it is as the index grows.
  if (isNew) {
    index.byDimension[cell->GetDimension()].Append(cell);
    for (const ZOLCell_var& bounding : cell->CreateBoundaryIterator()) {
      Index::Users& usersOfBounding = Enter(index, bounding);
      const int at = static_cast<int>(index.uses.size());
      index.uses.push_back({cell.get(), -1});
      (usersOfBounding.first < 0 ? usersOfBounding.first : index.uses[usersOfBounding.last].next) = at;
      usersOfBounding.last = at;
      ++usersOfBounding.count;
    }
  }
  return users;
}

void Enter(Index& index, const ZOLDomain& domain) {
  for (const auto& [cell, orientation] : domain.GetOrientedCells()) {
    // The vertices of a wire come in the order in which it runs.
    if (const ZOLEdge_var edge{cell}) Enter(index, edge->GetVertices(orientation).first);
    Enter(index, cell);
  }
}

const Index& IndexOf(const ZOLDomain& domain) {
  std::optional<Index>& index = domain.GetKernel().index;
  if (!index) Enter(index.emplace(), domain);
  return *index;
}

const Index& IndexOf(const ZOLBody& body) {
  // A body of one domain has that domain's index, so that the bodies which share the domain make it once.
  if (body.GetNbDomains() == 1) return IndexOf(*body.GetDomains().First());
  std::optional<Index>& index = body.GetKernel().index;
  if (!index) {
    index.emplace();
    // About as many uses as a face has edges and its edges have vertices, or an edge has vertices.
    std::size_t uses = 0;
    for (const ZOLDomain_var& domain : body.GetDomains()) {
      const ZOLDimension dimension = domain->GetDimension();
      const int usesEach = dimension == kSurfaceDimension ? 8 : dimension == kCurveDimension ? 2 : 0;
      uses += static_cast<std::size_t>(usesEach * domain->GetNbCells());
    }
    index->uses.reserve(uses);
    for (const ZOLDomain_var& domain : body.GetDomains()) Enter(*index, *domain);
  }
  return *index;
}

ZOLListPtrZOLCell CellsOf(const Index& index, ZOLDimension dimension) {
  if (dimension != kAnyDimension) return index.byDimension.at(dimension);
  ZOLListPtrZOLCell all;
  for (int each = kVolumeDimension; each >= kPointDimension; --each) all.AppendAll(index.byDimension[each]);
  return all;
}

struct FoundUsers {
  const Index* index = nullptr;
  const Index::Users* users = nullptr;
};

FoundUsers UsersOf(const ZOLCell& cell, const ZOLBody_var& body) {
  if (!body) return {};
  const Index& index = IndexOf(*body);
  const auto found = index.users.find(&cell);
  return found == index.users.end() ? FoundUsers{} : FoundUsers{&index, &found->second};
}

}  // namespace

ZOLListPtrZOLCell ZOLCell::GetAllCells(ZOLDimension dimension) const {
  Index index;
  Enter(index, const_cast<ZOLCell*>(this));
  return CellsOf(index, dimension);
}

bool ZOLCell::BelongsTo(const ZOLBody_var& body) const { return UsersOf(*this, body).users != nullptr; }

ZOLListPtrZOLCell ZOLCell::CreateBoundedCellIterator(const ZOLBody_var& body) const {
  const auto [index, users] = UsersOf(*this, body);
  if (!users) throw ModelerError<ZOLNTXInputError>("TopObIntCellNotInBody_ERR_4600");
  ZOLListPtrZOLCell bounded;
  for (int at = users->first; at >= 0; at = index->uses[at].next) bounded.Append(index->uses[at].user);
  bounded.RemoveDuplicates();
  return bounded;
}

int ZOLCell::GetNbBoundedCells(const ZOLBody_var& body) const {
  const Index::Users* users = UsersOf(*this, body).users;
  return users ? users->count : 0;
}

ZOLDomain::ZOLDomain(ZOLGeoFactory_var factory, ZOLDimension dimension)
    : ZOLTopology(std::move(factory)), dimension_(dimension) {}

ZOLDomain::~ZOLDomain() = default;

ZOLListPtrZOLCell ZOLDomain::GetAllCells(ZOLDimension dimension) const { return CellsOf(IndexOf(*this), dimension); }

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
  if (kernel_ && kernel_->checkedAt == cellsAdded) return *kernel_;
  int cellCount = 0;
  for (const ZOLDomain_var& domain : domains_) cellCount += domain->GetNbCells();
  if (!kernel_ || kernel_->cellCount != cellCount) kernel_ = std::make_unique<Kernel>(Kernel{.cellCount = cellCount});
  kernel_->checkedAt = cellsAdded;
  return *kernel_;
}

ZOLListPtrZOLCell ZOLBody::GetAllCells(ZOLDimension dimension) const { return CellsOf(IndexOf(*this), dimension); }

const ZOLListPtrZOLCell& kernel::IndexedCells(const ZOLBody& body, ZOLDimension dimension) {
  return IndexOf(body).byDimension.at(dimension);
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
  if (!domain || GetDomains().Contains(domain)) return;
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
