// Bodies, domains and cells.
//
// A cell is a vertex, an edge, a face or a volume, and never changes. A domain is a connected run of cells of one
// dimension, each with an orientation. A body is a list of domains. Bodies share domains and cells, so two bodies touch
// in a cell exactly when they hold the same object. Edges without length (the poles of a sphere) are hidden, a seam
// counts as two uses, and a closed curve has a vertex.
#pragma once

#include <memory>
#include <optional>

#include "modeler/Geometry.h"

class ZOLTopology : public ZOLGeometry {
 public:
  using ZOLGeometry::ZOLGeometry;

  /// Each cell of that dimension once, bounding cells included, in an order that only depends on the shape.
  virtual ZOLListPtrZOLCell GetAllCells(ZOLDimension dimension = kAnyDimension) const = 0;
  /// The highest dimension of its cells.
  virtual ZOLDimension GetDimension() const = 0;
};

class ZOLCell : public ZOLTopology {
 public:
  struct Kernel;
  ~ZOLCell() override;

  ZOLListPtrZOLCell GetAllCells(ZOLDimension dimension = kAnyDimension) const override;
  ZOLDimension GetDimension() const override;

  /// The point, curve or surface that it lies on, the same object at every call; none for a volume. A cell runs with
  /// its geometry: only its domain can turn it round.
  ZOLGeometry_var GetCellGeometry() const;

  /// Whether it stands for an infinite line or plane, or for a piece or a far border of one.
  bool IsInfinite() const;

  bool BelongsTo(const ZOLBody_var& body) const;

  /// The cells of the next lower dimension that bound it, one for each use.
  const ZOLListPtrZOLCell& CreateBoundaryIterator() const;
  /// The cells of `body` of the next higher dimension that it bounds, each once. Raises when it is no cell of `body`.
  ZOLListPtrZOLCell CreateBoundedCellIterator(const ZOLBody_var& body) const;
  /// How often the cells of `body` use it as their boundary; 0 when it is no cell of `body`.
  int GetNbBoundedCells(const ZOLBody_var& body) const;

  Kernel& GetKernel() const { return kernel_; }

 protected:
  /// Only the factory makes cells. Its class of cell holds the kernel in the same object, built before the cell and
  /// destroyed after it.
  ZOLCell(ZOLGeoFactory_var factory, Kernel& kernel);

 private:
  Kernel& kernel_;
};

class ZOLVertex : public ZOLCell {
 public:
  using ZOLCell::ZOLCell;
  ZOLPoint_var GetPoint() const { return ZOLPoint_var(GetCellGeometry()); }
  ZOLMathPoint GetCellPoint() const;
};

/// The vertices at which an edge or a wire starts and ends; the same one twice when it is closed.
struct ZOLExtremities {
  ZOLVertex_var first, last;
};

class ZOLEdge : public ZOLCell {
 public:
  using ZOLCell::ZOLCell;
  ZOLCurve_var GetCurve() const { return ZOLCurve_var(GetCellGeometry()); }
  ZOLExtremities GetVertices(ZOLOrientation orientation = kPositive) const;
};

class ZOLFace : public ZOLCell {
 public:
  using ZOLCell::ZOLCell;
  ZOLSurface_var GetSurface() const { return ZOLSurface_var(GetCellGeometry()); }
};

struct ZOLOrientedCell {
  ZOLCell_var cell;
  ZOLOrientation orientation = kPositive;
};
using ZOLOrientedCells = ZOLList<ZOLOrientedCell>;

/// A lone vertex, a wire, a shell or a lump. Made by ZOLBody::CreateDomain.
class ZOLDomain : public ZOLTopology {
 public:
  struct Kernel;
  ZOLDomain(ZOLGeoFactory_var factory, ZOLDimension dimension);
  ~ZOLDomain() override;

  ZOLListPtrZOLCell GetAllCells(ZOLDimension dimension = kAnyDimension) const override;
  ZOLDimension GetDimension() const override { return dimension_; }

  /// The cells of its own dimension; those of a wire in the order in which it runs.
  const ZOLOrientedCells& GetOrientedCells() const { return cells_; }
  int GetNbCells() const { return cells_.Size(); }
  const ZOLCell_var& GetCell(int position) const { return cells_[position].cell; }

  /// For the maker of a new domain, who answers for its being connected and in order.
  void AddCell(const ZOLCell_var& cell, ZOLOrientation orientation = kPositive);

  /// What is derived from the cells, made anew after each added cell.
  Kernel& GetKernel() const;

 private:
  ZOLDimension dimension_;
  ZOLOrientedCells cells_;
  mutable std::unique_ptr<Kernel> kernel_;
};

class ZOLWire : public ZOLDomain {
 public:
  explicit ZOLWire(ZOLGeoFactory_var factory) : ZOLDomain(std::move(factory), kCurveDimension) {}
  ZOLExtremities GetExtremities() const;
  bool IsClosed() const;
};

class ZOLShell : public ZOLDomain {
 public:
  explicit ZOLShell(ZOLGeoFactory_var factory) : ZOLDomain(std::move(factory), kSurfaceDimension) {}
};

class ZOLBody : public ZOLTopology {
 public:
  struct Kernel;
  explicit ZOLBody(ZOLGeoFactory_var factory);
  ~ZOLBody() override;

  ZOLListPtrZOLCell GetAllCells(ZOLDimension dimension = kAnyDimension) const override;
  ZOLDimension GetDimension() const override;

  const ZOLListPtrZOLDomain& GetDomains() const;
  int GetNbDomains() const { return GetDomains().Size(); }
  /// None when there is no domain at that position.
  ZOLDomain_var GetDomain(int position) const;

  /// Adds a new, empty domain.
  ZOLDomain_var CreateDomain(ZOLDimension dimension);
  /// Shares a domain with the bodies that already hold it. One that this body holds, or none, is ignored.
  void AddDomain(const ZOLDomain_var& domain);
  /// Only unlinks the domain; those after it move up.
  void RemoveDomain(const ZOLDomain_var& domain);
  /// Ends an edition: domains that were left without cells are dropped.
  void CommitDomains();

  /// Tight, without the tolerances.
  ZOLMathBox GetBoundingBox() const;

  /// What is derived from the domains, brought up to date.
  Kernel& GetKernel() const;

 private:
  friend void ZOLAddDomainsOnCells(ZOLBody& body, const ZOLOrientedCells& cells);
  /// AddDomain for a domain that the body is known not to hold, without the search.
  void AddUnheldDomain(const ZOLDomain_var& domain);

  ZOLListPtrZOLDomain domains_;
  mutable std::unique_ptr<Kernel> kernel_;
};
