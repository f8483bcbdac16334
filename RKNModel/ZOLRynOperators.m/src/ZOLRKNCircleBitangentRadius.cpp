// The circle of a given size that touches two elements.
#include "circle/TangentCircleType.h"
#include "common/Inputs.h"
#include "shape/features/CircleBitangentRadius.h"

namespace rkn {
namespace {

// Describes the circle of a given radius touching two elements, for TangentCircleType to solve.
// The build level read from this flag decides about sides, merging of duplicates, the support's
// normal and the smart search. The operator receives the two elements in reverse order, and the
// element indices follow that order, while the report, the trim and the spanning plane keep the
// order of the inputs.
const ZOLSoftwareModification ModifRKNCircleBitangentRadiusBuild("ModifRKNCircleBitangentRadiusBuild",
                                                                 "1BEA1E90-C189-11D6-8062-0010B5D44DFF", 5);

/// The levels below are those of TangentCircleLevel.
constexpr int kSetSideBesidePoint = 5;

class ZOLRKNCircleBitangentRadius final : public TangentCircleType {
  TangentProblem Describe(BuildRun& run) override {
    const auto inputs = run.As<ZOLIRKNCircleBitangentRadius>();
    const ZOLISpecObject_var firstElement = Mandatory(inputs->GetFirstElement());
    const ZOLISpecObject_var secondElement = Mandatory(inputs->GetSecondElement());
    const ZOLBody_var first = BodyOf(firstElement), second = BodyOf(secondElement);
    const double radius = RadiusOf(*inputs);

    run.RecordFlags({ModifRKNCircleBitangentRadiusBuild});
    const int level = run.Level(ModifRKNCircleBitangentRadiusBuild);
    const bool hasPoint = IsPointElement(first) || IsPointElement(second);
    const auto element = [&](int index, const ZOLBody_var& body) {
      // From level 5 the side is settled for each element by itself; below, one point takes it
      // from both. For a line and a point, level 4 leaves both without a side, while level 5 gives
      // one to the line and none to the point.
      return TangentProblem::Element{.index = index,
                                     .isSided = level >= kSetSideBesidePoint ? !IsPointElement(body) : !hasPoint,
                                     .mergesDuplicates = level >= kMergeDuplicateCircles};
    };
    // Stored choices rely on the operator's taking the second element first.
    const auto create = [&run, first, second, radius](const ZOLBody_var& support) {
      // The swap goes together with the indices below: second is the operator's element 1 and
      // first its element 2. Changing one without the other would match stored choices with the
      // wrong element.
      return ZOLQBLCreateTopCornerBiTgt(run.Factory(), run.Data(), second, first, support, radius);
    };
    const std::string_view key = KeyOfTrimmed(inputs->GetTrimMode(), level);
    // Unlike the circle through a point, this one asks for a plane, and it gives up the smart
    // search at every level as soon as one element is a point.
    return {.createCorner = create,
            .elements = {element(2, first), element(1, second)},
            .reported = {{firstElement, key}, {secondElement, key}},
            .limitation = LimitationByContacts(*run.As<ZOLIRKNCircle>()),
            .trim = {inputs->GetTrimMode(), first, second},
            .spanningPlane = {first, second},
            .needsPlane = true,
            .keepsSupportNormal = level >= kKeepSupportNormal,
            .findsSmartly = level >= kFindCircleSmartly && !hasPoint};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIRKNCircleType, ZOLRKNCircleBitangentRadius, "RKNCircleBitangentRad");
ZOL_REGISTER_TIE(ZOLIRKNPreviewMultiple, ZOLRKNCircleBitangentRadius, "RKNCircleBitangentRad");

}  // namespace rkn
