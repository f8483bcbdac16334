#pragma once

#include <optional>

#include "feature/Feature.h"

class ZOLIRKNMidSurface;

enum class ZOLMidSurfaceMode { kFacePairs = 0, kFacesToOffset = 1, kAutomatic = 2 };
enum class ZOLMidSurfaceFaceMode { kByOffset = 0, kByThickness = 1 };
enum class ZOLMidSurfaceThicknessMode { kGiven = 0, kAnalysed = 1 };

namespace model {

/// The surface midway between the walls of a thin volume: between chosen pairs of faces, by offsetting chosen faces, or
/// found by the build; lengths in model units. Refuses anything but a volume; a reference element; tapers; ribs and
/// steps in the automatic mode; options other than half the thickness; an offset beyond the wall or a face's radius.
struct MidSurface {
  using Interface = ZOLIRKNMidSurface;
  static constexpr ZOLLateType kLateType{"RKNMidSurface"};

  Feature element{};
  ZOLMidSurfaceMode mode = ZOLMidSurfaceMode::kAutomatic;
  Length value{};  ///< By how much the thickness behind a chosen face may vary.
  Feature reference{};

  Features faces{}, oppositeFaces{};    ///< References. The second list makes pairs with the first.
  bool offsetSelectedFaceMode = false;  ///< The second face of each pair is offset.
  ZOLMidSurfaceFaceMode faceMode = ZOLMidSurfaceFaceMode::kByOffset;
  Length offset{};
  int faceOption = 0;

  ZOLMidSurfaceThicknessMode thicknessMode = ZOLMidSurfaceThicknessMode::kAnalysed;
  Length thickness{};
  bool warnsOfCoupling = true;  ///< Else a face that finds no partner is an error.

  auto Fields() { return std::tie(element, value, reference, faces, oppositeFaces, offset, thickness); }
};

}  // namespace model

class ZOLIRKNMidSurface : public ZOLInputs<model::MidSurface> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
  ZOLMidSurfaceMode GetMode() const { return in_.mode; }
  ZOLIWobParm_var GetValue() const { return in_.value; }
  ZOLISpecObject_var GetReferenceElement() const { return in_.reference; }
  const ZOLListValZOLISpecObject_var& GetFaces() const { return in_.faces; }
  const ZOLListValZOLISpecObject_var& GetOppositeFaces() const { return in_.oppositeFaces; }
  bool GetOffsetSelectedFaceMode() const { return in_.offsetSelectedFaceMode; }
  ZOLMidSurfaceFaceMode GetFaceMode() const { return in_.faceMode; }
  ZOLIWobParm_var GetOffsetValue() const { return in_.offset; }
  int GetFaceOption() const { return in_.faceOption; }
  ZOLMidSurfaceThicknessMode GetThicknessMode() const { return in_.thicknessMode; }
  ZOLIWobParm_var GetThickness() const { return in_.thickness; }
  bool GetCouplingWarningMode() const { return in_.warnsOfCoupling; }
};
using ZOLIRKNMidSurface_var = ZOLVar<ZOLIRKNMidSurface>;

/// Both answer none when a selection has no face, or a face no partner.
namespace ZOLRynUtilitiesMidSurface {

/// Faces of the two walls, the nth of each list facing the other's.
struct FacePairs {
  ZOLListPtrZOLCell first, second;
};
std::optional<FacePairs> GetMidSurfaceFacePairs(const ZOLIRKNMidSurface& midSurface);
std::optional<ZOLListPtrZOLCell> GetMidSurfaceFacesToOffset(const ZOLIRKNMidSurface& midSurface);

}  // namespace ZOLRynUtilitiesMidSurface

/// A mid-surface that was refused because it lacks a wall.
struct ZOLRynBuildDiagnosisDataCoupling : ZOLRynBuildDiagnosisData {
  ZOLBody_var result;
};

/// Tells how thick the wall was that a face of a mid-surface stands for, also in the results of later features. It is
/// made by the class name "ZOLRKNMidSurfaceThicknessRecoveryOpe". All operations answer 0 or E_FAIL.
class ZOLIRKNMidSurfaceThicknessRecoveryOpe : public virtual ZOLBaseUnknown {
 public:
  /// The feature whose result shows the face.
  virtual long SetFeature(const ZOLISpecObject_var& feature) = 0;
  /// The point, which may be null, chooses among several faces of the mid-surface that have become this one.
  virtual long SetFaceAndPoint(ZOLFace* face, const ZOLSurParam* point) = 0;
  /// Runs once after a setter has changed something.
  virtual long Run() = 0;
  virtual long GetThicknesses(double& first, double& second, double& third) = 0;
  virtual long GetOrientedOffset(double& offset) = 0;
  /// The thin element.
  virtual long GetSourceElement(ZOLISpecObject_var& element) = 0;
};
