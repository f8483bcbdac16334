#include "modeler/kernel/numerics/SurfaceWalk.h"

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

#include "modeler/kernel/adapters/Guard.h"

namespace kernel {
namespace {

/// The parameters are singular where the area spanned by the two first derivatives is less than this share of the
/// square of the longer one: at a pole one derivative vanishes.
constexpr double kSingular = 1e-6;
/// How far from such a place the surface is read instead: the move off the pole, in space, relative to the length of
/// the derivative that does not vanish.
constexpr double kAside = 1e-5;
/// Normals that close to a pole differ by less than this where the surface is smooth at the pole, and by more around an
/// apex.
constexpr double kSmoothPole = 1e-2;
constexpr int kMostNewtonSteps = 12;
/// A point counts as straight above a pole when its distance to the side is at most this share of its height.
constexpr double kAbovePole = 1e-4;

constexpr std::string_view kOperation = "walk over a surface";

bool IsSingular(const gp_Vec& du, const gp_Vec& dv) {
  const double longer = std::max(du.SquareMagnitude(), dv.SquareMagnitude());
  return !(du.Crossed(dv).Magnitude() >= kSingular * longer);
}

}  // namespace

gp_XY SurfaceWalker::SurfacePoint::Components(const gp_Vec& tangent) const {
  const double e = du * du, f = du * dv, g = dv * dv, area = e * g - f * f;
  return gp_XY(g * (tangent * du) - f * (tangent * dv), e * (tangent * dv) - f * (tangent * du)) / area;
}

double SurfaceWalker::SurfacePoint::NormalCurvature(const gp_Vec& tangent) const {
  const gp_XY w = Components(tangent);
  return (w.X() * w.X() * duu + 2 * w.X() * w.Y() * duv + w.Y() * w.Y() * dvv) * normal;
}

SurfaceWalker::SurfacePoint SurfaceWalker::At(const gp_Pnt2d& uv) const {
  const BRepAdaptor_Surface& surface = face_->Surface();
  SurfacePoint at;
  at.uv = uv;
  surface.D2(uv.X(), uv.Y(), at.point, at.du, at.dv, at.duu, at.dvv, at.duv);
  at.isSingular = IsSingular(at.du, at.dv);
  if (at.isSingular) {
    // The normal and the curvature are read a little off the pole, on the side where the surface is. A derivative that
    // vanishes grows with the distance from the pole at the rate of the mixed derivative.
    const bool isUVanishing = at.du.SquareMagnitude() < at.dv.SquareMagnitude();
    const double growth = at.duv.Magnitude(), along = isUVanishing ? at.dv.Magnitude() : at.du.Magnitude();
    if (!(growth > 0)) throw ZOLNotSupportedError(kOperation, "a point where the surface has no normal");
    const double low = isUVanishing ? low_.Y() : low_.X(), high = isUVanishing ? high_.Y() : high_.X();
    const double here = isUVanishing ? uv.Y() : uv.X(), step = kAside * along / growth;
    const double aside = here - low < high - here ? here + step : here - step;
    const gp_Pnt2d off = isUVanishing ? gp_Pnt2d(uv.X(), aside) : gp_Pnt2d(aside, uv.Y());
    gp_Pnt point;
    surface.D2(off.X(), off.Y(), point, at.du, at.dv, at.duu, at.dvv, at.duv);
    if (IsSingular(at.du, at.dv)) throw ZOLNotSupportedError(kOperation, "a point where the surface has no normal");

    // Compare with the normal at a point as far around the pole as the point just read is away from it.
    const gp_Vec& around = isUVanishing ? at.du : at.dv;
    const double turn = step * along / around.Magnitude();
    const gp_Pnt2d beside = isUVanishing ? off.Translated({turn, 0}) : off.Translated({0, turn});
    gp_Vec du, dv;
    surface.D1(beside.X(), beside.Y(), point, du, dv);
    if (gp_Dir(du.Crossed(dv)).Angle(at.du.Crossed(at.dv)) > kSmoothPole) {
      throw ZOLNotSupportedError(kOperation, "a way through an apex");
    }
  }
  at.normal = at.du.Crossed(at.dv).Normalized();
  return at;
}

gp_Pnt2d SurfaceWalker::ClampedToSurface(const gp_Pnt2d& uv) const {
  const BRepAdaptor_Surface& s = face_->Surface();
  return {s.IsUPeriodic() ? uv.X() : std::clamp(uv.X(), low_.X(), high_.X()),
          s.IsVPeriodic() ? uv.Y() : std::clamp(uv.Y(), low_.Y(), high_.Y())};
}

/// Newton's steps from the last place. PreparedCell's steps of this kind, from a start near the foot, cost 4.3 us on a
/// spline surface where the kernel's local search costs 15 us, for the same feet.
std::optional<SurfaceWalker::SurfacePoint> SurfaceWalker::Descend(const gp_Pnt& point, gp_Pnt2d& uv, bool rough) const {
  // The convergence is quadratic, or at least fast for a point close to the surface, so once a step is this short the
  // remaining error is far smaller.
  const double precision = std::max(rough ? 1e-7 : 1e-10, 1e-14 * gp_Vec(point.XYZ()).Magnitude());
  for (int i = 0; i < kMostNewtonSteps; ++i) {
    const SurfacePoint at = At(uv);
    if (at.isSingular) return std::nullopt;
    const gp_XY step = at.Components(gp_Vec(at.point, point));
    if ((step.X() * at.du + step.Y() * at.dv).Magnitude() < precision) return at;
    uv = ClampedToSurface(uv.Translated(step));
  }
  return std::nullopt;
}

gp_Pnt2d SurfaceWalker::NearestAroundPole(const gp_Pnt& point, const gp_Pnt2d& uv) const {
  constexpr int kAround = 16;
  const BRepAdaptor_Surface& s = face_->Surface();
  gp_Pnt pole;
  gp_Vec du, dv;
  s.D1(uv.X(), uv.Y(), pole, du, dv);
  // The parameter that moves away from the pole, and the one that goes round it, over its whole range.
  const int away = du.SquareMagnitude() < dv.SquareMagnitude() ? 2 : 1, round = 3 - away;
  const double span = (round == 1 ? s.IsUPeriodic() : s.IsVPeriodic()) ? (round == 1 ? s.UPeriod() : s.VPeriod())
                                                                       : high_.Coord(round) - low_.Coord(round);
  if (!std::isfinite(span)) return uv;
  const double here = uv.Coord(away), distance = pole.Distance(point) / (away == 1 ? du : dv).Magnitude();
  const double from = here - low_.Coord(away) < high_.Coord(away) - here ? here + distance : here - distance;
  gp_Pnt2d nearest = uv;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (int k = 0; k < kAround; ++k) {
    gp_XY candidate;
    candidate.SetCoord(away, from);
    candidate.SetCoord(round, low_.Coord(round) + span * (k + 0.5) / kAround);
    const gp_Pnt2d inside = ClampedToSurface(candidate);
    if (const double d = s.Value(inside.X(), inside.Y()).Distance(point); d < nearestDistance) {
      std::tie(nearest, nearestDistance) = std::pair(inside, d);
    }
  }
  return nearest;
}

SurfaceWalker::SurfacePoint SurfaceWalker::FootNear(const gp_Pnt& point, const gp_Pnt2d& guess, bool rough) const {
  // A point straight above a pole has the pole as its foot, whose parameters are singular.
  const auto isAbove = [&](const SurfacePoint& at) {
    const gp_Vec miss(at.point, point);
    return at.Tangential(miss).Magnitude() <=
           kAbovePole * miss.Magnitude() + 1e-14 * (1 + gp_Vec(point.XYZ()).Magnitude());
  };
  gp_Pnt2d uv = guess;
  if (const std::optional<SurfacePoint> foot = Descend(point, uv, rough)) return *foot;
  if (const SurfacePoint at = At(uv); isAbove(at)) return at;
  // Next to a pole the guess may be round the pole from the foot.
  gp_Pnt2d again = NearestAroundPole(point, uv);
  if (const std::optional<SurfacePoint> foot = Descend(point, again, rough)) return *foot;
  if (const SurfacePoint at = At(again); isAbove(at)) return at;
  // Far from the guess the face's own search finds the foot.
  if (const std::optional<Foot> foot = face_->Perpendicular(point)) return At(foot->uv);
  throw Failure(kOperation, "the walk leaves the surface");
}

gp_Vec SurfaceWalker::Acceleration(const SurfacePoint& at, const gp_Vec& heading) const {
  const gp_Vec tangent = at.Tangential(heading);
  const gp_Vec sideways = turn_ == 0 ? gp_Vec() : turn_ * at.normal.Crossed(tangent);
  return at.NormalCurvature(tangent) * at.normal + sideways;
}

SurfaceWalker::SurfaceWalker(const PreparedCell& face, const gp_Pnt2d& start, const gp_Vec& heading, double turn)
    : face_(&face), turn_(face.Cell().Orientation() == TopAbs_REVERSED ? -turn : turn) {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  BRep_Tool::Surface(TopoDS::Face(face.Cell()))->Bounds(u0, u1, v0, v1);
  low_.SetCoord(u0, v0);
  high_.SetCoord(u1, v1);
  here_ = At(start);
  heading_ = here_.Tangential(heading);
  if (!(heading_.Magnitude() > 1e-9 * heading.Magnitude())) throw Failure(kOperation, "a heading along the normal");
  heading_.Normalize();
}

double SurfaceWalker::Curvature() const { return std::hypot(here_.NormalCurvature(heading_), turn_); }

SurfaceWalker SurfaceWalker::After(double length) const {
  const double half = length / 2;
  const gp_Pnt& start = here_.point;
  const gp_Vec& t1 = heading_;
  const gp_Vec a1 = Acceleration(here_, t1), t2 = t1 + half * a1;
  // The intermediate Runge-Kutta stages need their feet less precisely than the step itself, since an error there
  // moves the end of the step by far less.
  const SurfacePoint at2 = FootNear(start.Translated(half * t1), here_.Ahead(half * t1), /*rough=*/true);
  const gp_Vec a2 = Acceleration(at2, t2), t3 = t1 + half * a2;
  const SurfacePoint at3 = FootNear(start.Translated(half * t2), at2.Ahead(half * (t2 - t1)), /*rough=*/true);
  const gp_Vec a3 = Acceleration(at3, t3), t4 = t1 + length * a3;
  const SurfacePoint at4 = FootNear(start.Translated(length * t3), at3.Ahead(length * t3 - half * t2), /*rough=*/true);
  const gp_Vec a4 = Acceleration(at4, t4);
  const gp_Vec move = length / 6 * (t1 + 2 * (t2 + t3) + t4);
  SurfaceWalker next = *this;
  next.here_ = FootNear(start.Translated(move), at4.Ahead(move - length * t3));
  next.heading_ = next.here_.Tangential(t1 + length / 6 * (a1 + 2 * (a2 + a3) + a4));
  if (!(next.heading_.Magnitude() > 0.5)) throw Failure(kOperation, "a step too long for the surface's curvature");
  next.heading_.Normalize();
  return next;
}

}  // namespace kernel
