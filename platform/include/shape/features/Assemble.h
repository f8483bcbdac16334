#pragma once

#include <string>

#include "feature/Diagnosis.h"
#include "feature/Inputs.h"
#include "modeler/Configuration.h"
#include "shape/Errors.h"

class ZOLIRKNAssemble;

extern const ZOLSoftwareModification RKNAssembleSimplifSoftwareModification;
extern const ZOLSoftwareModification RKNAssembleFederationSoftwareModification;
extern const ZOLSoftwareModification ModifRKNAssemble;

/// Which cells of a join are given one name.
enum class ZOLFederationMode {
  kNone = 0,
  kAll = 1,
  kPointContinuous = 2,  ///< Those connected to a federated element.
  kTangentContinuous = 3,
  kNoPropagation = 4,  ///< What has become of each cell of the federated elements.
};

namespace model {

/// The join: one body from several curves, or from several surfaces, closing gaps up to the merging distance (in model
/// units, above 0 and at most 100 times the resolution). Refuses curves mixed with surfaces, elements that lie on one
/// another or cannot be oriented alike, and a one-sided surface; with its checks on, a result in several pieces, one
/// that branches, or one that is not continuous in tangency.
struct Assemble {
  using Interface = ZOLIRKNAssemble;
  static constexpr ZOLLateType kLateType{"RKNAssemble"};

  Features elements{};
  double mergingDistance = 0.001;
  bool thresholdMode = false;
  double thresholdValue = 0;  ///< The sharpest joint to accept, in degrees.
  bool connexityCheck = false, manifoldCheck = false, tangencyCheck = false;
  bool simplify = false;
  ZOLFederationMode federationMode = ZOLFederationMode::kNone;
  Features federatedElements{};
  bool domainDuplication = false;  ///< Inverts the result.
  bool suppressMode = false;       ///< Leaves out the cells that cannot be joined.
  Features removedSubElements{};

  auto Fields() { return std::tie(elements, federatedElements, removedSubElements); }
};

}  // namespace model

class ZOLIRKNAssemble : public ZOLInputs<model::Assemble> {
 public:
  const ZOLListValZOLISpecObject_var& GetElems() const { return in_.elements; }
  double GetMergingDistance() const { return in_.mergingDistance; }
  bool GetThresholdMode() const { return in_.thresholdMode; }
  double GetThresholdValue() const { return in_.thresholdValue; }
  bool GetConnexityCheck() const { return in_.connexityCheck; }
  bool GetManifoldCheck() const { return in_.manifoldCheck; }
  bool GetTangencyCheck() const { return in_.tangencyCheck; }
  bool GetSimplify() const { return in_.simplify; }
  ZOLFederationMode GetFederationMode() const { return in_.federationMode; }
  const ZOLListValZOLISpecObject_var& GetFederatedElements() const { return in_.federatedElements; }
  bool GetDomainDuplication() const { return in_.domainDuplication; }
  bool GetSuppressMode() const { return in_.suppressMode; }
  const ZOLListValZOLISpecObject_var& GetRemovedSubElements() const { return in_.removedSubElements; }
};

/// What a join shows besides its locations and their context.
struct ZOLRynBuildDiagnosisDataAssemble : ZOLRynBuildDiagnosisData {
  bool isAWarning = false;
  std::string messageKey, message;
  ZOLBody_var body;                ///< A copy of a result that was refused.
  ZOLListPtrZOLCell manifoldInfo;  ///< The cells of that copy that are not manifold.
  bool isTopologicalError = false;
  ZOLListValZOLISpecObject_var features;  ///< The elements at fault.
};

/// An input error that brings what the host is to show for it.
class ZOLRynDiagnosisInputError : public ZOLErrorClass<ZOLRynDiagnosisInputError, ZOLRynInputError> {
 public:
  using ZOLErrorClass::ZOLErrorClass;
  const ZOLRynBuildDiagnosisData_var& GetDiagnosis() const { return diagnosis_; }
  void SetDiagnosis(ZOLRynBuildDiagnosisData_var diagnosis) { diagnosis_ = std::move(diagnosis); }

 private:
  ZOLRynBuildDiagnosisData_var diagnosis_;
};

namespace ZOLRynUtilitiesBody {
/// Records the level of the tangency analysis, so that switching the check on later finds the level of today.
void StoreTangencyDiscontinuitiesLevel(const ZOLSoftwareConfiguration_var& configuration);
}  // namespace ZOLRynUtilitiesBody
