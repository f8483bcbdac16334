/*
 * Registers scenes that sweep straight segments along guides: between curves, at an angle, tangent
 * to surfaces, or as drafts along +z. Swept turns a function that describes the segment into one
 * that adds the whole sweep, and Draft fills in what the draft scenes have in common.
 */
#include "shape/features/SweepSegment.h"

#include "Scene.h"
#include "shape/Direction.h"

namespace scenes {
namespace {

using enum ZOLSweepSegmentSubType;
using Length = ZOLDraftLengthType;

model::Feature Upright(ZOLDocument& document, double x, double y) { return Line(document, {x, y, 0}, {x, y, 100}); }

model::Feature Ring(ZOLDocument& document) { return document.Add(model::Arc{.radius = 20}); }

model::Feature Globe(ZOLDocument& document, double radius) {
  return document.Add(model::Shell{{document.Add(model::Ball{.radius = radius})}});
}

/// A half cylinder of radius 10 about an upright line, on the side of +y.
model::Feature Vault(ZOLDocument& document, double x) {
  return document.Add(
      model::Prism{document.Add(model::Arc{.center = {x, 0, 0}, .radius = 10, .end = 180}), {0, 0, 100}});
}

// With two guides the first value prolongs the segment beyond the guide and the second beyond the
// other curve; with a reference they go to the two sides of the guide.
std::array<model::SweepLaw<model::Length>, 2> Lengths(double first, double second) {
  const model::SweepLaw<model::Length> a{first}, b{second};
  return {a, b};
}

/// Along +z, and only below its guide.
model::SweepSegment Draft(ZOLDocument& document, const model::Feature& guide, double angle, model::DraftLength end,
                          model::Length length = {}) {
  model::SweepSegment draft{.subType = kDraftDirection, .guide = guide, .angle = {angle}};
  draft.direction = document.Add(model::Direction{{0, 0, 1}});
  draft.lengths[0].start = length;
  // The second side gets kNone, which keeps the draft to one side of the guide.
  draft.draftLengths = {end, model::DraftLength{Length::kNone}};
  return draft;
}

auto Swept(const std::function<model::SweepSegment(ZOLDocument&)>& write) {
  // The function is copied into the result, since the caller's is a temporary. Its inputs join the
  // document before the sweep does.
  return [=](ZOLDocument& document) { return document.Add(model::Sweep{}, write(document)); };
}

const double kRoot3 = std::sqrt(3);

const Register kScenes{
    {"SweepSegmentTwoGuides",
     Swept([](ZOLDocument& document) {
       // The guides are 50 apart, so the segment is 5 + 50 + 10 = 65 long.
       return model::SweepSegment{
           .guide = Upright(document, 0, 0), .secondCurve = Upright(document, 30, 40), .lengths = Lengths(5, 10)};
     }),
     {.size = 6500, .through = {{-3, -4, 0}, {36, 48, 100}}}},
    {"SweepSegmentReferenceCurve",
     Swept([](ZOLDocument& document) {
       // At 90 degrees from the direction towards the second curve the segment runs along +y, 20
       // to one side and nothing to the other.
       return model::SweepSegment{.subType = kReferenceCurve,
                                  .guide = Upright(document, 0, 0),
                                  .secondCurve = Upright(document, 10, 0),
                                  .angle = {90},
                                  .lengths = Lengths(20, 0)};
     }),
     {.size = 2000, .center = {{0, 10, 50}}}},
    {"SweepSegmentMiddleCurve",
     Swept([](ZOLDocument& document) {
       // The second curve is the middle, so the segment reaches as far again beyond it, to x = 20.
       return model::SweepSegment{
           .subType = kMiddleCurve, .guide = Upright(document, 0, 0), .secondCurve = Upright(document, 10, 0)};
     }),
     {.size = 2000, .center = {{10, 0, 50}}}},
    {"SweepSegmentReferencePlane",
     Swept([](ZOLDocument& document) {
       // At angle 0 the segment lies in the plane, 5 to either side of the ring: pi * (25 * 25 -
       // 15 * 15) = 400 pi.
       return model::SweepSegment{.subType = kReferenceSurface,
                                  .guide = Ring(document),
                                  .surface = document.Add(model::Plane{}),
                                  .angle = {0},
                                  .lengths = Lengths(5, 5)};
     }),
     {.size = 400 * kPi, .through = {{0, 15, 0}, {-25, 0, 0}}}},
    // The tangents from 50 to a circle of 30 are 40 long, and touch at 18 from the axis.
    {"SweepSegmentTangentToSphere",
     Swept([](ZOLDocument& document) {
       // The result is a quarter of a cone's frustum: pi * (50 + 18) * 40 / 4 = 680 pi.
       return model::SweepSegment{.subType = kTangencySurface,
                                  .guide = document.Add(model::Arc{.radius = 50, .end = 90}),
                                  .surface = Globe(document, 30)};
     }),
     {.size = 680 * kPi, .through = {{0, 18, 24}}}},
    {"SweepSegmentBetweenTrimmedSurfaces",
     Swept([](ZOLDocument& document) {
       // The common tangent plane is y = 10, from x = 0 to 50. Trimming keeps the outer quarter of
       // each vault, 500 pi apiece.
       return model::SweepSegment{.subType = kTwoTangencySurfaces,
                                  .guide = Upright(document, 0, 0),
                                  .surface = Vault(document, 0),
                                  .secondSurface = Vault(document, 50),
                                  .trims = {ZOLSweepTrimOption::kTrim, ZOLSweepTrimOption::kTrim}};
     }),
     {.size = 5000 + 1000 * kPi, .through = {{-10, 0, 50}, {25, 10, 50}, {60, 0, 50}}}},

    {"SweepSegmentDraftFromExtremum",
     Swept([](ZOLDocument& document) { return Draft(document, Ring(document), 30, {Length::kFromExtremum}, 10); }),
     {.size = kPi * (40 + 10 / kRoot3) * 20 / kRoot3, .through = {{0, 20 + 10 / kRoot3, -10}}}},
    {"SweepSegmentDraftUpToSphere",
     Swept([](ZOLDocument& document) {
       // Ten along the slope gives radius 20 + 5 = 25 and z = -5 sqrt(3), where 625 + 75 = 700 is
       // the globe's radius squared. The area is pi * (20 + 25) * 10 / 4.
       const auto quarter = document.Add(model::Arc{.radius = 20, .start = 45, .end = 135});
       return Draft(document, quarter, 30, {Length::kUpToElement, Globe(document, std::sqrt(700))});
     }),
     {.size = 450 * kPi / 4, .through = {{0, 25, -5 * kRoot3}}}},
    {"SweepSegmentDraftAlongSurface",
     Swept([](ZOLDocument& document) {
       // The 20 is measured along the slope, not down z, so the area is 100 * 20.
       auto draft = Draft(document, Line(document, {0, 0, 0}, {100, 0, 0}), 30, {Length::kAlongSurface}, 20);
       draft.lengths[1] = {0};
       return draft;
     }),
     {.size = 2000, .center = {{50, -5, -5 * kRoot3}}}},
    // The plane through the guide that is 45 degrees off the vertical is z = 0.6 x + 0.8 y. Between z = -10, the guide
    // and the ends x = 0 and x = 50, its plan is a trapezium with the sides 12.5 and 50.
    {"SweepSegmentConeDraft",
     Swept([](ZOLDocument& document) {
       // The depth of 10 counts from the guide's lowest end, z = 0, so the lower edge is level. At
       // 45 degrees the area is the plan's, 50 * 31.25, times sqrt(2).
       auto draft = Draft(document, Line(document, {0, 0, 0}, {50, 0, 30}), 45, {Length::kFromExtremum}, 10);
       draft.computationMode = ZOLDraftComputationMode::kCone;
       return draft;
     }),
     {.size = 50 * 31.25 * std::sqrt(2), .through = {{0, -12.5, -10}, {50, -50, -10}}}},
    {"SweepSegmentVolumeFromFlatFace",
     Swept([](ZOLDocument& document) {
       // The guide is a face here, and the draft from it is expected to close into a volume:
       // radius 20 at the top and 30 at z = -10, so 10 pi / 3 * (400 + 600 + 900).
       auto draft = Draft(document, document.Add(model::Face{Ring(document)}), 45, {}, 10);
       draft.boundaryMode = true;
       return draft;
     }),
     {.dimension = kVolumeDimension, .size = 19000 * kPi / 3, .through = {{0, 30, -10}}}},
    // A house of 20 by 30, with eaves 10 above the ground and a ridge 5 above them. The report leaves the
    // roof's edges out.
    {"SweepSegmentVolumeUnderRoof",
     Swept([](ZOLDocument& document) {
       // The walls enclose 20 * 30 * 10 = 6000 and the roof 20 * 5 / 2 * 30 = 1500. The lower end
       // is flat at z = -10, although the roof above is not.
       const auto gable = document.Add(model::Segments{{{-10, 0, 0}, {0, 0, 5}, {10, 0, 0}}});
       auto draft = Draft(document, document.Add(model::Prism{gable, {0, 30, 0}}), 0, {}, 10);
       draft.boundaryMode = true;
       return draft;
     }),
     {.dimension = kVolumeDimension,
      .size = 7500,
      .through = {{0, 15, 5}, {10, 30, -10}},
      .journal = Journal::kPruned}},
};

}  // namespace
}  // namespace scenes
