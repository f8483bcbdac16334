// Where a ball can roll on one face of each support.
#pragma once

#include <functional>
#include <map>

#include "modeler/Fillet.h"
#include "modeler/fillet/Ball.h"

namespace kernel::fillet {

/// A stretch along which the ball changes smoothly with a parameter.
struct Track {
  /// The ball at a parameter, from one nearby.
  using Solver = std::function<std::optional<Ball>(double, const Ball&)>;

  Rails rails;
  std::map<double, Ball> balls;  ///< At both ends, and close enough between them to start the solver from.
  Solver solve;

  double First() const { return balls.begin()->first; }
  double Last() const { return balls.rbegin()->first; }
  Ball At(double parameter) const;
};

/// Of a ball that nothing guides. They are found from a grid on each face, so a very short one may be missed.
std::vector<Track> FreeTracks(const Rails& rails, double radius);

/// Of a ribbon with a spine. A new track starts at each vertex of the spine and at each kink of the law.
std::vector<Track> TracksAlongSpine(const Rails& rails, const ZOLDynFilletRibbon::Definition& ribbon);

/// The last ball on the faces, with its parameter, on the way from one that is on them to a parameter that is not.
std::pair<double, Ball> LastOnFaces(const Rails& rails, const Track::Solver& solve, std::pair<double, Ball> inside,
                                    double outside);

}  // namespace kernel::fillet
