// How an object comes to offer interfaces that its own class knows nothing about.
//
// An extension is a second object that implements interfaces for the first. It is made on the first cast that needs it,
// by the creator that the class dictionary holds for the object's late type, and lives as long as the object does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "object/Unknown.h"

class ZOLExtensible;

/// Implements interfaces for another object. A cast of an extension also reaches all that this object offers.
class ZOLExtension : public virtual ZOLBaseUnknown {
 public:
  /// The extended object; empty once that is gone.
  ZOLBaseUnknown_var GetImpl() const;

  /// An extension whose interfaces depend on the state of its object says here whether it offers them at present.
  virtual bool IsOffered() const { return true; }

  ZOLBaseUnknown* QueryInterface(const ZOLInterfaceId& id) override;

 protected:
  /// Once it extends its object: what an extension reads of it when it is made.
  virtual void Attached() {}

 private:
  friend class ZOLExtensible;
  ZOLExtensible* extended_ = nullptr;
};

/// An object that has a late type and can be extended.
class ZOLExtensible : public virtual ZOLBaseUnknown {
 public:
  /// `lateTypes`: the object's own, then its parents.
  explicit ZOLExtensible(std::vector<std::string> lateTypes) : lateTypes_(std::move(lateTypes)) {}
  ~ZOLExtensible() override { DetachExtensions(); }

  const std::string& GetType() const { return lateTypes_.front(); }
  bool IsOfType(std::string_view lateType) const;

  void Attach(const ZOLVar<ZOLExtension>& extension);
  ZOLBaseUnknown* QueryInterface(const ZOLInterfaceId& id) override;

  /// The attached extension of that class, if there is one.
  template <class Class>
  Class* FindExtension() const {
    for (const auto& extension : extensions_) {
      if (auto* found = dynamic_cast<Class*>(extension.get())) return found;
    }
    return nullptr;
  }

 protected:
  void DetachExtensions();

 private:
  /// What a cast for an interface found: the attached extension that implements it, or none when no extension does and
  /// the dictionary has nothing to make. A cast is asked for again at every update, and each dynamic_cast that fails
  /// walks a whole class tree.
  struct Answer {
    std::string_view interfaceName;
    ZOLExtension* extension;
  };

  std::vector<std::string> lateTypes_;
  std::vector<ZOLVar<ZOLExtension>> extensions_;
  std::vector<Answer> answers_;
  std::uint64_t answersAt_ = 0;  ///< The size of the dictionary, which only grows, when they were found.
};

/// The extension of class `Class` that is linked to `extended`, made now if there is none yet.
template <class Class>
ZOLBaseUnknown* Tie_Link(ZOLBaseUnknown* extended) {
  auto* object = dynamic_cast<ZOLExtensible*>(extended);
  if (!object) return nullptr;
  if (Class* linked = object->FindExtension<Class>()) return linked;
  const auto made = ZOLNew<Class>();
  object->Attach(made);
  return made.get();
}

/// An entry of the class dictionary.
struct ZOLMetaClass {
  std::string_view className;
  std::string_view interfaceName;
  std::string_view lateType;
  std::string_view creatorName;  ///< Empty for the platform's own extensions.
  ZOLBaseUnknown* (*creator)(ZOLBaseUnknown* extended, ZOLBaseUnknown* delegate);

  /// Lets the class of that name serve a further late type, with all its interfaces.
  static bool SetExtensionOf(std::string_view className, std::string_view lateType);
};

/// Constructing one adds an entry to the dictionary; libraries do so from their static initialisation.
struct ZOLFillDictionary {
  explicit ZOLFillDictionary(const ZOLMetaClass& entry);
  static const std::vector<ZOLMetaClass>& GetEntries();
};

/// Loads a plug-in library for the rest of the process; raises when it cannot be loaded. A bare file name is looked for
/// beside the platform's own library.
void* ZOLLoadLibrary(const std::string& file);

#define ZOL_EXPORT __attribute__((visibility("default")))

/// Registers `Class`, an extension, as the implementation of `Interface` for a late type, and exports its creator. One
/// object of the class serves all the interfaces that it is registered for.
#define ZOL_REGISTER_TIE(Interface, Class, lateType) \
  ZOL_REGISTER_CREATOR(CreateTIE##Interface##Class, Interface, Class, lateType)
#define ZOL_REGISTER_BOA(Interface, Class, lateType) \
  ZOL_REGISTER_CREATOR(CreateBOA##Interface##Class, Interface, Class, lateType)

#define ZOL_REGISTER_CREATOR(Creator, Interface, Class, lateType)                            \
  static_assert(std::is_base_of_v<Interface, Class>);                                        \
  extern "C" ZOL_EXPORT ZOLBaseUnknown* Creator(ZOLBaseUnknown* extended, ZOLBaseUnknown*) { \
    return Tie_Link<Class>(extended);                                                        \
  }                                                                                          \
  static const ZOLFillDictionary k##Creator({#Class, #Interface, lateType, #Creator, Creator})

/// The same for an extension of the platform's own, which needs no exported creator.
template <class Interface, class Class = Interface>
ZOLFillDictionary ZOLPlatformExtension(std::string_view lateType) {
  const auto creator = [](ZOLBaseUnknown* extended, ZOLBaseUnknown*) { return Tie_Link<Class>(extended); };
  return ZOLFillDictionary({ZOLInterfaceName<Class>(), ZOLInterfaceName<Interface>(), lateType, {}, creator});
}
