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

/// Where a ribbon may run: while the ball touches both faces, or one of them for an end beyond the first border.
Hold HoldOf(const ZOLDynFilletRibbon::Definition& ribbon);

/// Of a ball that nothing guides. They are found from a grid on each face, so a very short one may be missed. Each
/// starts where the ball touches all faces.
std::vector<Track> FreeTracks(const Rails& rails, const ZOLDynFilletRibbon::Definition& ribbon);

/// Of a ribbon with a spine. A new track starts at each vertex of the spine and at each kink of the law.
std::vector<Track> TracksAlongSpine(const Rails& rails, const ZOLDynFilletRibbon::Definition& ribbon);

/// Whether the ball at an end of a track is where another track ends too, or that track closes: the ribbon runs on.
bool RunsOn(const Ball& end, const std::vector<Track>& tracks);

using IsHeld = std::function<bool(const std::optional<Ball>&)>;

/// The last ball that is held, with its parameter, on the way from one that is to a parameter where none is.
std::pair<double, Ball> LastHeld(const IsHeld& isHeld, const Track::Solver& solve, std::pair<double, Ball> inside,
                                 double outside);

}  // namespace kernel::fillet
