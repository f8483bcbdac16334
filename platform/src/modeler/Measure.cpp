#include "modeler/Measure.h"

#include <numeric>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_OBB.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TopExp.hxx>

#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/ArcLengthTable.h"
#include "modeler/kernel/numerics/Thickness.h"
#include "modeler/kernel/topology/Shapes.h"

using namespace kernel;

namespace {

constexpr double kPrecision = 1e-9;

struct Mass {
  double size = 0;
  ZOLMathPoint center;
};

/// Whether a face's surface is a curve moved along a line. The kernel's integration with a precision answers such a
/// surface several percent off, and says that it met the precision.
bool IsExtrusion(const TopoDS_Shape& face) {
  return BRepAdaptor_Surface(TopoDS::Face(face), /*restriction=*/false).GetType() == GeomAbs_SurfaceOfExtrusion;
}

/// The kernel integrates each span in u by one fixed rule, whatever error it leaves: over a bent span that is 1e-4. So
/// it is given a copy with short spans, where extrusions are splines too: as exact, and integrated span by span.
TopoDS_Shape WithShortSpans(const TopoDS_Shape& cell) {
  constexpr int kLeastSpans = 32;
  // Each pass halves every span, so five take a single span to 32; knots too close for a midpoint between them would
  // keep the count down for ever.
  constexpr int kPasses = 5;
  const Shapes faces = SubShapes(cell, TopAbs_FACE);
  TopoDS_Shape copy = std::ranges::any_of(faces, IsExtrusion) ? BRepBuilderAPI_NurbsConvert(cell, /*copy=*/true).Shape()
                                                              : BRepBuilderAPI_Copy(cell).Shape();
  for (const TopoDS_Shape& face : SubShapes(copy, TopAbs_FACE)) {
    TopLoc_Location location;
    const auto spline = Handle(Geom_BSplineSurface)::DownCast(BRep_Tool::Surface(TopoDS::Face(face), location));
    for (int pass = 0; pass < kPasses && spline && spline->NbUKnots() <= kLeastSpans; ++pass) {
      for (int i = spline->NbUKnots(); i > 1; --i) {
        spline->InsertUKnot(std::midpoint(spline->UKnot(i - 1), spline->UKnot(i)), 1, 0);
      }
    }
  }
  return copy;
}

double LengthOf(const TopoDS_Edge& edge) { return GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge), kPrecision); }

Mass MassOf(const TopoDS_Shape& cell) {
  GProp_GProps properties;
  switch (cell.ShapeType()) {
    case TopAbs_VERTEX:
      return {1, ToMath(SamplePoint(cell))};
    case TopAbs_EDGE:
      return {LengthOf(TopoDS::Edge(cell)), ToMath(ArcLengthTable(TopoDS::Edge(cell)).Center())};
    case TopAbs_FACE:
      BRepGProp::SurfaceProperties(WithShortSpans(cell), properties, kPrecision);
      break;
    default:
      BRepGProp::VolumeProperties(WithShortSpans(cell), properties, kPrecision);
  }
  return {properties.Mass(), ToMath(properties.CentreOfMass())};
}

Mass MassOf(const ZOLBody& body) {
  return Guarded("measure", [&] {
    double size = 0;
    ZOLMathVector moment;
    for (const ZOLDomain_var& domain : body.GetDomains()) {
      if (domain->GetDimension() != body.GetDimension()) continue;
      for (const ZOLOrientedCell& use : domain->GetOrientedCells()) {
        const Mass mass = MassOf(ShapeOf(use));
        size += mass.size;
        moment = moment + mass.size * mass.center.AsVector();
      }
    }
    return Mass{size, size == 0 ? ZOLMathPoint() : ZOLMathPoint() + moment / size};
  });
}

double LeastExtent(const TopoDS_Shape& shape) {
  Bnd_OBB box;
  BRepBndLib::AddOBB(shape, box, /*useTriangulation=*/false, /*isOptimal=*/true);
  return 2 * std::min({box.XHSize(), box.YHSize(), box.ZHSize()});
}

/// No longer than the edge: the straight line between its ends.
double LeastLengthOf(const TopoDS_Edge& edge) {
  TopoDS_Vertex first, last;
  TopExp::Vertices(edge, first, last);
  return first.IsNull() || last.IsNull() ? 0 : BRep_Tool::Pnt(first).Distance(BRep_Tool::Pnt(last));
}

/// The shortest edge, the thickness, and the least width of a solid's box.
double Smallest(const ZOLDomain& domain, double enough) {
  const TopoDS_Shape shape = ShapeOf(domain);
  double smallest = std::numeric_limits<double>::infinity();
  for (const TopoDS_Shape& found : SubShapes(shape, TopAbs_EDGE)) {
    const TopoDS_Edge& edge = TopoDS::Edge(found);
    if (BRep_Tool::Degenerated(edge) || (enough > 0 && LeastLengthOf(edge) >= enough)) continue;
    smallest = std::min(smallest, LengthOf(edge));
    if (smallest < enough) return smallest;
  }
  const ZOLDimension dimension = domain.GetDimension();
  if (const std::optional<double> thickness = ThicknessOf(shape, dimension, enough)) {
    smallest = std::min(smallest, *thickness);
  }
  if (dimension == kVolumeDimension) smallest = std::min(smallest, LeastExtent(shape));
  return smallest;
}

}  // namespace

double ZOLMeasure::Smallest(const ZOLBody_var& body, double enough) {
  return Guarded("measure", [&] {
    double smallest = std::numeric_limits<double>::infinity();
    for (const ZOLDomain_var& domain : body->GetDomains()) {
      smallest = std::min(smallest, ::Smallest(*domain, enough));
      if (smallest < enough) break;
    }
    return smallest;
  });
}

double ZOLMeasure::Size(const ZOLBody_var& body) { return MassOf(*body).size; }

ZOLMathPoint ZOLMeasure::Center(const ZOLBody_var& body) { return MassOf(*body).center; }

double ZOLMeasure::Distance(const ZOLBody_var& body, const ZOLMathPoint& point) {
  return Guarded("distance", [&] { return kernel::Distance(ShapeOf(*body), ToPnt(point)); });
}

bool ZOLMeasure::IsValid(const ZOLBody_var& body) {
  return Guarded("check", [&] { return BRepCheck_Analyzer(ShapeOf(*body)).IsValid(); });
}
