/*
 * Traces the zero lines of a field on the unit square. Net finds zeros on the lines of a grid,
 * links them through the cells and hands them out as chains of points. Thinned drops points that
 * crowd, and each remaining chain becomes a LevelLine, whose spline through the points is just a
 * first guess. LevelLine::At pulls a point of that spline onto the true zero by Newton's method.
 */
#include "modeler/curves/LevelLines.h"

#include <algorithm>
#include <map>

#include <Geom2dAPI_Interpolate.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

#include "modeler/kernel/numerics/Roots.h"

namespace kernel {
namespace {

constexpr double kNoise = 1e-13;
constexpr int kNewtonSteps = 12;

gp_XY InSquare(const gp_XY& p) { return {std::clamp(p.X(), 0.0, 1.0), std::clamp(p.Y(), 0.0, 1.0)}; }

gp_XY Gradient(const SquareField& field, const gp_XY& p) {
  const auto slope = [&](const gp_XY& step) {
    const gp_XY after = InSquare(p + step), before = InSquare(p - step);
    // Dividing by the real distance keeps the slope right at the border, where the clamp halves
    // the step: at x = 0 the points are 0 and 3e-5.
    return (field(after) - field(before)) / (after - before).Modulus();
  };
  constexpr double kStep = 3e-5;
  return {slope({kStep, 0}), slope({0, kStep})};
}

/// Where the field is level, found by Newton's method from a point near a saddle.
gp_XY Saddle(const SquareField& field, gp_XY p) {
  constexpr double kStep = 1e-4;
  for (int i = 0; i < kNewtonSteps; ++i) {
    const gp_XY g = Gradient(field, p);
    const gp_XY gx = (Gradient(field, p + gp_XY(kStep, 0)) - g) / kStep;
    const gp_XY gy = (Gradient(field, p + gp_XY(0, kStep)) - g) / kStep;
    if (std::abs(gx ^ gy) < kNoise) break;
    // Cramer's rule for the step that makes the gradient vanish; gx and gy are the columns of the
    // second derivatives, and ^ is the cross product.
    p = InSquare(p - gp_XY(g ^ gy, gx ^ g) / (gx ^ gy));
  }
  return p;
}

/// The zeros on the grid's lines, linked through its cells.
class Net {
 public:
  Net(const SquareField& field, int cells) : field_(field), cells_(cells) {
    // Nodes are numbered row by row: with 4 cells, node 7 is column 2 of row 1.
    for (int node = 0; node < (cells + 1) * (cells + 1); ++node) isPositive_.push_back(field(Place(node)) > 0);
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells; ++column) LinkThroughCell(row * (cells + 1) + column);
    }
  }

  /// Uses up the links: first the lines that have ends, then the loops.
  std::vector<std::vector<gp_Pnt2d>> TakeLines() {
    std::vector<bool> isEnd;
    // Noted before any line is taken, as taking uses up links. Zeros on the border have one link
    // and crossings four, so both end lines; inner zeros have two.
    for (const Zero& zero : zeros_) isEnd.push_back(zero.links.size() != 2);
    std::vector<std::vector<gp_Pnt2d>> lines;
    for (const bool fromEnds : {true, false}) {
      for (std::size_t start = 0; start < zeros_.size(); ++start) {
        while (isEnd[start] == fromEnds && !zeros_[start].links.empty()) lines.push_back(TakeLine(start, isEnd));
      }
    }
    return lines;
  }

 private:
  struct Zero {
    gp_XY place;
    std::vector<std::size_t> links{};
  };

  /// The inner lines are shifted off round fractions, which is where symmetric shapes have their zeros.
  gp_XY Place(int node) const {
    constexpr double kShift = 0.381966;
    const auto at = [&](int line) { return line == 0 || line == cells_ ? line : line - kShift; };
    return gp_XY(at(node % (cells_ + 1)), at(node / (cells_ + 1))) / cells_;
  }

  // Two neighbouring cells ask for the same side, perhaps with its nodes swapped. The ordered key
  // gives both the same zero, which is what joins links into a line across cells.
  std::size_t ZeroBetween(int a, int b) {
    const auto [found, isNew] = zeroBetween_.try_emplace(std::minmax(a, b), zeros_.size());
    const auto along = [&](double share) { return InSquare(Place(a) + share * (Place(b) - Place(a))); };
    if (isNew) zeros_.push_back({along(FindSignChange([&](double share) { return field_(along(share)); }, 0, 1))});
    return found->second;
  }

  void Link(std::size_t a, std::size_t b) {
    zeros_[a].links.push_back(b);
    zeros_[b].links.push_back(a);
  }

  void LinkThroughCell(int node) {
    // The first corner is repeated to close the ring. Signs change an even number of times around
    // it, so 0, 2 or 4 zeros are found.
    const int corners[] = {node, node + 1, node + cells_ + 2, node + cells_ + 1, node};
    std::vector<std::size_t> around;
    for (int i = 0; i < 4; ++i) {
      if (isPositive_[corners[i]] != isPositive_[corners[i + 1]])
        around.push_back(ZeroBetween(corners[i], corners[i + 1]));
    }
    if (around.size() == 2) Link(around[0], around[1]);
    if (around.size() != 4) return;

    // With four zeros the signs alone don't tell which belong together; the height at the saddle
    // decides. If Newton's method strays by a cell's width or more, the middle of the cell stands
    // in.
    const gp_XY middle = (Place(corners[0]) + Place(corners[2])) / 2, saddle = Saddle(field_, middle);
    const bool isNear = (saddle - middle).Modulus() < 1.0 / cells_;
    const double height = field_(isNear ? saddle : middle);
    if (isNear && std::abs(height) < 1e3 * kNoise) {
      // The lines cross here, so the saddle becomes a zero with four links, at which four lines
      // end.
      zeros_.push_back({saddle});
      for (const std::size_t zero : around) Link(zero, zeros_.size() - 1);
      return;
    }
    // The lines pass each other, and cut off the two corners whose sign is not that of the saddle.
    if ((height > 0) != isPositive_[node]) std::rotate(around.begin(), around.begin() + 1, around.end());
    Link(around[0], around[1]);
    Link(around[2], around[3]);
  }

  std::vector<gp_Pnt2d> TakeLine(std::size_t at, const std::vector<bool>& isEnd) {
    std::vector<gp_Pnt2d> line{zeros_[at].place};
    do {
      const std::size_t next = zeros_[at].links.front();
      // The link goes at both ends, so no stretch is walked twice. A loop stops when it is back at
      // its start with no links left, and so begins and ends with the same point.
      std::erase(zeros_[at].links, next);
      std::erase(zeros_[next].links, at);
      at = next;
      line.emplace_back(zeros_[at].place);
    } while (!isEnd[at] && !zeros_[at].links.empty());
    return line;
  }

  // Held by reference, so the field must outlive the Net.
  const SquareField& field_;
  int cells_;
  std::vector<bool> isPositive_;
  std::vector<Zero> zeros_;
  std::map<std::pair<int, int>, std::size_t> zeroBetween_;
};

/// Without the inner points that crowd another; empty when the line is only a point.
std::vector<gp_Pnt2d> Thinned(const std::vector<gp_Pnt2d>& line, double spacing) {
  std::vector<gp_Pnt2d> kept{line.front()};
  for (const gp_Pnt2d& point : line) {
    if (point.Distance(kept.back()) > spacing && point.Distance(line.back()) > spacing) kept.push_back(point);
  }
  // A loop that stays within the spacing of its start has only that point kept, and is dropped
  // here.
  if (line.back().Distance(kept.back()) < 1e-6) return {};
  kept.push_back(line.back());
  return kept;
}

}  // namespace

LevelLine::LevelLine(SquareField field, const std::vector<gp_Pnt2d>& points) : field_(std::move(field)) {
  const Handle(TColgp_HArray1OfPnt2d) array = new TColgp_HArray1OfPnt2d(1, static_cast<int>(points.size()));
  std::copy(points.begin(), points.end(), array->begin());
  // The interpolation refuses neighbouring points within its tolerance, which Thinned rules out. A
  // loop is also fitted as an open spline, with its ends on one point.
  Geom2dAPI_Interpolate spline(array, /*PeriodicFlag=*/false, /*Tolerance=*/1e-9);
  spline.Perform();
  guess_ = spline.Curve();
}

gp_Pnt2d LevelLine::At(double t) const {
  gp_XY p = InSquare(guess_->Value(t).XY());
  // End points stay as found, so lines that end at one crossing still meet. The gradient vanishes
  // there, which would leave Newton's method without a direction.
  if (t <= 0 || t >= Last()) return p;
  for (int i = 0; i < kNewtonSteps; ++i) {
    const double value = field_(p);
    if (std::abs(value) < kNoise) break;
    const gp_XY gradient = Gradient(field_, p);
    if (gradient.Modulus() < kNoise) break;
    // Steps along the gradient: a value of 0.02 with gradient (2, 0) moves p by 0.01 against x.
    p = InSquare(p - value / gradient.SquareModulus() * gradient);
  }
  return p;
}

std::vector<LevelLine> TraceLevelLines(const SquareField& field, int cells) {
  std::vector<LevelLine> lines;
  // The lines are returned by value, so they stay valid after the temporary Net is gone.
  for (const std::vector<gp_Pnt2d>& line : Net(field, cells).TakeLines()) {
    if (const auto points = Thinned(line, 0.2 / cells); !points.empty()) lines.emplace_back(field, points);
  }
  return lines;
}

}  // namespace kernel
