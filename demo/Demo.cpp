// Loads the plug-in, updates every scene and shows what came of it.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "Bottle.h"
#include "Scene.h"
#include "Services.h"
#include "modeler/Measure.h"
#include "shape/features/Sphere.h"

namespace {

/// A relative tolerance as the scenes declare it: 1e-6, 1e-3, 5e-4.
std::string ToleranceText(double tolerance) {
  // The small addition keeps a logarithm that comes out just under a whole number from being
  // floored one too low. For 5e-4 the logarithm is about -3.3, the floor -4, and 5e-4 / 1e-4 gives
  // the 5 of "5e-4".
  const int exponent = static_cast<int>(std::floor(std::log10(tolerance) + 1e-9));
  char text[16];
  std::snprintf(text, sizeof text, "%.0fe%d", tolerance / std::pow(10.0, exponent), exponent);
  return text;
}

/// Prints the scene's row, marked with whether the result matches the answer, and below it what does not.
bool ShowScene(const scenes::Scene& scene) {
  ZOLDocument document;
  const ZOLISpecObject_var feature = scene.write(document);
  // Only the update is timed: writing the scene comes before, and checking the answer after.
  const auto start = std::chrono::steady_clock::now();
  const ZOLErrorPtr error = feature->Update();
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  // After a failed update the error's message is the one problem listed, and the answer is not
  // checked.
  const auto problems = error ? std::vector{error->GetNLSMessage()} : scenes::CheckAnswer(feature, scene.answer);

  // A generic feature is computed by its type object, so that one's type is shown where there is
  // one.
  const ZOLISpecObject_var& typeObject = feature->GetInternalTypeObject();
  std::printf("%-44s %-24s", scene.name.c_str(), (typeObject ? typeObject : feature)->GetType().c_str());
  if (const ZOLBody_var body = error ? nullptr : feature->GetBody()) {
    // An empty body has dimension -1, hence the shift by one: a surface, of dimension 2, takes
    // entry 3.
    constexpr const char* kKinds[] = {"empty", "points", "curve", "surface", "volume"};
    std::printf(" %-8s %7d %14.6f %14.6f %6s %8.1f", kKinds[body->GetDimension() + 1], body->GetNbDomains(),
                ZOLMeasure::Size(body), scene.answer.size, ToleranceText(scene.answer.tolerance).c_str(), time.count());
  } else {
    std::printf(" %-8s %7s %14s %14.6f %6s %8s", "none", "", "", scene.answer.size,
                ToleranceText(scene.answer.tolerance).c_str(), "");
  }
  std::printf("  %s\n", problems.empty() ? "match" : "DIFFERS");
  for (const std::string& problem : problems) std::printf("  WRONG: %s\n", problem.c_str());
  return problems.empty();
}

// Here the error is the expected outcome: the sphere must refuse a centre without a body, and a
// build that succeeds counts as wrong.
bool ShowFailure() {
  ZOLDocument document;
  const auto lost = document.Add("Lost point", model::Bodiless{});
  const ZOLErrorPtr error = document.Add(model::Sphere{.center = lost, .radius = 10})->Update();
  std::printf("\nA sphere whose centre has no geometry:\n  %s\n", error ? error->what() : "WRONG: it was built.");
  return error != nullptr;
}

}  // namespace

int main() {
  // Comes before any scene, since the builds of the features are found through the plug-in.
  scenes::LoadPlugIn();
  std::puts(
      "Each scene's result against the answer worked out on paper. It matches when its kind, its domains and its");
  std::puts("validity are as expected, and its size and the points that it must pass through are right within the");
  std::puts("relative tolerance shown: 1e-6 for exact geometry, 1e-3 for what the modeler fits through points.\n");
  std::printf("%-44s %-24s %-8s %7s %14s %14s %6s %8s\n", "scene", "late type", "result", "domains", "size", "expected",
              "within", "ms");
  int matching = 0;
  for (const scenes::Scene& scene : scenes::All()) matching += ShowScene(scene) ? 1 : 0;
  bool othersHold = ShowServices();
  // The &= does not stop at the first false, so the failure and the bottle are still run and
  // printed when something before them went wrong.
  othersHold &= ShowFailure();
  othersHold &= ShowBottle();

  std::printf("\nThe services, the failure and the bottle %s\n",
              othersHold ? "are as they should be." : "are not all as they should be: see WRONG above.");
  const int scenes = static_cast<int>(scenes::All().size());
  std::printf("%d of %d scenes match their answers\n", matching, scenes);
  // The exit code is 0 only when every scene matches and the other checks hold, so a script can
  // rely on it.
  return matching == scenes && othersHold ? 0 : 1;
}
