/*
 * Implements the life of a feature, from its late types and input sets to its closing, and the
 * choice of its algorithm configuration. Inputs are reached by walking the input sets with a
 * visitor. Changes that may alter the outcome of a build reset the update state. Close cuts every
 * link, and from then on a null document marks the feature as closed.
 */
#include "feature/Feature.h"

#include "feature/Document.h"

namespace {

// From the most specific to the most general: the type itself, its parent if it has one, then the
// root that every feature shares.
std::vector<std::string> LateTypesOf(const ZOLLateType& lateType) {
  std::vector<std::string> names{std::string(lateType.name)};
  if (!lateType.parent.empty()) names.emplace_back(lateType.parent);
  names.emplace_back(ZOLISpecObject::kRootLateType);
  return names;
}

}  // namespace

void ZOLNTXnullNaming(const ZOLISpecObject_var& feature) {
  ZOLError error("System_ERR_Null", "ZOLPlatform");
  if (feature) error.SetNLSRequestParams({feature->GetName()});
  throw error;
}

ZOLISpecObject_var ZOLFeatureExtension::Feature() const { return ZOLISpecObject_var(GetImpl()); }

ZOLISpecObject::ZOLISpecObject(ZOLDocument& document, std::string name, const ZOLLateType& lateType,
                               ZOLISpecObject* father)
    : ZOLExtensible(LateTypesOf(lateType)), document_(&document), name_(std::move(name)), father_(father) {}

ZOLDocument& ZOLISpecObject::GetContainer() const {
  if (!document_) ZOLNTXnull();
  return *document_;
}

void ZOLISpecObject::SetInactive(bool inactive) {
  inactive_ = inactive;
  // Failed inputs stop the update of an active feature but not of an inactive one, so the last
  // outcome may no longer hold.
  SetUpdateState(false);
}

void ZOLISpecObject::AddInputSet(const ZOLVar<ZOLInputSet>& inputs) {
  Attach(inputs);
  inputSets_.push_back(inputs);
  SetUpdateState(false);
}

void ZOLISpecObject::CreateTypeObject(std::string_view lateType) {
  // The type object is a feature of its own with this one as father, but it is not in the
  // document's list. Close and StampLevel must therefore pass their work on to it.
  typeObject_ = ZOLNew<ZOLISpecObject>(GetContainer(), name_, ZOLLateType{lateType}, this);
  // Levels stamped so far are copied here; later ones arrive through StampLevel.
  typeObject_->stamps_ = stamps_;
}

void ZOLISpecObject::WalkInputs(const ZOLInputVisitor& visitor) const {
  for (const auto& inputs : inputSets_) inputs->Walk(visitor);
}

ZOLListValZOLISpecObject_var ZOLISpecObject::GetInputFeatures() const {
  ZOLListValZOLISpecObject_var features;
  WalkInputs({.onFeature = [&](const ZOLISpecObject_var& input) {
    if (input) features.Append(input);
  }});
  return features;
}

const ZOLSoftwareConfiguration_var& ZOLISpecObject::GetAlgorithmConfiguration() {
  // A stored configuration wins. Until there is one, repeated calls share a single pending object,
  // made from the stamps at the first call.
  if (stored_) return stored_;
  if (!pending_) pending_ = ZOLNew<ZOLSoftwareConfiguration>(stamps_);
  return pending_;
}

void ZOLISpecObject::StampLevel(std::string_view flagName, int level) {
  stamps_[std::string(flagName)] = level;
  if (typeObject_) typeObject_->StampLevel(flagName, level);
}

ZOLRynBuildDiagnosisData_var ZOLISpecObject::GetDefaultDiagnosisData() const {
  // The first input set that offers data decides, and without one the data is a plain default.
  for (const auto& inputs : inputSets_) {
    if (auto data = inputs->CreateDiagnosisData()) return data;
  }
  return ZOLNew<ZOLRynBuildDiagnosisData>();
}

ZOLBaseUnknown* ZOLISpecObject::QueryInterface(const ZOLInterfaceId& id) {
  // Geometry is asked of the result, not of the feature, so a feature whose result is a point can
  // be used as a ZOLPoint.
  if (id.name == ZOLInterfaceName<ZOLPoint>() || id.name == ZOLInterfaceName<ZOLLine>() ||
      id.name == ZOLInterfaceName<ZOLPlane>()) {
    return GetGeometry().get();  // The result keeps it alive.
  }
  return ZOLExtensible::QueryInterface(id);
}

void ZOLISpecObject::Close() {
  if (typeObject_) typeObject_->Close();
  DetachExtensions();
  inputSets_.clear();
  ResetUpdateError();
  DiscardPendingReport();
  ResetResult();
  ClearDiagnosisData();
  RemoveWarnings();
  // Both are plain pointers that could outlive their targets. They go last, after the steps that
  // detach extensions and drop the result.
  father_ = nullptr;
  document_ = nullptr;
}

void ZOLMfAlgoConfigServices::StoreConfiguration(const ZOLISpecObject_var& feature,
                                                 const ZOLSoftwareConfiguration_var& configuration) {
  // The first stored configuration stays; only ForceNewConfiguration replaces it.
  if (feature && !feature->stored_) ForceNewConfiguration(feature, configuration);
}

void ZOLMfAlgoConfigServices::ForceNewConfiguration(const ZOLISpecObject_var& feature,
                                                    const ZOLSoftwareConfiguration_var& configuration) {
  if (!feature || !configuration) return;
  configuration->MarkStored();
  feature->stored_ = configuration;
  // The pending configuration has served its turn, since the stored one now answers.
  ResetCache(feature);
}

void ZOLMfAlgoConfigServices::ResetCache(const ZOLISpecObject_var& feature) {
  if (feature) feature->pending_ = nullptr;
}
