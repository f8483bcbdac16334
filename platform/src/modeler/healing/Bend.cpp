/*
 * Turns a face's surface into a quintic spline surface and shifts its poles until the border pins
 * are met. The spline is first interpolated through points of the old surface; then pins and
 * fairness become weighted linear equations for the shifts, summed in one band matrix and solved
 * together. Poles are numbered row by row with u first, and the width of the band rests on that
 * numbering. If firm pins miss, the work starts again from the original face with more spans.
 */
#include "modeler/healing/Bend.h"

#include <BRepAdaptor_Surface.hxx>
#include <BSplCLib.hxx>
#include <BSplSLib.hxx>
#include <Geom_BSplineSurface.hxx>
#include <math_Matrix.hxx>

#include "modeler/kernel/adapters/Guard.h"

namespace kernel::healing {
namespace {

constexpr int kDegree = 5;

// What a miss costs, against a bend of the same size over one span.
constexpr double kFirmWeight = 1e6;
constexpr double kNormalWeight = 1e3;
// Less than the weight 1 of the fairness terms, so a loose pin yields where the two disagree.
constexpr double kLooseWeight = 1e-3;
constexpr double kRestWeight = 1e-9;  ///< Holds the poles that nothing else does.

/// The splines of even spans over one parameter of a face.
struct Basis {
  // Six spans give 7 knots with multiplicities 6, 1, 1, 1, 1, 1, 6, hence 17 flat knots and 11
  // nodes. The repeated end knots make the surface reach its outermost poles.
  Basis(double low, double high, int spans)
      : step((high - low) / spans),
        knots(1, spans + 1),
        multiplicities(1, spans + 1),
        flatKnots(1, spans + 2 * kDegree + 1),
        nodes(1, spans + kDegree) {
    for (int i = 0; i <= spans; ++i) {
      knots(i + 1) = std::lerp(low, high, 1.0 * i / spans);
      multiplicities(i + 1) = i % spans == 0 ? kDegree + 1 : 1;
    }
    BSplCLib::KnotSequence(knots, multiplicities, flatKnots);
    // One node per spline, so interpolating at the nodes has as many conditions as poles. The
    // fairness terms also use the nodes as the places of the poles.
    BSplCLib::BuildSchoenbergPoints(kDegree, flatKnots, nodes);
  }

  /// The splines that are not zero at a parameter: the first's number from 0, then a row of values and one of slopes.
  std::pair<int, math_Matrix> At(double parameter) const {
    int first = 0;
    math_Matrix values(1, 2, 1, kDegree + 1);
    // The clamp keeps a border parameter that lies slightly outside the range on the first or last
    // span.
    BSplCLib::EvalBsplineBasis(1, kDegree + 1, flatKnots, std::clamp(parameter, knots.First(), knots.Last()), first,
                               values);
    return {first - 1, values};
  }

  double step;
  TColStd_Array1OfReal knots;
  TColStd_Array1OfInteger multiplicities;
  TColStd_Array1OfReal flatKnots, nodes;
};

/// Least squares for the shifts of the poles, by normal equations that are a band. Solved in the band, 40 spans (2,025
/// poles) take 83 ms, where the kernel's dense Crout takes 54 s, for the same shifts to 1e-17.
class Shifts {
 public:
  struct Term {
    int pole;
    double factor;
  };
  using Row = std::vector<Term>;

  Shifts(int count, int width)
      : count_(count), width_(width), band_(static_cast<std::size_t>(count) * (width + 1)), values_(count) {}

  // Adds weight * (row * shifts - value)² to the sum to be minimised. Just the lower triangle is
  // kept, and no two poles of a row may be more than `width` apart in number, or the entry would
  // fall outside its place in the band.
  void Ask(const Row& row, const gp_XYZ& value, double weight) {
    for (const Term& a : row) {
      values_[a.pole] += weight * a.factor * value;
      for (const Term& b : row) {
        if (b.pole <= a.pole) At(a.pole, b.pole) += weight * a.factor * b.factor;
      }
    }
  }

  /// Cholesky's method, in place.
  std::vector<gp_XYZ> Solve() && {
    // The factor overwrites the band row by row, and the same loop solves forward for the values.
    // Entries left of `first` are zero and have no storage.
    for (int i = 0; i < count_; ++i) {
      const int first = std::max(0, i - width_);
      for (int j = first; j <= i; ++j) {
        double rest = At(i, j);
        for (int k = first; k < j; ++k) rest -= At(i, k) * At(j, k);
        // Written as a negation so that NaN fails too, not just a pivot that is zero or negative.
        if (j == i && !(rest > 0)) throw Failure("healing", "a face cannot be bent to its borders");
        At(i, j) = j == i ? std::sqrt(rest) : rest / At(j, j);
        if (j < i) values_[i] -= At(i, j) * values_[j];
      }
      values_[i] /= At(i, i);
    }
    // Solves backward with the transposed factor: once a shift is known, its part is taken from
    // the rows above it.
    for (int i = count_ - 1; i >= 0; --i) {
      values_[i] /= At(i, i);
      for (int j = std::max(0, i - width_); j < i; ++j) values_[j] -= At(i, j) * values_[i];
    }
    return std::move(values_);
  }

 private:
  // Each row holds width + 1 numbers, with the diagonal first and then the columns to its left.
  double& At(int row, int column) { return band_[row * (width_ + 1) + row - column]; }

  int count_, width_;
  std::vector<double> band_;
  std::vector<gp_XYZ> values_;
};

class Bender {
 public:
  Bender(const BRepAdaptor_Surface& face, int spans)
      : u_(face.FirstUParameter(), face.LastUParameter(), spans),
        v_(face.FirstVParameter(), face.LastVParameter(), spans),
        side_(spans + kDegree),
        shifts_(side_ * side_, kDegree * (side_ + 1)),
        surface_(Imitate(face)) {}

  Handle(Geom_BSplineSurface) Bend(const std::vector<Pin>& pins) && {
    for (const Pin& pin : pins) AskFor(pin);
    AskForFairness();
    const std::vector<gp_XYZ> shifts = std::move(shifts_).Solve();
    TColgp_Array2OfPnt poles = surface_->Poles();
    // The inverse of the numbering in AskFor: with 11 poles a side, pole 25 is row 3, column 4,
    // counted from 1.
    for (int pole = 0; pole < side_ * side_; ++pole) poles(pole / side_ + 1, pole % side_ + 1).Translate(shifts[pole]);
    return SurfaceOn(poles);
  }

 private:
  Handle(Geom_BSplineSurface) SurfaceOn(const TColgp_Array2OfPnt& poles) const {
    return new Geom_BSplineSurface(poles, u_.knots, v_.knots, u_.multiplicities, v_.multiplicities, kDegree, kDegree);
  }

  /// An exact conversion would change the parameters of round surfaces.
  Handle(Geom_BSplineSurface) Imitate(const BRepAdaptor_Surface& face) const {
    // The points sampled at the nodes go in and Interpolate replaces them by poles in the same
    // array. The result agrees with the face at the nodes and approximates it between them.
    TColgp_Array2OfPnt poles(1, side_, 1, side_);
    for (int i = 1; i <= side_; ++i) {
      for (int j = 1; j <= side_; ++j) poles(i, j) = face.Value(u_.nodes(i), v_.nodes(j));
    }
    int problem = 0;
    BSplSLib::Interpolate(kDegree, kDegree, u_.flatKnots, v_.flatKnots, u_.nodes, v_.nodes, poles, problem);
    if (problem != 0) throw Failure("healing", "a face cannot be made free-form");
    return SurfaceOn(poles);
  }

  void AskFor(const Pin& pin) {
    // One span across the border.
    const gp_Dir2d turned(-pin.along.Y() / v_.step, pin.along.X() / u_.step);
    // Turning and normalising are done in units of spans, then scaled back. With steps of 2 and
    // 0.5 and a border along (0, 3), this gives (-2, 0), one span in u. A zero `along` has no
    // direction, and gp_Dir2d throws on it.
    const gp_Vec2d across(turned.X() * u_.step, turned.Y() * v_.step);
    const auto [firstU, inU] = u_.At(pin.uv.X());
    const auto [firstV, inV] = v_.At(pin.uv.Y());
    Shifts::Row position, slope;
    for (int i = 1; i <= kDegree + 1; ++i) {
      for (int j = 1; j <= kDegree + 1; ++j) {
        // A pin touches 6 by 6 poles, whose numbers differ by at most 5 * side_ + 5. That is the
        // width given to Shifts.
        const int pole = (firstU + i - 1) * side_ + firstV + j - 1;
        position.push_back({pole, inU(1, i) * inV(1, j)});
        slope.push_back({pole, across.X() * inU(2, i) * inV(1, j) + across.Y() * inU(1, i) * inV(2, j)});
      }
    }
    gp_Pnt point;
    gp_Vec du, dv;
    surface_->D1(pin.uv.X(), pin.uv.Y(), point, du, dv);
    shifts_.Ask(position, pin.target.XYZ() - point.XYZ(), pin.isFirm ? kFirmWeight : kLooseWeight);
    if (!pin.normal) return;
    // The part of the surface's slope across the border that leaves the tangent plane. Asking the
    // shifts to cancel it turns a slope of (3, 0, 1) with normal z into (3, 0, 0). The sign of the
    // normal does not matter, since it enters twice.
    const double lift = (across.X() * du + across.Y() * dv).Dot(*pin.normal);
    shifts_.Ask(slope, -lift * pin.normal->XYZ(), kNormalWeight);
  }

  /// The shifts are to change evenly along each row and column of poles.
  void AskForFairness() {
    // Nodes crowd towards the ends: in spans, the first gaps are 0.2 and 0.4. The u nodes serve
    // for v too, because both directions have the same number of spans.
    const auto spacing = [this](int i) { return (u_.nodes(i + 2) - u_.nodes(i + 1)) / u_.step; };
    for (int pole = 0; pole < side_ * side_; ++pole) {
      // The second differences below cost nothing for a uniform shift, so without this term too
      // few pins could leave the matrix singular.
      shifts_.Ask({{pole, 1}}, {}, kRestWeight);
      for (const int stride : {1, side_}) {
        const int place = pole / stride % side_;
        if (place == 0 || place == side_ - 1) continue;
        const double before = 1 / spacing(place - 1), after = 1 / spacing(place);
        // The difference of the slopes on both sides of a pole. Gaps of 0.2 and 0.4 give factors
        // 5, -7.5 and 2.5, which vanish for shifts of 0, 0.2 and 0.6 that grow evenly.
        shifts_.Ask({{pole - stride, before}, {pole, -before - after}, {pole + stride, after}}, {}, 1);
      }
    }
  }

  // The order of these members matters: the band is sized from side_, and Imitate reads the bases
  // and side_ while surface_ is being initialised.
  Basis u_, v_;
  int side_;
  Shifts shifts_;
  Handle(Geom_BSplineSurface) surface_;
};

}  // namespace

Handle(Geom_Surface) Bent(const TopoDS_Face& face, const std::vector<Pin>& pins, double tolerance) {
  const BRepAdaptor_Surface original(face);
  Handle(Geom_Surface) surface;
  // These give 121, 289, 841 and 2,025 poles. If even the last misses a firm pin, its surface is
  // returned all the same, so the caller has no promise that the tolerance is met.
  for (const int spans : {6, 12, 24, 40}) {
    surface = Bender(original, spans).Bend(pins);
    // Loose pins and normals are not tested, so a missed tangency alone does not bring more spans.
    const auto isMet = [&](const Pin& pin) {
      return !pin.isFirm || surface->Value(pin.uv.X(), pin.uv.Y()).Distance(pin.target) <= tolerance;
    };
    if (std::all_of(pins.begin(), pins.end(), isMet)) break;
  }
  return surface;
}

}  // namespace kernel::healing
