// A scene is a small model whose answer was worked out on paper. Tests and the demo run over all of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "feature/Document.h"
#include "shape/Datums.h"

namespace scenes {

inline constexpr double kPi = ZOLPI;

/// Relative tolerances: for exact geometry, and for what the modeler fits through points.
inline constexpr double kExact = 1e-6;
inline constexpr double kFitted = 1e-3;

enum class Journal {
  kComplete,  ///< Every cell of the result is an input's own or leads back to cells of the inputs.
  kPruned,    ///< There is a report, but the feature leaves cells out of it.
  kNone,
};

/// Points are given before the document's placement.
struct Answer {
  ZOLDimension dimension = kSurfaceDimension;
  int domains = 1;
  double size = 0;                       ///< The number of points, the length, the area or the volume.
  std::optional<ZOLMathPoint> center{};  ///< Of gravity.
  std::vector<ZOLMathPoint> through{};   ///< Points on the result.
  std::optional<ZOLMathPoint> start{};   ///< Of the first wire.
  std::optional<ZOLMathPoint> end{};     ///< The same.
  double tolerance = kExact;
  Journal journal = Journal::kComplete;
  bool dependsOnAbsoluteAxes = false;  ///< So the answer only holds for a document that is not moved.
};

struct Scene {
  std::string name;  ///< Letters and digits, starting with the feature type.
  /// Adds the model to the document and answers the feature that the scene is about.
  std::function<ZOLISpecObject_var(ZOLDocument&)> write;
  Answer answer;
};

/// Each file of scenes has one: `const Register kScenes{{...}, {...}};`.
struct Register {
  Register(std::initializer_list<Scene> scenes);
};

/// By name.
const std::vector<Scene>& All();
/// Raises when there is none of that name.
const Scene& Named(std::string_view name);

/// Loads the library that builds the features, once. A program that cannot load it says why on one line and ends.
void LoadPlugIn();

/// One sentence for each way in which the feature's result differs from the answer or is not a valid shape.
std::vector<std::string> CheckAnswer(const ZOLISpecObject_var& feature, const Answer& answer);
/// The same for its journal.
std::vector<std::string> CheckJournal(const ZOLISpecObject_var& feature, Journal expected);

// The most frequent datums, in short.
inline model::Feature PointAt(ZOLDocument& document, double x, double y, double z = 0) {
  return document.Add(model::Point{{x, y, z}});
}
inline model::Feature Line(ZOLDocument& document, const ZOLMathPoint& from, const ZOLMathPoint& to) {
  return document.Add(model::Segment{from, to});
}
/// Parallel to the xy plane, with its normal along +z.
inline model::Feature Rectangle(ZOLDocument& document, double x0, double y0, double x1, double y1, double z = 0) {
  return document.Add(model::Polygon{{{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}});
}
/// A cylinder face about the z axis from z = 0, with its normal outwards, between two angles in degrees.
inline model::Feature Tube(ZOLDocument& document, double radius, double height, double start = 0, double end = 360) {
  const auto circle = document.Add(model::Arc{.radius = radius, .start = start, .end = end});
  return document.Add(model::Prism{circle, {0, 0, height}});
}

}  // namespace scenes
