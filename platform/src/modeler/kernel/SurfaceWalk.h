// Walking over a surface: straight ahead, which is a geodesic, or in a steady turn.
#pragma once

#include <vector>

#include "modeler/kernel/Footing.h"

namespace kernel {

/// A walker on the surface of a face. It takes no notice of the face's border.
class SurfaceWalker {
 public:
  /// `turn` is the curvature within the surface, towards the left as seen against the face's normal.
  SurfaceWalker(const Footing& face, const gp_Pnt2d& start, const gp_Vec& heading, double turn = 0);

  const gp_Pnt2d& Parameters() const { return uv_; }
  gp_Pnt Point() const { return surface_->Value(uv_.X(), uv_.Y()); }
  /// The curvature in space of the way just ahead.
  double Curvature() const;

  /// One Runge-Kutta step, which should be short beside the radius of curvature. It may go backwards.
  SurfaceWalker After(double length) const;

 private:
  /// The second derivative of the parameters by the length.
  gp_XY Acceleration(const gp_XY& uv, const gp_XY& velocity) const;

  const BRepAdaptor_Surface* surface_;
  double turn_;
  gp_Pnt2d uv_;
  gp_XY velocity_;
};

}  // namespace kernel
