// The circle that touches an element: about a point, or of a given size with its centre on a curve.
#include "circle/TangentCircleType.h"
#include "common/Inputs.h"
#include "shape/features/CircleCenterTangent.h"

namespace rkn {
namespace {

// Describes a circle touching one element, in two variants chosen by the centre element: a point
// gives the centre itself, and anything else is taken as a curve that carries the centre of a
// circle of given radius. StoreCircle first checks that the father has both interfaces, then hands
// over to TangentCircleType, which works from what Describe returns. The variant decides which
// operator is created and which index the touched element has, so the two choices must agree.
const ZOLSoftwareModification ModifRKNCircleCenterTangentBuild("ModifRKNCircleCenterTangentBuild",
                                                               "CCC3311B-60DA-45ED-8627-1787E7DEE0AF", 1);

enum CenterTangentLevel { kKeepNormalOfGivenSupport = 1 };

// Anything but a whole circle is limited by angles here; there is no limitation by contacts as in
// the other tangent circles. The angles are copied in either case.
TangentProblem::Limitation LimitationOf(const ZOLIRKNCircle& circle) {
  using Limitation = ZOLIQBLTopCorner::Limitation;
  const basic::Limitation angles = LimitationByAngles(circle);
  const bool isWhole = circle.GetLimitation() == ZOLCircleLimitation::kWhole;
  return {isWhole ? Limitation::kWhole : Limitation::kAngles, angles.startAngle, angles.endAngle};
}

class ZOLRKNCircleCenterTangent final : public TangentCircleType {
  /// Under a father that is no such circle there is nothing to do, and that is no error.
  Circle StoreCircle(BuildRun& run) override {
    // Describe uses both interfaces without testing them, so this check has to come first.
    if (!run.As<ZOLIRKNCircleCenterTangent>() || !run.As<ZOLIRKNCircle>()) return {};
    return TangentCircleType::StoreCircle(run);
  }

  TangentProblem Describe(BuildRun& run) override {
    run.RecordFlags({ModifRKNCircleCenterTangentBuild});
    const auto inputs = run.As<ZOLIRKNCircleCenterTangent>();
    const ZOLISpecObject_var centerElement = Mandatory(inputs->GetCenterElement());
    const ZOLISpecObject_var tangentElement = Mandatory(inputs->GetTangentElement());
    const ZOLBody_var center = BodyOf(centerElement), touched = BodyOf(tangentElement);

    // The radius is read only for a centre on a curve, and only when the function is called. A
    // circle about a point gets its size from the contact.
    const auto create = [&run, inputs, center, touched](const ZOLBody_var& support) {
      if (IsPointElement(center)) {
        return ZOLQBLCreateTopCornerTgtCenterOnPt(run.Factory(), run.Data(), touched, center, support);
      }
      return ZOLQBLCreateTopCornerTgtCenterOnCrvRad(run.Factory(), run.Data(), center, touched, support,
                                                    RadiusOf(*inputs));
    };
    const auto element = [&](int index) {
      // The index follows the operator's argument order above. About a point, the touched element
      // is passed first and has index 1; with a centre on a curve, the curve comes first and the
      // touched element has index 2. The centre element gets no orientation, side or merging.
      const bool isTouched = index == (IsPointElement(center) ? 1 : 2);
      return TangentProblem::Element{
          .index = index, .isOriented = isTouched, .isSided = isTouched, .mergesDuplicates = isTouched};
    };
    return {.createCorner = create,
            .elements = {element(1), element(2)},
            .reported = {{centerElement, kNoCopy}, {tangentElement, kNoCopy}},
            .limitation = LimitationOf(*run.As<ZOLIRKNCircle>()),
            .spanningPlane = {center, touched},
            .keepsSupportNormal = run.Level(ModifRKNCircleCenterTangentBuild) >= kKeepNormalOfGivenSupport,
            .onNoneChosen = [&run] { throw InternalError("RKNMODELINTERNAL_ERR_3150", {run.Feature()}); }};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNCircleType, ZOLRKNCircleCenterTangent, "RKNCircleCenterTangent");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNCircleCenterTangent, "RKNCircleCenterTangent");

}  // namespace rkn
