// A set and a map tuned for the few items that most walks over cells and shapes meet, which still cope with many.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace kernel {

/// Up to this many items, a set keeps them in an array inside itself and searches it linearly, which costs less than
/// hashing and allocates nothing. Beyond that, the items move to an open-addressing hash table.
inline constexpr std::size_t kListedItems = 32;

/// Spreads addresses over the low bits, which are the ones that index a table whose size is a power of two.
inline std::size_t AddressHash(const void* address) {
  // Objects are allocated on 16-byte boundaries, so the four lowest bits carry no information.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address) >> 4);
  return static_cast<std::size_t>(bits * 0x9E3779B97F4A7C15ULL >> 32);
}

/// Keys for pointers compared by address. The null pointer marks an empty slot.
struct AddressKeys {
  static bool IsEmpty(const void* item) { return !item; }
  static std::size_t Hash(const void* item) { return AddressHash(item); }
  static bool Same(const void* item, const void* probe) { return item == probe; }
};

/// A set of items told apart by `Keys`, which provides, for an item and for each type of probe that a search may use:
///
///   static bool IsEmpty(const Item&);                 // a default-made item, which no set holds
///   static std::size_t Hash(const Item& or Probe&);   // equal for an item and each probe that it matches
///   static bool Same(const Item&, const Item& or Probe&);
///
/// Pointers to items stay valid only until the next insertion or erasure. Iteration follows insertion order while the
/// items are in the inline array, and depends on addresses once they are in the table, so no result may depend on it.
template <class Item, class Keys = AddressKeys>
class SmallSet {
 public:
  SmallSet() = default;
  /// Reserves space for that many items.
  explicit SmallSet(std::size_t expected) { Reserve(expected); }

  std::size_t Size() const { return size_; }
  bool IsEmpty() const { return size_ == 0; }

  template <class Probe>
  const Item* Find(const Probe& probe) const {
    if (table_.empty()) {
      for (std::size_t i = 0; i < size_; ++i) {
        if (Keys::Same(list_[i], probe)) return &list_[i];
      }
      return nullptr;
    }
    const Item& slot = table_[SlotOf(probe)];
    return Keys::IsEmpty(slot) ? nullptr : &slot;
  }
  template <class Probe>
  Item* Find(const Probe& probe) {
    return const_cast<Item*>(std::as_const(*this).Find(probe));
  }
  template <class Probe>
  bool Contains(const Probe& probe) const {
    return Find(probe) != nullptr;
  }
  /// Starts loading the slot where a search for the probe begins, for searches in a run that would otherwise wait on
  /// memory one after the other.
  template <class Probe>
  void Prefetch(const Probe& probe) const {
    if (!table_.empty()) __builtin_prefetch(&table_[Keys::Hash(probe) & (table_.size() - 1)]);
  }

  /// The stored item that matches `item`, and whether it was inserted just now; an existing match is left as it is.
  std::pair<Item&, bool> Insert(Item item) {
    if (table_.empty()) {
      if (Item* found = Find(item)) return {*found, false};
      if (size_ < kListedItems) {
        list_[size_] = std::move(item);
        return {list_[size_++], true};
      }
      Rehash(size_ + 1);
    }
    std::size_t at = SlotOf(item);
    if (!Keys::IsEmpty(table_[at])) return {table_[at], false};
    if (2 * (size_ + 1) > table_.size()) {
      Rehash(size_ + 1);
      at = SlotOf(item);
    }
    table_[at] = std::move(item);
    ++size_;
    return {table_[at], true};
  }

  /// Removes the item that matches the probe; false when there is none.
  template <class Probe>
  bool Erase(const Probe& probe) {
    if (table_.empty()) {
      for (std::size_t i = 0; i < size_; ++i) {
        if (!Keys::Same(list_[i], probe)) continue;
        list_[i] = std::move(list_[--size_]);
        list_[size_] = Item{};
        return true;
      }
      return false;
    }
    std::size_t gap = SlotOf(probe);
    if (Keys::IsEmpty(table_[gap])) return false;
    // Backward-shift deletion: each later item of the probe run whose home slot lies at or before the gap moves into
    // the gap and leaves a new gap behind, so that no search for it meets an empty slot first.
    const std::size_t mask = table_.size() - 1;
    for (std::size_t next = (gap + 1) & mask; !Keys::IsEmpty(table_[next]); next = (next + 1) & mask) {
      const std::size_t home = Keys::Hash(table_[next]) & mask;
      const bool staysPut = gap < next ? gap < home && home <= next : gap < home || home <= next;
      if (staysPut) continue;
      table_[gap] = std::move(table_[next]);
      gap = next;
    }
    table_[gap] = Item{};
    --size_;
    return true;
  }

  /// Removes every item and returns to the inline array.
  void Clear() {
    for (std::size_t i = 0; i < size_ && table_.empty(); ++i) list_[i] = Item{};
    table_ = {};
    size_ = 0;
  }

  void Reserve(std::size_t expected) {
    if (expected > kListedItems && 2 * expected > table_.size()) Rehash(expected);
  }

  /// Over the items, in the order described in the class comment.
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using pointer = const Item*;
    using reference = const Item&;

    Iterator() = default;
    Iterator(const Item* at, const Item* end) : at_(at), end_(end) { Skip(); }
    const Item& operator*() const { return *at_; }
    const Item* operator->() const { return at_; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    void Skip() {
      while (at_ != end_ && Keys::IsEmpty(*at_)) ++at_;
    }
    const Item* at_ = nullptr;
    const Item* end_ = nullptr;
  };
  Iterator begin() const { return {Items(), Items() + Slots()}; }
  Iterator end() const { return {Items() + Slots(), Items() + Slots()}; }

 private:
  /// The slot of the item that matches the probe, or the empty slot where it would be inserted.
  template <class Probe>
  std::size_t SlotOf(const Probe& probe) const {
    const std::size_t mask = table_.size() - 1;
    std::size_t at = Keys::Hash(probe) & mask;
    while (!Keys::IsEmpty(table_[at]) && !Keys::Same(table_[at], probe)) at = (at + 1) & mask;
    return at;
  }

  const Item* Items() const { return table_.empty() ? list_.data() : table_.data(); }
  std::size_t Slots() const { return table_.empty() ? size_ : table_.size(); }

  /// Moves the items to a table whose size is a power of two, at least twice `expected` and twice the inline array.
  void Rehash(std::size_t expected) {
    std::size_t size = 2 * kListedItems;
    while (size < 2 * expected) size *= 2;
    std::vector<Item> old(size);
    old.swap(table_);
    const auto reinsert = [&](Item& item) { table_[SlotOf(item)] = std::move(item); };
    if (old.empty()) {
      for (std::size_t i = 0; i < size_; ++i) {
        reinsert(list_[i]);
        list_[i] = Item{};
      }
      return;
    }
    for (Item& item : old) {
      if (!Keys::IsEmpty(item)) reinsert(item);
    }
  }

  /// The items once there are more than the inline array holds; at most half of its slots are taken.
  std::vector<Item> table_;
  std::size_t size_ = 0;
  std::array<Item, kListedItems> list_{};  ///< Last, so that the other members share one cache line.
};

/// A map stored as a SmallSet of key and value entries.
template <class Key, class Value, class Keys = AddressKeys>
class SmallMap {
 public:
  struct Entry {
    Key key{};
    Value value{};
  };

  SmallMap() = default;
  explicit SmallMap(std::size_t expected) : entries_(expected) {}

  std::size_t Size() const { return entries_.Size(); }

  template <class Probe>
  const Value* Find(const Probe& key) const {
    const Entry* entry = entries_.Find(ByKey<Probe>{key});
    return entry ? &entry->value : nullptr;
  }
  template <class Probe>
  Value* Find(const Probe& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class Probe>
  bool Contains(const Probe& key) const {
    return Find(key) != nullptr;
  }
  template <class Probe>
  void Prefetch(const Probe& key) const {
    entries_.Prefetch(ByKey<Probe>{key});
  }

  /// The value of `key`, inserted as `value` if the key was absent, and whether it was absent.
  std::pair<Value&, bool> TryEmplace(const Key& key, Value value = {}) {
    const auto [entry, isNew] = entries_.Insert({key, std::move(value)});
    return {entry.value, isNew};
  }
  /// Sets the value of the key, inserting the key if it is absent.
  void Assign(const Key& key, Value value) {
    const auto [found, isNew] = TryEmplace(key, value);
    if (!isNew) found = std::move(value);
  }
  template <class Probe>
  bool Erase(const Probe& key) {
    return entries_.Erase(ByKey<Probe>{key});
  }
  void Reserve(std::size_t expected) { entries_.Reserve(expected); }
  void Clear() { entries_.Clear(); }

  /// Over the entries, in the order described for SmallSet.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  template <class Probe>
  struct ByKey {
    const Probe& key;
  };
  struct EntryKeys {
    static bool IsEmpty(const Entry& entry) { return Keys::IsEmpty(entry.key); }
    static std::size_t Hash(const Entry& entry) { return Keys::Hash(entry.key); }
    template <class Probe>
    static std::size_t Hash(const ByKey<Probe>& probe) {
      return Keys::Hash(probe.key);
    }
    static bool Same(const Entry& entry, const Entry& other) { return Keys::Same(entry.key, other.key); }
    template <class Probe>
    static bool Same(const Entry& entry, const ByKey<Probe>& probe) {
      return Keys::Same(entry.key, probe.key);
    }
  };

  SmallSet<Entry, EntryKeys> entries_;
};

}  // namespace kernel
