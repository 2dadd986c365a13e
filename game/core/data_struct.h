// An ordered dictionary: a hash map from key to value that remembers the
// order in which keys were first added. Walks go by that order; replacing a
// value keeps the key's place; a removed key leaves the order.
//
// Values that can be absent (pointers, shared pointers, engine handles,
// callables) are never stored absent: add refuses them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace data_struct_detail {

template <class V>
struct is_nullable : std::is_pointer<V> {};
template <class T>
struct is_nullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct is_nullable<engine::ref<T>> : std::true_type {};
template <class S>
struct is_nullable<std::function<S>> : std::true_type {};

// Enumerations hash as their underlying value.
template <class K>
struct key_hash {
  std::size_t operator()(const K& k) const {
    if constexpr (std::is_enum_v<K>)
      return std::hash<std::underlying_type_t<K>>()(static_cast<std::underlying_type_t<K>>(k));
    else
      return std::hash<K>()(k);
  }
};

}  // namespace data_struct_detail

template <class K, class V, class Hash = data_struct_detail::key_hash<K>, class KeyEq = std::equal_to<K>>
class data_struct {
 public:
  static constexpr bool value_can_be_absent = data_struct_detail::is_nullable<V>::value;

  data_struct() { init(Hash(), KeyEq()); }
  // With the caller's key comparer (hashing and equality).
  data_struct(Hash in_hash, KeyEq in_eq) { init(std::move(in_hash), std::move(in_eq)); }

  bool reset() {
    items_.clear();
    index_list_.clear();
    return true;
  }

  // Inserts or replaces; false only for an absent value of a type that can
  // be absent (nothing changes then, not even for a present key).
  bool add(const K& in_key, V in_value) {
    if constexpr (value_can_be_absent) {
      if (!in_value) return false;
    }
    auto it = items_.find(in_key);
    if (it != items_.end()) {
      it->second = std::move(in_value);
      return true;
    }
    items_.emplace(in_key, std::move(in_value));
    index_list_.push_back(in_key);
    return true;
  }

  // For values that can be absent: false when the key is not present. For
  // plain values: true in every case.
  bool remove(const K& in_key) {
    auto it = items_.find(in_key);
    if (it == items_.end()) return !value_can_be_absent;
    items_.erase(it);
    const auto pos = std::find_if(index_list_.begin(), index_list_.end(),
                                  [&](const K& k) { return eq_(k, in_key); });
    if (pos != index_list_.end()) index_list_.erase(pos);
    return true;
  }

  // The value of the key, or the value type's default when absent.
  V get_item(const K& in_key) const {
    auto it = items_.find(in_key);
    return it == items_.end() ? V{} : it->second;
  }
  // The value at a position of the order (0 = first added); the default
  // outside [0, count).
  V get_item_using_list_index(int in_index) const {
    if (in_index < 0 || static_cast<std::size_t>(in_index) >= index_list_.size()) return V{};
    return get_item(index_list_[static_cast<std::size_t>(in_index)]);
  }
  bool has_item(const K& in_key) const { return items_.find(in_key) != items_.end(); }
  int count() const { return static_cast<int>(index_list_.size()); }
  // The live key list in insertion order; read it, never change it.
  const std::vector<K>& index_list() const { return index_list_; }

 private:
  void init(Hash in_hash, KeyEq in_eq) {
    eq_ = in_eq;
    items_ = std::unordered_map<K, V, Hash, KeyEq>(0, std::move(in_hash), std::move(in_eq));
    index_list_.clear();
  }

  std::unordered_map<K, V, Hash, KeyEq> items_;
  std::vector<K> index_list_;
  KeyEq eq_;
};
