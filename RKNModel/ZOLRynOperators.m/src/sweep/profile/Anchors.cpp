/*
 * Chooses the two points of the profile that the sweep operator receives. SetAnchors takes two
 * given points first, then points computed from the guides and the spine, then a point with a
 * direction; when no case applies the operator receives nothing. Given points and directions
 * follow the positioning of the profile through Moved, while computing is kept for a profile that
 * stays in place. The level in the inputs decides whether missing points are computed and whether
 * an inverted axis reverses the anchors.
 */
#include "sweep/profile/Anchors.h"

#include "common/Inputs.h"
#include "modeler/Intersect.h"
#include "shape/Queries.h"

namespace rkn::sweep::profile {
namespace {

using namespace ZOLRynUtilitiesBody;
using namespace ZOLRynUtilitiesOperators;
using Anchors = std::array<ZOLMathPoint, 2>;

/// An anchor whose centre cannot be estimated stays at the origin.
ZOLMathPoint CenterOf(const ZOLISpecObject_var& anchor) {
  return EstimateFirstCellCenter(anchor).value_or(ZOLMathPoint());
}

std::optional<ZOLMathPoint> WhereGuidePiercesProfile(const ZOLIRKNSweepUnspec& feature) {
  const ZOLWirePlanarity planarity = IsAPlanarWire(GetFirstBody(feature.GetProfile()));
  if (planarity.kind != ZOLWirePlanarity::kPlanar) return std::nullopt;
  return CreateIntersectionCrvPlane(GetFirstBody(feature.GetFirstGuide()), planarity.plane);
}

/// The second is where the second guide crosses the plane of the spine through the first, which may be given.
Anchors ComputeAnchors(const ZOLIRKNSweepUnspec& feature, const ZOLISpecObject_var& given) {
  const std::optional<ZOLMathPoint> first = given ? CenterOf(given) : WhereGuidePiercesProfile(feature);
  if (!first) throw InternalError1100();
  const std::optional<ZOLMathPlane> plane = ComputeMathPlaneNormalToSpine(feature, *first);
  // Runs whether or not a plane was found, so that a warning left on the feature by that
  // computation does not outlast it.
  ZOLRynBaseBuild::ClearWarningDiagnosis(feature.Feature());
  const auto second = plane ? CreateIntersectionCrvPlane(GetFirstBody(feature.GetGuide(2)), *plane) : std::nullopt;
  // Coincident points would give no direction from the first to the second, which
  // PointAndDirection needs.
  if (!second || first->DistanceTo(*second) <= ZOLTolerance::kResolution) throw InternalError1100();
  return {*first, *second};
}

/// Anchors are picked on the selected profile, and go where the positioning takes it.
Anchors Moved(const Anchors& anchors, const ZOLIRKNPositionTransfo& position) {
  const ZOLMathTransformation motion(position.GetReferenceAxis(), position.GetTargetAxis());
  return {motion * anchors[0], motion * anchors[1]};
}

bool ReversesAnchors(const ZOLIRKNPositionTransfo& position) {
  return position.GetInversion() == ZOLAxisInversion::kFirst || position.GetInversion() == ZOLAxisInversion::kBoth;
}

Anchors GivenAnchors(const Inputs& inputs) {
  const auto& [first, second] = inputs.feature.GetAnchorPoints();
  Anchors anchors{CenterOf(first), CenterOf(second)};
  // The positioning is read only past this point, since a profile in place need not be a
  // ZOLIRKNPositionTransfo.
  if (!inputs.IsPositioned()) return anchors;
  const ZOLVar<ZOLIRKNPositionTransfo> position(inputs.profileAsUsed);
  if (inputs.level >= kInvertAnchorPoints && ReversesAnchors(*position)) std::swap(anchors[0], anchors[1]);
  return Moved(anchors, *position);
}

bool MayCompute(const Inputs& inputs) { return inputs.level >= kComputeMissingAnchors && !inputs.IsPositioned(); }

/// The second is one unit from the first.
Anchors PointAndDirection(const Inputs& inputs) {
  const ZOLVar<ZOLIRKNPositionTransfo> position(inputs.profileAsUsed);
  const ZOLISpecObject_var anchor = position->GetAnchorPoint();
  const ZOLIRKNDirection_var direction(position->GetAnchorDirection());
  const bool hasDirection = direction && direction->IsValid();
  if (MayCompute(inputs) && hasDirection && !anchor) throw InternalError1100();

  ZOLMathPoint point = anchor ? CenterOf(anchor) : position->GetReferenceAxis().GetOrigin();
  // What a direction holds, even one that is not defined: older levels take it as it stands.
  ZOLMathDirection along = direction ? direction->GetComponents().value_or(ZOLMathVector()) : ZOLMathVector();
  // Both points are then computed, starting from the anchor if there is one, and the second serves
  // to give the direction.
  if (MayCompute(inputs) && !hasDirection) {
    const Anchors computed = ComputeAnchors(inputs.feature, anchor);
    point = computed[0];
    along = computed[1] - computed[0];
  }
  const bool isReversed = inputs.level >= kInvertAnchorDirection && ReversesAnchors(*position);
  // For a point at x = 10 and a direction along x, the second anchor is at 11, or at 9 when
  // reversed.
  const Anchors anchors{point, isReversed ? point - along : point + along};
  return inputs.IsPositioned() ? Moved(anchors, *position) : anchors;
}

}  // namespace

void SetAnchors(ZOLIQBLFrFTopologicalSweep& op, const Inputs& inputs) {
  using enum ZOLAnchoringMode;
  const auto set = [&](const Anchors& anchors) { op.SetAnchorPoints(anchors[0], anchors[1]); };
  const auto& [first, second] = inputs.feature.GetAnchorPoints();
  const ZOLAnchoringMode mode = inputs.feature.GetAnchoringMode();
  if (first && second) {
    set(GivenAnchors(inputs));
  } else if (mode == kTwoPoints && MayCompute(inputs) && !second) {
    set(ComputeAnchors(inputs.feature, first));
  } else if (mode == kPointAndDirection || mode == kPointAndDirectionOnProfile) {
    set(PointAndDirection(inputs));
    // The second point only shows a direction here, so its distance from the first must not set
    // the size of the profile.
    op.SetAnchorOption(/*scales=*/false);
  }
}

}  // namespace rkn::sweep::profile
