#include "modeler/kernel/numerics/Poles.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <TopExp_Explorer.hxx>

#include "modeler/Errors.h"

namespace kernel {
namespace {

/// How far from the pole, in space, the normals around it are read.
constexpr double kOffPole = 1e-6;
/// The spread above which a pole is sharp. At that distance, the normals around a smooth pole differ from their mean by
/// the curvature times the distance, which is 1e-4 for a radius of curvature of 0.01; those around a fitted meridian
/// that leaves its axis a quarter of a degree off the right angle differ by 4e-3.
constexpr double kSharpAngle = 1e-4;
/// How many places around the pole the normals are read at.
constexpr int kPlacesAround = 12;

bool HasFormula(GeomAbs_SurfaceType type) { return type <= GeomAbs_Torus; }

std::optional<Pole> PoleAt(const TopoDS_Face& face, const TopoDS_Edge& edge, const BRepAdaptor_Surface& surface) {
  double first = 0, last = 0;
  const Handle(Geom2d_Curve) along = BRep_Tool::CurveOnSurface(edge, face, first, last);
  if (along.IsNull()) return std::nullopt;
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  BRepTools::UVBounds(face, u0, u1, v0, v1);
  const gp_Pnt2d middle((u0 + u1) / 2, (v0 + v1) / 2);

  Pole pole;
  std::vector<gp_Vec> normals;
  gp_Vec mean;
  for (int k = 0; k < kPlacesAround; ++k) {
    gp_Pnt2d uv;
    gp_Vec2d tangent;
    along->D1(first + (last - first) * (k + 0.5) / kPlacesAround, uv, tangent);
    if (tangent.Magnitude() < gp::Resolution()) return std::nullopt;
    // Across the edge, towards the inside of the face.
    gp_Vec2d away(-tangent.Y(), tangent.X());
    away.Normalize();
    if (away.Dot(gp_Vec2d(uv, middle)) < 0) away.Reverse();
    gp_Pnt point;
    gp_Vec du, dv;
    surface.D1(uv.X(), uv.Y(), point, du, dv);
    const double speed = (du * away.X() + dv * away.Y()).Magnitude();
    if (!(speed > 0)) return std::nullopt;
    pole.point = point;
    pole.departures.emplace_back(uv, away / speed);

    const gp_Pnt2d off = uv.Translated(away * (kOffPole / speed));
    surface.D1(off.X(), off.Y(), point, du, dv);
    const gp_Vec normal = du.Crossed(dv);
    if (!(normal.Magnitude() > 0)) return std::nullopt;
    normals.push_back(normal.Normalized());
    mean += normals.back();
  }
  if (mean.Magnitude() < gp::Resolution()) {
    pole.axis = normals.front();
    pole.spread = M_PI;
    return pole;
  }
  pole.axis = mean;
  for (const gp_Vec& normal : normals) pole.spread = std::max(pole.spread, normal.Angle(mean));
  return pole;
}

}  // namespace

std::vector<Pole> PolesOf(const TopoDS_Face& face) {
  std::vector<Pole> poles;
  std::optional<BRepAdaptor_Surface> surface;
  for (TopExp_Explorer edge(face, TopAbs_EDGE); edge.More(); edge.Next()) {
    if (!BRep_Tool::Degenerated(TopoDS::Edge(edge.Current()))) continue;
    if (!surface) surface.emplace(face, /*Restriction=*/false);
    if (std::optional<Pole> pole = PoleAt(face, TopoDS::Edge(edge.Current()), *surface)) {
      poles.push_back(std::move(*pole));
    }
  }
  return poles;
}

bool HasSharpPole(const TopoDS_Shape& shape) {
  for (const TopoDS_Shape& face : SubShapes(shape, TopAbs_FACE)) {
    const std::vector<Pole> poles = PolesOf(TopoDS::Face(face));
    if (poles.empty() || HasFormula(BRepAdaptor_Surface(TopoDS::Face(face), /*Restriction=*/false).GetType())) continue;
    if (std::ranges::any_of(poles, [](const Pole& pole) { return pole.spread > kSharpAngle; })) return true;
  }
  return false;
}

void RefuseSharpPoles(const TopoDS_Shape& shape, std::string_view operation) {
  if (HasSharpPole(shape)) throw ModelerError<ZOLTopOpInError>("TopOpInPole_ERR_Apex", 0, {std::string(operation)});
}

}  // namespace kernel
