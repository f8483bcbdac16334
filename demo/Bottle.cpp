// A real model, written as a user would.
#include "Bottle.h"

#include <cstdio>
#include <map>
#include <set>

#include "feature/Document.h"
#include "modeler/Measure.h"
#include "shape/Datums.h"
#include "shape/features/Assemble.h"
#include "shape/features/CircleCtrRad.h"
#include "shape/features/Fill.h"
#include "shape/features/Loft.h"
#include "shape/features/Offset.h"
#include "shape/features/Split.h"
#include "shape/features/SweepCircle.h"
#include "shape/features/Symmetry.h"

using namespace model;

namespace {

// Takes the radius as a handle that the Belly circle keeps, so a later change through the caller's
// handle reaches the model. Nothing is computed here: the features only refer to one another, and
// the update builds them.
void WriteBottle(ZOLDocument& document, const Length& bellyRadius) {
  const auto table = document.Add("Table", Plane{});
  const auto circle = [&](const std::string& name, double height, const Length& radius) {
    const auto center = document.Add(name + " centre", Point{{0, 0, height}});
    return document.Add(name, Circle{}, CircleCtrRad{.center = center, .support = table, .radius = radius});
  };
  const auto foot = circle("Foot", 0, 25), belly = circle("Belly", 50, bellyRadius), neck = circle("Neck", 140, 12);

  const auto wall = document.Add("Wall", Loft{.sections = {{foot}, {belly}, {neck}}});
  // This is the plane z = 130 + y/4. At y = 12 it lies at 133 and at y = -12 at 127, so the cut
  // stays below the neck at 140 and slants across the wall.
  const auto slant = document.Add("Slant", Plane{{0, 0, 130}, {0, 1, -4}});
  const auto spout = document.Add("Wall with spout", Split{.element = wall, .cutters = {{slant}}});
  const auto base = document.Add("Base", Fill{.boundary = {{foot}}});
  document.Add("Bottle", Assemble{.elements = {spout, base}, .connexityCheck = true});
  // It hangs on the cut wall and not on the assembled bottle, so a new belly rebuilds it although
  // the bottle does not use it.
  document.Add("Inner wall", Offset{.surface = spout, .offset = 2, .alongNormal = false});

  // The bow and the tube around it take nothing from the belly, so neither may show up among the
  // features that the second update builds.
  const auto bow =
      document.Add("Bow", Arc{.center = {25, 0, 75}, .radius = 30, .normal = {0, 1, 0}, .start = -90, .end = 90});
  const auto handle =
      document.Add("Handle", Sweep{},
                   SweepCircle{.subType = ZOLSweepCircleSubType::kCenterAndRadius, .curves = {bow}, .radius = {4}});
  document.Add("Other handle",
               Symmetry{.element = handle, .reference = document.Add("Middle", Plane{.normal = {1, 0, 0}})});
}

/// Updates the document and answers the features that this has built.
std::set<std::string> Update(ZOLDocument& document) {
  // Taken before the update, so that whatever this update builds bears a later stamp, while a
  // feature left alone keeps its older one, or 0 if it was never built.
  const ZOLStamp before = ZOLNextStamp();
  // The document answers the features and not their errors, so each is updated once more for its
  // message. This relies on a failed feature failing again.
  for (const Feature& failed : document.Update()) std::printf("  WRONG: %s\n", failed->Update()->what());
  std::set<std::string> built;
  std::printf("  built:");
  for (const Feature& feature : document.GetFeatures()) {
    // Datums are left out, so the set that the caller compares holds constructed features alone.
    if (feature->GetUpdateStamp() < before || feature->IsOfType("Datum")) continue;
    std::printf("%s %s", built.empty() ? "" : ",", feature->GetName().c_str());
    built.insert(feature->GetName());
  }
  std::printf("\n  the bottle's area is %.1f\n", ZOLMeasure::Size(document.Find("Bottle")->GetBody()));
  return built;
}

/// Follows a cell back through the journals, and answers the curves at which that ends.
std::set<std::string> TraceBack(const Feature& feature, const ZOLCell_var& cell, int depth) {
  constexpr const char* kCells[] = {"a vertex", "an edge", "a face", "a volume"};
  std::printf("%*s%s of %s\n", 2 * depth, "", kCells[cell->GetDimension()], feature->GetName().c_str());
  // An edge ends the walk, and its feature is the answer. Other cells go further back, and a
  // branch where no input owns an origin adds nothing.
  if (cell->GetDimension() == kCurveDimension) return {feature->GetName()};

  // The stored report exists once a feature has been built, so the feature must be updated before
  // it is traced.
  ZOLListPtrZOLCell origins = feature->GetStoredReport()->journal->FindFirsts(cell);
  origins.Append(cell);  // It may be an input's own.
  std::set<std::string> curves;
  for (const Feature& input : feature->GetInputFeatures()) {
    // Each origin is tried against each input, and the walk enters only an input whose body owns
    // it. A curve reached by several ways is still one entry of the set.
    for (const ZOLCell_var& origin : origins) {
      if (origin->BelongsTo(input->GetBody())) curves.merge(TraceBack(input, origin, depth + 1));
    }
  }
  return curves;
}

}  // namespace

bool ShowBottle() {
  ZOLDocument document;
  const Length bellyRadius = 32;
  WriteBottle(document, bellyRadius);
  std::puts("\nA bottle with two handles:");
  Update(document);

  std::puts("With a belly of radius 36 in place of 32:");
  // The circle holds this same length, so setting it is enough to make what depends on it out of
  // date.
  bellyRadius->SetStoredValue(36);
  const std::set<std::string> rebuilt = Update(document);

  std::puts("Where its first face comes from:");
  const Feature bottle = document.Find("Bottle");
  // Domains and cells are counted from 1 here.
  const std::set<std::string> curves = TraceBack(bottle, bottle->GetBody()->GetDomain(1)->GetCell(1), 1);
  // Another update must leave no failure, and the set must match exactly: a missing name means
  // that a change did not get through, and an extra one, such as Foot, Base or Handle, that
  // something was built needlessly.
  return document.Update().IsEmpty() && curves.contains("Foot") &&
         rebuilt == std::set<std::string>{"Belly", "Wall", "Wall with spout", "Bottle", "Inner wall"};
}
