// The one list template behind every list name of the platform.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <unordered_set>
#include <vector>

[[noreturn]] void ZOLThrowIndexError(int index, int size);

/// Items held elsewhere, read as a list: positions count from 1, and a position outside it raises an error. It lasts
/// no longer than what holds the items; one made of a braced list, only as long as the call that it is handed to.
template <class T>
class ZOLListView {
 public:
  ZOLListView() = default;
  ZOLListView(std::initializer_list<T> items) : ZOLListView(items.begin(), static_cast<int>(items.size())) {}
  ZOLListView(const T* items, int size) : items_(items), size_(size) {}

  int Size() const { return size_; }
  bool IsEmpty() const { return size_ == 0; }
  const T& operator[](int position) const {
    if (position < 1 || position > size_) ZOLThrowIndexError(position, size_);
    return items_[position - 1];
  }
  const T& First() const { return (*this)[1]; }
  bool Contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  const T* begin() const { return items_; }
  const T* end() const { return items_ + size_; }

  friend bool operator==(ZOLListView a, ZOLListView b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

 private:
  const T* items_ = nullptr;
  int size_ = 0;
};

/// A list whose positions count from 1. A position outside it raises an error.
template <class T>
class ZOLList {
 public:
  ZOLList() = default;
  ZOLList(std::initializer_list<T> items) : items_(items) {}
  template <class Iterator>
  ZOLList(Iterator first, Iterator last) : items_(first, last) {}
  /// A copy, which is an allocation: explicit, so that it shows.
  explicit ZOLList(ZOLListView<T> view) : items_(view.begin(), view.end()) {}

  operator ZOLListView<T>() const { return {items_.data(), Size()}; }

  int Size() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  /// How many items it holds room for.
  int Capacity() const { return static_cast<int>(items_.capacity()); }

  T& operator[](int position) { return items_[Offset(position)]; }
  const T& operator[](int position) const { return items_[Offset(position)]; }
  const T& First() const { return (*this)[1]; }
  const T& Last() const { return (*this)[Size()]; }

  /// The position of the first item equal to `item`, or 0.
  int Locate(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
  }
  bool Contains(const T& item) const { return Locate(item) != 0; }

  void Append(T item) { items_.push_back(std::move(item)); }
  /// Makes room for that many items at once.
  void Reserve(int size) { items_.reserve(static_cast<std::size_t>(std::max(size, 0))); }
  template <class Range>
  void AppendAll(const Range& range) {
    items_.insert(items_.end(), range.begin(), range.end());
  }

  void RemovePosition(int position) { items_.erase(items_.begin() + Offset(position)); }
  void RemoveAll() { items_.clear(); }
  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    std::erase_if(items_, predicate);
  }
  /// Keeps the first of equal items.
  void RemoveDuplicates() {
    if (items_.size() < 2) return;         // Nothing to compare.
    constexpr std::size_t kFewItems = 16;  // Up to this many, a search costs less than a set.
    if (items_.size() > kFewItems) {
      std::unordered_set<T> seen(items_.size());
      RemoveIf([&](const T& item) { return !seen.insert(item).second; });
      return;
    }
    auto kept = items_.begin();
    for (auto item = items_.begin(); item != items_.end(); ++item) {
      if (std::find(items_.begin(), kept, *item) != kept) continue;
      if (kept != item) *kept = std::move(*item);
      ++kept;
    }
    items_.erase(kept, items_.end());
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const ZOLList& other) const { return items_ == other.items_; }

 private:
  int Offset(int position) const {
    if (position < 1 || position > Size()) ZOLThrowIndexError(position, Size());
    return position - 1;
  }

  std::vector<T> items_;
};

using ZOLUnicodeString = std::string;
using ZOLListValZOLUnicodeString = ZOLList<ZOLUnicodeString>;
using ZOLRawColldouble = ZOLList<double>;
using ZOLRawCollint = ZOLList<int>;
