/*
 * Owns the ordered list of a document's features: it creates, closes, finds and updates them. One
 * updater serves a whole pass, so an input shared by several features is visited once.
 */
#include "feature/Document.h"

#include "feature/Updater.h"

ZOLDocument::~ZOLDocument() {
  // Others may still hold a feature, so each is closed to drop its pointer to this document.
  for (const auto& feature : features_) feature->Close();
  factory_->Close();
}

ZOLISpecObject_var ZOLDocument::CreateFeature(std::string name, const ZOLLateType& lateType,
                                              const ZOLISpecObject_var& father) {
  // The number counts features of every type: after two others, an unnamed one of type X becomes
  // X.3.
  if (name.empty()) name = std::string(lateType.name) + "." + BuildFromNum(features_.Size() + 1);
  features_.Append(ZOLNew<ZOLISpecObject>(*this, std::move(name), lateType, father.get()));
  return features_.Last();
}

void ZOLDocument::Remove(const ZOLISpecObject_var& feature) {
  const int position = features_.Locate(feature);
  if (position == 0) return;
  feature->Close();
  features_.RemovePosition(position);
}

ZOLListValZOLISpecObject_var ZOLDocument::Update() {
  ZOLUpdater updater;
  ZOLListValZOLISpecObject_var failed;
  // A copy, since builds may add and remove features.
  for (const auto& feature : ZOLListValZOLISpecObject_var(features_)) {
    // A feature that an earlier build removed is still in the copy, but Close has cleared its
    // document.
    if (feature->document_ && updater.Update(feature)) failed.Append(feature);
  }
  return failed;
}

ZOLISpecObject_var ZOLDocument::Find(std::string_view name) const {
  const auto found = std::find_if(features_.begin(), features_.end(), [&](auto& f) { return f->GetName() == name; });
  return found == features_.end() ? nullptr : *found;
}
