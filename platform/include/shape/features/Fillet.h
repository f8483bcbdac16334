// The shape fillet. A second struct gives its kind: `document.Add(model::Fillet{}, model::FilletBiTangent{...})`.
#pragma once

#include "feature/Diagnosis.h"
#include "feature/Inputs.h"

class ZOLIRKNFillet;
class ZOLIRKNFilletBiTangent;
class ZOLIRKNFilletTriTangent;

/// Which supports are cut back to the fillet and joined to it.
enum class ZOLFilletTrimMode { kNone = 0, kBoth = 1, kFirst = 2, kSecond = 3 };
/// How the fillet ends where its supports differ in length.
enum class ZOLFilletRelimitation { kMinimum = 0, kMaximum = 1, kSmooth = 2, kStraight = 3 };
enum class ZOLFilletRadiusType { kRadius = 0, kChord = 1 };
enum class ZOLFilletSectionType { kCircle = 0, kConic = 1 };

namespace model {

/// The generic fillet: it holds no inputs of its own. Its type object, a FilletBiTangent or a FilletTriTangent, has
/// them and builds.
struct Fillet {
  using Interface = ZOLIRKNFillet;
  static constexpr ZOLLateType kLateType{"RKNFillet"};
  auto Fields() { return std::tie(); }
};

/// A fillet of a radius (in model units, or its chord) between two supports, trimming them or not. An orientation of -1
/// puts the fillet's centre behind that support; any other, on the side of its normal. Refuses a ribbon that stops at a
/// sharp edge, at a corner of the spine or where the ball jams; a smooth end that would run on beyond both supports;
/// smoothing a radius law where it has a kink; trimming a support that is touched in one point, or a volume; two
/// infinite supports; a radius law without its points, or a varying radius without a finite spine; a conic parameter
/// outside 0 to 1, or a conic section along a support curve; a chordal fillet with a spine or a support curve.
struct FilletBiTangent {
  using Interface = ZOLIRKNFilletBiTangent;
  static constexpr std::string_view kTypeObject = "RKNFilletBiTangent";

  Feature first{}, second{};
  Length radius{};
  int firstOrientation = 1, secondOrientation = 1;
  ZOLFilletTrimMode trim = ZOLFilletTrimMode::kNone;
  ZOLFilletRelimitation relimitation = ZOLFilletRelimitation::kMinimum;
  Features supportFaces{};  ///< References to the faces that the fillet may touch; by default all.

  Feature spine{};
  Feature supportCurve{};  ///< With a spine: where the fillet touches one of the supports.
  Feature radiusLaw{};     ///< With a spine: an integrated law, which runs between the two points.
  Feature lawFirstPoint{}, lawSecondPoint{};

  ZOLFilletRadiusType radiusType = ZOLFilletRadiusType::kRadius;
  ZOLFilletSectionType sectionType = ZOLFilletSectionType::kCircle;
  Real conicParameter{};

  auto Fields() {
    return std::tie(first, second, radius, supportFaces, spine, supportCurve, radiusLaw, lawFirstPoint, lawSecondPoint,
                    conicParameter);
  }
};

/// A fillet that takes the place of a face between two supports and touches all three; its radius follows from them. An
/// orientation of -1 puts the fillet's centre behind that support; any other, on the side of its normal. Refuses the
/// same element twice, and what the fillet between two supports refuses.
struct FilletTriTangent {
  using Interface = ZOLIRKNFilletTriTangent;
  static constexpr std::string_view kTypeObject = "RKNFilletTriTangent";

  Feature first{}, second{}, faceToRemove{};
  int firstOrientation = 1, secondOrientation = 1, thirdOrientation = 1;
  ZOLFilletTrimMode trim = ZOLFilletTrimMode::kNone;
  ZOLFilletRelimitation relimitation = ZOLFilletRelimitation::kMinimum;

  auto Fields() { return std::tie(first, second, faceToRemove); }
};

}  // namespace model

class ZOLIRKNFillet : public ZOLInputs<model::Fillet> {};

/// What both kinds have.
template <class Struct>
class ZOLFilletInputs : public ZOLInputs<Struct> {
 public:
  ZOLISpecObject_var GetFirstSupport() const { return this->in_.first; }
  ZOLISpecObject_var GetSecondSupport() const { return this->in_.second; }
  int GetFirstOrientation() const { return this->in_.firstOrientation; }
  int GetSecondOrientation() const { return this->in_.secondOrientation; }
  ZOLFilletTrimMode GetTrimMode() const { return this->in_.trim; }
  ZOLFilletRelimitation GetRibbonRelimitation() const { return this->in_.relimitation; }
};

class ZOLIRKNFilletBiTangent : public ZOLFilletInputs<model::FilletBiTangent> {
 public:
  ZOLIWobParm_var GetRadius() const { return in_.radius; }
  const ZOLListValZOLISpecObject_var& GetSupportFaces() const { return in_.supportFaces; }
  ZOLISpecObject_var GetSpine() const { return in_.spine; }
  ZOLISpecObject_var GetSupportCurve() const { return in_.supportCurve; }
  ZOLISpecObject_var GetRadiusLaw() const { return in_.radiusLaw; }
  ZOLISpecObject_var GetLawFirstPoint() const { return in_.lawFirstPoint; }
  ZOLISpecObject_var GetLawSecondPoint() const { return in_.lawSecondPoint; }
  ZOLFilletRadiusType GetRadiusType() const { return in_.radiusType; }
  ZOLFilletSectionType GetSectionType() const { return in_.sectionType; }
  ZOLIWobParm_var GetConicParameter() const { return in_.conicParameter; }
};

class ZOLIRKNFilletTriTangent : public ZOLFilletInputs<model::FilletTriTangent> {
 public:
  ZOLISpecObject_var GetFaceToRemove() const { return in_.faceToRemove; }
  int GetThirdOrientation() const { return in_.thirdOrientation; }
};

/// What the type object of a fillet does for it.
class ZOLIRKNFilletType : public virtual ZOLBaseUnknown {
 public:
  /// Makes the fillet and stores it on the fillet feature. `body` is set as soon as there is one, even if it is
  /// refused.
  virtual void ComputeFillet(ZOLBody_var& body) = 0;
};
