// The shapes that boundaries and extracts are taken from, and references to their cells.
#pragma once

#include "Scene.h"
#include "shape/Reference.h"

namespace scenes::extraction {

inline model::Feature VertexOf(const model::Feature& owner, const ZOLMathPoint& near) {
  return owner->GetContainer().Add(model::Reference{owner, kPointDimension, near});
}
inline model::Feature EdgeOf(const model::Feature& owner, const ZOLMathPoint& near) {
  return owner->GetContainer().Add(model::Reference{owner, kCurveDimension, near});
}
inline model::Feature FaceOf(const model::Feature& owner, const ZOLMathPoint& near) {
  return owner->GetContainer().Add(model::Reference{owner, kSurfaceDimension, near});
}

inline Answer Wire(double length, int domains = 1) {
  return {.dimension = kCurveDimension, .domains = domains, .size = length};
}
inline Answer WireFromTo(double length, const ZOLMathPoint& start, const ZOLMathPoint& end) {
  return {.dimension = kCurveDimension, .size = length, .start = start, .end = end};
}

/// From (0, 0) to (40, 30), facing up, with a hole of radius 5 in the middle.
inline model::Feature Plate(ZOLDocument& document) {
  const auto outline = document.Add(model::Segments{{{0, 0}, {40, 0}, {40, 30}, {0, 30}}, true});
  return document.Add("Plate", model::Face{outline, {document.Add(model::Arc{.center = {20, 15}, .radius = 5})}});
}

/// The solid from the origin to (10, 20, 30), and its skin.
inline model::Feature SolidBox(ZOLDocument& document) { return document.Add(model::Box{{0, 0, 0}, {10, 20, 30}}); }
inline model::Feature BoxShell(ZOLDocument& document) { return document.Add(model::Shell{{SolidBox(document)}}); }

inline constexpr double kRoundedLength = 60 - 16 + 4 * kPi;
inline constexpr double kRoundedArea = 200 - 16 + 4 * kPi;

/// The base of that box, its corners rounded with radius 2.
inline model::Feature RoundedOutline(ZOLDocument& document) {
  const auto corner = [&](double x, double y, double start) {
    return document.Add(model::Arc{.center = {x, y}, .radius = 2, .start = start, .end = start + 90});
  };
  return document.Add(model::Chain{{Line(document, {2, 0}, {8, 0}), corner(8, 2, 270),    //
                                    Line(document, {10, 2}, {10, 18}), corner(8, 18, 0),  //
                                    Line(document, {8, 20}, {2, 20}), corner(2, 18, 90),  //
                                    Line(document, {0, 18}, {0, 2}), corner(2, 2, 180)}});
}
/// The eight faces that it sweeps up to z = 30.
inline model::Feature Band(ZOLDocument& document) {
  return document.Add(model::Prism{RoundedOutline(document), {0, 0, 30}});
}
/// The same with bottom and top.
inline model::Feature RoundedBlock(ZOLDocument& document) {
  const auto base = document.Add(model::Face{RoundedOutline(document)});
  return document.Add(model::Shell{{document.Add(model::Prism{base, {0, 0, 30}})}});
}

inline constexpr double kQuarterOf5 = 2.5 * kPi;

/// A line of 10 along x, a tangent quarter circle of radius 5, a sharp turn, and a line of 7.
inline model::Feature Hook(ZOLDocument& document) {
  const auto arc = document.Add(model::Arc{.center = {10, 5}, .radius = 5, .start = 270, .end = 360});
  return document.Add(model::Chain{{Line(document, {0, 0}, {10, 0}), arc, Line(document, {15, 5}, {22, 5})}});
}

/// A sheet of 30 by 30 that faces up, whose middle square of 10 is at `height`, with walls.
inline model::Feature Stamped(ZOLDocument& document, double height) {
  const auto outline = document.Add(model::Segments{{{0, 0}, {30, 0}, {30, 30}, {0, 30}}, true});
  const auto rim = document.Add(model::Segments{{{10, 10}, {20, 10}, {20, 20}, {10, 20}}, true});
  return document.Add(
      model::Shell{{document.Add(model::Face{outline, {rim}}), document.Add(model::Prism{rim, {0, 0, height}}),
                    Rectangle(document, 10, 10, 20, 20, height)}});
}

}  // namespace scenes::extraction
