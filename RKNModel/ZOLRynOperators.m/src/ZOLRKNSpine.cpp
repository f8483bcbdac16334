// The spine: a curve computed from sections or guides, for a sweep or a multi-sections surface to follow.
#include <algorithm>

#include "common/BuildRoad.h"
#include "common/InputBodies.h"
#include "common/Inputs.h"
#include "common/LayDown.h"
#include "shape/Queries.h"
#include "shape/features/Spine.h"

namespace rkn {
namespace {

using ZOLRynUtilitiesBody::SpecBody;

// Computes a spine from sections, from guides or from both. BuildSpine reads all the bodies, lays
// the first and last sections down on their tangent elements where these give a usable support,
// then creates the operator and adds the optional element, the guides and the orientation before
// taking the result. The level read for ModifRKNSpineBuild affects only the orientation.
const ZOLSoftwareModification ModifRKNSpineBuild("ModifRKNSpineBuild", "D97EDDA6-D012-4103-8652-ED9646EBF7D5", 1);
enum SpineLevel { kOrientOnlyThroughPlanes = 1 };

// Keeps the order and the count, so that the first and last bodies still match the first and last
// features when an error has to name them.
ZOLListPtrZOLBody RequiredBodies(const ZOLListValZOLISpecObject_var& features) {
  ZOLListPtrZOLBody bodies;
  for (const ZOLISpecObject_var& feature : features) bodies.Append(RequiredBodyOf(feature));
  return bodies;
}

/// No body when the element is absent or an infinite plane: nothing is laid down on those.
SpecBody SupportOf(const ZOLISpecObject_var& tangent) {
  const ZOLBody_var body = OptionalBodyOf(tangent);
  const bool isInfinitePlane = ZOLPlane_var(tangent) && ZOLRynUtilitiesBody::IsAnInfiniteFace(body).value_or(false);
  return {isInfinitePlane ? nullptr : body, tangent};
}

// A section already on the support is kept as it is, and a successful lay down returns the new
// body. All other outcomes throw, naming both features; unless the section is off the support, a
// body is first required and made temporary.
ZOLBody_var LaidDown(BuildRun& run, const SpecBody& section, const SpecBody& support) {
  if (!support.body) return section.body;
  const auto op = ZOLQBLCreateLayDownOperator(run.Factory(), run.Data(), section.body, support.body);
  op->SetTolerance(LayDownToleranceOf(run.Feature()));
  const ZOLBody_var laid = ResultOf(op);
  if (op->GetStatus() == ZOLLayDownDiagnostic::kAlreadyOn) return section.body;
  if (op->GetStatus() != ZOLLayDownDiagnostic::kOffSupport) run.Temporary(Made(laid));
  if (op->GetStatus() == ZOLLayDownDiagnostic::kLaidDown) return laid;
  throw OffSupportError(section.feature, support.feature);
}

// True for an empty list as well, so a spine built from guides alone can still take a given
// orientation.
bool AreAllPlanes(const ZOLListValZOLISpecObject_var& sections) {
  return std::all_of(sections.begin(), sections.end(), [](const ZOLISpecObject_var& section) {
    return ZOLRynUtilitiesBody::GetGeometryType(section) == ZOLGeometryType::kPlane;
  });
}

void SetOrientation(ZOLIQBLTopSpine& op, const ZOLIRKNSpine& spine, int level) {
  using enum ZOLIQBLTopSpine::Orientation;
  const bool isGiven = spine.GetOrientation() == kAlong || spine.GetOrientation() == kAgainst;
  // Below this level an orientation is set in all cases, automatic if none was given. From it on,
  // the operator is left untouched unless one was given and the sections are all planes.
  if (level < kOrientOnlyThroughPlanes || (isGiven && AreAllPlanes(spine.GetSections().sections))) {
    op.SetOrientation(isGiven ? spine.GetOrientation() : kAutomatic);
  }
}

void BuildSpine(BuildRun& run) {
  const auto spine = run.As<ZOLIRKNSpine>();
  const auto [features, startTangent, endTangent] = spine->GetSections();
  ZOLListPtrZOLBody sections = RequiredBodies(features);
  const ZOLListPtrZOLBody guides = RequiredBodies(spine->GetGuides());
  const SpecBody startSupport = SupportOf(startTangent), endSupport = SupportOf(endTangent);
  run.RecordFlags({ModifRKNSpineBuild});

  if (!sections.IsEmpty()) {
    // The list counts from 1. With a single section both lines change the same entry, and the
    // second starts from the body that the first laid down.
    sections[1] = LaidDown(run, {sections.First(), features.First()}, startSupport);
    sections[sections.Size()] = LaidDown(run, {sections.Last(), features.Last()}, endSupport);
  }

  const auto op = Made(ZOLQBLCreateTopSpine(run.Factory(), run.Data(), sections));
  // Its body is taken last, after those of the tangent elements.
  if (const ZOLISpecObject_var start = spine->GetOptionalElement()) op->SetElement(BodyOf(start));
  if (!guides.IsEmpty()) {
    using enum ZOLIQBLTopSpine::GuideMode;
    op->SetGuides(guides);
    // The mode depends on the sections, so guides without them must define the spine alone.
    op->SetGuideMode(sections.IsEmpty() ? kAlone : kWithSections);
  }
  SetOrientation(*op, *spine, run.Level(ModifRKNSpineBuild));
  run.Store(Made(ResultOf(op)));
}

class ZOLRKNSpine final : public ZOLRynBaseBuild, public ZOLIBuild {
 public:
  long Build() override { return RunBuild(Feature(), {}, BuildSpine); }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNSpine, "RKNSpine");

}  // namespace rkn
