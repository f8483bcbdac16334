// The lines along which a smooth function on the unit square is zero.
#pragma once

#include <functional>
#include <vector>

#include <Geom2d_BSplineCurve.hxx>
#include <gp_Pnt2d.hxx>

namespace kernel {

/// Only asked within the square. Its values should be of the order of 1.
using SquareField = std::function<double(const gp_Pnt2d&)>;

/// Runs from border to border, between the places where lines cross, or in a loop.
class LevelLine {
 public:
  LevelLine(SquareField field, const std::vector<gp_Pnt2d>& points);

  /// The parameter starts at 0.
  double Last() const { return guess_->LastParameter(); }
  /// The number of steps in which the line was found.
  int Steps() const { return guess_->NbKnots() - 1; }
  /// A zero of the field that depends smoothly on t.
  gp_Pnt2d At(double t) const;

 private:
  SquareField field_;
  Handle(Geom2d_BSplineCurve) guess_;
};

/// Follows the changes of sign on a grid of `cells` by `cells`, so a loop within one cell goes unseen.
std::vector<LevelLine> TraceLevelLines(const SquareField& field, int cells);

}  // namespace kernel
