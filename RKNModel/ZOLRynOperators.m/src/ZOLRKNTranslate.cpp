// The translation: along a direction, from point to point, or by coordinates.
#include "ZOLRKNTransfo.h"
#include "common/Inputs.h"
#include "common/ValidDirection.h"
#include "shape/AxisSystem.h"
#include "shape/features/Translate.h"

namespace rkn {
namespace {

const ZOLSoftwareModification ModifRKNTranslateBuild("ModifRKNTranslateBuild", "D9AE0C30-FC37-11D3-9EF6-00508B130755",
                                                     6);
// The base class uses levels 1, 2 and 4 through the thresholds given in the constructor; only 3
// and 5 are tested in the functions below.
enum TranslateLevel {
  kCoverShapeFeature = 1,
  kBodyFromSpec = 2,
  kRefuseUnreadableDirection = 3,
  kCoverSolid = 4,
  kRefuseInactiveAxisSystem = 5,
};

/// A direction that is zero, or unreadable and accepted, is +X.
ZOLMathVector AlongDirection(const ZOLIRKNTranslate& translate, bool mustBeReadable) {
  const ZOLMathDirection direction = VectorOfValid(translate.GetDirection());
  if (mustBeReadable && !translate.GetDirection()->GetDirection()) throw InputError("RKNMODELINPUT_ERR_101");
  // A missing distance counts as 0 and gives no movement; a negative one goes against the
  // direction. A zero direction with distance 10 gives (10, 0, 0).
  return StoredValueOr(translate.GetDistance(), 0) * direction;
}

/// A feature that is not one point counts as the origin.
ZOLMathPoint ReadPoint(const ZOLISpecObject_var& feature) {
  const ZOLListPtrZOLCell vertices = BodyOf(feature)->GetAllCells(kPointDimension);
  // The geometry of the feature comes first, and the vertices count only if that is no point. A
  // line with two end vertices is then read as (0, 0, 0), without an error.
  if (const ZOLPoint_var point{feature->GetGeometry()}) return point->GetMathPoint();
  return vertices.Size() == 1 ? ZOLVertex_var(vertices.First())->GetCellPoint() : ZOLMathPoint();
}

ZOLMathVector BetweenPoints(const ZOLIRKNTranslate& translate) {
  // The start is read in a statement of its own, because C++ does not fix the order in which the
  // operands of a minus are evaluated. An error in the start thus comes before one in the end.
  const ZOLMathPoint start = ReadPoint(translate.GetStartPoint());
  return ReadPoint(translate.GetEndPoint()) - start;
}

/// The coordinates count only when all three are given.
ZOLMathVector ByCoordinates(const ZOLIRKNTranslate& translate, int level) {
  const ZOLIWobParm_var x = translate.GetXCoordinate(), y = translate.GetYCoordinate(), z = translate.GetZCoordinate();
  // With X = 5 and Z = 2 but no Y, the result is the zero vector, not (5, 0, 2).
  const ZOLMathVector coordinates =
      x && y && z ? ZOLMathVector{x->GetStoredValue(), y->GetStoredValue(), z->GetStoredValue()} : ZOLMathVector();

  const ZOLISpecObject_var axisSystem = translate.GetAxisSystem();
  const ZOLIMf3DAxisSystem_var frame(axisSystem);
  if (!frame) return coordinates;
  // Below this level an inactive axis system is still used to convert the coordinates.
  if (level >= kRefuseInactiveAxisSystem && axisSystem->IsInactive()) throw InternalError2100(axisSystem);
  return ConvertCoordinates(frame->GetMathAxis(), coordinates);
}

// Direction and distance demand a readable direction from level 3 on; the unchecked mode never
// does. A mode outside the four cases gives the zero vector, so the element stays where it is.
ZOLMathVector ReadVector(const ZOLIRKNTranslate& translate, int level) {
  switch (translate.GetMode()) {
    case ZOLTranslateMode::kDirectionAndDistance:
      return AlongDirection(translate, /*mustBeReadable=*/level >= kRefuseUnreadableDirection);
    case ZOLTranslateMode::kUncheckedDirectionAndDistance:
      return AlongDirection(translate, /*mustBeReadable=*/false);
    case ZOLTranslateMode::kPointToPoint:
      return BetweenPoints(translate);
    case ZOLTranslateMode::kCoordinates:
      return ByCoordinates(translate, level);
  }
  return {};
}

class ZOLRKNTranslate final : public ZOLRKNTransfo {
 public:
  // The thresholds follow the order of the struct's fields, not that of the levels: 2, 1, 4.
  // Swapping the first two would still compile.
  ZOLRKNTranslate() : ZOLRKNTransfo(ModifRKNTranslateBuild, {kBodyFromSpec, kCoverShapeFeature, kCoverSolid}) {}

  long Build() override {
    return RunTransfo([this](BuildRun& run) {
      const int level = InitConfiguration(run);
      const auto translate = Mandatory(run.As<ZOLIRKNTranslate>());
      const ZOLISpecObject_var element = Mandatory(translate->GetElement());
      // The vector is read before the element, so an error in the direction, the points or the
      // coordinates comes before one in the element's body.
      const ZOLMathTransformation translation(ReadVector(*translate, level));
      StoreImage(run, ReadElement(run, element), translation);
    });
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNTranslate, "RKNTranslate");
ZOL_REGISTER_TIE(ZOLIRKNApplicativeConfiguration, ZOLRKNTranslate, "RKNTranslate");

}  // namespace rkn
