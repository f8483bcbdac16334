// The rotation: about an axis, by an angle or from one element to another; or by three points.
#include "ZOLRKNTransfo.h"
#include "modeler/BodyQueries.h"
#include "shape/features/Rotate.h"

namespace rkn {
namespace {

// Rotates an element by computing one transformation and applying it through the shared base
// class. Build sets up the configuration, reads the element, then has ReadRotation turn the chosen
// mode into an angle and an axis, which StoreImage applies. The level returned by
// InitConfiguration decides how strictly the axis and the three points are judged.
const ZOLSoftwareModification ModifRKNRotateBuild("ModifRKNRotateBuild", "A18F34D0-FC38-11D3-9EF6-00508B130755", 8);
// The three cover and body levels are handed to the base class by the constructor; the others are
// compared with >= in the functions below.
enum RotateLevel {
  kCoverShapeFeature = 1,
  kBodyFromSpec = 2,
  kCoverSolid = 3,
  kCanonicalAxis = 4,
  kRefuseCurvedAxis = 5,
  kRefuseAlignedPoints = 7,
};

/// The direction is always the body's, so a reversed axis reverses the rotation.
ZOLMathLine AxisLine(const ZOLBody_var& axis, const ZOLISpecObject_var& given, int level) {
  const ZOLMathDirection direction = ZOLRKNGetMathDirectionFromBody(axis).value_or(ZOLMathDirection());
  const ZOLWire_var wire(axis->GetDomain(1));
  if (wire && level >= kCanonicalAxis) {
    if (const ZOLLine_var line{wire->GetCell(1)->GetCellGeometry()}) return {line->GetOrigin(), direction};
  }
  // What is left is not a straight wire, or the level is below kCanonicalAxis. From level 5 it is
  // refused; at level 4 a curved wire gives the default line; otherwise the axis passes through
  // the estimated centre of the first cell.
  if (level >= kRefuseCurvedAxis) throw Naming(InternalError1100(), given);
  if (wire && level >= kCanonicalAxis) return {};
  return {ZOLRynUtilitiesBody::EstimateFirstCellCenter(axis).value_or(ZOLMathPoint()), direction};
}

// The angle is measured about the same axis that the rotation then uses, from the first element to
// the second, so swapping them reverses the motion.
ZOLMathTransformation BetweenElements(const ZOLIRKNRotate& rotate, const ZOLMathLine& axis) {
  const ZOLISpecObject_var first = Mandatory(rotate.GetFirstElement()), second = Mandatory(rotate.GetSecondElement());
  const ZOLRynUtilitiesBodyPrivate::AngleElement from{BodyOf(first), rotate.GetFirstElementOption()};
  const ZOLRynUtilitiesBodyPrivate::AngleElement to{BodyOf(second), rotate.GetSecondElementOption()};
  return {ZOLRynUtilitiesBodyPrivate::GetAngleForAxisTwoElementsMode(from, to, axis), axis};
}

/// A body without a point counts as the origin.
ZOLMathPoint ReadPoint(const ZOLISpecObject_var& feature) {
  const ZOLPoint_var point(ZOLRKNGetGeoFromBody(BodyOf(feature), kPointDimension));
  return point ? point->GetMathPoint() : ZOLMathPoint();
}

/// About the second point, in the plane of the three, from the first towards the third.
ZOLMathTransformation ByThreePoints(const ZOLIRKNRotate& rotate, int level) {
  const ZOLISpecObject_var features[] = {Mandatory(rotate.GetFirstPoint()), Mandatory(rotate.GetSecondPoint()),
                                         Mandatory(rotate.GetThirdPoint())};
  const ZOLMathPoint first = ReadPoint(features[0]), pivot = ReadPoint(features[1]), third = ReadPoint(features[2]);
  const ZOLMathVector from = first - pivot, to = third - pivot;
  // Testing the shorter vector catches a first or third point that coincides with the pivot; the
  // parallel test catches three points in line.
  const bool spanNoPlane = std::min(from.Norm(), to.Norm()) < ZOLTolerance::kResolution || from.IsParallel(to);
  if (spanNoPlane && level >= kRefuseAlignedPoints) throw InternalError("RKNMODELINPUT_ERR_15600");
  // With the pivot at the origin, the first point on x and the third on y, the normal is z and the
  // angle a quarter turn. Swapping the outer points flips the normal too.
  const ZOLMathDirection normal = Cross(from, to);
  return {from.GetAngleTo(to, normal), {pivot, normal}};
}

class ZOLRKNRotate final : public ZOLRKNTransfo {
 public:
  ZOLRKNRotate() : ZOLRKNTransfo(ModifRKNRotateBuild, {kBodyFromSpec, kCoverShapeFeature, kCoverSolid}) {}

  long Build() override {
    return RunTransfo([this](BuildRun& run) {
      const auto rotate = Mandatory(run.As<ZOLIRKNRotate>());
      const ZOLISpecObject_var feature = Mandatory(rotate->GetElement());
      const int level = InitConfiguration(run);
      ZOLRynUtilitiesBodyPrivate::StoreAngleForAxisTwoElementsModeLevel(run.Configuration());
      const Element element = ReadElement(run, feature);
      StoreImage(run, element, ReadRotation(run, *rotate, level));
    });
  }

 private:
  ZOLMathTransformation ReadRotation(BuildRun& run, const ZOLIRKNRotate& rotate, int level) const {
    // Read on demand, so that the three points mode does not touch the axis input.
    const auto readAxis = [&] { return AxisLine(ReadReference(run, rotate.GetAxis()), rotate.GetAxis(), level); };
    switch (rotate.GetMode()) {
      case ZOLRotateMode::kAxisAndAngle:
        // The stored angle is in degrees, so 90 becomes about 1.5708. A missing angle counts as 0.
        return {StoredValueOr(rotate.GetAngle(), 0) * ZOLDegreeToRadian, readAxis()};
      case ZOLRotateMode::kAxisAndTwoElements:
        return BetweenElements(rotate, readAxis());
      case ZOLRotateMode::kThreePoints:
        return ByThreePoints(rotate, level);
    }
    return {};
  }
};

}  // namespace

ZOL_REGISTER_TIE(ZOLIBuild, ZOLRKNRotate, "RKNRotate");
ZOL_REGISTER_TIE(ZOLIRKNApplicativeConfiguration, ZOLRKNRotate, "RKNRotate");

}  // namespace rkn
