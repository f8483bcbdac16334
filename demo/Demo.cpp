// Loads the plug-in, updates every scene and shows what came of it.
#include <chrono>
#include <cstdio>

#include "Bottle.h"
#include "Scene.h"
#include "Services.h"
#include "modeler/Measure.h"
#include "shape/features/Sphere.h"

namespace {

bool ShowScene(const scenes::Scene& scene) {
  ZOLDocument document;
  const ZOLISpecObject_var feature = scene.write(document);
  const auto start = std::chrono::steady_clock::now();
  const ZOLErrorPtr error = feature->Update();
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;

  const ZOLISpecObject_var& typeObject = feature->GetInternalTypeObject();
  std::printf("%-44s %-24s", scene.name.c_str(), (typeObject ? typeObject : feature)->GetType().c_str());
  if (const ZOLBody_var body = error ? nullptr : feature->GetBody()) {
    constexpr const char* kKinds[] = {"empty", "points", "curve", "surface", "volume"};
    std::printf(" %-8s %7d %14.6f %14.6f %8.1f", kKinds[body->GetDimension() + 1], body->GetNbDomains(),
                ZOLMeasure::Size(body), scene.answer.size, time.count());
  }
  std::puts("");
  const auto problems = error ? std::vector{error->GetNLSMessage()} : scenes::CheckAnswer(feature, scene.answer);
  for (const std::string& problem : problems) std::printf("  WRONG: %s\n", problem.c_str());
  return problems.empty();
}

bool ShowFailure() {
  ZOLDocument document;
  const auto lost = document.Add("Lost point", model::Bodiless{});
  const ZOLErrorPtr error = document.Add(model::Sphere{.center = lost, .radius = 10})->Update();
  std::printf("\nA sphere whose centre has no geometry:\n  %s\n", error ? error->what() : "WRONG: it was built.");
  return error != nullptr;
}

}  // namespace

int main() {
  scenes::LoadPlugIn();
  std::printf("%-44s %-24s %-8s %7s %14s %14s %8s\n", "scene", "late type", "result", "domains", "size", "expected",
              "ms");
  bool isRight = true;
  for (const scenes::Scene& scene : scenes::All()) isRight &= ShowScene(scene);
  isRight &= ShowServices();
  isRight &= ShowFailure();
  isRight &= ShowBottle();
  return isRight ? 0 : 1;
}
