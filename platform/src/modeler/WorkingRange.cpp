#include "modeler/WorkingRange.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom_Curve.hxx>
#include <TopExp.hxx>

#include "modeler/Errors.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/numerics/Thickness.h"
#include "modeler/kernel/topology/CellData.h"
#include "modeler/kernel/topology/Shapes.h"

using namespace kernel;

namespace {

double ReachOf(const Bnd_Box& box) {
  if (box.IsVoid()) return 0;
  const gp_XYZ low = box.CornerMin().XYZ(), high = box.CornerMax().XYZ();
  double reach = 0;
  for (int axis = 1; axis <= 3; ++axis) reach = std::max({reach, -low.Coord(axis), high.Coord(axis)});
  return reach;
}

template <class Describe>
void CheckRange(const ZOLBody& body, const Describe& what) {
  // A box that an operator handed down may be looser than the kernel's own: only one well inside the range decides.
  if (const auto known = KnownEnclosure(body); known && ReachOf(*known) <= ZOLTolerance::kWorkingRange / 2) return;
  Bnd_Box box;
  for (const ZOLDomain_var& domain : body.GetDomains()) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
      if (!use.cell->IsInfinite()) box.Add(ExactBoxOf(*use.cell));
    }
  }
  const double reach = ReachOf(box);
  if (reach <= ZOLTolerance::kWorkingRange) return;
  throw ModelerError<ZOLNTXInputError>("ModelerInput_ERR_OutOfRange", 0,
                                       {what(), BuildFromNum(reach), BuildFromNum(ZOLTolerance::kWorkingRange)});
}

std::string ResultOf(std::string_view operatorName) { return "result of the modeler's " + std::string(operatorName); }

/// The length of the edge where it is below the resolution, else a length of at least the resolution: the chord
/// between its ends clears most edges, a few chords along it most closed ones, and only the others are measured.
double ShortLengthOf(const TopoDS_Edge& edge) {
  constexpr int kChords = 4;
  TopoDS_Vertex first, last;
  TopExp::Vertices(edge, first, last);
  if (!first.IsNull() && !last.IsNull()) {
    const double chord = BRep_Tool::Pnt(first).Distance(BRep_Tool::Pnt(last));
    if (chord >= ZOLTolerance::kResolution) return chord;
  }
  double low = 0, high = 0;
  TopLoc_Location location;
  if (const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, low, high)) {
    double chords = 0;
    gp_Pnt previous = curve->Value(low);
    for (int i = 1; i <= kChords; ++i) {
      const gp_Pnt next = curve->Value(low + (high - low) * i / kChords);
      chords += previous.Distance(next);
      previous = next;
    }
    // A location moves the curve rigidly, or scales it: the chords scale with it.
    if (chords * std::abs(location.Transformation().ScaleFactor()) >= ZOLTolerance::kResolution) return chords;
  }
  return GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge), ZOLTolerance::LengthEpsilon);
}

void CheckEdge(const TopoDS_Edge& edge, std::string_view operatorName) {
  if (BRep_Tool::Degenerated(edge)) return;
  if (const double length = ShortLengthOf(edge); length < ZOLTolerance::kResolution) {
    ZOLRefuseShortEdge(ResultOf(operatorName), length);
  }
}

/// The edges of the cell, in the order of a walk of its shape. An edge that an earlier check found long enough, as most
/// edges of a result that an operator made from another are, is not weighed again; nor is its shape walked, where the
/// cell already knows its boundary.
void CheckEdgesOf(const ZOLCell& cell, std::string_view operatorName) {
  ZOLCell::Kernel& kernel = cell.GetKernel();
  if (cell.GetDimension() == kCurveDimension) {
    if (kernel.isLongEnough) return;
    CheckEdge(TopoDS::Edge(kernel.shape), operatorName);
    kernel.isLongEnough = true;
  } else if (kernel.boundary) {
    for (const ZOLCell_var& bounding : *kernel.boundary) CheckEdgesOf(*bounding, operatorName);
  } else {
    // An edge shared by two faces is weighed twice: cheaper than a map of the edges met.
    ForEachSubShape(kernel.shape, TopAbs_EDGE,
                    [&](const TopoDS_Shape& edge) { CheckEdge(TopoDS::Edge(edge), operatorName); });
  }
}

void CheckEdges(const ZOLBody& result, std::string_view operatorName) {
  for (const ZOLDomain_var& domain : result.GetDomains()) {
    for (const ZOLOrientedCell& use : domain->GetOrientedCells()) CheckEdgesOf(*use.cell, operatorName);
  }
}

void CheckThickness(const ZOLBody& result, std::string_view operatorName) {
  if (HasInfiniteCell(result)) return;
  for (const ZOLDomain_var& domain : result.GetDomains()) {
    const ZOLDimension dimension = domain->GetDimension();
    if (dimension < kSurfaceDimension) continue;
    const TopoDS_Shape shape = ShapeOf(*domain);
    if (IsSurelyAtLeast(shape, dimension, ZOLTolerance::kResolution)) continue;
    const std::optional<double> thickness = ThicknessOf(shape, dimension, ZOLTolerance::kResolution);
    if (thickness && *thickness < ZOLTolerance::kResolution) ZOLRefuseThinResult(operatorName, *thickness);
  }
}

}  // namespace

void ZOLRefuseShortEdge(std::string_view what, double length) {
  throw ModelerError<ZOLNTXInputError>(
      "ModelerInput_ERR_ShortEdge", 0,
      {std::string(what), BuildFromNum(length), BuildFromNum(ZOLTolerance::kResolution)});
}

void ZOLRefuseThinResult(std::string_view operatorName, double thickness) {
  throw ModelerError<ZOLNTXInputError>(
      "ModelerInput_ERR_Thin", 0,
      {ResultOf(operatorName), BuildFromNum(thickness), BuildFromNum(ZOLTolerance::kResolution)});
}

void ZOLCheckResultSizes(const ZOLBody& result, std::string_view operatorName, ZOLResultSizes sizes) {
  if (sizes == ZOLResultSizes::kEdges || sizes == ZOLResultSizes::kEdgesAndThickness) CheckEdges(result, operatorName);
  if (sizes == ZOLResultSizes::kThickness || sizes == ZOLResultSizes::kEdgesAndThickness) {
    CheckThickness(result, operatorName);
  }
}

ZOLGeometry_var ZOLMakeInWorkingRange(std::string_view what, const std::function<ZOLGeometry_var()>& make) {
  return Guarded(what, [&] {
    ZOLGeometry_var made = make();
    if (const ZOLBody_var body{made}) CheckRange(*body, [&] { return std::string(what); });
    return made;
  });
}

void ZOLCheckResultRange(const ZOLBody& result, std::string_view operatorName) {
  CheckRange(result, [&] { return ResultOf(operatorName); });
}
