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

/// What the operators need to know of a scene. Each of them has its pole at (0, 0, 10), on the z axis, and is the same
/// on both sides of the plane x = 0.
struct PoleScene {
  const char* name;
  std::optional<ZOLMathPoint> border{};  ///< A point of a free edge, if the surface has one.
  bool isSolid = false;
};

const PoleScene kPoleScenes[] = {
    {"RevolSplineThroughAxis", {{0, -10, 0}}}, {"RevolBezierSmoothPole", {{0, -10, 0}}},
    {"RevolNearlyFullTurn", {{0, -10, 0}}},    {"AssembleTwoFittedDomes"},
    {"RevolShellBetweenTwoDomes", {}, true},   {"RevolConeApexOffAxis", {{0, -5, 0}}},
    {"RevolConeApexNearAxis", {{0, -5, 0}}},   {"LoftToSmallCircle", {{0, -10, 0}}},
    {"SweepCircleRadiusToZero", {{0, -5, 0}}}, {"SphereZoneNearPole", {{0, -10 * std::cos(scenes::kPi / 6), -5}}},
};

constexpr ZOLMathPoint kPole{0, 0, 10};

/// One operator applied to the scene's feature.
struct Operation {
  const char* name;
  std::function<model::Feature(ZOLDocument&, const model::Feature& surface, const PoleScene&)> make;
};

model::Feature PlaneThrough(ZOLDocument& document, const ZOLMathPoint& origin, const ZOLMathVector& normal) {
  return document.Add(model::Plane{origin, normal});
}

model::Feature Direction(ZOLDocument& document, const ZOLMathVector& vector) {
  return document.Add(model::Direction{vector});
}

const Operation kOperations[] = {
    {"OffsetAlongNormal", [](auto& d, auto& s, auto&) { return d.Add(model::Offset{.surface = s, .offset = 2}); }},
    {"OffsetAgainstNormal",
     [](auto& d, auto& s, auto&) { return d.Add(model::Offset{.surface = s, .offset = 2, .alongNormal = false}); }},
    {"OffsetSmall", [](auto& d, auto& s, auto&) { return d.Add(model::Offset{.surface = s, .offset = 0.5}); }},
    {"OffsetRough",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Offset{.surface = s, .offset = 2, .mode = ZOLOffsetMode::kRough, .deviation = 1});
     }},
    {"OffsetRoughAgainstNormal",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Offset{
           .surface = s, .offset = 2, .alongNormal = false, .mode = ZOLOffsetMode::kRough, .deviation = 1});
     }},
    {"ThickeningAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::TweakFace{.faces = {FaceOf(s, kPole)}, .mode = ZOLTweakMode::kThickness, .thickness = 2});
     }},
    {"TweakFaceAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::TweakFace{.faces = {FaceOf(s, kPole)}, .direction = Direction(d, {0, 0, 1}), .distance = 1});
     }},
    {"MidSurface", [](auto& d, auto& s, auto&) { return d.Add(model::MidSurface{s}); }},
    {"FilletWithPlaneThroughThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Fillet{},
                    model::FilletBiTangent{.first = s, .second = PlaneThrough(d, {}, {1, 0, 0}), .radius = 1});
     }},
    {"FilletWithPlaneAcross",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Fillet{},
                    model::FilletBiTangent{.first = s, .second = PlaneThrough(d, {0, 0, 5}, {0, 0, 1}), .radius = 1});
     }},
    {"SplitThroughThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Split{s, {{PlaneThrough(d, {}, {1, 0, 0})}}});
     }},
    {"SplitBesideThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Split{s, {{PlaneThrough(d, {4e-4, 0, 0}, {1, 0, 0})}}});
     }},
    {"SplitNearThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Split{s, {{PlaneThrough(d, {0.02, 0, 0}, {1, 0, 0})}}});
     }},
    {"SplitBelowThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Split{s, {{PlaneThrough(d, {0, 0, 9.9999}, {0, 0, 1})}}});
     }},
    {"TrimThroughThePole",
     [](auto& d, auto& s, auto&) {
       const auto square = d.Add(model::Polygon{{{0, -20, -20}, {0, 20, -20}, {0, 20, 20}, {0, -20, 20}}});
       return d.Add(model::Trim{.elements = {s, square}});
     }},
    {"DisconnectAlongAMeridian",
     [](auto& d, auto& s, auto&) {
       const auto meridian = d.Add(model::Intersect{s, PlaneThrough(d, {}, {1, 0, 0})});
       return d.Add(model::Disconnect{s, meridian});
     }},
    {"JoinWithItsMirror",
     [](auto& d, auto& s, auto&) {
       const auto mirror = d.Add(model::Symmetry{s, PlaneThrough(d, {}, {0, 0, 1})});
       return d.Add(model::Assemble{.elements = {s, mirror}});
     }},
    {"Healing", [](auto& d, auto& s, auto&) { return d.Add(model::Healing{.elements = {s}, .mergingDistance = 0.1}); }},
    {"ExtrapolationOfTheBorder",
     [](auto& d, auto& s, const PoleScene& p) {
       return d.Add(
           model::Extrapol{.element = s, .first = {.boundary = EdgeOf(s, p.border.value_or(kPole)), .length = 2}});
     }},
    {"ProjectionOfAPointAboveThePole",
     [](auto& d, auto& s, auto&) { return d.Add(model::Project{.element = PointAt(d, 0, 0, 30), .support = s}); }},
    {"ProjectionOfAPointNearTheAxis",
     [](auto& d, auto& s, auto&) { return d.Add(model::Project{.element = PointAt(d, 0.01, 0, 30), .support = s}); }},
    {"ProjectionOfALineOverThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Project{.element = Line(d, {-3, 0, 30}, {3, 0, 30}), .support = s});
     }},
    {"IntersectionThroughThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Intersect{s, PlaneThrough(d, {}, {1, 0, 0})});
     }},
    {"IntersectionAcross",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Intersect{s, PlaneThrough(d, {0, 0, 5}, {0, 0, 1})});
     }},
    {"IntersectionTangentAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Intersect{s, PlaneThrough(d, kPole, {0, 0, 1})});
     }},
    {"BoundaryOfTheWhole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Boundary{s, ZOLBoundaryType::kWholeObject});
     }},
    {"ExtractionOfTheFaceAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Extract{FaceOf(s, kPole), ZOLExtractPropagation::kTangent});
     }},
    {"ExtractionOfTheEdgeAtThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Extract{EdgeOf(s, kPole), ZOLExtractPropagation::kTangent});
     }},
    {"Translation",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Translate{.element = s, .direction = Direction(d, {1, 2, 3}), .distance = 7});
     }},
    {"RotationAboutAnAxisThroughThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Rotate{.element = s, .axis = Line(d, kPole, {1, 0, 10}), .angle = 90});
     }},
    {"SymmetryInThePlaneOfThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Symmetry{s, PlaneThrough(d, kPole, {0, 0, 1})});
     }},
    {"ScalingAboutThePole",
     [](auto& d, auto& s, auto&) {
       return d.Add(model::Scaling{.element = s, .reference = PointAt(d, 0, 0, 10), .ratio = 0.5});
     }},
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
  if (error) {
    const std::string message = error->GetNLSMessage();
    const bool isKeyed = std::regex_search(message, std::regex(R"(^[A-Za-z]+(_[A-Za-z0-9]+)*_ERR_[A-Za-z0-9_.]+: )"));
    return {isKeyed && !HasKernelText(message) ? "refused" : "raw", message};
  }
  const ZOLBody_var body = trial.Feature()->GetBody();
  if (!body) return {"bodiless", ""};
  if (!ZOLMeasure::IsValid(body)) return {"invalid", ""};
  return {"built", "dimension " + std::to_string(body->GetDimension()) + ", " + std::to_string(body->GetNbDomains()) +
                       " domains, size " + std::to_string(ZOLMeasure::Size(body))};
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
