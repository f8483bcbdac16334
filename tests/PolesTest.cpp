// Every operator that takes a surface, run over every scene of a surface with a pole or a seam. Each pair runs in a
// child process of its own, so that a crash or a hang is the failure of that pair and not of the test.
#include <chrono>
#include <csignal>
#include <cstring>
#include <regex>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ExtractModels.h"
#include "Trial.h"
#include "shape/Direction.h"
#include "shape/features/Assemble.h"
#include "shape/features/Boundary.h"
#include "shape/features/Disconnect.h"
#include "shape/features/Extract.h"
#include "shape/features/Extrapol.h"
#include "shape/features/Fillet.h"
#include "shape/features/Healing.h"
#include "shape/features/Intersect.h"
#include "shape/features/MidSurface.h"
#include "shape/features/Offset.h"
#include "shape/features/Project.h"
#include "shape/features/Rotate.h"
#include "shape/features/Scaling.h"
#include "shape/features/Split.h"
#include "shape/features/Symmetry.h"
#include "shape/features/Translate.h"
#include "shape/features/Trim.h"
#include "shape/features/TweakFace.h"
#include "support/Support.h"

namespace {

using namespace scenes::extraction;

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSecondsAPair = 240;
#else
constexpr int kSecondsAPair = 30;
#endif
constexpr int kChildrenAtOnce = 3;

/// What an operator is to give: a result of that dimension and size, with the point on it, or a refusal with that key,
/// or, with neither, any result that is valid or any keyed refusal.
struct Expected {
  double size = 0;
  std::string_view key{};
  ZOLDimension dimension = kSurfaceDimension;
  double tolerance = kFitted;
  std::optional<ZOLMathPoint> through{};
};

Expected Sized(double size, ZOLDimension dimension = kSurfaceDimension, double tolerance = kFitted) {
  return {.size = size, .dimension = dimension, .tolerance = tolerance};
}
Expected Refused(std::string_view key) { return {.key = key}; }
const Expected kAny{};
constexpr std::string_view kApex = "TopOpInPole_ERR_Apex", kTight = "TopOpInOffset_ERR_Curvature";

/// What the operators need to know of a scene, worked out on paper. Each has its pole at (0, 0, 10), on the z axis,
/// and is the same on both sides of the plane x = 0. A fitted scene has the answers of the exact shape that it is
/// fitted to.
struct PoleScene {
  const char* name;
  double skin;                           ///< The area of the surface, or of the skin of the solid.
  std::optional<ZOLMathPoint> border{};  ///< A point of a free edge, if the surface has one.
  double borderLength = 0;
  double meridian = 0, across = 0;  ///< The lengths of the sections by the planes x = 0 and z = 5.
  double extrapolated = 0;          ///< The area once the border is extrapolated by 2.
  /// The offsets by 2, then by 0.5, along the normal; by 2 against it; and the rough ones by 2.
  Expected along{}, small{}, against{}, roughAlong{}, roughAgainst{};
  double volume = 0;  ///< Of a solid.
  /// Whether it comes to a point at a pole on a surface without formula, as a fitted meridian that leaves the axis at
  /// other than a right angle makes it.
  bool isSharp = false;
  /// Whether that point is a dimple, as the meridians fitted through points of quarter circles make it, rising from
  /// the axis a quarter of a degree: straight above it the feet make a circle round it.
  bool isDimpled = false;

  bool IsOpen() const { return borderLength > 0; }
};

const double kRoot125 = std::sqrt(125.0), kRoot5 = std::sqrt(5.0);
/// A hemisphere of radius 10, and its extrapolation by a band of height 2 below the equator.
constexpr double kDome = 200 * scenes::kPi, kDomeBand = 40 * scenes::kPi;
/// The side of the cone of radius 5 and height 10, and of its image by the offset of 2 outwards, which the kernel
/// carries on to the axis: a cone of the same angle whose base radius is 5 + 2 cos, of area pi r^2 / sin.
const double kCone = scenes::kPi * 5 * kRoot125, kConeOffset = scenes::kPi * std::pow(5 + 4 / kRoot5, 2) * kRoot5;
const double kConeExtrapolated = scenes::kPi * 5 * std::pow(kRoot125 + 2, 2) / kRoot125;
/// The truncated cone of the loft, from radius 10 to 0.01 over a height of 10, and its slant.
const double kLoftSlant = std::hypot(9.99, 10.0);
double LoftOffset(double distance) { return scenes::kPi * (10.01 + 2 * distance * 10 / kLoftSlant) * kLoftSlant; }
/// The dome of the Bezier meridian, integrated along it: its area, its meridian, its radius at z = 5, and the areas of
/// the surfaces that its offsets by 2, 0.5 and -2 turn.
constexpr double kBezierDome = 628.49485, kBezierMeridian = 31.42033, kBezierAcross = 54.42607;
constexpr double kBezierOffsets[] = {904.99030, 692.90632, 402.26488};
/// The sphere zone from -30 degrees up to the pole, and the offsets of the exact sphere of radius 10 that it is on.
constexpr double kZone = 300 * scenes::kPi;
const double kZoneRadius = 10 * std::cos(scenes::kPi / 6);

const Expected kSharp = Refused(kApex);

/// A dome revolved from a meridian fitted through points of a quarter circle, which comes to a point at its pole.
PoleScene FittedDome(const char* name) {
  return {.name = name,
          .skin = kDome,
          .border = {{0, -10, 0}},
          .borderLength = 20 * scenes::kPi,
          .meridian = 10 * scenes::kPi,
          .across = 2 * scenes::kPi * std::sqrt(75.0),
          .extrapolated = kDome + kDomeBand,
          .along = kSharp,
          .small = kSharp,
          .against = kSharp,
          .roughAlong = kSharp,
          .roughAgainst = kSharp,
          .isSharp = true,
          .isDimpled = true};
}

/// A cone whose apex lies within the resolution of its axis, which the revolution puts on it. Its normal points
/// inwards, where the offset reaches the axis.
PoleScene ConeWithApexAside(const char* name) {
  return {.name = name,
          .skin = kCone,
          .border = {{0, -5, 0}},
          .borderLength = 10 * scenes::kPi,
          .meridian = 2 * kRoot125,
          .across = 5 * scenes::kPi,
          .extrapolated = kConeExtrapolated,
          .along = Refused(kTight),
          .small = Refused(kTight),
          .against = Sized(kConeOffset, kSurfaceDimension, 1e-6),
          .roughAlong = Refused(kTight),
          .roughAgainst = Sized(kConeOffset)};
}

const PoleScene kPoleScenes[] = {
    FittedDome("RevolSplineThroughAxis"),
    {.name = "RevolBezierSmoothPole",
     .skin = kBezierDome,
     .border = {{0, -10, 0}},
     .borderLength = 20 * scenes::kPi,
     .meridian = kBezierMeridian,
     .across = kBezierAcross,
     .extrapolated = kBezierDome + kDomeBand,
     .along = Sized(kBezierOffsets[0], kSurfaceDimension, 1e-6),
     .small = Sized(kBezierOffsets[1], kSurfaceDimension, 1e-6),
     .against = Sized(kBezierOffsets[2], kSurfaceDimension, 1e-6),
     .roughAlong = Sized(kBezierOffsets[0]),
     .roughAgainst = Sized(kBezierOffsets[2])},
    FittedDome("RevolNearlyFullTurn"),
    {.name = "AssembleTwoFittedDomes",
     .skin = 2 * kDome,
     .meridian = 20 * scenes::kPi,
     .across = 2 * scenes::kPi * std::sqrt(75.0),
     .along = kSharp,
     .small = kSharp,
     .against = kSharp,
     .roughAlong = Refused("RKNMODELINPUT_ERR_12900"),
     .roughAgainst = Refused("RKNMODELINPUT_ERR_12900"),
     .isSharp = true,
     .isDimpled = true},
    // The section by x = 0 is half an annulus: two half circles and two segments of 2.
    {.name = "RevolShellBetweenTwoDomes",
     .skin = (200 + 128 + 36) * scenes::kPi,
     .meridian = 18 * scenes::kPi + 4,
     .across = 2 * scenes::kPi * (std::sqrt(75.0) + std::sqrt(39.0)),
     .along = kSharp,
     .small = kSharp,
     .against = kSharp,
     .roughAlong = Refused("RKNMODELINPUT_ERR_12900"),
     .roughAgainst = Refused("RKNMODELINPUT_ERR_12900"),
     .volume = 2 * scenes::kPi / 3 * 488,
     .isSharp = true,
     .isDimpled = true},
    ConeWithApexAside("RevolConeApexOffAxis"),
    ConeWithApexAside("RevolConeApexNearAxis"),
    // The small circle at the top is curved more tightly than any offset inwards.
    {.name = "LoftToSmallCircle",
     .skin = scenes::kPi * 10.01 * kLoftSlant,
     .border = {{0, -10, 0}},
     .borderLength = 20.02 * scenes::kPi,
     .meridian = 2 * kLoftSlant,
     .across = 2 * scenes::kPi * 5.005,
     .extrapolated = scenes::kPi * (10.01 + 2 * 9.99 / kLoftSlant) * (kLoftSlant + 2),
     .along = Sized(LoftOffset(2)),
     .small = Sized(LoftOffset(0.5)),
     .against = Refused(kTight),
     .roughAlong = Sized(LoftOffset(2)),
     .roughAgainst = Refused(kTight)},
    {.name = "SweepCircleRadiusToZero",
     .skin = kCone,
     .border = {{0, -5, 0}},
     .borderLength = 10 * scenes::kPi,
     .meridian = 2 * kRoot125,
     .across = 5 * scenes::kPi,
     .extrapolated = kConeExtrapolated,
     .along = kSharp,
     .small = kSharp,
     .against = Refused(kTight),
     .roughAlong = kSharp,
     .roughAgainst = Refused(kTight),
     .isSharp = true},
    // The meridian from -30 degrees over the pole to -30 degrees turns through 240 degrees. The extrapolation goes on
    // along the tangent of the meridian, which draws in by 1 over the length 2.
    {.name = "SphereZoneNearPole",
     .skin = kZone,
     .border = {{0, -kZoneRadius, -5}},
     .borderLength = 2 * scenes::kPi * kZoneRadius,
     .meridian = 40 * scenes::kPi / 3,
     .across = 2 * scenes::kPi * std::sqrt(75.0),
     .extrapolated = kZone + scenes::kPi * (2 * kZoneRadius - 1) * 2,
     .along = Sized(432 * scenes::kPi, kSurfaceDimension, kExact),
     .small = Sized(330.75 * scenes::kPi, kSurfaceDimension, kExact),
     .against = Sized(192 * scenes::kPi, kSurfaceDimension, kExact),
     .roughAlong = Sized(432 * scenes::kPi),
     .roughAgainst = Sized(192 * scenes::kPi)},
};

constexpr ZOLMathPoint kPole{0, 0, 10};

/// One operator applied to the scene's feature, and what it is to give there.
struct Operation {
  const char* name;
  std::function<model::Feature(ZOLDocument&, const model::Feature& surface, const PoleScene&)> make;
  std::function<Expected(const PoleScene&)> expected;
};

model::Feature PlaneThrough(ZOLDocument& document, const ZOLMathPoint& origin, const ZOLMathVector& normal) {
  return document.Add(model::Plane{origin, normal});
}

model::Feature Direction(ZOLDocument& document, const ZOLMathVector& vector) {
  return document.Add(model::Direction{vector});
}

/// The same size: the skin, as a transformation of a solid gives it.
Expected Same(const PoleScene& scene) { return Sized(scene.skin); }

const Operation kOperations[] = {
    {"OffsetAlongNormal", [](auto& d, auto& s, auto&) { return d.Add(model::Offset{.surface = s, .offset = 2}); },
     [](auto& p) { return p.along; }},
    {"OffsetAgainstNormal",
     [](auto& d, auto& s, auto&) { return d.Add(model::Offset{.surface = s, .offset = 2, .alongNormal = false}); },
     [](auto& p) { return p.against; }},
    {"OffsetSmall", [](auto& d, auto& s, auto&) { return d.Add(model::Offset{.surface = s, .offset = 0.5}); },
     [](auto& p) { return p.small; }},
    {"OffsetRough",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Offset{.surface = s, .offset = 2, .mode = ZOLOffsetMode::kRough, .deviation = 1});
     },
     [](auto& p) { return p.roughAlong; }},
    {"OffsetRoughAgainstNormal",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Offset{
           .surface = s, .offset = 2, .alongNormal = false, .mode = ZOLOffsetMode::kRough, .deviation = 1});
     },
     [](auto& p) { return p.roughAgainst; }},
    // The face edit thickens only faces of solids and closed surfaces.
    {"ThickeningAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::TweakFace{.faces = {FaceOf(s, kPole)}, .mode = ZOLTweakMode::kThickness, .thickness = 2});
     },
     [](auto& p) { return p.isSharp ? kSharp : Refused("Modeler_ERR_NotSupported"); }},
    // The one face of an open surface moves whole. The outer dome of a closed one, moved up by 1, is carried on down
    // its meridian's tangent to meet the rest: a band of radius 10 and height 1 is added.
    {"TweakFaceAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::TweakFace{.faces = {FaceOf(s, kPole)}, .direction = Direction(d, {0, 0, 1}), .distance = 1});
     },
     [](auto& p) {
       if (p.volume) return Sized(p.volume + 100 * scenes::kPi, kVolumeDimension);
       return p.IsOpen() ? Same(p) : Sized(p.skin + 20 * scenes::kPi);
     }},
    {"MidSurface", [](auto& d, auto& s, auto&) { return d.Add(model::MidSurface{s}); },
     [](auto& p) { return p.volume ? kSharp : Refused("TopOpInCut_ERR_NoVolume"); }},
    {"FilletWithPlaneThroughThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Fillet{},
                    model::FilletBiTangent{.first = s, .second = PlaneThrough(d, {}, {1, 0, 0}), .radius = 1});
     },
     [](auto&) { return kAny; }},
    {"FilletWithPlaneAcross",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Fillet{},
                    model::FilletBiTangent{.first = s, .second = PlaneThrough(d, {0, 0, 5}, {0, 0, 1}), .radius = 1});
     },
     [](auto&) { return kAny; }},
    {"SplitThroughThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Split{s, {{PlaneThrough(d, {}, {1, 0, 0})}}});
     },
     [](auto& p) { return Sized(p.skin / 2); }},
    // Within the resolution of the pole, as through it.
    {"SplitBesideThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Split{s, {{PlaneThrough(d, {4e-4, 0, 0}, {1, 0, 0})}}});
     },
     [](auto& p) { return Sized(p.skin / 2); }},
    // Less a strip 0.02 wide along the section by x = 0, which each surface meets at a right angle.
    {"SplitNearThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Split{s, {{PlaneThrough(d, {0.02, 0, 0}, {1, 0, 0})}}});
     },
     [](auto& p) { return Sized(p.skin / 2 - 0.02 * p.meridian); }},
    // The plane lies within the resolution of the pole, where it only touches the surface.
    {"SplitBelowThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Split{s, {{PlaneThrough(d, {0, 0, 9.9999}, {0, 0, 1})}}});
     },
     [](auto&) { return Refused("RKNMODELINTERNAL_ERR_900"); }},
    // What lies below the plane 0.01 under the pole: all but a cap of the sphere's 2 pi R h at most.
    {"SplitUnderACap",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Split{s, {{PlaneThrough(d, {0, 0, 9.99}, {0, 0, -1})}}});
     },
     [](auto& p) { return Sized(p.skin, kSurfaceDimension, 2e-3); }},
    {"TrimThroughThePole",
     [](auto& d, auto& s, auto&) {
       const auto square = d.Add(model::Polygon{{{0, -20, -20}, {0, 20, -20}, {0, 20, 20}, {0, -20, 20}}});
       return d.Add(model::Trim{.elements = {s, square}});
     },
     [](auto&) { return kAny; }},
    {"DisconnectAlongAMeridian",
     [](auto& d, auto& s, auto&) {
       const auto meridian = d.Add(model::Intersect{s, PlaneThrough(d, {}, {1, 0, 0})});
       return d.Add(model::Disconnect{s, meridian});
     },
     [](auto& p) { return p.volume ? Sized(p.volume, kVolumeDimension) : Same(p); }},
    // A closed one is its own mirror in z = 0, and so is the middle of the zone.
    {"JoinWithItsMirror",
     [](auto& d, auto& s, auto&) {
       const auto mirror = d.Add(model::Symmetry{s, PlaneThrough(d, {}, {0, 0, 1})});
       return d.Add(model::Assemble{.elements = {s, mirror}});
     },
     [](auto& p) {
       if (p.volume) return Refused("RKNMODELINPUT_ERR_300");
       const bool overlaps = !p.IsOpen() || p.border->z < 0;
       return overlaps ? Refused("RKNMODELINPUT_ERR_3840") : Sized(2 * p.skin);
     }},
    {"Healing", [](auto& d, auto& s, auto&) { return d.Add(model::Healing{.elements = {s}, .mergingDistance = 0.1}); },
     [](auto& p) { return p.volume ? Refused("RKNMODELINPUT_ERR_300") : Same(p); }},
    // Without a free border the edge nearest to the pole is no boundary.
    {"ExtrapolationOfTheBorder",
     [](auto& d, auto& s, const PoleScene& p) {
       return d.Add(
           model::Extrapol{.element = s, .first = {.boundary = EdgeOf(s, p.border.value_or(kPole)), .length = 2}});
     },
     [](auto& p) {
       if (p.volume) return Refused("RKNMODELINPUT_ERR_9800");
       return p.IsOpen() ? Sized(p.extrapolated) : Refused("Modeler_ERR_NotSupported");
     }},
    // No normal of the loft passes above its small circle; above a dimple the feet make a circle.
    {"ProjectionOfAPointAboveThePole",
     [](auto& d, auto& s, auto&) { return d.Add(model::Project{.element = PointAt(d, 0, 0, 30), .support = s}); },
     [](const PoleScene& p) {
       if (p.isDimpled || p.name == std::string_view("LoftToSmallCircle")) return Refused("RKNMODELINTERNAL_ERR_900");
       return Expected{.size = 1, .dimension = kPointDimension, .tolerance = kExact, .through = kPole};
     }},
    {"ProjectionOfAPointNearTheAxis",
     [](auto& d, auto& s, auto&) { return d.Add(model::Project{.element = PointAt(d, 0.01, 0, 30), .support = s}); },
     [](const PoleScene& p) {
       if (p.name == std::string_view("LoftToSmallCircle")) return Refused("RKNMODELINTERNAL_ERR_900");
       return Sized(1, kPointDimension, kExact);
     }},
    // On the sphere the image is the arc of 2 atan(3 / 30) radians; every point of the line lies in the cone of the
    // normals round the apex of a cone, and is projected onto it. Over a dimple the feet jump across the circle round
    // it, and the image falls in two.
    {"ProjectionOfALineOverThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Project{.element = Line(d, {-3, 0, 30}, {3, 0, 30}), .support = s});
     },
     [](const PoleScene& p) {
       const std::string_view name = p.name;
       if (name == "LoftToSmallCircle") return Refused("RKNMODELINTERNAL_ERR_900");
       if (name == "SphereZoneNearPole") return Sized(20 * std::atan(0.1), kCurveDimension, kExact);
       if (p.skin == kCone) return Expected{.size = 1, .dimension = kPointDimension, .through = kPole};
       return kAny;
     }},
    {"IntersectionThroughThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Intersect{s, PlaneThrough(d, {}, {1, 0, 0})});
     },
     [](auto& p) { return Sized(p.meridian, kCurveDimension); }},
    {"IntersectionAcross",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Intersect{s, PlaneThrough(d, {0, 0, 5}, {0, 0, 1})});
     },
     [](auto& p) { return Sized(p.across, kCurveDimension); }},
    {"IntersectionTangentAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Intersect{s, PlaneThrough(d, kPole, {0, 0, 1})});
     },
     [](auto&) { return kAny; }},
    {"BoundaryOfTheWhole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Boundary{s, ZOLBoundaryType::kWholeObject});
     },
     [](auto& p) {
       return p.IsOpen() ? Sized(p.borderLength, kCurveDimension) : Refused("TopOpInBoundary_ERR_Closed");
     }},
    // All that meets the face smoothly: of the solid, its outer dome.
    {"ExtractionOfTheFaceAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Extract{FaceOf(s, kPole), ZOLExtractPropagation::kTangent});
     },
     [](auto& p) { return p.volume ? Sized(kDome) : Same(p); }},
    {"ExtractionOfTheEdgeAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Extract{EdgeOf(s, kPole), ZOLExtractPropagation::kTangent});
     },
     [](auto&) { return kAny; }},
    {"Translation",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Translate{.element = s, .direction = Direction(d, {1, 2, 3}), .distance = 7});
     },
     Same},
    {"RotationAboutAnAxisThroughThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Rotate{.element = s, .axis = Line(d, kPole, {1, 0, 10}), .angle = 90});
     },
     Same},
    {"SymmetryInThePlaneOfThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Symmetry{s, PlaneThrough(d, kPole, {0, 0, 1})});
     },
     Same},
    {"ScalingAboutThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Scaling{.element = s, .reference = PointAt(d, 0, 0, 10), .ratio = 0.5});
     },
     [](auto& p) { return Sized(p.skin / 4); }},
};

/// How a pair ended, as the child tells it: a word, then the message or the measure.
struct Ending {
  std::string word, detail;
};

/// The text of a refusal after its key, which must be the modeler's or the library's own sentence.
bool HasKernelText(const std::string& message) {
  static const std::regex kKernelName(R"(::|\b[A-Z][A-Za-z0-9]*_[A-Z][A-Za-z0-9]+\b)");
  const std::size_t colon = message.find(": ");
  return colon == std::string::npos || std::regex_search(message.substr(colon + 2), kKernelName);
}

/// In the child: builds the pair and says how it ended.
Ending RunPair(const Scene& scene, const PoleScene& pole, const Operation& operation) {
  const Scene pair{scene.name + operation.name,
                   [&](ZOLDocument& document) {
                     const auto surface = scene.write(document);
                     return operation.make(document, surface, pole);
                   },
                   {}};
  Trial trial(pair);
  const ZOLErrorPtr error = trial.Feature()->Update();
  std::vector<std::string> problems = trial.LeftOpen();
  for (const std::string& damage : trial.Damage()) problems.push_back(damage);
  if (!problems.empty()) return {"harm", problems.front()};
  const Expected expected = operation.expected(pole);
  if (error) {
    const std::string message = error->GetNLSMessage();
    const bool isKeyed = std::regex_search(message, std::regex(R"(^[A-Za-z]+(_[A-Za-z0-9]+)*_ERR_[A-Za-z0-9_.]+: )"));
    if (!isKeyed || HasKernelText(message)) return {"raw", message};
    const bool isExpected =
        expected.key.empty() ? !expected.size : message.starts_with(std::string(expected.key) + ":");
    return {isExpected ? "refused" : "refused wrongly", message};
  }
  const ZOLBody_var body = trial.Feature()->GetBody();
  if (!body) return {"bodiless", ""};
  if (!ZOLMeasure::IsValid(body)) return {"invalid", ""};
  const std::string measure = "dimension " + std::to_string(body->GetDimension()) + ", " +
                              std::to_string(body->GetNbDomains()) + " domains, size " +
                              std::to_string(ZOLMeasure::Size(body));
  if (!expected.key.empty()) return {"built wrongly", measure};
  if (!expected.size) return {"built", measure};
  const Answer answer{.dimension = expected.dimension,
                      .domains = body->GetNbDomains(),
                      .size = expected.size,
                      .through = expected.through ? std::vector{*expected.through} : std::vector<ZOLMathPoint>{},
                      .tolerance = expected.tolerance};
  const std::vector<std::string> wrong = CheckAnswer(trial.Feature(), answer);
  return {wrong.empty() ? "built" : "built wrongly", measure + (wrong.empty() ? "" : ": " + wrong.front())};
}

/// A pair running in a child of its own.
struct Child {
  const Operation* operation;
  pid_t pid;
  int output;
  std::string text{};
  std::chrono::steady_clock::time_point deadline;
};

class PolesTest : public testing::TestWithParam<PoleScene> {
 protected:
  Child Start(const Operation& operation) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error(std::strerror(errno));
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      close(output[0]);
      const Ending ending = RunPair(scene, GetParam(), operation);
      const std::string line = ending.word + '\t' + ending.detail;
      if (write(output[1], line.data(), line.size()) < 0) std::_Exit(EXIT_FAILURE);
      std::exit(EXIT_SUCCESS);  // Through the exit handlers, where the leak sanitizer looks.
    }
    close(output[1]);
    return {&operation, pid, output[0], "", std::chrono::steady_clock::now() + std::chrono::seconds(kSecondsAPair)};
  }

  /// Waits for the child to end, or kills it at its deadline.
  static Ending Finish(Child& child) {
    bool isHung = false;
    for (char buffer[4096];;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(child.deadline - std::chrono::steady_clock::now());
      pollfd poll{child.output, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&poll, 1, static_cast<int>(left.count())) == 0) {
        kill(child.pid, SIGKILL);
        isHung = true;
        break;
      }
      const ssize_t count = read(child.output, buffer, sizeof(buffer));
      if (count <= 0) break;
      child.text.append(buffer, static_cast<std::size_t>(count));
    }
    close(child.output);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (isHung) return {"hung", "no end within " + std::to_string(kSecondsAPair) + " s"};
    if (WIFSIGNALED(status)) return {"crashed", strsignal(WTERMSIG(status))};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return {"crashed", "exit " + std::to_string(WEXITSTATUS(status))};
    const std::size_t tab = child.text.find('\t');
    if (tab == std::string::npos) return {"crashed", "no word"};
    return {child.text.substr(0, tab), child.text.substr(tab + 1)};
  }

  const Scene& scene = Named(GetParam().name);
};

TEST_P(PolesTest, EveryOperatorEndsWell) {
  std::vector<Child> running;
  std::vector<std::pair<const Operation*, Ending>> endings;
  const auto finishFirst = [&] {
    endings.emplace_back(running.front().operation, Finish(running.front()));
    running.erase(running.begin());
  };
  for (const Operation& operation : kOperations) {
    if (running.size() == kChildrenAtOnce) finishFirst();
    running.push_back(Start(operation));
  }
  while (!running.empty()) finishFirst();
  for (const auto& [operation, ending] : endings) {
    std::printf("pair %s %s: %s: %s\n", scene.name.c_str(), operation->name, ending.word.c_str(),
                ending.detail.c_str());
    const bool isGood = ending.word == "built" || ending.word == "refused";
    EXPECT_TRUE(isGood) << operation->name << ": " << ending.word << ": " << ending.detail;
  }
}

INSTANTIATE_TEST_SUITE_P(Every, PolesTest, testing::ValuesIn(kPoleScenes), [](auto& info) { return info.param.name; });

}  // namespace
