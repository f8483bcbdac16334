#pragma once

#include <vector>

#include "feature/Feature.h"

class ZOLIRKNExtractSolide;
class ZOLIRKNExtractList;
class ZOLIRKNExtractMulti;

enum class ZOLExtractPropagation {
  kUnset = 0,  ///< Counts as none.
  kPoint = 1,
  kTangent = 2,
  kNone = 3,
  kCurvature = 4,   ///< For edges only.
  kDepression = 5,  ///< For the faces of an extract only, like the next.
  kProtrusion = 6,
};

namespace model {

/// An element with the cells that continue it (by point, by tangency or by curvature, within the thresholds: distance
/// in model units, angle in degrees, curvature as a ratio), or all the others. Refuses an element in several parts when
/// it is not clear which to keep; a depression or protrusion that meets an edge of three or more faces, or a seam that
/// another face meets.
struct Extract {
  using Interface = ZOLIRKNExtractSolide;
  static constexpr ZOLLateType kLateType{"RKNExtract"};

  Feature element{};  ///< A reference, or a whole feature.
  ZOLExtractPropagation propagation = ZOLExtractPropagation::kNone;
  Feature support{};  ///< On which an edge is continued; by default its owner.
  bool complementary = false;
  bool federated = false;  ///< All the cells get one name.
  Length distanceThreshold{};
  Angle angularThreshold{};
  double curvatureThreshold = 0;

  auto Fields() { return std::tie(element, support, distanceThreshold, angularThreshold); }
};

/// Makes an extract one of the whole wires that hold the referenced edges; its other inputs are then not read.
struct ExtractList {
  using Interface = ZOLIRKNExtractList;
  Features references{};
  auto Fields() { return std::tie(references); }
};

/// Several extractions, its constraints, in one body. Refuses what each extraction refuses.
struct MultiExtract {
  using Interface = ZOLIRKNExtractMulti;
  static constexpr ZOLLateType kLateType{"RKNMultiExtract"};

  std::vector<Extract> constraints{};
  bool resultType = false;  ///< What is extracted from volumes is assembled once more.

  auto Fields() { return std::tie(constraints); }
};

}  // namespace model

class ZOLIRKNExtractSolide : public ZOLInputs<model::Extract> {
 public:
  ZOLISpecObject_var GetElement() const { return in_.element; }
  ZOLExtractPropagation GetPropagationType() const { return in_.propagation; }
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  bool GetComplementaryMode() const { return in_.complementary; }
  bool GetFederationMode() const { return in_.federated; }
  ZOLIWobParm_var GetDistanceThreshold() const { return in_.distanceThreshold; }
  ZOLIWobParm_var GetAngularThreshold() const { return in_.angularThreshold; }
  double GetCurvatureThreshold() const { return in_.curvatureThreshold; }

  /// For the build: the feature does not become stale.
  void SetPropagationType(ZOLExtractPropagation type) { in_.propagation = type; }
};

class ZOLIRKNExtractList : public ZOLInputs<model::ExtractList> {
 public:
  const ZOLListValZOLISpecObject_var& GetReferences() const { return in_.references; }
};

/// Constraints count from 1.
class ZOLIRKNExtractMulti : public ZOLInputs<model::MultiExtract> {
 public:
  ZOLListValZOLISpecObject_var GetElements() const {
    ZOLListValZOLISpecObject_var elements;
    for (const model::Extract& constraint : in_.constraints) elements.Append(constraint.element);
    return elements;
  }
  ZOLISpecObject_var GetElement(int index) const { return At(index).element; }
  ZOLExtractPropagation GetPropagationType(int index) const { return At(index).propagation; }
  ZOLISpecObject_var GetSupport(int index) const { return At(index).support; }
  bool GetComplementaryMode(int index) const { return At(index).complementary; }
  bool GetFederationMode(int index) const { return At(index).federated; }
  ZOLIWobParm_var GetDistanceThreshold(int index) const { return At(index).distanceThreshold; }
  ZOLIWobParm_var GetAngularThreshold(int index) const { return At(index).angularThreshold; }
  double GetCurvatureThreshold(int index) const { return At(index).curvatureThreshold; }
  bool GetResultType() const { return in_.resultType; }

  /// For the build: the feature does not become stale.
  void SetPropagationType(ZOLExtractPropagation type, int index) { in_.constraints.at(index - 1).propagation = type; }

  /// What builds have left on the constraint at that position; none when there is no such constraint.
  ZOLVar<ZOLISpecAttrAccess> GetConstraintAttributes(int index) {
    if (index < 1 || index > std::ssize(in_.constraints)) return nullptr;
    while (attributes_.Size() < index) attributes_.Append(ZOLNew<ZOLISpecAttrAccess>());
    return attributes_[index];
  }

 private:
  const model::Extract& At(int index) const { return in_.constraints.at(index - 1); }

  ZOLList<ZOLVar<ZOLISpecAttrAccess>> attributes_;
};
