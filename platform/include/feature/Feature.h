#pragma once

#include <string>
#include <vector>

#include "feature/Attributes.h"
#include "feature/Diagnosis.h"
#include "feature/Inputs.h"
#include "feature/Result.h"
#include "feature/UpdateError.h"
#include "modeler/Configuration.h"

/// What the host calls to compute a feature.
class ZOLIBuild : public virtual ZOLBaseUnknown {
 public:
  /// Answers 0; a failure is left on the feature as its update error, and raised.
  virtual long Build() = 0;
};

/// A feature: a late type, inputs, and all that its build leaves on it. Features are made by their document.
///
/// It can be cast to the interfaces of its input structs, to those that the dictionary has for its late types, and to
/// the point, line or plane that its result is.
class ZOLISpecObject final : public ZOLExtensible,
                             public ZOLISpecAttrAccess,
                             public ZOLIUpdateError,
                             public ZOLIMfProcReport,
                             public ZOLIRKNBuildDiagnosis,
                             public ZOLIRKNWarningDiagnosisMng {
 public:
  /// The parent of every late type.
  static constexpr std::string_view kRootLateType = "Feature";

  ZOLISpecObject(ZOLDocument& document, std::string name, const ZOLLateType& lateType, ZOLISpecObject* father);

  const std::string& GetName() const { return name_; }
  /// Raises the null error once the document has been closed.
  ZOLDocument& GetContainer() const;
  /// The feature that this one is a part of, if any.
  ZOLISpecObject_var GetFather() const { return father_; }
  /// The part of a generic feature that computes it, if any.
  const ZOLISpecObject_var& GetInternalTypeObject() const { return typeObject_; }

  bool IsInactive() const { return inactive_; }
  void SetInactive(bool inactive);

  // Inputs.

  /// Adds a struct of inputs, and with it the interface that reads it.
  template <class Struct>
  void AddInputs(Struct inputs) {
    const auto reader = ZOLNew<typename Struct::Interface>();
    static_cast<ZOLInputs<Struct>&>(*reader).in_ = std::move(inputs);
    AddInputSet(reader);
    if constexpr (requires { Struct::kTypeObject; }) CreateTypeObject(Struct::kTypeObject);
  }
  /// The struct, to be changed: the feature becomes stale.
  template <class Struct>
  Struct& Edit() {
    SetUpdateState(false);
    return ZOLVar<ZOLInputs<Struct>>(FindExtension<ZOLInputs<Struct>>())->in_;
  }
  const std::vector<ZOLVar<ZOLInputSet>>& GetInputSets() const { return inputSets_; }
  void WalkInputs(const ZOLInputVisitor& visitor) const;
  /// The features among the inputs, in the order of their fields.
  ZOLListValZOLISpecObject_var GetInputFeatures() const;

  // Update.

  /// Builds what is stale among its inputs, however far back, and then the feature itself if it is stale. Answers the
  /// error that stopped it, its own or an input's, and none on success. A feature that fails keeps its last result.
  ZOLErrorPtr Update();
  /// False makes it stale.
  void SetUpdateState(bool upToDate) { upToDate_ = upToDate; }
  /// When it was last built; 0 when never.
  ZOLStamp GetUpdateStamp() const { return built_; }

  // Configuration.

  /// The stored configuration; without one, a new one, which stays the same until it is stored or the cache is reset.
  const ZOLSoftwareConfiguration_var& GetAlgorithmConfiguration();
  const ZOLSoftwareConfiguration_var& GetStoredConfiguration() const { return stored_; }
  /// Makes the first build, or that of the type object, record this level of a flag, as an older release would have.
  void StampLevel(std::string_view flagName, int level);

  ZOLRynBuildDiagnosisData_var GetDefaultDiagnosisData() const override;
  ZOLBaseUnknown* QueryInterface(const ZOLInterfaceId& id) override;

 private:
  friend class ZOLDocument;
  friend class ZOLUpdater;
  friend struct ZOLMfAlgoConfigServices;

  void AddInputSet(const ZOLVar<ZOLInputSet>& inputs);
  void CreateTypeObject(std::string_view lateType);
  /// Lets go of everything that could hold another feature.
  void Close();

  ZOLDocument* document_;
  std::string name_;
  ZOLISpecObject* father_;
  ZOLISpecObject_var typeObject_;
  std::vector<ZOLVar<ZOLInputSet>> inputSets_;
  ZOLLevels stamps_;
  ZOLSoftwareConfiguration_var stored_, pending_;
  ZOLStamp built_ = 0;
  bool upToDate_ = false;
  bool building_ = false;
  bool inactive_ = false;
};

/// All of these accept no feature and then do nothing.
struct ZOLMfAlgoConfigServices {
  /// Does nothing when the feature has a stored configuration.
  static void StoreConfiguration(const ZOLISpecObject_var& feature, const ZOLSoftwareConfiguration_var& configuration);
  /// Replaces the stored configuration.
  static void ForceNewConfiguration(const ZOLISpecObject_var& feature,
                                    const ZOLSoftwareConfiguration_var& configuration);
  /// Forgets the new configuration of a build that did not come to store it.
  static void ResetCache(const ZOLISpecObject_var& feature);
};
