// The circle that touches two elements and passes through a point.
#include "circle/TangentCircleType.h"
#include "common/Inputs.h"
#include "shape/features/CircleBitangentPoint.h"

namespace rkn {
namespace {

/// Its levels are those of TangentCircleLevel. The last one only has the modeler's queries given the configuration, and
/// ours need none.
const ZOLSoftwareModification ModifRKNCircleBitangentPointBuild("ModifRKNCircleBitangentPointBuild",
                                                                "D1B66E72-C17B-11D6-8062-0010B5D44DFF", 5);

// Describes the problem and leaves the solving to TangentCircleType. The inputs are read and
// resolved first, then the level of the build flag decides how the elements are treated, and the
// result bundles a creation function with the data for choosing, trimming and reporting.
class ZOLRKNCircleBitangentPoint final : public TangentCircleType {
  TangentProblem Describe(BuildRun& run) override {
    const auto inputs = run.As<ZOLIRKNCircleBitangentPoint>();
    const ZOLISpecObject_var firstElement = Mandatory(inputs->GetFirstElement());
    const ZOLISpecObject_var secondElement = Mandatory(inputs->GetSecondElement());
    const ZOLISpecObject_var passingPoint = Mandatory(inputs->GetPoint());
    const ZOLBody_var first = BodyOf(firstElement), second = BodyOf(secondElement), point = BodyOf(passingPoint);

    run.RecordFlags({ModifRKNCircleBitangentPointBuild});
    const int level = run.Level(ModifRKNCircleBitangentPointBuild);
    // One point among the two elements takes the side from both. With a line and a point, isSided
    // is false for index 2 and for index 1 alike; with two lines it is true for both.
    const auto element = [&](int index) {
      return TangentProblem::Element{.index = index,
                                     .isSided = !IsPointElement(first) && !IsPointElement(second),
                                     .mergesDuplicates = level >= kMergeDuplicateCircles};
    };
    // The function is returned and runs after Describe has ended, so it holds the bodies by value.
    // The run is held by reference and must outlive the description.
    const auto create = [&run, first, second, point](const ZOLBody_var& support) {
      return ZOLQBLCreateTopCornerTgtByPoint(run.Factory(), run.Data(), first, second, point, support);
    };
    // The two elements share a key that depends on the trim mode and the level, as they are the
    // ones handed to the trim below. The passing point is not trimmed and is reported with
    // kNoCopy.
    const std::string_view key = KeyOfTrimmed(inputs->GetTrimMode(), level);
    return {.createCorner = create,
            .elements = {element(2), element(1)},  // In stored choices the first values are the second element's.
            .reported = {{firstElement, key}, {secondElement, key}, {passingPoint, kNoCopy}},
            .limitation = LimitationByContacts(*run.As<ZOLIRKNCircle>()),
            .trim = {inputs->GetTrimMode(), first, second},
            .spanningPlane = {first, second},
            .keepsSupportNormal = level >= kKeepSupportNormal,
            .findsSmartly = level >= kFindCircleSmartly};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNCircleType, ZOLRKNCircleBitangentPoint, "RKNCircleBitangentPt");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNCircleBitangentPoint, "RKNCircleBitangentPt");

}  // namespace rkn
