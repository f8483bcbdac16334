// A map from objects, by their address, to small values, for the walks over the cells of large bodies.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace kernel {

/// Spreads addresses over the bits that a table of a power of two slots keeps.
inline std::size_t AddressHash(const void* address) {
  // Objects are allocated on boundaries of 16 bytes: the low bits tell nothing.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address) >> 4);
  return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ULL >> 32);
}

/// Open addressing in one array of key and value: a search costs about one cache miss, where a node map costs a few and
/// an allocation a key. Nothing is ever erased, and the order of the keys is never seen.
template <class Key, class Value>
class AddressMap {
 public:
  AddressMap() = default;
  /// Room for that many keys without growing.
  explicit AddressMap(std::size_t expected) { Reserve(expected); }

  void Reserve(std::size_t expected) {
    if (2 * expected > slots_.size()) Rehash(expected);
  }

  /// The value of `key`, entered with `value` if it was absent, and whether it was.
  std::pair<Value&, bool> TryEmplace(const Key* key, Value value = {}) {
    if (2 * (size_ + 1) > slots_.size()) Rehash(size_ + 1);
    Slot& slot = SlotOf(key);
    const bool isNew = !slot.key;
    if (isNew) {
      slot = {key, std::move(value)};
      ++size_;
    }
    return {slot.value, isNew};
  }

  const Value* Find(const Key* key) const {
    if (slots_.empty()) return nullptr;
    const Slot& slot = const_cast<AddressMap*>(this)->SlotOf(key);
    return slot.key ? &slot.value : nullptr;
  }
  Value* Find(const Key* key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  std::size_t Size() const { return size_; }

 private:
  struct Slot {
    const Key* key = nullptr;  ///< None in an empty slot.
    Value value{};
  };

  /// The slot of `key`, or the empty one where it would go.
  Slot& SlotOf(const Key* key) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = AddressHash(key) & mask;
    while (slots_[at].key && slots_[at].key != key) at = (at + 1) & mask;
    return slots_[at];
  }

  /// To a power of two at least twice `expected`, and 16.
  void Rehash(std::size_t expected) {
    std::size_t size = 16;
    while (size < 2 * expected) size *= 2;
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (Slot& slot : old) {
      if (slot.key) SlotOf(slot.key) = std::move(slot);
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

}  // namespace kernel
