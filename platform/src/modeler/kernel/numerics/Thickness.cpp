#include "modeler/kernel/numerics/Thickness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <BRepAdaptor_Curve.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GProp_GProps.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>

#include "modeler/GeoFactory.h"
#include "modeler/kernel/topology/Shapes.h"

namespace kernel {
namespace {

/// The least that the quick sums must show, as a multiple of the thickness asked for. The sums along edges bound the
/// thickness from below, up to the error of their rule; the points on faces only estimate it.
constexpr double kEdgeMargin = 2, kFaceMargin = 10;
/// A volume found as the difference of much larger parts, of one face or of several, is left to the full measure: the
/// error of a few points on each part may be larger than the volume itself.
constexpr double kLeastNetVolume = 0.01;
/// Parts of a curve or a surface over which Gauss' rule is taken: a quarter of a turn, or a span of a spline. A curve
/// takes at most the first number; a surface of no known kind the second across each stretch.
constexpr int kMostParts = 16, kMostFaceParts = 4;
constexpr double kQuarterTurn = std::numbers::pi / 2;

/// Calls `add(parameter, weight)` at the points of Gauss' rule of three points on each of `parts` equal parts of
/// [low, high]. A rule that is exact for polynomials of degree five: so for the area of a cubic span.
template <class Add>
void Integrate(double low, double high, int parts, const Add& add) {
  constexpr std::array<std::array<double, 2>, 3> kNodesAndWeights{
      {{-0.7745966692414834, 5.0 / 9}, {0, 8.0 / 9}, {0.7745966692414834, 5.0 / 9}}};
  const double step = (high - low) / parts;
  for (int part = 0; part < parts; ++part) {
    const double middle = low + (part + 0.5) * step;
    for (const auto& [node, weight] : kNodesAndWeights) add(middle + node * step / 2, weight * step / 2);
  }
}

int PartsOfTurn(double angle) {
  return std::clamp(static_cast<int>(std::ceil(std::abs(angle) / kQuarterTurn)), 1, kMostParts);
}

/// Of a curve in a face's parameters between `low` and `high`: straight, a conic of that angle, or spans of a spline.
int PartsOf(const Geom2dAdaptor_Curve& curve, double low, double high) {
  switch (curve.GetType()) {
    case GeomAbs_Line:
      return 1;
    case GeomAbs_Circle:
    case GeomAbs_Ellipse:
      return PartsOfTurn(high - low);
    case GeomAbs_BezierCurve:
    case GeomAbs_BSplineCurve:
      return std::clamp(curve.NbIntervals(GeomAbs_CN), 1, kMostParts);
    default:
      return kMostParts / 2;
  }
}

/// Of a spline's `spans` over its whole parameter `range`: as many as the stretch `wide` crosses, at least one and
/// at most `most`.
int PartsOfSpans(int spans, double range, double wide, int most) {
  return std::clamp(static_cast<int>(std::ceil(spans * std::abs(wide) / range)), 1, most);
}

/// Of a surface along its first parameter between `low` and `high`: a plane needs one, a surface turned about an axis
/// one a quarter turn, a spline its spans across that stretch.
int PartsAlongU(const GeomAdaptor_Surface& surface, double low, double high) {
  switch (surface.GetType()) {
    case GeomAbs_Plane:
      return 1;
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
    case GeomAbs_Sphere:
    case GeomAbs_Torus:
    case GeomAbs_SurfaceOfRevolution:
      return PartsOfTurn(high - low);
    case GeomAbs_BezierSurface:
    case GeomAbs_BSplineSurface:
      return PartsOfSpans(surface.NbUIntervals(GeomAbs_CN), surface.LastUParameter() - surface.FirstUParameter(),
                          high - low, kMostFaceParts * kMostParts);
    default:
      return kMostFaceParts;
  }
}

/// The same along its second parameter, where the sphere and the torus turn too, and the straight ones do not.
int PartsAlongV(const GeomAdaptor_Surface& surface, double low, double high) {
  switch (surface.GetType()) {
    case GeomAbs_Plane:
    case GeomAbs_Cylinder:
    case GeomAbs_Cone:
      return 1;
    case GeomAbs_Sphere:
    case GeomAbs_Torus:
      return PartsOfTurn(high - low);
    case GeomAbs_BezierSurface:
    case GeomAbs_BSplineSurface:
      return PartsOfSpans(surface.NbVIntervals(GeomAbs_CN), surface.LastVParameter() - surface.FirstVParameter(),
                          high - low, kMostParts);
    default:
      return kMostFaceParts;
  }
}

/// Sums along the edges that bound a face, each as it runs in the face; a seam, run once each way, adds nothing.
struct Rim {
  gp_Vec area;  ///< Half the integral of (point - origin) x tangent: the area of a flat face along its normal.
  double length = 0;
  /// What the rule may have missed of the area: the difference that a rule of two points makes, edge by edge.
  double error = 0;
  std::optional<gp_Pnt> origin;  ///< The first point met, on the face.
};

/// Of the curve of an edge between `first` and `last`: straight, a quarter turn of a conic, a span of a spline or, for
/// a spline of high degree, a part of one.
int PartsOf(const Handle(Geom_Curve) & curve, double first, double last) {
  const Handle(Standard_Type)& type = curve->DynamicType();
  if (type == STANDARD_TYPE(Geom_Line)) return 1;
  if (type == STANDARD_TYPE(Geom_Circle) || type == STANDARD_TYPE(Geom_Ellipse)) return PartsOfTurn(last - first);
  if (type == STANDARD_TYPE(Geom_BSplineCurve)) {
    const auto& spline = static_cast<const Geom_BSplineCurve&>(*curve);
    int spans = 1;
    for (int i = 1; i <= spline.NbKnots(); ++i) spans += spline.Knot(i) > first && spline.Knot(i) < last;
    return std::min(spans * ((spline.Degree() + 2) / 3), kMostParts);
  }
  return kMostParts / 2;
}

/// The points and tangents of an edge's curve where it lies.
class PlacedCurve {
 public:
  explicit PlacedCurve(const TopoDS_Edge& edge) {
    curve_ = BRep_Tool::Curve(edge, location_, first_, last_);
    if (!curve_.IsNull()) adaptor_.Load(curve_, first_, last_);
  }
  bool IsNull() const { return curve_.IsNull(); }
  /// Gauss' rules of three and, if asked, of two points on each part: `add(point, tangent, three, two)` is given each
  /// point of either with its weights in both, 0 in the rule that does not take it.
  template <class Add>
  void Integrate(const Add& add, bool withTwo = true) const {
    constexpr double kThree = 0.7745966692414834, kTwo = 0.5773502691896258;
    const int parts = PartsOf(curve_, first_, last_);
    const double step = (last_ - first_) / parts, half = step / 2;
    for (int part = 0; part < parts; ++part) {
      const double middle = first_ + (part + 0.5) * step;
      for (const double node : {-kThree, kThree}) At(middle + node * half, add, 5.0 / 9 * half, 0);
      At(middle, add, 8.0 / 9 * half, 0);
      if (!withTwo) continue;
      for (const double node : {-kTwo, kTwo}) At(middle + node * half, add, 0, half);
    }
  }

 private:
  template <class Add>
  void At(double parameter, const Add& add, double three, double two) const {
    gp_Pnt point;
    gp_Vec tangent;
    adaptor_.D1(parameter, point, tangent);
    if (!location_.IsIdentity()) {
      point.Transform(location_.Transformation());
      tangent.Transform(location_.Transformation());
    }
    add(point, tangent, three, two);
  }

  TopLoc_Location location_;
  double first_ = 0, last_ = 0;
  Handle(Geom_Curve) curve_;
  GeomAdaptor_Curve adaptor_;
};

void AddEdge(const TopoDS_Edge& edge, const TopoDS_Face& face, Rim& rim) {
  if (edge.Orientation() != TopAbs_FORWARD && edge.Orientation() != TopAbs_REVERSED) return;
  const PlacedCurve curve(edge);
  if (curve.IsNull() || BRep_Tool::IsClosed(edge, face)) return;  // A pole, or a seam.
  const double sense = edge.Orientation() == TopAbs_REVERSED ? -1 : 1;
  gp_Vec byThree, byTwo;
  double lengthByThree = 0, lengthByTwo = 0;
  curve.Integrate([&](const gp_Pnt& point, const gp_Vec& tangent, double three, double two) {
    if (!rim.origin) rim.origin = point;
    const gp_Vec area = sense / 2 * (gp_Vec(*rim.origin, point) ^ tangent);
    byThree += three * area;
    byTwo += two * area;
    lengthByThree += three * tangent.Magnitude();
    lengthByTwo += two * tangent.Magnitude();
  });
  rim.area += byThree;
  rim.error += (byThree - byTwo).Magnitude();
  rim.length += lengthByThree + std::abs(lengthByThree - lengthByTwo);
}

Rim RimOf(const TopoDS_Face& face) {
  Rim rim;
  ForEachSubShape(face, TopAbs_EDGE, [&](const TopoDS_Shape& edge) { AddEdge(TopoDS::Edge(edge), face, rim); });
  return rim;
}

struct Mass {
  double area = 0;
  double volume = 0;  ///< Of the cone from `center` over the face, positive where the face looks away from it.
  /// The same with every part taken as positive: how much of it cancels out, within the face too.
  double gross = 0;
};

/// By Green's theorem in the face's parameters: along each edge, the integral across to a fixed first parameter. Few
/// points, on curved faces only. None without the curves of its edges in those parameters.
std::optional<Mass> CurvedMassOf(const TopoDS_Face& face, const gp_Pnt& center) {
  const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
  TopLoc_Location location;
  const GeomAdaptor_Surface surface(BRep_Tool::Surface(forward, location));
  const gp_Trsf& move = location.Transformation();
  const bool isMoved = location.IsIdentity() == Standard_False;
  double area = 0, volume = 0, gross = 0;
  std::optional<double> start;
  bool hasCurves = true;
  ForEachSubShape(forward, TopAbs_EDGE, [&](const TopoDS_Shape& use) {
    if (use.Orientation() != TopAbs_FORWARD && use.Orientation() != TopAbs_REVERSED) return;
    double first = 0, last = 0;
    const Handle(Geom2d_Curve) trace = BRep_Tool::CurveOnSurface(TopoDS::Edge(use), forward, first, last);
    if (trace.IsNull()) {
      hasCurves = false;
      return;
    }
    const Geom2dAdaptor_Curve adaptor(trace, first, last);
    const double sense = use.Orientation() == TopAbs_REVERSED ? -1 : 1;
    if (!start) start = adaptor.Value(first).X();
    const int parts = std::max(PartsOf(adaptor, first, last),
                               PartsAlongV(surface, adaptor.Value(first).Y(), adaptor.Value(last).Y()));
    Integrate(first, last, parts, [&](double parameter, double weight) {
      gp_Pnt2d place;
      gp_Vec2d step;
      adaptor.D1(parameter, place, step);
      if (step.Y() == 0) return;  // Along the first parameter, where nothing is gained.
      Integrate(*start, place.X(), PartsAlongU(surface, *start, place.X()), [&](double u, double across) {
        gp_Pnt point;
        gp_Vec alongU, alongV;
        surface.D1(u, place.Y(), point, alongU, alongV);
        if (isMoved) {
          point.Transform(move);
          alongU.Transform(move);
          alongV.Transform(move);
        }
        const gp_Vec normal = alongU ^ alongV;
        const double factor = sense * weight * step.Y() * across;
        const double cone = factor * gp_Vec(center, point).Dot(normal) / 3;
        area += factor * normal.Magnitude();
        volume += cone;
        gross += std::abs(cone);
      });
    });
  });
  if (!hasCurves) return std::nullopt;
  return Mass{std::abs(area), face.Orientation() == TopAbs_REVERSED ? -volume : volume, gross};
}

/// Of a flat face, from its rim; of another, from a few points on it.
std::optional<Mass> QuickMassOf(const TopoDS_Face& face, const Rim& rim, const gp_Pnt& center) {
  TopLoc_Location location;
  const Handle(Geom_Surface) surface = BRep_Tool::Surface(face, location);
  if (surface.IsNull()) return std::nullopt;
  if (GeomAdaptor_Surface(surface).GetType() != GeomAbs_Plane) return CurvedMassOf(face, center);
  if (!rim.origin) return Mass{};
  const double cone = gp_Vec(center, *rim.origin).Dot(rim.area) / 3;
  return Mass{std::max(0.0, rim.area.Magnitude() - rim.error), cone, std::abs(cone)};
}

bool IsSurelyAtLeastUnguarded(const TopoDS_Shape& shape, ZOLDimension dimension, double least) {
  const Shapes faces = SubShapes(shape, TopAbs_FACE);
  std::vector<Rim> rims;
  rims.reserve(faces.size());
  double length = 0, flatArea = 0;
  gp_XYZ origins;
  for (const TopoDS_Shape& face : faces) {
    const Rim& rim = rims.emplace_back(RimOf(TopoDS::Face(face)));
    length += rim.length;
    flatArea += std::max(0.0, rim.area.Magnitude() - rim.error);
    if (rim.origin) origins += rim.origin->XYZ();
  }
  // The rims of the faces hold the free border, and the area of each face is at least that of its shadow.
  const bool isOpenSheet = dimension == kSurfaceDimension && !shape.Closed();
  if (isOpenSheet && length == 0) return false;  // Its border is poles and seams: the full measure tells.
  if (isOpenSheet && 2 * flatArea >= kEdgeMargin * least * length) return true;
  if (faces.empty()) return false;
  // Among the faces, so that the cones from it over the two sides of a plate are small.
  const gp_Pnt center(origins / static_cast<double>(faces.size()));
  double area = 0, volume = 0, parts = 0;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const std::optional<Mass> mass = QuickMassOf(TopoDS::Face(faces[i]), rims[i], center);
    if (!mass) return false;
    area += mass->area;
    volume += mass->volume;
    parts += mass->gross;
  }
  if (isOpenSheet) return 2 * area >= kFaceMargin * least * length;
  return std::abs(volume) >= kLeastNetVolume * parts && 2 * std::abs(volume) >= kFaceMargin * least * area;
}

/// Of the edges that bound one face of the sheet only, seams and poles left out.
double FreeBorderLength(const TopoDS_Shape& sheet) {
  TopTools_IndexedDataMapOfShapeListOfShape facesOfEdges;
  TopExp::MapShapesAndUniqueAncestors(sheet, TopAbs_EDGE, TopAbs_FACE, facesOfEdges);
  double length = 0;
  for (int i = 1; i <= facesOfEdges.Extent(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(facesOfEdges.FindKey(i));
    const TopTools_ListOfShape& faces = facesOfEdges(i);
    if (faces.Extent() != 1 || BRep_Tool::Degenerated(edge) || BRep_Tool::IsClosed(edge, TopoDS::Face(faces.First()))) {
      continue;
    }
    length += GCPnts_AbscissaPoint::Length(BRepAdaptor_Curve(edge), ZOLTolerance::LengthEpsilon);
  }
  return length;
}

}  // namespace

EdgeSpread SpreadOf(const TopoDS_Edge& edge, const gp_Dir& direction) {
  EdgeSpread spread;
  const PlacedCurve curve(edge);
  if (curve.IsNull()) return spread;
  const gp_Vec along(direction);
  const auto add = [&](const gp_Pnt&, const gp_Vec& tangent, double three, double) {
    spread.length += three * tangent.Magnitude();
    spread.across += three * tangent.CrossMagnitude(along);
  };
  curve.Integrate(add, /*withTwo=*/false);
  return spread;
}

std::optional<double> ThicknessOf(const TopoDS_Shape& shape, ZOLDimension dimension, double enough) {
  if (dimension < kSurfaceDimension) return std::nullopt;
  if (const double border = dimension == kSurfaceDimension ? FreeBorderLength(shape) : 0; border > 0) {
    double area = 0;
    for (const TopoDS_Shape& face : SubShapes(shape, TopAbs_FACE)) {
      GProp_GProps properties;
      BRepGProp::SurfaceProperties(face, properties);
      area += properties.Mass();
      if (enough > 0 && 2 * area / border >= enough) break;
    }
    return 2 * area / border;
  }
  GProp_GProps area, volume;
  BRepGProp::SurfaceProperties(shape, area);
  BRepGProp::VolumeProperties(shape, volume);
  return 2 * std::abs(volume.Mass()) / area.Mass();
}

bool IsSurelyAtLeast(const TopoDS_Shape& shape, ZOLDimension dimension, double least) {
  if (dimension < kSurfaceDimension) return true;
  try {
    return IsSurelyAtLeastUnguarded(shape, dimension, least);
  } catch (const Standard_Failure&) {
    return false;  // The full measure will tell.
  }
}

}  // namespace kernel
