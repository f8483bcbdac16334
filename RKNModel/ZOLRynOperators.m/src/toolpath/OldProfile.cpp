// Existing tools rely on this arithmetic as it is, exact comparisons and all.
#include "toolpath/OldProfile.h"

namespace rkn::toolpath {
namespace {

/// y = slope x + intercept, or x = abscissa. A line on the H axis cannot be told from the V axis.
struct Equation {
  double slope = 0, intercept = 0, abscissa = 0;

  explicit Equation(const ZOLI2DLine& line) {
    if (line.start.x == line.end.x) {
      abscissa = line.start.x;
    } else {
      slope = (line.end.y - line.start.y) / (line.end.x - line.start.x);
      intercept = line.start.y - line.start.x * slope;
    }
  }

  bool IsVertical() const { return slope == 0 && intercept == 0; }
  ZOLMathPoint2D At(double x) const { return {x, x * slope + intercept}; }
};

ZOLMathPoint2D Meeting(const Equation& before, const Equation& line) {
  if (before.IsVertical()) return line.At(before.abscissa);
  if (line.IsVertical()) return before.At(line.abscissa);
  return line.At(line.slope == before.slope ? 0 : (before.intercept - line.intercept) / (line.slope - before.slope));
}

ZOLMathPoint2D EndOnAxis(const ZOLI2DLine& line, double tolerance) {
  if (line.start.y < tolerance) return line.start;
  return line.end.y < tolerance ? line.end : ZOLMathPoint2D();
}

}  // namespace

std::vector<ZOLMathPoint2D> OutlinePoints(std::vector<ZOLI2DLine> lines, double tolerance) {
  std::erase_if(lines, [](const ZOLI2DLine& line) { return line.isConstruction; });
  std::vector<ZOLMathPoint2D> points;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool isOuter = i == 0 || i + 1 == lines.size();
    points.push_back(isOuter ? EndOnAxis(lines[i], tolerance) : Meeting(Equation(lines[i - 1]), Equation(lines[i])));
  }
  return points;
}

}  // namespace rkn::toolpath
