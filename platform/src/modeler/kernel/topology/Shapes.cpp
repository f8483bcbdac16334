#include "modeler/kernel/topology/Shapes.h"

#include <array>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <TopAbs.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>

#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/containers/ShapeMaps.h"
#include "modeler/kernel/topology/CellData.h"

namespace kernel {
namespace {

ZOLOrientedCells OrientedCellsOf(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
  ZOLOrientedCells cells;
  for (const TopoDS_Shape& cell : SubShapes(shape, type)) cells.Append(OrientedCellOf(factory, cell));
  return cells;
}

/// The cells to be grouped into domains: one group for each shell, wire, solid and lone vertex, and the loose faces and
/// edges on their own.
struct Groups {
  std::vector<ZOLOrientedCells> groups;
  ZOLOrientedCells loose;
};

void CollectGroups(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape, Groups& into) {
  switch (shape.ShapeType()) {
    case TopAbs_COMPOUND:
    case TopAbs_COMPSOLID:
      for (TopoDS_Iterator part(shape); part.More(); part.Next()) CollectGroups(factory, part.Value(), into);
      break;
    case TopAbs_SHELL:
      into.groups.push_back(OrientedCellsOf(factory, shape, TopAbs_FACE));
      break;
    case TopAbs_WIRE:
      into.groups.push_back(OrientedCellsOf(factory, shape, TopAbs_EDGE));
      if (shape.Orientation() == TopAbs_REVERSED) std::reverse(into.groups.back().begin(), into.groups.back().end());
      break;
    case TopAbs_SOLID:
    case TopAbs_VERTEX:
      into.groups.push_back({OrientedCellOf(factory, shape)});
      break;
    // A loose face or edge is its own cell, taken as it is rather than listed among its sub-shapes: a result may hold
    // thousands of them.
    case TopAbs_FACE:
      into.loose.Append(OrientedCellOf(factory, shape));
      break;
    case TopAbs_EDGE:
      // An edge without length is no cell.
      if (!BRep_Tool::Degenerated(TopoDS::Edge(shape))) into.loose.Append(OrientedCellOf(factory, shape));
      break;
    default:
      into.loose.AppendAll(OrientedCellsOf(factory, shape, shape.ShapeType()));
  }
}

gp_Pnt PointInside(const TopoDS_Face& face) {
  const BRepAdaptor_Surface surface(face);
  const BRepTopAdaptor_FClass2d classifier(face, Precision::PConfusion());
  const auto at = [](double low, double high, int i, int count) { return low + (high - low) * (i + 0.5) / count; };
  for (int count = 1; count <= 81; count *= 3) {
    for (int i = 0; i < count * count; ++i) {
      const gp_Pnt2d uv(at(surface.FirstUParameter(), surface.LastUParameter(), i / count, count),
                        at(surface.FirstVParameter(), surface.LastVParameter(), i % count, count));
      if (classifier.Perform(uv) == TopAbs_IN) return surface.Value(uv.X(), uv.Y());
    }
  }
  return SamplePoint(SubShapes(face, TopAbs_EDGE).at(0));  // For a sliver, a point of its border will do.
}

/// The kernel of a made cell. It is the cell's first base, so that it is built before the cell and destroyed after it.
struct KernelOfCell {
  ZOLCell::Kernel kernel;
};

/// A cell of the factory's own making: the constructor of a cell is only open to it. The cell and its kernel are one
/// allocation, which a long chain frees cold.
// Against a kernel allocated apart, together with the recorder's map of steps made at the first step: the chain of
// 2,000 symmetries 1.49 and 1.50 against 1.53 times the direct calls, timed by turns; neither alone told from noise.
template <class Cell>
class MadeCell final : private KernelOfCell, public Cell {
 public:
  MadeCell(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape)
      : KernelOfCell{{shape.Oriented(TopAbs_FORWARD)}}, Cell(factory, kernel) {}
};

/// A new edge on the same curve, with vertices of its own.
TopoDS_Shape CopyWithOwnVertices(const TopoDS_Shape& edge) { return BRepBuilderAPI_Copy(edge, /*copyGeom=*/false); }

}  // namespace

const TopoDS_Shape& ShapeOf(const ZOLCell& cell) { return cell.GetKernel().shape; }

TopoDS_Shape ShapeOf(const ZOLOrientedCell& cell) {
  return ShapeOf(*cell.cell).Oriented(cell.orientation == kPositive ? TopAbs_FORWARD : TopAbs_REVERSED);
}

namespace {

/// Whether a shell or a wire is closed by the kernel's rule: it has at least one bounding edge, or vertex, and each is
/// used an even number of times, internal and external uses and edges without length aside. The kernel's own test
/// builds a map and an allocator whatever the number of bounds.
// Against the kernel's test: 3% fewer instructions in an update of a boundary among 1,600 tiles.
bool IsClosed(const TopoDS_Shape& shape) {
  const bool isShell = shape.ShapeType() == TopAbs_SHELL;
  if (!isShell && shape.ShapeType() != TopAbs_WIRE) return BRep_Tool::IsClosed(shape);
  SmallSet<TopoDS_Shape, ShapeKeys> open;  // The bounds used an odd number of times so far.
  bool hasBound = false;
  ForEachSubShape(shape.Oriented(TopAbs_FORWARD), isShell ? TopAbs_EDGE : TopAbs_VERTEX, [&](const TopoDS_Shape& use) {
    if (use.Orientation() == TopAbs_INTERNAL || use.Orientation() == TopAbs_EXTERNAL) return;
    if (isShell && BRep_Tool::Degenerated(TopoDS::Edge(use))) return;
    hasBound = true;
    if (!open.Erase(use)) open.Insert(use);
  });
  return hasBound && open.IsEmpty();
}

/// That of the domain's shape. A shell of one face is closed as the face alone is, which its cell keeps: the faces of a
/// body cut again and again are mostly each a shell of its own, and the same at each cut.
bool IsClosed(const ZOLDomain& domain, const TopoDS_Shape& shape) {
  if (domain.GetNbCells() != 1 || shape.ShapeType() != TopAbs_SHELL) return IsClosed(shape);
  std::optional<bool>& isClosed = domain.GetOrientedCells().First().cell->GetKernel().isClosedAlone;
  if (!isClosed) isClosed = IsClosed(shape);
  return *isClosed;
}

TopoDS_Shape MakeShapeOf(const ZOLDomain& domain) {
  const BRep_Builder builder;
  TopoDS_Shape shape;
  if (domain.GetDimension() == kCurveDimension) {
    builder.MakeWire(TopoDS::Wire(shape));
  } else if (domain.GetDimension() == kSurfaceDimension) {
    builder.MakeShell(TopoDS::Shell(shape));
  } else if (domain.GetNbCells() == 1) {
    return ShapeOf(domain.GetOrientedCells().First());
  } else {
    builder.MakeCompound(TopoDS::Compound(shape));
  }
  for (const ZOLOrientedCell& cell : domain.GetOrientedCells()) builder.Add(shape, ShapeOf(cell));
  const std::optional<bool>& known = domain.GetKernel().closed;
  shape.Closed(known ? *known : IsClosed(domain, shape));
  return shape;
}

}  // namespace

TopoDS_Shape ShapeOf(const ZOLDomain& domain) {
  TopoDS_Shape& shape = domain.GetKernel().shape;
  if (shape.IsNull()) {
    shape = MakeShapeOf(domain);
    shape.Free(false);
  }
  return shape;
}

const TopoDS_Shape& ShapeOf(const ZOLBody& body) {
  TopoDS_Shape& shape = body.GetKernel().shape;
  if (shape.IsNull() && body.GetNbDomains() == 1) {
    shape = ShapeOf(*body.GetDomains().First());
  } else if (shape.IsNull()) {
    Shapes domains;
    domains.reserve(static_cast<std::size_t>(body.GetNbDomains()));
    for (const ZOLDomain_var& domain : body.GetDomains()) domains.push_back(ShapeOf(*domain));
    shape = MakeCompound(domains);
  }
  return shape;
}

void CopyClosedness(const ZOLBody& original, const ZOLBody& image) {
  const ZOLListPtrZOLDomain& from = original.GetDomains();
  const ZOLListPtrZOLDomain& to = image.GetDomains();
  // If the image split a domain of the original, or dropped an empty one, some pair of domains differs.
  const auto isLike = [](const ZOLDomain_var& one, const ZOLDomain_var& other) {
    return one->GetDimension() == other->GetDimension() && one->GetNbCells() == other->GetNbCells();
  };
  if (!std::equal(from.begin(), from.end(), to.begin(), to.end(), isLike)) return;
  for (auto source = from.begin(), copy = to.begin(); source != from.end(); ++source, ++copy) {
    const ZOLDimension dimension = (*source)->GetDimension();
    if (dimension != kCurveDimension && dimension != kSurfaceDimension) continue;
    if (ZOLDomain::Kernel& kernel = (*copy)->GetKernel(); kernel.shape.IsNull()) {
      kernel.closed = ShapeOf(**source).Closed();
    }
  }
}

const ZOLSurLimits& UVBoundsOf(const ZOLCell& face) {
  std::optional<ZOLSurLimits>& bounds = face.GetKernel().EnsureCache().uvBounds;
  if (!bounds) {
    ZOLSurLimits found;
    BRepTools::UVBounds(TopoDS::Face(ShapeOf(face)), found.low.u, found.high.u, found.low.v, found.high.v);
    bounds = found;
  }
  return *bounds;
}

const std::vector<std::pair<ZOLCell_var, TopAbs_Orientation>>& ForwardBoundaryOf(const ZOLCell& cell) {
  constexpr TopAbs_ShapeEnum kTypes[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE};
  const ZOLDimension dimension = static_cast<ZOLDimension>(cell.GetDimension() - 1);
  auto& uses = cell.GetKernel().EnsureCache().boundaryUses;
  if (!uses) {
    uses.emplace();
    if (dimension != kNoDimension) {
      for (const TopoDS_Shape& use : SubShapes(ShapeOf(cell), kTypes[dimension])) {
        uses->emplace_back(CellOf(cell.GetFactory(), use), use.Orientation());
      }
    }
  }
  return *uses;
}

ZOLOrientation BoundaryOrientation(const ZOLOrientedCell& cell, TopAbs_Orientation met) {
  // The boundary of a reversed cell has the orientations of the forward shape, reversed, as the kernel composes them.
  const TopAbs_Orientation orientation = cell.orientation == kNegative ? TopAbs::Reverse(met) : met;
  const bool isReversed = orientation == TopAbs_REVERSED && cell.cell->GetDimension() != kCurveDimension;
  return isReversed ? kNegative : kPositive;
}

ZOLOrientedCells BoundaryUsesOf(const ZOLOrientedCell& cell) {
  ZOLOrientedCells cells;
  for (const auto& [bounding, met] : ForwardBoundaryOf(*cell.cell)) {
    cells.Append(ZOLOrientedCell{bounding, BoundaryOrientation(cell, met)});
  }
  return cells;
}

ZOLDimension CellDimensionOf(TopAbs_ShapeEnum type) {
  switch (type) {
    case TopAbs_VERTEX:
      return kPointDimension;
    case TopAbs_EDGE:
      return kCurveDimension;
    case TopAbs_FACE:
      return kSurfaceDimension;
    case TopAbs_SOLID:
      return kVolumeDimension;
    default:
      return kNoDimension;
  }
}

ZOLCell_var CellOf(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape) {
  const auto& cells = factory->GetKernel().cells;
  // The kernel leaves out the vertex at an end that it considers infinite, even on a bounded curve.
  if (shape.IsNull()) throw Failure("topology", "a cell that is missing");
  if (ZOLCell* found = FindCell(cells, shape)) return found;
  switch (shape.ShapeType()) {
    case TopAbs_VERTEX:
      return ZOLNew<MadeCell<ZOLVertex>>(factory, shape);
    case TopAbs_EDGE:
      return ZOLNew<MadeCell<ZOLEdge>>(factory, shape);
    case TopAbs_FACE:
      return ZOLNew<MadeCell<ZOLFace>>(factory, shape);
    case TopAbs_SOLID:
      return ZOLNew<MadeCell<ZOLCell>>(factory, shape);
    default:
      throw Failure("topology", "a shape that is no cell");
  }
}

ZOLOrientedCell OrientedCellOf(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape) {
  const bool isReversed = shape.Orientation() == TopAbs_REVERSED && shape.ShapeType() != TopAbs_VERTEX;
  return {CellOf(factory, shape), isReversed ? kNegative : kPositive};
}

ZOLBody_var MakeBody(const ZOLGeoFactory_var& factory, const TopoDS_Shape& shape) {
  if (shape.IsNull()) return nullptr;
  // The loose cells are collected apart and put in front only when there are some. Most shapes are one shell or wire,
  // and an empty group made in advance would cost the vector of groups a second allocation.
  Groups collected;
  CollectGroups(factory, shape, collected);
  auto& [groups, loose] = collected;
  if (!loose.IsEmpty()) groups.insert(groups.begin(), std::move(loose));
  std::erase_if(groups, [](const ZOLOrientedCells& group) { return group.IsEmpty(); });
  if (groups.empty()) return nullptr;
  const ZOLBody_var body = factory->CreateBody();
  for (const ZOLOrientedCells& group : groups) ZOLAddDomainsOnCells(*body, group);
  return body;
}

TopoDS_Compound MakeCompound(const Shapes& shapes) {
  const BRep_Builder builder;
  TopoDS_Compound compound;
  builder.MakeCompound(compound);
  for (const TopoDS_Shape& shape : shapes) builder.Add(compound, shape);
  return compound;
}

TopoDS_Vertex MakeVertex(const gp_Pnt& point, double tolerance) {
  TopoDS_Vertex vertex;
  BRep_Builder().MakeVertex(vertex, point, tolerance);
  return vertex;
}

void StoreCurveOnPlane(const TopoDS_Edge& edge, const TopoDS_Face& face) {
  double first = 0, last = 0;
  bool isStored = false;
  // The kernel finds a curve it does not store only on a plane.
  const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last, &isStored);
  if (!curve.IsNull() && !isStored) BRep_Builder().UpdateEdge(edge, curve, face, BRep_Tool::Tolerance(edge));
}

Shapes SubShapes(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
  const auto hasLength = [&](const TopoDS_Shape& cell) {
    return type != TopAbs_EDGE || !BRep_Tool::Degenerated(TopoDS::Edge(cell));
  };
  Shapes found;
  SmallSet<TopoDS_Shape, ShapeKeys> seen;
  ForEachSubShape(shape, type, [&](const TopoDS_Shape& current) {
    if (hasLength(current) && seen.Insert(current).second) found.push_back(current);
  });
  return found;
}

Shapes ChainEdges(const Shapes& edges, double tolerance) {
  Handle(TopTools_HSequenceOfShape) loose = new TopTools_HSequenceOfShape;
  for (const TopoDS_Shape& edge : edges) loose->Append(CopyWithOwnVertices(edge));
  Handle(TopTools_HSequenceOfShape) wires;
  if (!edges.empty()) ShapeAnalysis_FreeBounds::ConnectEdgesToWires(loose, tolerance, /*shared=*/false, wires);
  return wires ? Shapes(wires->begin(), wires->end()) : Shapes();
}

Bnd_Box BoxOf(const TopoDS_Shape& shape) {
  Bnd_Box box;
  BRepBndLib::Add(shape, box);
  return box;
}

const Bnd_Box& ExactBoxOf(const ZOLCell& cell) {
  auto& enclosure = cell.GetKernel().EnsureCache().enclosure;
  if (!enclosure || !enclosure->isExact) enclosure = {BoxOf(ShapeOf(cell)), /*isExact=*/true};
  return enclosure->box;
}

Bnd_Box KeptBoxOf(const TopoDS_Shape& shape, const ZOLGeoFactory* factory) {
  const ZOLCell* cell = factory ? FindCell(factory->GetKernel().cells, shape) : nullptr;
  return cell ? ExactBoxOf(*cell) : BoxOf(shape);
}

std::optional<Bnd_Box> KnownEnclosure(const ZOLBody& body) {
  Bnd_Box known;
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
      if (use.cell->IsInfinite()) continue;
      const ZOLCell::Kernel::Cache* cache = use.cell->GetKernel().cache.get();
      if (!cache || !cache->enclosure) return std::nullopt;
      known.Add(cache->enclosure->box);
    }
  }
  return known;
}

void SetKnownEnclosure(const ZOLBody& body, const Bnd_Box& box) {
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
      auto& enclosure = use.cell->GetKernel().EnsureCache().enclosure;
      if (!enclosure) enclosure = {box, /*isExact=*/false};
    }
  }
}

gp_Pnt SamplePoint(const TopoDS_Shape& cell) {
  switch (cell.ShapeType()) {
    case TopAbs_VERTEX:
      return BRep_Tool::Pnt(TopoDS::Vertex(cell));
    case TopAbs_EDGE: {
      const BRepAdaptor_Curve curve(TopoDS::Edge(cell));
      return curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2);
    }
    default:
      return PointInside(TopoDS::Face(SubShapes(cell, TopAbs_FACE).at(0)));
  }
}

double Distance(const TopoDS_Shape& shape, const gp_Pnt& point) {
  if (shape.ShapeType() == TopAbs_VERTEX) return SamplePoint(shape).Distance(point);
  return BRepExtrema_DistShapeShape(shape, BRepBuilderAPI_MakeVertex(point).Vertex(), Extrema_ExtFlag_MIN).Value();
}

void CheckValid(const TopoDS_Shape& shape, std::string_view operation) {
  if (!BRepCheck_Analyzer(shape).IsValid()) throw Failure(operation, "the result is not a valid shape");
}

void CheckNoFolds(const TopoDS_Shape& shape, std::string_view operation) {
  for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next()) {
    const TopoDS_Face& onFace = TopoDS::Face(face.Current());
    Shapes passed;
    for (TopExp_Explorer explorer(onFace, TopAbs_EDGE); explorer.More(); explorer.Next()) {
      const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
      const auto isSame = [&](const TopoDS_Shape& other) { return other.IsSame(edge); };
      if (std::any_of(passed.begin(), passed.end(), isSame) && !BRep_Tool::IsClosed(edge, onFace)) {
        throw Failure(operation, "the result is not a valid shape");
      }
      passed.push_back(edge);
    }
  }
}

}  // namespace kernel
