// A ball that touches one face of each support.
#pragma once

#include <optional>
#include <vector>

#include "modeler/kernel/numerics/PreparedCell.h"

namespace kernel::fillet {

struct Touch {
  gp_Pnt2d uv;
  ZOLMathPoint point;
  ZOLMathDirection normal;  ///< Towards the ball.

  double HeightOf(const ZOLMathPoint& center) const { return Dot(center - point, normal); }
};

/// One side of a face.
struct Rail {
  const PreparedCell* face;
  ZOLOrientation side;
  const Support* support;  ///< That the face belongs to.

  /// None where the surface has no normal.
  std::optional<Touch> At(const gp_Pnt2d& uv) const;
  std::optional<Touch> Nearest(const ZOLMathPoint& point) const;
  /// The foot of a point, sought from a touch nearby and also beyond the face's border. None when the surface bends
  /// round the point more tightly than a ball about it.
  std::optional<Touch> Follow(const ZOLMathPoint& point, const Touch& near) const;
};
/// Two, or three when the third decides the radius.
using Rails = std::vector<Rail>;

struct Ball {
  ZOLMathPoint center;
  double radius = 0;
  std::vector<Touch> touches{};  ///< One for each rail.
  bool endsGuide = false;        ///< The spine, or the curve that it follows, goes no further.
  double chord = 0;              ///< When set, it decides the radius: the touches of two rails are that far apart.

  /// The way in which it can roll. Zero where two supports are parallel.
  ZOLMathVector Heading() const;
};

/// A start for RefineBall: it touches each rail where that is nearest to the centre.
std::optional<Ball> RoughBall(const Rails& rails, const ZOLMathPoint& center, double radius);

/// The true ball near a rough one, with its centre in the plane. Between two rails it keeps its radius or its chord.
std::optional<Ball> RefineBall(const Rails& rails, Ball ball, const ZOLMathPlane& plane);

/// The ball that keeps the first touch of a rough one, and is as large as it must be to touch the second rail.
std::optional<Ball> Inflate(const Rails& rails, Ball ball);

/// Which touches must be on the faces themselves rather than on their extensions.
enum class Hold {
  kAll,
  kEither,  ///< That of one of the first two rails, the other beyond a border of its support; those of the others.
};

/// Whether there is a ball, and the touches that the hold names are on the faces.
bool IsOnFaces(const Rails& rails, const std::optional<Ball>& ball, Hold hold = Hold::kAll);
/// Whether there is a ball, and its touch of that rail is on the face.
bool IsOnFace(const Rail& rail, std::size_t index, const std::optional<Ball>& ball);

}  // namespace kernel::fillet
