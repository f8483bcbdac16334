#pragma once

#include <string>
#include <vector>

#include "feature/Diagnosis.h"
#include "feature/Inputs.h"
#include "modeler/Healing.h"
#include "shape/ValueText.h"

class ZOLIRKNHealing;

/// Which faces keep their surface because of its type.
enum class ZOLHealingTypeMode { kNone = 0, kCanonical = 1, kPlanes = 11, kCanonicalButPlanes = 21 };
enum class ZOLHealingContinuity { kPoint = 0, kTangent = 1 };

namespace model {

/// Surfaces, joined and then bent until their gaps are closed. An absent parameter stands for the resolution; lengths
/// are in model units, angles in degrees. Refuses what the join refuses, curves mixed with surfaces, and a shape that
/// is not manifold. A gap between two frozen faces is left and reported; a face that is bent becomes a fitted free-form
/// surface.
struct Healing {
  using Interface = ZOLIRKNHealing;
  static constexpr ZOLLateType kLateType{"RKNHealing"};

  Features elements{};
  Features cellElements{};  ///< Faces and edges of the elements that are not to move.
  Features edgeElements{};  ///< Edges of the elements that are to stay sharp.
  Length mergingDistance{}, distanceObjective{};
  Angle tangencyAngle{};  ///< Kinks up to this are good enough.
  Angle secondAngle{};    ///< An edge element stays sharp only with a kink above this.
  ZOLHealingTypeMode typeMode = ZOLHealingTypeMode::kNone;
  ZOLHealingContinuity continuity = ZOLHealingContinuity::kPoint;
  Angle continuityAngle{};  ///< The sharpest kink to remove.

  auto Fields() {
    return std::tie(elements, cellElements, edgeElements, mergingDistance, distanceObjective, tangencyAngle,
                    secondAngle, continuityAngle);
  }
};

}  // namespace model

class ZOLIRKNHealing : public ZOLInputs<model::Healing> {
 public:
  const ZOLListValZOLISpecObject_var& GetElems() const { return in_.elements; }
  const ZOLListValZOLISpecObject_var& GetCellElems() const { return in_.cellElements; }
  const ZOLListValZOLISpecObject_var& GetEdgeElems() const { return in_.edgeElements; }
  ZOLIWobParm_var GetMergingDistance() const { return in_.mergingDistance; }
  ZOLIWobParm_var GetDistanceObjective() const { return in_.distanceObjective; }
  ZOLIWobParm_var GetTangencyAngle() const { return in_.tangencyAngle; }
  ZOLIWobParm_var GetSecondAngle() const { return in_.secondAngle; }
  ZOLHealingTypeMode GetTypeMode() const { return in_.typeMode; }
  ZOLHealingContinuity GetContinuityType() const { return in_.continuity; }
  ZOLIWobParm_var GetContinuityAngle() const { return in_.continuityAngle; }
};

/// What a healing shows, whether it succeeds or not. Its locations are those of a failed join.
struct ZOLRynBuildDiagnosisDataHealing : ZOLRynBuildDiagnosisData {
  ZOLCellValues gapsBefore, discontinuitiesBefore;
  ZOLCellValues gapErrors, gapWarnings;
  ZOLCellValue deviationMax;

  std::vector<std::string> warnings;
  ZOLListPtrZOLCell edges;                ///< That the warnings are about.
  ZOLListValZOLISpecObject_var features;  ///< The elements at fault.

  bool IsAWarning() const { return !warnings.empty(); }
};
