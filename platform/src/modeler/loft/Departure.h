#pragma once

#include <functional>

#include "modeler/kernel/numerics/PreparedCell.h"
#include "modeler/loft/Matching.h"

namespace kernel::loft {

/// The directions in which a surface sets out from one of its sections so as to be tangent to a support.
///
/// They run across the section. Where two strips meet they lean to one direction that is tangent on both sides, and the
/// lean fades along each strip.
class Departure {
 public:
  /// How much a strip would rather set out along a vector than against it.
  using Preference = std::function<double(std::size_t strip, const ZOLMathVector& tangentCrossNormal)>;

  /// From the border of a support the surface leads off it; elsewhere the sum of the preferences decides. The support
  /// is a plane, which need only be parallel to the section, or a body, on which the section must lie.
  Departure(const Matching& matching, std::size_t section, const ZOLGeometry_var& support,
            const Preference& preference);

  void Reverse();
  /// Imposes the direction at a border between strips. Answers false for one that is not tangent or leads backwards.
  bool Impose(std::size_t border, const ZOLMathDirection& direction);
  /// At the first or the last border: continues the edge of the support that ends there, if there is one.
  void FollowSupportEdge(std::size_t border);

  ZOLMathDirection DirectionAt(std::size_t strip, double fraction) const;
  /// The curvature vector of the support along that direction.
  ZOLMathVector CurvatureAt(std::size_t strip, double fraction) const;

 private:
  struct Place {
    ZOLMathPoint point;
    ZOLMathDirection tangent, normal, across;
    const PreparedCell* face = nullptr;
    gp_Pnt2d uv{};
  };

  Place At(std::size_t strip, double fraction) const;
  /// At the start of the strip after the border, or at the end of the last.
  Place AtBorder(std::size_t border) const;
  void ChooseSides(const Preference& preference);
  ZOLMathDirection SharedDirection(std::size_t border) const;

  const Matching& matching_;
  std::size_t section_;
  std::optional<ZOLMathPlane> plane_;
  TopoDS_Shape shape_;
  std::optional<Support> faces_;
  std::vector<double> sides_;                ///< For each strip: 1 along tangent x normal, or -1.
  std::vector<ZOLMathDirection> atBorders_;  ///< One more than the strips.
  std::vector<std::array<Place, 2>> ends_;   ///< Of each strip.
};

/// The curve as it lies on a support that it may miss by up to the tolerance. Any other curve is answered as it is.
ZOLBody_var LaidDownIfNeeded(const ZOLTopData& data, const ZOLBody_var& curve, const ZOLGeometry_var& support,
                             std::optional<double> tolerance);

}  // namespace kernel::loft
