/*
 * Follows a way over a surface by integrating its equation of motion in the surface's parameters.
 * The constructor turns a heading in space into a parameter velocity of unit speed, so that steps
 * are lengths along the way. After returns a new walker and leaves this one as it was. The surface
 * is held by pointer and must outlive the walker.
 */
#include "modeler/kernel/SurfaceWalk.h"

#include "modeler/kernel/Guard.h"

namespace kernel {
namespace {

/// The tangential part of a vector, in terms of the two derivatives.
gp_XY Components(const gp_Vec& vector, const gp_Vec& du, const gp_Vec& dv) {
  // Solves for the two factors by the dot products; the part along the normal drops out. With du =
  // (2, 0, 0) and dv = (0, 1, 0), the vector (4, 3, 5) gives (2, 3).
  const double e = du * du, f = du * dv, g = dv * dv, area = e * g - f * f;
  // Written as a negation so that a NaN is refused too.
  if (!(area > 1e-20)) throw ZOLNotSupportedError("walk over a surface", "a way through a pole");
  return gp_XY(g * (vector * du) - f * (vector * dv), e * (vector * dv) - f * (vector * du)) / area;
}

struct Derivatives {
  Derivatives(const BRepAdaptor_Surface& surface, const gp_XY& uv) {
    surface.D2(uv.X(), uv.Y(), point, du, dv, duu, dvv, duv);
  }
  gp_Vec First(const gp_XY& w) const { return w.X() * du + w.Y() * dv; }
  gp_Vec Second(const gp_XY& w) const { return w.X() * w.X() * duu + 2 * w.X() * w.Y() * duv + w.Y() * w.Y() * dvv; }
  gp_Vec Normal() const { return du.Crossed(dv).Normalized(); }

  gp_Pnt point;
  gp_Vec du, dv, duu, dvv, duv;
};

}  // namespace

SurfaceWalker::SurfaceWalker(const Footing& face, const gp_Pnt2d& start, const gp_Vec& heading, double turn)
    : surface_(&face.Surface()), turn_(face.Cell().Orientation() == TopAbs_REVERSED ? -turn : turn), uv_(start) {
  const Derivatives at(*surface_, start.XY());
  velocity_ = Components(heading, at.du, at.dv);
  velocity_ /= at.First(velocity_).Magnitude();
}

double SurfaceWalker::Curvature() const {
  const Derivatives at(*surface_, uv_.XY());
  // The bend of the surface and the turn within it are at right angles: 3 and 4 make 5.
  return std::hypot(at.Second(velocity_) * at.Normal(), turn_);
}

gp_XY SurfaceWalker::Acceleration(const gp_XY& uv, const gp_XY& velocity) const {
  const Derivatives at(*surface_, uv);
  const gp_Vec sideways = turn_ == 0 ? gp_Vec() : turn_ * at.Normal().Crossed(at.First(velocity));
  // The surface already bends the way by Second, so that is taken off; with no turn, only the
  // geodesic's own correction remains.
  return Components(sideways - at.Second(velocity), at.du, at.dv);
}

SurfaceWalker SurfaceWalker::After(double length) const {
  const double half = length / 2;
  const gp_XY &x = uv_.XY(), &v1 = velocity_;
  const gp_XY a1 = Acceleration(x, v1), v2 = v1 + half * a1;
  const gp_XY a2 = Acceleration(x + half * v1, v2), v3 = v1 + half * a2;
  const gp_XY a3 = Acceleration(x + half * v2, v3), v4 = v1 + length * a3;
  const gp_XY a4 = Acceleration(x + length * v3, v4);
  SurfaceWalker next = *this;
  next.uv_ = x + length / 6 * (v1 + 2 * (v2 + v3) + v4);
  next.velocity_ = v1 + length / 6 * (a1 + 2 * (a2 + a3) + a4);
  return next;
}

}  // namespace kernel
