/*
 * Finds the extension that answers an interface for an object, first among those attached to it,
 * then through a process-wide dictionary of entries keyed by interface name. Entries and further
 * late types are only added, so their total count tells an object when its remembered answers are
 * out of date. An extension that is found is returned only if it says that it is offered at that
 * moment.
 */
#include "object/Dictionary.h"

#include <algorithm>
#include <map>

namespace {

struct Dictionary {
  std::vector<ZOLMetaClass> entries;
  // Holds positions in entries, not pointers, since the vector may move its elements when it
  // grows.
  std::multimap<std::string_view, std::size_t> byInterface;
  std::multimap<std::string_view, std::string_view> furtherLateTypes;  ///< By class name.

  bool Serves(const ZOLMetaClass& entry, std::string_view lateType) const {
    const auto [first, last] = furtherLateTypes.equal_range(entry.className);
    return entry.lateType == lateType || std::any_of(first, last, [&](auto& pair) { return pair.second == lateType; });
  }

  // The order of lateTypes decides: an entry that serves an earlier type beats one for a later
  // type, and among equals the one registered first wins.
  const ZOLMetaClass* Find(std::string_view interfaceName, const std::vector<std::string>& lateTypes) const {
    const auto [first, last] = byInterface.equal_range(interfaceName);
    for (const std::string& lateType : lateTypes) {
      const auto found = std::find_if(first, last, [&](auto& pair) { return Serves(entries[pair.second], lateType); });
      if (found != last) return &entries[found->second];
    }
    return nullptr;
  }
};

Dictionary& TheDictionary() {
  static Dictionary dictionary;
  return dictionary;
}

}  // namespace

ZOLFillDictionary::ZOLFillDictionary(const ZOLMetaClass& entry) {
  Dictionary& dictionary = TheDictionary();
  // The size before the push is the index of the new entry, so this must come before push_back.
  dictionary.byInterface.emplace(entry.interfaceName, dictionary.entries.size());
  dictionary.entries.push_back(entry);
}

const std::vector<ZOLMetaClass>& ZOLFillDictionary::GetEntries() { return TheDictionary().entries; }

bool ZOLMetaClass::SetExtensionOf(std::string_view className, std::string_view lateType) {
  TheDictionary().furtherLateTypes.emplace(className, lateType);
  return true;
}

ZOLBaseUnknown_var ZOLExtension::GetImpl() const { return extended_; }

ZOLBaseUnknown* ZOLExtension::QueryInterface(const ZOLInterfaceId& id) {
  if (!extended_) return nullptr;
  return id.isImplementedBy(extended_) ? extended_ : extended_->QueryInterface(id);
}

bool ZOLExtensible::IsOfType(std::string_view lateType) const {
  return std::find(lateTypes_.begin(), lateTypes_.end(), lateType) != lateTypes_.end();
}

void ZOLExtensible::Attach(const ZOLVar<ZOLExtension>& extension) {
  // Set before Attached() runs, so that the extension can already reach its object there.
  extension->extended_ = this;
  extensions_.push_back(extension);
  answers_.clear();  // The new extension may implement what none did.
  extension->Attached();
}

void ZOLExtensible::DetachExtensions() {
  // Others may still hold an extension after this; with the link cut, its QueryInterface answers
  // null.
  for (const auto& extension : extensions_) extension->extended_ = nullptr;
  extensions_.clear();
  answers_.clear();
}

ZOLBaseUnknown* ZOLExtensible::QueryInterface(const ZOLInterfaceId& id) {
  const std::uint64_t entries = TheDictionary().entries.size() + TheDictionary().furtherLateTypes.size();
  // An entry added since the last query may serve an interface that was remembered as null.
  if (answersAt_ != entries) {
    answers_.clear();
    answersAt_ = entries;
  }
  const auto offered = [](ZOLExtension* extension) {
    return extension && extension->IsOffered() ? extension : nullptr;
  };
  for (const Answer& answer : answers_) {
    // What is remembered is which extension answers, not whether it is offered, as that can change
    // with the state of the object.
    if (answer.interfaceName == id.name) return offered(answer.extension);
  }
  for (const auto& extension : extensions_) {
    if (id.isImplementedBy(extension.get())) {
      answers_.push_back({id.name, extension.get()});
      return offered(extension.get());
    }
  }
  const ZOLMetaClass* entry = TheDictionary().Find(id.name, lateTypes_);
  if (!entry) {
    answers_.push_back({id.name, nullptr});
    return nullptr;
  }
  return offered(dynamic_cast<ZOLExtension*>(entry->creator(this, nullptr)));
}
