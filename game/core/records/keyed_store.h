// The stores kept as one record of keyed entries: a table of entries under
// whole-number keys, walked in the order the keys were first added, and the
// store's counters (the creature stores and the skill stores). The base
// holds the table, the side and the add count; the record writes the table
// and the counters in both saved forms; the side routes reach a family's
// player or enemy store by side.
//
// The local record is: a flag for "has a table", then the entry count and
// each entry as its key (int32) and its fields, then each counter (int32)
// in the order the record names them. The server copy is JSON
// {"items": {"<key>": entry, ...} or null when empty, "<counter>": n, ...}.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/data_struct.h"
#include "game/core/enums/team_enum.h"
#include "game/core/records/saved_record.h"
#include "game/core/records/saved_store.h"

namespace ns_save_data {

// The member of that name as an int: true, with out unchanged, when the
// member is missing; false, with the reason, for anything but a whole
// number in the int range.
inline bool read_json_int(const nlohmann::ordered_json& in, const char* in_key, int& out, std::string& out_why) {
  const auto it = in.find(in_key);
  if (it == in.end()) return true;
  if (it->is_number_integer()) {
    const auto v = it->get<std::int64_t>();
    if (v >= INT32_MIN && v <= INT32_MAX && !(it->is_number_unsigned() && it->get<std::uint64_t>() > INT32_MAX)) {
      out = static_cast<int>(v);
      return true;
    }
  }
  out_why = std::string("\"") + in_key + "\" is not a whole number";
  return false;
}

// A counter of a keyed record: its name in the server copy and its field.
template <class R>
struct record_counter {
  const char* name;
  int R::*field;
};

// The record of a keyed store. `R`, the record, declares
//   static constexpr const char* KEY_NAME;          // what a key is, for refusals
//   static constexpr std::size_t ENTRY_MIN_BYTES;   // the fewest bytes an entry takes, key included
//   static constexpr auto counters();               // std::array of record_counter<R>, in saved order
//   static void write_entry(record_writer&, const INFO&);
//   // Null drops the entry; fail the reader to refuse the record.
//   static std::shared_ptr<INFO> read_entry(record_reader&, int key, const items_type& read_so_far);
//   static nlohmann::ordered_json entry_to_json(const INFO&);
//   // Null (reason in out_why) refuses the record.
//   static std::shared_ptr<INFO> entry_from_json(int key, const nlohmann::ordered_json&, const items_type& read_so_far,
//                                                std::string& out_why);
template <class R, class INFO>
struct keyed_record : saved_record_of<R> {
  using json = nlohmann::ordered_json;
  using items_type = data_struct<int, std::shared_ptr<INFO>>;

  std::shared_ptr<items_type> items;
  int record_add_count = 0;

  void write_record(record_writer& out) const override {
    out.write_bool(items != nullptr);
    if (items) {
      out.write_count(static_cast<std::size_t>(items->count()));
      for (int key : items->index_list()) {
        out.write_i32(key);
        R::write_entry(out, *items->get_item(key));
      }
    }
    for (const auto& c : R::counters()) out.write_i32(self().*c.field);
  }

  bool read_record(record_reader& in, std::uint16_t version) override {
    if (version != R::RECORD_VERSION) return false;
    items.reset();
    if (in.read_bool()) {
      auto table = std::make_shared<items_type>();
      const std::size_t n = in.read_count(R::ENTRY_MIN_BYTES);
      for (std::size_t k = 0; k < n && in.ok(); ++k) {
        const int key = in.read_i32();
        if (auto e = R::read_entry(in, key, *table)) table->add(key, std::move(e));
      }
      items = std::move(table);
    }
    for (const auto& c : R::counters()) self().*c.field = in.read_i32();
    return in.ok();
  }

  json to_json() const {
    json j;
    j["items"] = nullptr;
    if (items && items->count() > 0) {
      json out = json::object();
      for (int key : items->index_list())
        if (auto e = items->get_item(key)) out[std::to_string(key)] = R::entry_to_json(*e);
      j["items"] = std::move(out);
    }
    for (const auto& c : R::counters()) j[c.name] = self().*c.field;
    return j;
  }

  // None (reason in out_why) for a table or a counter that does not check out.
  static std::optional<R> from_json(const json& in, std::string& out_why) {
    R d;
    auto table = std::make_shared<items_type>();
    if (const auto it = in.find("items"); it != in.end() && !it->is_null()) {
      if (!it->is_object()) {
        out_why = "\"items\" is not an object";
        return std::nullopt;
      }
      for (const auto& [name, value] : it->items()) {
        int key = -1;
        const auto res = std::from_chars(name.data(), name.data() + name.size(), key);
        if (name.empty() || res.ec != std::errc() || res.ptr != name.data() + name.size()) {
          out_why = "item key \"" + name + "\" is not a " + R::KEY_NAME;
          return std::nullopt;
        }
        std::string why;
        auto e = R::entry_from_json(key, value, *table, why);
        if (!e) {
          out_why = "item " + name + ": " + why;
          return std::nullopt;
        }
        table->add(key, std::move(e));
      }
    }
    for (const auto& c : R::counters())
      if (!read_json_int(in, c.name, d.*c.field, out_why)) return std::nullopt;
    d.items = std::move(table);
    return d;
  }

 private:
  const R& self() const { return static_cast<const R&>(*this); }
  R& self() { return static_cast<R&>(*this); }
};

// The base of a keyed store `D` of `INFO` entries: the table, the side and
// the add count, with the saving of saved_store<D>.
template <class D, class INFO>
class keyed_store : public saved_store<D> {
 public:
  using items_type = data_struct<int, std::shared_ptr<INFO>>;
  using team_type = typename INFO::team_type;

  // Empties the store and writes it at once.
  bool reset() override {
    this->init();
    this->save(true, true);
    return true;
  }

  team_type team() const { return team_; }
  // The keys in insertion order; null without a table.
  const std::vector<int>* index_list() const { return items_ ? &items_->index_list() : nullptr; }
  int count() const { return items_ ? items_->count() : 0; }
  int record_add_count() const { return record_add_count_; }
  // Also asks for a (debounced) save.
  void set_record_add_count(int v) {
    record_add_count_ = v;
    this->save();
  }

 protected:
  explicit keyed_store(team_type in_team) : team_(in_team) {}

  // The entry under that key; null for a negative key, no table or no entry.
  std::shared_ptr<INFO> find_item(int in_key) const {
    if (in_key < 0 || !items_) return nullptr;
    return items_->get_item(in_key);
  }

  team_type team_;
  std::shared_ptr<items_type> items_;
  int record_add_count_ = 0;
};

// The side routes of a family of stores: `STORE`'s player store `MY` and
// enemy store `ENEMY` by side, and the store operations asked of a side
// (get_item, add_item, remove_item with the store's own arguments), which
// answer none (null, false) for a side without a store.
template <class STORE, class MY, class ENEMY>
class side_routes {
 public:
  using team_type = ns_team::team_enum::team_type;

  // The player's or the enemy's store; null for any other side.
  static STORE* get_info_mgr(team_type in_team) {
    if (in_team == team_type::ENEMY_TEAM) return &ENEMY::instance();
    if (in_team == team_type::MY_TEAM) return &MY::instance();
    return nullptr;
  }

  template <class... A>
  static auto get_item(team_type in_team, A&&... in_args) {
    const STORE* s = get_info_mgr(in_team);
    return s ? s->get_item(std::forward<A>(in_args)...) : nullptr;
  }
  template <class... A>
  static auto add_item(team_type in_team, A&&... in_args) {
    STORE* s = get_info_mgr(in_team);
    return s ? s->add_item(std::forward<A>(in_args)...) : nullptr;
  }
  template <class... A>
  static bool remove_item(team_type in_team, A&&... in_args) {
    STORE* s = get_info_mgr(in_team);
    return s && s->remove_item(std::forward<A>(in_args)...);
  }
};

}  // namespace ns_save_data
