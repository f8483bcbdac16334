/*
 * Checks features through the interfaces they answer to, such as laws, frames and display events.
 * Each function writes a small model into the document it is given, updates it and reduces the
 * answer to one number, so that a single loop can compare them all with a table of expected
 * values. A failed update is raised and not caught here.
 */
#include "Services.h"

#include <cstdio>

#include "Scene.h"
#include "modeler/Law.h"
#include "modeler/Measure.h"
#include "object/Settings.h"
#include "shape/Display.h"
#include "shape/features/AxisLine.h"
#include "shape/features/IntegratedLaw.h"
#include "shape/features/LawDistProj.h"
#include "shape/features/Mask.h"
#include "shape/features/SweepUnspec.h"
#include "shape/features/WorkingSupport.h"

using namespace scenes;

namespace {

// Answers the feature again, so that an update can stand inside the expression that reads its
// result.
model::Feature Updated(const model::Feature& feature) {
  if (const ZOLErrorPtr error = feature->Update()) error->Throw();
  return feature;
}

double AtAQuarter(const model::Feature& law) { return ZOLIWobLaw_var(Updated(law))->GetGeometricLaw()->Evaluate(0.25); }

// The distance between the lines grows from 10 to 30 over the length, so a quarter of the way
// along it is 10 + 20 * 0.25 = 15.
double DistanceLaw(ZOLDocument& document) {
  return AtAQuarter(document.Add(model::LawDistProj{.reference = Line(document, {0, 0}, {100, 0}),
                                                    .definition = Line(document, {0, 10}, {100, 30}),
                                                    .supportNormal = {0, 0, 1}}));
}

// From 2 to 6, a quarter of the way: 2 + 4 * 0.25 = 3.
double LinearLaw(ZOLDocument& document) {
  return AtAQuarter(document.Add(model::IntegratedLaw{ZOLRKNBasicLawType::kLinear, 2, 6}));
}

/// It is cut to the diagonal of its element.
double AxisLineLength(ZOLDocument& document) {
  const auto axis = document.Add(
      model::AxisLine{document.Add(model::InfiniteLine{}), document.Add(model::Box{{0, 0, 0}, {30, 40, 120}})});
  ZOLBody_var body;
  // The setting belongs to the host and not to the document, so it is on just for this update and
  // exchange and is put back before other features are asked. The box's diagonal is the root of
  // 900 + 1600 + 14400, which is 130.
  ZOLGetHostSettings().limitAxisLines = true;
  ZOLVar<ZOLIRKNDataExchange>(Updated(axis))->GetExchangedBody(body);
  ZOLGetHostSettings().limitAxisLines = false;
  return ZOLMeasure::Size(body);
}

double GridHeight(ZOLDocument& document) {
  const auto grid = document.Add(model::CartesianGrid{});
  // Updating the support is what places the grid, which is why the origin is then read from the
  // grid. The point given lies at z = 9, but the origin must lie in the plane, at z = 4.
  Updated(document.Add(model::WorkingSupport{document.Add(model::Plane{{0, 0, 4}}), PointAt(document, 1, 2, 9), grid}));
  return ZOLVar<ZOLIRKNCartesianGrid>(grid)->GetOrigin().value().z;
}

/// The guide is a quarter circle that starts at (50, 0, 0).
double FirstFrameOfSweep(ZOLDocument& document) {
  const auto sweep = Updated(Named("SweepUnspecOneGuide").write(document));
  // The companion is made as a part of the sweep's type object, not of the sweep itself, and the
  // sweep is updated first.
  const auto companion = document.CreateFeature("", kSweepCompanionLateType, sweep->GetInternalTypeObject());
  ZOLMathAxis frame;
  ZOLVar<ZOLIRKNDefaultPositioner>(Updated(companion))->GetSecondDefaultAxis(frame);
  return frame.GetOrigin().x;
}

/// One that is shown is modified and redrawn.
double MaskEvents(ZOLDocument& document) {
  const ZOLIModelEvents_var events(Updated(document.Add(model::Mask{}, model::Display{.isShown = true})));
  return static_cast<double>(events->GetEvents().size());
}

// Turns the presence of a body into 1 or 0, so that having none can be compared like the other
// numbers.
double SelectionBodies(ZOLDocument& document) {
  return Updated(document.Add(model::MultiSelection{{PointAt(document, 0, 0)}}))->GetBody() ? 1 : 0;
}

}  // namespace

bool ShowServices() {
  const struct {
    const char *lateType, *what;
    double (*ask)(ZOLDocument&);
    double expected;
  } services[] = {
      {"RKNLawDistProj", "value at a quarter", DistanceLaw, 15},
      {"RKNIntegratedLaw", "value at a quarter", LinearLaw, 3},
      {"RKNAxisLine", "length for exchange", AxisLineLength, 130},
      {"RKNWSupport, RKNCartGrid", "z of the grid's origin", GridHeight, 4},
      {"RKNSweepUnspecPosInputs", "x of the first frame", FirstFrameOfSweep, 50},
      {"RKNMask", "display events", MaskEvents, 2},
      {"RKNMultiSel", "bodies", SelectionBodies, 0},
  };
  std::puts("\nFeatures that answer something else than a body, within 1e-6 relative:");
  bool areRight = true;
  for (const auto& [lateType, what, ask, expected] : services) {
    // A new document for each row keeps the models apart.
    ZOLDocument document;
    const double found = ask(document);
    // The bound scales with the expected value, so where 0 is expected the answer must be exactly
    // 0, as it is for a selection without a body.
    const bool isRight = std::abs(found - expected) <= kExact * expected;
    std::printf("  %-26s %-24s %12.6f %12.6f  %s\n", lateType, what, found, expected, isRight ? "match" : "WRONG");
    areRight &= isRight;
  }
  return areRight;
}
