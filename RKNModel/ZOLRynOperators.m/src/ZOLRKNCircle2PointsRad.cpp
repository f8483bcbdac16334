// The circle of a given size through two points, on a surface or across a direction. There is one on each side.
#include "circle/CircleType.h"
#include "common/BuildRoad.h"
#include "common/Inputs.h"
#include "common/SupportPlane.h"
#include "modeler/Points.h"
#include "shape/Extensions.h"
#include "shape/Factory.h"
#include "shape/Queries.h"
#include "shape/features/Circle2PointsRad.h"

namespace rkn {
namespace {

using namespace ZOLRynUtilitiesBody;

// Squared because it is compared with squared lengths, which saves the root. For a resolution of
// 0.001 the bound would be 0.000001.
constexpr double kSquareResolution = ZOLTolerance::kResolution * ZOLTolerance::kResolution;

/// The direction of a line or a plane, as a feature that leaves the document again however the build ends.
class TemporaryDirection {
 public:
  explicit TemporaryDirection(const ZOLISpecObject_var& reference)
      : feature_(ZOLIRKNFactory::CreateDirection(reference)) {}
  // Each object owns one feature in the document. A copy would remove the same feature a second
  // time.
  TemporaryDirection(const TemporaryDirection&) = delete;
  TemporaryDirection& operator=(const TemporaryDirection&) = delete;
  // Also runs when an error leaves the scope, so a failed circle does not leave the feature
  // behind.
  ~TemporaryDirection() { feature_->GetContainer().Remove(feature_); }

  ZOLIRKNDirection_var Get() const { return ZOLIRKNDirection_var(feature_); }

 private:
  ZOLISpecObject_var feature_;
};

/// True for a line, and for a flat surface that misses one of the points.
bool OnlyGivesDirection(const ZOLBody_var& support, const basic::CircleThrough2Points& circle) {
  // A body that gives no point counts as the origin here. PlaneAcross, which needs both points,
  // tests for this and names the one it lacks.
  const ZOLMathPoint a = ZOLPointOfBody(circle.first).value_or(ZOLMathPoint());
  const ZOLMathPoint b = ZOLPointOfBody(circle.second).value_or(ZOLMathPoint());
  // Points closer than the resolution give no chord, and the tests below would mean nothing.
  if ((b - a).SquareNorm() < kSquareResolution) throw InternalError1100();

  std::optional<ZOLMathPlane> plane;
  // An error while looking for the plane is dropped and leaves it empty, so the support is then
  // judged as a line or as a curved surface.
  Attempt([&] { plane = IsBodyAPlanarShell(support); });
  if (!plane) return IsALinearCurve(support).has_value();
  // A flat surface is a real support only if the chord runs along it and both points lie on it.
  // For points (0,0,5) and (10,0,5) and a face at z = 0, the chord passes the first test, but the
  // points are off the face, so only its direction is used.
  return !(b - a).IsOrthogonal(plane->GetNormal()) || !IsThisPointOnThatCurve(a, support) ||
         !IsThisPointOnThatCurve(b, support);
}

/// Of the planes through the two points, the one whose normal is nearest to the direction.
ZOLBody_var PlaneAcross(BuildRun& run, const ZOLIRKNDirection& direction, const basic::CircleThrough2Points& circle) {
  const std::optional<ZOLMathVector> vector = direction.GetDirection();
  if (!vector || !direction.IsValid()) throw InputError("RKNMODELINPUT_ERR_14100");
  const auto a = ZOLPointOfBody(circle.first), b = ZOLPointOfBody(circle.second);
  if (!a || !b) {
    const auto inputs = run.As<ZOLIRKNCircle2PointsRad>();
    // When neither body gives a point, the first one is named.
    throw Naming(InputError("RKNMODELINPUT_ERR_14200"), a ? inputs->GetPoint2() : inputs->GetPoint1());
  }
  // Crossing twice takes out of the direction its part along the chord. With the chord (2,0,0) and
  // the direction (1,0,1), sideways is (0,-2,0) and the normal (0,0,4), which is square to the
  // chord and leans towards the direction.
  const ZOLMathVector chord = *b - *a, sideways = Cross(chord, *vector);
  // A direction along the chord singles out no plane, since all planes through the points would
  // then be equally good.
  if (sideways.SquareNorm() < kSquareResolution) throw InputError("RKNMODELINPUT_ERR_14000");
  return MakeSupportPlane(run, ZOLMathPlane(*a, Cross(sideways, chord)), {}).body;
}

// A direction leads to a plane, a surface through both points serves as it is, and a line or a
// flat surface that misses a point is turned into a direction first.
ZOLBody_var SettleSupport(BuildRun& run, const ZOLISpecObject_var& support, const basic::CircleThrough2Points& circle) {
  if (const ZOLIRKNDirection_var direction{support}) return PlaneAcross(run, *direction, circle);
  if (!OnlyGivesDirection(GetFirstBody(support), circle)) return BodyOf(support);
  // The temporary lives until the end of this statement, so its feature is still in the document
  // while PlaneAcross reads it.
  return PlaneAcross(run, *TemporaryDirection(support).Get(), circle);
}

/// All but the support, which is settled once the report is open.
basic::CircleThrough2Points ReadConstruction(const BuildRun& run) {
  const auto inputs = run.As<ZOLIRKNCircle2PointsRad>();
  const ZOLISpecObject_var first = Mandatory(inputs->GetPoint1()), second = Mandatory(inputs->GetPoint2());
  // Only tested, and its value dropped. An absent support is thus refused before the report is
  // opened.
  Mandatory(inputs->GetSupport());
  return {BodyOf(first),
          BodyOf(second),
          nullptr,
          RadiusOf(*inputs),
          OrientationOf(inputs->GetOrientation()),
          LimitationByPoints(*run.As<ZOLIRKNCircle>())};
}

// Needs a construction whose support is already settled, both for making the circle and for
// projecting it.
ZOLBody_var MakeCircle(BuildRun& run, const basic::CircleThrough2Points& construction) {
  const ZOLBody_var circle = ZOLIBasicBodyFactory_var(run.Factory())->CreateBasicBody(run.Data(), construction);
  if (!run.As<ZOLIRKNCircle2PointsRad>()->GetGeodesic()) return circle;
  // The geodesic circle is the first one projected on the support, and an empty projection is
  // refused here.
  return Made(ProjectOnSupport(run, circle, construction.support));
}

class ZOLRKNCircle2PointsRad final : public CircleType, public ZOLIRKNPreviewMultiple {
 public:
  /// The record of a candidate is its orientation.
  int ComputeMultipleSolutions(ZOLListPtrZOLBody& bodies, std::vector<int>& information) override {
    // Works on a run of its own, opens no report and stores nothing on the feature, since it only
    // offers candidates.
    BuildRun run = BuildRun::OfTypeObject(Feature());
    basic::CircleThrough2Points construction = ReadConstruction(run);
    construction.support = SettleSupport(run, run.As<ZOLIRKNCircle2PointsRad>()->GetSupport(), construction);

    std::vector<std::pair<ZOLBody_var, int>> candidates;
    // The positive side comes first, which fixes the order of the candidates. The orientation read
    // from the feature is overwritten on each pass.
    for (const ZOLOrientation orientation : {kPositive, kNegative}) {
      construction.orientation = orientation;
      // A side that gives no circle is left out. If only the negative one exists, the list holds
      // that circle with kNegative.
      if (auto circle = run.Temporary(MakeCircle(run, construction))) candidates.emplace_back(circle, orientation);
    }
    information.clear();
    // The caller's lists are filled only once both sides have been tried, so an error on the
    // second does not leave the first one's circle in them.
    for (const auto& [circle, orientation] : candidates) {
      bodies.Append(run.GetTemporaries().Keep(circle));
      information.push_back(orientation);
    }
    return bodies.Size();
  }

 private:
  Circle StoreCircle(BuildRun& run) override {
    const auto inputs = run.As<ZOLIRKNCircle2PointsRad>();
    basic::CircleThrough2Points construction = ReadConstruction(run);
    // The report must be there before SettleSupport, which may have to make a plane in this run.
    run.ForceReport({{inputs->GetPoint1(), kNoCopy}, {inputs->GetPoint2(), kNoCopy}, {inputs->GetSupport(), kNoCopy}});
    construction.support = SettleSupport(run, inputs->GetSupport(), construction);

    const ZOLBody_var circle = MakeCircle(run, construction);
    run.Store(circle, {inputs->GetPoint1(), inputs->GetPoint2()});
    // The factory tells of the circle it made last, so no other may be made between MakeCircle and
    // this line. For a geodesic circle these are the data from before the projection.
    return {circle, ZOLIBasicBodyFactory_var(run.Factory())->GetLastCircleData()};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNCircleType, ZOLRKNCircle2PointsRad, "RKNCircle2PointsRad");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNCircle2PointsRad, "RKNCircle2PointsRad");

}  // namespace rkn
