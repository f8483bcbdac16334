// Counted objects, and the one smart pointer behind every `_var`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// Result codes of the operations that answer instead of raising. Failures are negative.
inline constexpr long S_OK = 0;
inline constexpr long E_FAIL = static_cast<std::int32_t>(0x80004005);
inline constexpr long E_NOTIMPL = static_cast<std::int32_t>(0x80004001);

class ZOLBaseUnknown;

/// What a cast is looking for.
struct ZOLInterfaceId {
  std::string_view name;
  bool (*isImplementedBy)(ZOLBaseUnknown* object);
};

/// The root of all counted objects. They are made with ZOLNew and live while a ZOLVar holds them.
class ZOLBaseUnknown {
 public:
  ZOLBaseUnknown() = default;
  ZOLBaseUnknown(const ZOLBaseUnknown&) = delete;
  ZOLBaseUnknown& operator=(const ZOLBaseUnknown&) = delete;
  virtual ~ZOLBaseUnknown();

  void AddRef() const { ++references_; }
  void Release() const;
  int GetReferenceCount() const { return references_; }

  /// True for an object that was removed from its document while someone still held it.
  virtual bool IsNull() const { return false; }

  /// Another object that implements the interface on behalf of this one, if there is one.
  virtual ZOLBaseUnknown* QueryInterface(const ZOLInterfaceId& /*id*/) { return nullptr; }

 private:
  mutable int references_ = 0;
};

/// Raises the platform's null error.
[[noreturn]] void ZOLNTXnull();

/// The name of a class of the global namespace, which is how the dictionary knows interfaces.
template <class T>
std::string_view ZOLInterfaceName() {
  // The mangled name is the name's length in digits, then the name. Every cast asks for it.
  const std::string_view mangled = typeid(T).name();
  std::size_t digits = 0;
  while (mangled[digits] >= '0' && mangled[digits] <= '9') ++digits;
  return mangled.substr(digits);
}

/// `dynamic_cast<T*>(object)`. Casts of objects of the same few classes come back at every update, and a dynamic cast
/// walks the class tree even when it succeeds; so the way from each of the last two classes of object to T is noted, as
/// offsets in the whole object, which are the same for every object of that class. Two, since a cast that an
/// extension answers meets the extended object's class and the extension's by turns.
// Against one way: 0.8% fewer instructions, 3.7% fewer data misses, in a rebuild of a chain of 2,000 symmetries.
template <class T>
T* ZOLDynamicCast(ZOLBaseUnknown* object) {
  struct Way {
    const std::type_info* type = nullptr;
    std::ptrdiff_t from = 0;  ///< Where the ZOLBaseUnknown given lies in the whole object.
    std::ptrdiff_t to = 0;    ///< Where the T lies, when the object is one.
    bool isOne = false;
  };
  static Way last, before;
  if (!object) return nullptr;
  char* const whole = static_cast<char*>(dynamic_cast<void*>(object));
  const std::ptrdiff_t from = reinterpret_cast<char*>(object) - whole;
  const std::type_info* const type = &typeid(*object);
  if (type == before.type && from == before.from) std::swap(last, before);
  if (type != last.type || from != last.from) {
    T* const cast = dynamic_cast<T*>(object);
    before = last;
    last = {type, from, cast ? reinterpret_cast<char*>(cast) - whole : 0, cast != nullptr};
  }
  return last.isOne ? reinterpret_cast<T*>(whole + last.to) : nullptr;
}

/// A counted reference. Constructing one from a reference of another type is a cast, which gives an empty pointer when
/// the object does not offer the interface. Using an empty one raises the null error.
template <class T>
class ZOLVar {
 public:
  ZOLVar() = default;
  ZOLVar(std::nullptr_t) {}
  ZOLVar(T* object) : object_(object), counted_(object) { Hold(); }
  ZOLVar(const ZOLVar& other) : object_(other.object_), counted_(other.counted_) { Hold(); }
  ZOLVar(ZOLVar&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}

  template <class U>
  explicit(!std::is_convertible_v<U*, T*>) ZOLVar(const ZOLVar<U>& other) : ZOLVar(Cast(other.get())) {}

  ~ZOLVar() {
    if (counted_) counted_->Release();
  }

  ZOLVar& operator=(ZOLVar other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
    return *this;
  }

  T* get() const { return object_; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!object_) ZOLNTXnull();
    return object_;
  }
  explicit operator bool() const { return object_ != nullptr; }

  /// References are equal when they hold the same object, whatever their types.
  const ZOLBaseUnknown* Identity() const { return counted_; }
  template <class U>
  bool operator==(const ZOLVar<U>& other) const {
    return counted_ == other.Identity();
  }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

 private:
  template <class U>
  static T* Cast(U* object) {
    if constexpr (std::is_convertible_v<U*, T*>) {
      return object;
    } else {
      if (!object) return nullptr;
      // An object of a final class is of no class but its own, so only its extensions can offer T. The dynamic cast
      // that fails walks the whole class tree.
      if constexpr (!std::is_final_v<U>) {
        if (T* itself = ZOLDynamicCast<T>(object)) return itself;
      }
      const auto implements = [](ZOLBaseUnknown* candidate) { return ZOLDynamicCast<T>(candidate) != nullptr; };
      return ZOLDynamicCast<T>(object->QueryInterface({ZOLInterfaceName<T>(), implements}));
    }
  }

  void Hold() const {
    if (counted_) counted_->AddRef();
  }

  T* object_ = nullptr;
  const ZOLBaseUnknown* counted_ = nullptr;  // Lets a holder be copied and destroyed where T is only declared.
};

using ZOLBaseUnknown_var = ZOLVar<ZOLBaseUnknown>;

template <class T, class... Arguments>
ZOLVar<T> ZOLNew(Arguments&&... arguments) {
  return ZOLVar<T>(new T(std::forward<Arguments>(arguments)...));
}

template <class T>
struct std::hash<ZOLVar<T>> {
  std::size_t operator()(const ZOLVar<T>& var) const noexcept {
    return reinterpret_cast<std::uintptr_t>(var.Identity());
  }
};
