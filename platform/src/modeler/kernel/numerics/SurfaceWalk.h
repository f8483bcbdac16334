// Walking over a surface: straight ahead, which is a geodesic, or in a steady turn.
#pragma once

#include "modeler/kernel/numerics/PreparedCell.h"

namespace kernel {

/// A position and heading on the surface of a face, which steps along the surface. It ignores the face's border.
///
/// It steps in space, from its point along its heading, and returns onto the surface after each step. The surface's
/// parameters serve only to find the normal and the curvature at the current point, so the walk crosses a seam, and
/// passes over or next to a pole where the parameters are singular, like any other place.
class SurfaceWalker {
 public:
  /// `turn` is the curvature within the surface, towards the left as seen against the face's normal.
  SurfaceWalker(const PreparedCell& face, const gp_Pnt2d& start, const gp_Vec& heading, double turn = 0);

  const gp_Pnt2d& Parameters() const { return here_.uv; }
  const gp_Pnt& Point() const { return here_.point; }
  /// The curvature in space of the path just ahead.
  double Curvature() const;

  /// The walker after one Runge-Kutta step, which should be short beside the radius of curvature. A negative length
  /// steps backwards.
  SurfaceWalker After(double length) const;

 private:
  /// The surface at the foot of a point in space.
  struct SurfacePoint {
    gp_Pnt2d uv;
    gp_Pnt point;
    /// Of length 1, oriented by the surface's parameters whatever the face's orientation.
    gp_Vec normal;
    /// At a pole, where the parameters are singular, read a little beside it.
    gp_Vec du, dv, duu, duv, dvv;
    bool isSingular = false;

    gp_Vec Tangential(const gp_Vec& vector) const { return vector - (vector * normal) * normal; }
    /// The components of a tangent vector along the two first derivatives.
    gp_XY Components(const gp_Vec& tangent) const;
    /// The normal curvature along a tangent vector, multiplied by the vector's squared length.
    double NormalCurvature(const gp_Vec& tangent) const;
    /// The parameters after that move, to first order.
    gp_Pnt2d Ahead(const gp_Vec& move) const { return isSingular ? uv : uv.Translated(Components(move)); }
  };

  /// The surface at the foot of a point, searched from parameters near it. The foot is as precise as rounding allows,
  /// or within 1e-7 when `rough`.
  SurfacePoint FootNear(const gp_Pnt& point, const gp_Pnt2d& guess, bool rough = false) const;
  /// Newton's method for the foot. None where it stops, at `uv`, because the parameters are singular there, or because
  /// it does not settle.
  std::optional<SurfacePoint> Descend(const gp_Pnt& point, gp_Pnt2d& uv, bool rough) const;
  /// Of points round the pole at `uv`, as far from it as the point, the nearest.
  gp_Pnt2d NearestAroundPole(const gp_Pnt& point, const gp_Pnt2d& uv) const;
  /// Within the bounds of the surface, not of the face.
  gp_Pnt2d ClampedToSurface(const gp_Pnt2d& uv) const;
  SurfacePoint At(const gp_Pnt2d& uv) const;
  /// The second derivative of the point by the length, for a heading that need not be quite tangent nor of length 1.
  gp_Vec Acceleration(const SurfacePoint& at, const gp_Vec& heading) const;

  const PreparedCell* face_;
  gp_XY low_, high_;  ///< The bounds of the parameters of the surface.
  double turn_;
  SurfacePoint here_;
  gp_Vec heading_;  ///< Of length 1, in the tangent plane.
};

}  // namespace kernel
