// Walks from cell to cell by continuity. They only select: every cell that they answer is the body's own.
#pragma once

#include "modeler/GeoFactory.h"
#include "modeler/Topology.h"

/// Each cell of that dimension once, oriented as the first domain, volume or face that uses it does.
ZOLOrientedCells ZOLGetCellUses(const ZOLBody& body, ZOLDimension dimension);
ZOLOrientedCells ZOLGetCellUses(const ZOLOrientedCell& cell, ZOLDimension dimension);

/// When one edge continues another.
struct ZOLEdgeContinuity {
  enum Order { kPoint, kTangent, kCurvature };

  Order order = kPoint;
  double distance = ZOLTolerance::kResolution;      ///< The widest gap.
  double angle = ZOLTolerance::kAngularResolution;  ///< The sharpest kink.
  double curvature = 0.98;                          ///< The least ratio of the smaller curvature to the larger.
};

/// The seed and the candidates that continue it on either side, in order and running like it; a closed run starts with
/// the seed. The walk stops where more than one edge would continue it.
ZOLOrientedCells ZOLWalkEdges(const ZOLOrientedCell& seed, const ZOLListPtrZOLCell& candidates,
                              const ZOLEdgeContinuity& continuity);

/// The edges between faces that a flood may cross.
enum class ZOLCrossing { kAny, kTangent, kTangentOrConcave, kTangentOrConvex };

/// The faces that can be reached from the seeds, in the order and with the orientation that they have in the body.
/// An edge of more than two faces, or a seam that another face meets, is neither concave nor convex, and is refused
/// when that is asked.
ZOLOrientedCells ZOLFloodFaces(const ZOLBody_var& body, const ZOLListPtrZOLCell& seeds, ZOLCrossing crossing);

/// The cells without their orientations.
inline ZOLListPtrZOLCell ZOLCellsOf(const ZOLOrientedCells& uses) {
  ZOLListPtrZOLCell cells;
  for (const ZOLOrientedCell& use : uses) cells.Append(use.cell);
  return cells;
}
