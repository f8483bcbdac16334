/*
 * Registers scenes that turn a profile about the z axis into surfaces and volumes. Quarter is the
 * common start of two of them: one uses it as it is, the other replaces its first limit before
 * adding it to the document.
 */
#include "shape/features/Revol.h"

#include "Scene.h"
#include "shape/Sketch.h"

namespace scenes {
namespace {

model::Feature ZAxis(ZOLDocument& document) { return Line(document, {0, 0, 0}, {0, 0, 1}); }

/// A quarter of the tube of radius 10 and height 5.
model::Revol Quarter(ZOLDocument& document) {
  // The area is the arc times the height: 10 * pi / 2 * 5 = 25 pi.
  return {
      .profile = Line(document, {10, 0, 0}, {10, 0, 5}), .axis = ZAxis(document), .firstAngle = 90, .secondAngle = 0};
}

const Register kScenes{
    {"RevolSegment",
     [](ZOLDocument& document) { return document.Add(Quarter(document)); },
     {.size = 25 * kPi, .through = {{10, 0, 0}, {0, 10, 5}}}},
    {"RevolUpToPoint",
     [](ZOLDocument& document) {
       model::Revol revol = Quarter(document);
       // The point lies 135 degrees round from the profile, and only that angle counts, not its
       // distance from the axis: 10 * 3 pi / 4 * 5 = 37.5 pi.
       revol.firstLimit = model::UpTo(PointAt(document, -1, 1));
       return document.Add(revol);
     },
     {.size = 37.5 * kPi, .through = {{10, 0, 0}, {0, 10, 5}}}},
    {"RevolSketchToRing",
     [](ZOLDocument& document) {
       const auto outline = document.Add(model::Segments{{{10, 0, 0}, {12, 0, 0}, {12, 0, 5}, {10, 0, 5}}, true});
       // The axis comes with the sketch, so the Revol below names none. The ring holds pi * (144 -
       // 100) * 5 = 220 pi.
       const auto sketch = document.Add(model::Sketch{.curves = {outline}, .v = {0, 0, 1}, .axis = ZAxis(document)});
       return document.Add(
           model::Revol{.profile = sketch, .firstAngle = 360, .secondAngle = 0, .context = ZOLProfileContext::kVolume});
     },
     {.dimension = kVolumeDimension, .size = 220 * kPi, .center = {{0, 0, 2.5}}, .journal = Journal::kPruned}},
    {"RevolClosedByItsAxis",
     [](ZOLDocument& document) {
       // Runs from (0, 0, 3) through (3, 0, 0) to (0, 0, -3). The profile is open, but both ends
       // lie on the axis, so a full turn encloses a ball of 4/3 pi * 27 = 36 pi.
       const auto half = document.Add(model::Arc{.radius = 3, .normal = {0, 1, 0}, .reference = {0, 0, 1}, .end = 180});
       return document.Add(model::Revol{.profile = half,
                                        .axis = ZAxis(document),
                                        .firstAngle = 360,
                                        .secondAngle = 0,
                                        .context = ZOLProfileContext::kVolume});
     },
     {.dimension = kVolumeDimension, .size = 36 * kPi, .center = {{0, 0, 0}}, .journal = Journal::kPruned}},
};

}  // namespace
}  // namespace scenes
