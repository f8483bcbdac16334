#pragma once

#include <string>

#include "shape/Law.h"

class ZOLIRKNLawDistProj;

namespace model {

/// The law whose values are the distances of a definition curve from a straight reference. It has no body. Refuses a
/// reference that is not straight, and a definition that doubles back or shares no span with the reference.
struct LawDistProj {
  using Interface = ZOLIRKNLawDistProj;
  static constexpr ZOLLateType kLateType{"RKNLawDistProj"};

  Feature reference{};
  Feature definition{};
  bool parameterOnDefinition = false;
  ZOLMathVector supportNormal{};  ///< Absolute. The build writes it, and keeps to the side that it had.
  int orientation = 1;  ///< +1: values are positive to the left of the reference, -1: to the right; 0: all are.
  double scaling = 1;
  bool heterogeneous = false;  ///< Distances are read in the length unit below, and may stand for angles.
  std::string lengthUnit{}, angleUnit{};

  auto Fields() { return std::tie(reference, definition); }
};

}  // namespace model

class ZOLIRKNLawDistProj : public ZOLInputs<model::LawDistProj> {
 public:
  ZOLISpecObject_var GetReference() const { return in_.reference; }
  ZOLISpecObject_var GetDefinition() const { return in_.definition; }
  bool GetParameterOnDefinition() const { return in_.parameterOnDefinition; }
  ZOLMathVector GetSupportNormal() const { return in_.supportNormal; }
  /// Does not make the feature stale.
  void SetSupportNormal(const ZOLMathVector& normal) { in_.supportNormal = normal; }
  int GetOrientation() const { return in_.orientation; }
  double GetScaling() const { return in_.scaling; }
  bool IsHeterogeneous() const { return in_.heterogeneous; }
  const std::string& GetLengthUnitName() const { return in_.lengthUnit; }
  const std::string& GetAngleUnitName() const { return in_.angleUnit; }
};

/// Levels of the flag that the law utilities keep for the features that use them.
enum ZOLLawLevel {
  kLawSignedByPiece = 1,      ///< The support normal is stored, and gives each piece a sign.
  kLawAlongPositiveSide = 2,  ///< Values are heights along the positive direction, no longer distances.
};

namespace ZOLRynUtilitiesLaw {

void AddModification(ZOLSoftwareConfiguration& configuration);
int GetFeatureLawLevelConfig(const ZOLISpecObject_var& feature);

}  // namespace ZOLRynUtilitiesLaw
