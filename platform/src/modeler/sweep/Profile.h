// The curve that an explicit sweep moves, and the axis systems in which it can be taken to lie.
#pragma once

#include "modeler/WireQueries.h"
#include "modeler/sweep/Course.h"

namespace kernel::sweep {

/// The frame that carries a profile, before any angle turns it. It stands on the first guide and points to the second.
ZOLMathAxis CarrierAt(const Station& station);

class Profile {
 public:
  /// Raises unless the body is one finite wire.
  explicit Profile(ZOLBody_var body);

  /// As the wire runs.
  Shapes Edges() const;
  /// One for each edge, end to end.
  Sections Pieces() const;

  /// From its start towards its end; for a closed one from its centre towards its start. The third direction is its
  /// normal, on the side of `ahead`.
  ZOLMathAxis OwnAxis(const ZOLMathDirection& ahead) const;

  /// From the first anchor towards the second. Raises the error for unusable anchors when they are one point or, unless
  /// they already are where the first guide has them, when they are off the profile's plane.
  ZOLMathAxis AxisOn(const std::array<ZOLMathPoint, 2>& anchors, const Course& course) const;

  /// The station at which it has been drawn: where the guide touches it or pierces its plane, else the one whose plane
  /// holds its centre. Beyond an end of the spine, the course is taken to go on as it bends there.
  Station StationOn(const Course& course, const ZOLSweepDefinition& definition) const;

 private:
  ZOLMathPoint PlaceOn(const ZOLBody& guide) const;
  ZOLMathDirection NormalNear(const ZOLMathDirection& ahead) const;

  ZOLBody_var body_;
  WireView view_;
  ZOLWirePlanarity planarity_;
  ZOLMathPoint center_;
};

}  // namespace kernel::sweep
