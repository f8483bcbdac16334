#include <cstdio>

#include "feature/Document.h"
#include "modeler/Measure.h"
#include "shape/Datums.h"
#include "shape/features/Sphere.h"
#include "shape/features/Translate.h"

int main() {
  ZOLDocument document;

  const model::Length radius = 10;
  const model::Feature center = document.Add("Center", model::Point{{1, 2, 3}});
  const model::Feature ball = document.Add("Ball", model::Sphere{.center = center, .radius = radius});
  const model::Feature up = document.Add("Up", model::Direction{{0, 0, 1}});
  const model::Feature moved =
      document.Add("Moved", model::Translate{.element = ball, .direction = up, .distance = 25});

  // A ball of radius 10 has an area of 400 pi; its image is 25 higher.
  moved->Update();
  const ZOLBody_var body = moved->GetBody();
  std::printf("area %.6f, centre at z %.6f\n", ZOLMeasure::Size(body), ZOLMeasure::Center(body).z);

  // This rebuilds the ball and its image, and nothing else: the area is now 100 pi.
  radius->SetStoredValue(5);
  moved->Update();
  std::printf("area %.6f\n", ZOLMeasure::Size(moved->GetBody()));

  // A failed update keeps the last result and answers why it failed.
  ball->Edit<model::Sphere>().center = document.Add("Lost point", model::Bodiless{});
  std::puts(moved->Update()->what());
}
