// The circle that touches three elements.
#include "circle/TangentCircleType.h"
#include "common/Inputs.h"
#include "shape/features/CircleTritangent.h"

namespace rkn {
namespace {

/// Its levels are those of TangentCircleLevel.
const ZOLSoftwareModification ModifRKNCircleTritangentBuild("ModifRKNCircleTritangentBuild",
                                                            "F76AA150-C199-11D6-8062-0010B5D44DFF", 4);

// Resolves three elements and describes the circle touching them for TangentCircleType. Here the
// indices follow the order of the inputs, without the reversal found in the circles with two
// elements. The first and the third element bound the trim, and the second is just touched.
class ZOLRKNCircleTritangent final : public TangentCircleType {
  TangentProblem Describe(BuildRun& run) override {
    const auto inputs = run.As<ZOLIRKNCircleTritangent>();
    const ZOLISpecObject_var firstElement = Mandatory(inputs->GetFirstElement());
    const ZOLISpecObject_var secondElement = Mandatory(inputs->GetSecondElement());
    const ZOLISpecObject_var thirdElement = Mandatory(inputs->GetThirdElement());
    const ZOLListPtrZOLBody bodies{BodyOf(firstElement), BodyOf(secondElement), BodyOf(thirdElement)};

    run.RecordFlags({ModifRKNCircleTritangentBuild});
    const int level = run.Level(ModifRKNCircleTritangentBuild);
    const auto element = [&](int index) {
      // The test covers all three bodies, so a single point takes the side from every element. Two
      // lines and a point give isSided false three times.
      return TangentProblem::Element{.index = index,
                                     .isSided = std::none_of(bodies.begin(), bodies.end(), IsPointElement),
                                     .mergesDuplicates = level >= kMergeDuplicateCircles};
    };
    // The list is captured by value, as the function is called after Describe has returned; the
    // run is captured by reference and must still exist then.
    const auto create = [&run, bodies](const ZOLBody_var& support) {
      // This list counts from 1, so its three bodies are bodies[1] to bodies[3].
      return ZOLQBLCreateTopCornerTriTangent(run.Factory(), run.Data(), bodies[1], bodies[2], bodies[3], support);
    };
    const std::string_view key = KeyOfTrimmed(inputs->GetTrimMode(), level);
    // The key for trimmed elements goes to the first and third elements, which are those passed to
    // the trim. The second is reported with kNoCopy in every trim mode.
    return {.createCorner = create,
            .elements = {element(1), element(2), element(3)},
            .reported = {{firstElement, key}, {secondElement, kNoCopy}, {thirdElement, key}},
            .limitation = LimitationByContacts(*run.As<ZOLIRKNCircle>()),
            .trim = {inputs->GetTrimMode(), bodies.First(), bodies.Last()},
            .spanningPlane = bodies,
            .keepsSupportNormal = level >= kKeepSupportNormal,
            .findsSmartly = level >= kFindCircleSmartly};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNCircleType, ZOLRKNCircleTritangent, "RKNCircleTritangent");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNCircleTritangent, "RKNCircleTritangent");

}  // namespace rkn
