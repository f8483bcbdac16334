#pragma once

#include "shape/Direction.h"

class ZOLIRKNTweakFace;
class ZOLISurfacicIndustryContext;

enum class ZOLTweakMode { kReplace = 1, kTransform = 2, kThickness = 3, kAlign = 4 /* Built as a replacement. */ };
enum class ZOLTweakTransformation { kTranslation = 1, kRotation = 2, kAxisToAxis = 3 };

namespace model {

/// Edits faces of a surface or a volume and rebuilds those around them: replaces them by another surface, moves them
/// (by a distance in lengths of the direction's vector; about an axis, counter-clockwise by an angle in degrees; or
/// from one axis system to another), or thickens them outwards by a length in model units. Refuses moving edges or
/// vertices; a part of an open surface, or a face at its border to replace; a volume with a cavity; an edit that
/// divides or removes a face.
struct TweakFace {
  using Interface = ZOLIRKNTweakFace;
  static constexpr ZOLLateType kLateType{"RKNTweakFace"};

  Features faces{};  ///< References to cells of one feature.
  ZOLTweakMode mode = ZOLTweakMode::kTransform;
  Feature replacing{};
  ZOLTweakTransformation transformation = ZOLTweakTransformation::kTranslation;
  Feature direction{};
  Length distance{};  ///< In lengths of the direction's vector.
  Feature axis{};
  Angle angle{};
  Feature firstAxisSystem{}, secondAxisSystem{};
  Length thickness{};  ///< Outwards.

  auto Fields() {
    return std::tie(faces, replacing, direction, distance, axis, angle, firstAxisSystem, secondAxisSystem, thickness);
  }
};

/// The trade for which a feature is made, by the host's number for it.
struct Industry {
  using Interface = ZOLISurfacicIndustryContext;
  int type = 0;
  auto Fields() { return std::tie(); }
};

}  // namespace model

class ZOLIRKNTweakFace : public ZOLInputs<model::TweakFace> {
 public:
  const ZOLListValZOLISpecObject_var& GetFaces() const { return in_.faces; }
  ZOLTweakMode GetMode() const { return in_.mode; }
  ZOLISpecObject_var GetReplacingElement() const { return in_.replacing; }
  ZOLTweakTransformation GetTransformationType() const { return in_.transformation; }
  ZOLInputAs<ZOLIRKNDirection> GetDirection() const { return ZOLInputAs<ZOLIRKNDirection>(in_.direction); }
  ZOLIWobParm_var GetDistance() const { return in_.distance; }
  ZOLISpecObject_var GetRotationAxis() const { return in_.axis; }
  ZOLIWobParm_var GetAngle() const { return in_.angle; }
  ZOLISpecObject_var GetFirstAxisSystem() const { return in_.firstAxisSystem; }
  ZOLISpecObject_var GetSecondAxisSystem() const { return in_.secondAxisSystem; }
  ZOLIWobParm_var GetThickness() const { return in_.thickness; }
};

class ZOLISurfacicIndustryContext : public ZOLInputs<model::Industry> {
 public:
  int GetIndustryType() const { return in_.type; }
};

/// Previews while the user drags an edit. They store nothing, and after the first only the edit's parameter is read.
class ZOLIRKNTweakFacePreview : public virtual ZOLBaseUnknown {
 public:
  virtual void SetPreviewModeOn() = 0;
  virtual bool IsPreviewMode() const = 0;
  /// Whether the latest preview failed before it had an operator.
  virtual bool IsOperatorMissing() const = 0;
  /// Fails outside preview mode. `body` is only set when there is one, and lasts until the next preview or build.
  virtual long ComputePreview(ZOLBody_var& body) = 0;
  /// That of the operator after the latest preview; -1 without one.
  virtual int GetOperatorStatus() const = 0;
  /// Ends preview mode.
  virtual long ResetPreview() = 0;
};
