// The combined curve: where the prisms of two curves meet.
#include <algorithm>
#include <array>

#include "RecuperationPlanSketch.h"
#include "combine/NearestSolution.h"
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/ValidDirection.h"
#include "modeler/Intersect.h"
#include "modeler/LengthLimit.h"
#include "modeler/Prism.h"
#include "shape/Queries.h"
#include "shape/Sketch.h"
#include "shape/features/Combine.h"

// Sweeps two curves into prisms, intersects them and stores the result, or the one solution
// nearest the first curve. ReadCurves resolves the curves, ReadDirections then fills in the sweep
// directions, and HalfLength needs both to make the prisms long enough to meet. The prisms are
// temporaries, and their cells are reported as deleted before the intersection is made. Two flags
// control it: this one covers planes of sketches, identical curves and the way the nearest
// solution is isolated, the other the length of the prisms.
const ZOLSoftwareModification RecuperationPlanSketch("RecuperationPlanSketch", "9E005B6D-C8A7-0000-0280-020A3A000000",
                                                     3);

namespace rkn {
namespace {

using ZOLRynUtilitiesBody::IsAPlanarWire;

enum SketchPlaneLevel { kPlaneOfSketch = 1, kRefuseSameCurve = 2, kNearestInNewBody = 3 };

const ZOLSoftwareModification ModifRKNCombineBuild("ModifRKNCombineBuild", "B61B4E45-E73D-0000-0280-03118F000000", 1);
enum CombineLevel { kLengthenObliquePrisms = 1 };

/// A curve, and the direction in which it is swept.
struct Profile {
  ZOLISpecObject_var feature;
  ZOLBody_var body{};
  ZOLMathVector direction{};
};
using Profiles = std::array<Profile, 2>;

// Leaves the directions at their defaults; ReadDirections must fill them before HalfLength or
// MakePrism uses the profiles.
Profiles ReadCurves(const ZOLIRKNCombine& combine) {
  Profiles profiles{{{Mandatory(combine.GetFirstCurve())}, {Mandatory(combine.GetSecondCurve())}}};
  for (Profile& profile : profiles) profile.body = MandatoryFirstBody(profile.feature);
  return profiles;
}

/// A straight curve has a plane only if a sketch gives it one.
ZOLMathVector NormalOf(const Profile& profile, int level) {
  // A curve that is not planar is refused before the sketch is considered, so a sketch cannot
  // rescue it.
  const ZOLWirePlanarity planarity = IsAPlanarWire(profile.body);
  const bool isStraight = planarity.kind == ZOLWirePlanarity::kStraight;
  if (planarity.kind == ZOLWirePlanarity::kNotPlanar) throw InternalError("RKNMODELINPUT_ERR_1350", {profile.feature});
  // A straight curve of a sketch takes the sketch's plane at every level, as it has none of its
  // own. A curve that does define a plane takes the sketch's only from level 1; below, its own
  // normal counts. The planarity is then asked of the feature, not of the body.
  if (ZOLISketch_var(profile.feature) && (isStraight || level >= kPlaneOfSketch)) {
    return IsAPlanarWire(profile.feature).plane.GetNormal();
  }
  if (isStraight) throw InputError("RKNMODELINPUT_ERR_5200", {profile.feature});
  return planarity.plane.GetNormal();
}

void ReadDirections(const ZOLIRKNCombine& combine, int level, Profiles& profiles) {
  switch (combine.GetCombineType()) {
    case ZOLCombineType::kNormal:
      for (Profile& profile : profiles) profile.direction = NormalOf(profile, level);
      return;
    case ZOLCombineType::kAlongDirections:
      profiles[0].direction = VectorOfValid(combine.GetFirstDirection());
      profiles[1].direction = VectorOfValid(combine.GetSecondDirection());
      return;
  }
  // Reached by a combine type that is neither of the two above, since both cases return.
  throw InternalError1100();
}

/// The longer of the two diagonals from the box of one curve to that of the other.
ZOLMathVector SpanOf(const Profiles& profiles) {
  const ZOLMathBox first = profiles[0].body->GetBoundingBox(), second = profiles[1].body->GetBoundingBox();
  // Along one axis, boxes from 0 to 10 and from 20 to 30 give down = 10 - 20 = -10 and up = 30 - 0
  // = 30, so the span is 30 and covers both boxes.
  const ZOLMathVector down = first.GetHigh() - second.GetLow(), up = second.GetHigh() - first.GetLow();
  return up.Norm() < down.Norm() ? down : up;
}

// The divisor is the absolute value of a cosine. Near zero the quotient would grow without bound,
// so the modeler's length limit takes its place.
double Lengthened(double length, double divisor) {
  return divisor >= ZOLTolerance::AngularEpsilon ? length / divisor : ZOLTolerance::GetLengthLimit();
}

/// How far the prisms reach on either side. They meet the farther away, the less they point along the span and the
/// nearer they are to parallel.
double HalfLength(const Profiles& profiles, int level) {
  const ZOLMathVector span = SpanOf(profiles), &first = profiles[0].direction, &second = profiles[1].direction;
  if (level < kLengthenObliquePrisms) return span.Norm();
  const double alongSpan =
      std::max(std::abs(std::cos(first.GetAngleTo(span))), std::abs(std::cos(second.GetAngleTo(span))));
  // The cosine of the angle plus a quarter turn is, in absolute value, the sine of the angle
  // between the directions. With a span of 100, a better direction at 60 degrees to it and 30
  // degrees between the two, the length is 100 / 0.5 = 200, then 200 / 0.5 = 400. Perpendicular
  // directions add nothing; parallel ones give the length limit.
  return Lengthened(Lengthened(span.Norm(), alongSpan), std::abs(std::cos(first.GetAngleTo(second) + ZOLPI / 2)));
}

// The sweep runs from minus to plus halfLength, so the prism is twice that long and the curve may
// lie on either side of the other.
ZOLBody_var MakePrism(BuildRun& run, const Profile& profile, double halfLength) {
  return Made(run.Temporary(ResultOf(
      ZOLQBLCreateTopPrism(run.Factory(), run.Data(), profile.body, profile.direction, -halfLength, halfLength))));
}

/// The cells that the journal has created. On the way, an information of 0, which tells nothing apart, is cleared.
ZOLListPtrZOLCell CollectConstructedObjects(const ZOLNTXJournalList& journal) {
  ZOLListPtrZOLCell constructed;
  for (const ZOLNTXJournalItem_var& item : journal.GetAllItems()) {
    if (item->GetAssociatedInfo() == 0) item->SetAssociatedInfo(std::nullopt);
    if (item->GetType() == ZOLNTXJournal::Type::kCreation) constructed.Append(item->GetConstructedObject());
  }
  return constructed;
}

ZOLBody_var IntersectPrisms(BuildRun& run, const Profiles& profiles, double halfLength) {
  const ZOLBody_var first = MakePrism(run, profiles[0], halfLength);
  const ZOLBody_var second = MakePrism(run, profiles[1], halfLength);
  // This must stand between the prisms and the intersection. By now the journal holds the
  // creations of both prisms, which do not survive into the result; done later, it would also
  // report the cells of the intersection as deleted.
  if (run.Journal()) run.Journal()->ReportDeletion(CollectConstructedObjects(*run.Journal()));
  return Mandatory(run.Temporary(ResultOf(ZOLQBLCreateTopIntersect(run.Factory(), run.Data(), first, second))));
}

void BuildCombine(BuildRun& run) {
  const auto combine = run.As<ZOLIRKNCombine>();
  Profiles profiles = ReadCurves(*combine);
  run.RecordFlags({RecuperationPlanSketch, ModifRKNCombineBuild});
  const int level = run.Level(RecuperationPlanSketch);
  // This compares the features, not the bodies, so two features with equal geometry pass. Below
  // level 2 the same curve is accepted twice.
  if (level >= kRefuseSameCurve && profiles[0].feature == profiles[1].feature) {
    throw InputError("RKNMODELINPUT_ERR_10000");
  }
  ReadDirections(*combine, level, profiles);
  const double halfLength = HalfLength(profiles, run.Level(ModifRKNCombineBuild));

  run.OpenReport({{profiles[0].feature, kNoCopy}, {profiles[1].feature, kNoCopy}});
  const ZOLBody_var solutions = IntersectPrisms(run, profiles, halfLength);
  // With at most one domain there is nothing to choose, so the solutions are stored whole even in
  // nearest mode.
  if (combine->GetSolutionMode() != ZOLCombineSolutionMode::kNearest || solutions->GetNbDomains() <= 1) {
    run.Store(solutions);
  } else if (level >= kNearestInNewBody) {
    run.Store(combine::ExtractNearest(run, solutions, profiles[0].body));
  } else {
    // Below level 3 the other domains are removed from the solutions body itself, which is then
    // stored; from level 3 a separate body is extracted. In both ways the first curve is the one
    // that nearness is measured from.
    combine::RemoveAllButNearest(run, *solutions, *profiles[0].body);
    run.Store(solutions);
  }
}

class ZOLRKNCombine final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override {
    return RunBuild(Feature(), {.resetCache = ResetCache::kUnlessReportError, .checkAttributeMapping = false},
                    BuildCombine);
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNCombine, "RKNCombine");

}  // namespace rkn
