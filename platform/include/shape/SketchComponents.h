// The lines and circles of a sketch, in its own coordinates and in the order in which they were drawn.
#pragma once

#include <vector>

#include "modeler/SweepVolume.h"
#include "shape/Sketch.h"

struct ZOLI2DLine {
  ZOLMathPoint2D start, end;
  bool isConstruction = false;  ///< It is no part of the sketch's result.
};

struct ZOLI2DCircle {
  double radius = 0;
};

struct ZOLSketchComponents {
  std::vector<ZOLI2DLine> lines;
  std::vector<ZOLI2DCircle> circles;
};

ZOLSketchComponents ZOLGetSketchComponents(const ZOLISketch& sketch);
