// The circle of a given size about a centre, projected on its support if it is geodesic.
#include "circle/CircleType.h"
#include "common/Inputs.h"
#include "modeler/Points.h"
#include "modeler/TopCircle.h"
#include "shape/Queries.h"
#include "shape/features/CircleCtrRad.h"

namespace rkn {
namespace {

// Builds a circle from centre, support and radius, either with the basic body factory or with the
// modeler's circle operator, and makes it geodesic on request. Two independent flags steer it: one
// settles whether the circle gets a reference point to start from, the other the tangent plane,
// the projection, the choice of builder and the completion of the report. StoreCircle picks the
// builder, projects if needed, completes the journal and then stores.
const ZOLSoftwareModification ModifRKNCircleCtrRadBuild2("ModifRKNCircleCtrRadBuild2",
                                                         "9C221B5A-3328-0000-0280-020A3A000000", 1);
const ZOLSoftwareModification ModifRKNCircleCtrRadBuild("ModifRKNCircleCtrRadBuild",
                                                        "A1BFEBBA-46A5-0000-0280-020A3A000000", 6);

enum CtrRadLevel2 { kStartAlongSupportAxis = 1 };
// The steps add up, since levels are compared with >=. Level 5 has no step of its own here and
// acts like level 4. These numbers do not compare with those of CtrRadLevel2, which belong to the
// other flag.
enum CtrRadLevel {
  kWorkInTangentPlane = 1,
  kNearestProjection = 2,
  kTrySecondDirection = 3,
  kGeodesicFromOperator = 4,
  kCompleteReport = 6,
};

/// The point towards which the circle starts: along the first direction of the support's frame.
ZOLMathPoint ReferencePoint(const ZOLISpecObject_var& support, const basic::CircleOfRadius& circle, int level) {
  const ZOLMathPlane frame = ZOLRKNGetAxis(support);
  const ZOLMathPoint center = ZOLPointOfBody(circle.center).value_or(ZOLMathPoint());
  // Below level 1, or where no normal is found, the reference is simply the centre moved by the
  // first direction, without projection.
  const auto normal = level >= kWorkInTangentPlane ? ZOLRKNGetNormale(circle.support, circle.center) : std::nullopt;
  if (!normal) return center + frame.GetFirstDirection();

  const ZOLMathPlane tangentPlane(center, *normal);
  const ZOLMathPoint reference = tangentPlane.Project(center + frame.GetFirstDirection());
  // A first direction parallel to the normal projects onto the centre and gives no direction to
  // start in. With centre (0,0,0), normal (1,0,0) and first direction (1,0,0), the distance is 0;
  // a second direction (0,1,0) then gives the reference (0,1,0).
  const bool isLost = level >= kTrySecondDirection && reference.DistanceTo(center) < ZOLTolerance::kResolution;
  return isLost ? tangentPlane.Project(center + frame.GetSecondDirection()) : reference;
}

// Sets up the operator with the angles and, if the second flag allows, the reference point, then
// takes its result. These settings must precede ResultOf.
ZOLBody_var CircleFromOperator(BuildRun& run, const ZOLISpecObject_var& support, const basic::CircleOfRadius& circle) {
  const int level = run.Level(ModifRKNCircleCtrRadBuild);
  const bool hasReference = run.Level(ModifRKNCircleCtrRadBuild2) >= kStartAlongSupportAxis;
  ZOLBody_var tangentPlane;
  // The plane needs both flags: the circle is drawn in it only when it also gets a reference
  // point. It serves this construction alone and is therefore a temporary; otherwise the operator
  // works on the support itself.
  if (hasReference && level >= kWorkInTangentPlane) {
    const basic::PlaneTangentToSurface construction{circle.center, circle.support};
    tangentPlane = run.Temporary(ZOLIBasicBodyFactory_var(run.Factory())->CreateBasicBody(run.Data(), construction));
  }
  const auto op = Made(ZOLQBLCreateTopCircleCenterRadius(run.Factory(), run.Data(), circle.center,
                                                         tangentPlane ? tangentPlane : circle.support, circle.radius));
  op->SetStartAngle(circle.limitation.startAngle);
  op->SetEndAngle(circle.limitation.endAngle);
  if (hasReference) op->SetReferencePoint(ReferencePoint(support, circle, level));
  return ResultOf(op);
}

/// The host cannot name a cell of which the report says nothing.
void CompleteReport(ZOLNTXJournalList& journal, const ZOLBody& circle) {
  ZOLListPtrZOLCell unreported = circle.GetAllCells();
  // What stays in the list are the cells without a report. They are added below as creations with
  // no origin, and Tass runs only if there was at least one.
  unreported.RemoveIf([&](const ZOLCell_var& cell) { return !journal.SearchReportsAbout(cell).IsEmpty(); });
  for (const ZOLCell_var& cell : unreported) journal.ReportCreation({}, cell);
  if (!unreported.IsEmpty()) journal.Tass();
}

class ZOLRKNCircleCtrRad final : public CircleType {
  Circle StoreCircle(BuildRun& run) override {
    const auto inputs = run.As<ZOLIRKNCircleCtrRad>();
    const ZOLISpecObject_var center = Mandatory(inputs->GetCenter());
    const ZOLISpecObject_var support = Mandatory(inputs->GetSupport());
    const basic::CircleOfRadius construction{BodyOf(center), BodyOf(support), RadiusOf(*inputs),
                                             LimitationByAngles(*run.As<ZOLIRKNCircle>())};
    run.RecordFlags({ModifRKNCircleCtrRadBuild2, ModifRKNCircleCtrRadBuild});
    const int level = run.Level(ModifRKNCircleCtrRadBuild);
    run.ForceReport({{center, kNoCopy}, {support, kNoCopy}});

    const ZOLIBasicBodyFactory_var factory(run.Factory());
    // The factory is used only for a geodesic circle below level 4. At level 3 a geodesic circle
    // comes from the factory and a plain one from the operator; at level 4 both come from the
    // operator.
    ZOLBody_var circle = inputs->GetGeodesic() && level < kGeodesicFromOperator
                             ? factory->CreateBasicBody(run.Data(), construction)
                             : CircleFromOperator(run, support, construction);
    if (inputs->GetGeodesic()) {
      circle =
          MakeGeodesic(run, MadeThroughPoints(circle, {center}), construction.support, level >= kNearestProjection);
    }
    // This waits until after the projection, so that the cells examined are those of the body that
    // is stored. A null circle has no cells to look at and is skipped.
    if (circle && level >= kCompleteReport) CompleteReport(*run.Journal(), *circle);
    run.Store(circle, {center});
    return {circle, factory->GetLastCircleData()};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNCircleType, ZOLRKNCircleCtrRad, "RKNCircleCtrRad");

}  // namespace rkn
