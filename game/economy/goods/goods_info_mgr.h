// A reusable store of counters keyed by an enumeration-like type: each key
// holds a signed 64-bit value and an optional maximum, and the store keeps a
// running record value beside them. Every change is reported to the server's
// goods log and raises a refresh of its key one frame later. A subclass
// names its key conversions, its refresh and its save id and type.
//
// Its saved record carries nothing and loading takes nothing over, so the
// counters live for one run only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/codec/json.h"
#include "game/core/data_struct.h"
#include "game/core/enums/goods_enum.h"
#include "game/core/obj_list.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/save_data_interface.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/core/value_records.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/economy/store/empty_record_store.h"
#include "game/net_save/save_data/save_data_mgr.h"

namespace ns_goods {

// One counter: a key, its value and a maximum (0 or below: none).
template <class T>
class goods_info {
 public:
  goods_info(T in_index, std::int64_t in_max_value)
      : data_(std::make_unique<type_count_data<T>>(in_index, 0)), max_value_e_(in_max_value) {}

  T index() const { return data_ ? data_->type() : T{}; }
  std::int64_t value() const { return data_ ? data_->count() : 0; }
  void set_value(std::int64_t v) {
    if (data_) data_->set_count(v);
  }
  std::int64_t max_value() const { return max_value_e_; }
  void set_max_value(std::int64_t v) { max_value_e_ = v; }
  bool is_full() const { return max_value_e_ > 0 && value() >= max_value_e_; }

 private:
  std::unique_ptr<type_count_data<T>> data_;
  std::int64_t max_value_e_ = 0;
};

// The JSON converter of the store's record.
class saved_data_converter {
 public:
  static constexpr const char* TAG = "goods_info_mgr.saved_data_converter";
};

// What the store saves: neither the counters nor the record value.
struct goods_saved_data {
  std::optional<std::int64_t> record_value;
  bool has_items = false;
};

template <class T>
class goods_info_mgr : public ns_economy::empty_record_store<goods_saved_data> {
 public:
  using item = goods_info<T>;
  using table = data_struct<T, std::shared_ptr<item>>;
  using sub_type = goods_enum::sub_type;

  goods_info_mgr(std::string in_tag, int in_type, ns_save_data::save_data_enum::type in_save_type,
                 std::string in_save_id)
      : empty_record_store(std::move(in_save_id), in_save_type), tag_(std::move(in_tag)), type_(in_type) {
    init_store();
  }

  // --- the save interface ------------------------------------------------------------
  void init() override { init_store(); }
  std::unique_ptr<saved_data_converter> make_converter() const { return std::make_unique<saved_data_converter>(); }

  // --- counters --------------------------------------------------------------------
  std::shared_ptr<item> get_item(T in_key) const { return items_ ? items_->get_item(in_key) : nullptr; }
  std::int64_t get_value(T in_key) const {
    auto i = get_item(in_key);
    return i ? i->value() : 0;
  }
  // Adds to a counter (made without a maximum when missing); no cap applies.
  virtual bool add_item(T in_key, std::int64_t in_value, bool in_need_save, bool /*in_is_force*/,
                        const std::string& in_reason) {
    if (!items_ || in_value < 1) return false;
    auto i = make_item(in_key, -1);
    return set_value(in_key, i->value() + in_value, in_need_save, true, in_reason);
  }
  // Adds up to the counter's maximum (unless forced); the record value grows
  // by the counter's new value.
  virtual bool add_item(T in_key, std::int64_t in_value, std::int64_t in_max_value, bool in_need_save, bool in_is_force,
                        const std::string& in_reason) {
    if (!items_ || in_value <= 0) return false;
    auto i = make_item(in_key, in_max_value);
    const std::int64_t old = i->value();
    if (!in_is_force && i->max_value() > 0) {
      const std::int64_t room = i->max_value() - old;
      if (room < 1) return false;
      in_value = std::min(in_value, room);
    }
    if (!set_value(in_key, old + in_value, in_need_save, true, in_reason)) return false;
    set_record_value(record_value() + i->value());
    return true;
  }
  virtual bool sub_item(T in_key, std::int64_t in_value, bool in_need_save, sub_type in_sub_type) {
    if (!items_ || in_value <= 0) return false;
    const std::int64_t present = get_value(in_key);
    if (present <= 0) return false;
    std::int64_t next = present - in_value;
    if (next < 0) {
      if (in_sub_type == sub_type::SET_0_BELOW_0)
        next = 0;
      else if (in_sub_type != sub_type::ENABLE_BELOW_0)
        return false;
    }
    return set_value(in_key, next, in_need_save, true, "use");
  }
  virtual bool set_item(T in_key, std::int64_t in_value) {
    if (!items_) return false;
    make_item(in_key, -1);
    return set_value(in_key, in_value, true, true, "");
  }
  bool set_item(T in_key, std::int64_t in_value, std::int64_t in_max_value) {
    if (!items_ || in_value < 0) return false;
    make_item(in_key, in_max_value);
    return set_value(in_key, in_value, true, true, "");
  }
  bool has_value(T in_key, std::int64_t in_value) const { return in_value >= 1 && get_value(in_key) >= in_value; }
  bool is_full(T in_key) const {
    auto i = get_item(in_key);
    return i && i->is_full();
  }
  std::int64_t total_value() const {
    std::int64_t sum = 0;
    if (items_)
      for (const T& k : items_->index_list()) sum += get_value(k);
    return sum;
  }
  std::int64_t record_value() const { return record_value_e_; }
  void set_record_value(std::int64_t v) {
    record_value_e_ = v;
    save(false, false);
  }

  const std::string& tag() const { return tag_; }
  int type() const { return type_; }

 protected:
  virtual void init_items() { items_ = std::make_unique<table>(); }
  // The subclass's refresh of a key: [key] one frame after its change.
  virtual void onDispatchRefresh(const obj_list& in_args) = 0;
  virtual int convert_index_to_int(T in_key) const = 0;
  virtual T convert_index_from_int(int in_value) const = 0;

 private:
  void init_store() {
    record_value_e_ = 0;
    init_items();
  }
  std::shared_ptr<item> make_item(T in_key, std::int64_t in_max_value) {
    if (!items_) return nullptr;
    if (auto i = items_->get_item(in_key)) return i;
    auto i = std::make_shared<item>(in_key, in_max_value);
    items_->add(in_key, i);
    return i;
  }

  bool set_value(T in_key, std::int64_t in_value, bool in_need_save, bool in_need_dispatch,
                 const std::string& in_reason) {
    auto i = get_item(in_key);
    if (!i || i->value() == in_value) return false;
    const std::int64_t old = i->value();
    i->set_value(in_value);
    ns_log::log_connect_mgr::instance().goods_log(type_, convert_index_to_int(in_key), in_value - old,
                                                  static_cast<int>(in_value), in_reason);
    if (in_need_save) save(false, false);
    if (in_need_dispatch) dispatch_refresh(in_key);
    return true;
  }

  // Each change waits on its own timer, so two changes in one frame refresh twice.
  // A store gone before its refresh is due refreshes nothing.
  bool dispatch_refresh(T in_key) {
    auto args = util_mgr::instance().make_obj_list({obj(in_key)});
    std::weak_ptr<bool> alive = alive_;
    return ns_timer::timer_helper::instance().start_using_frame(
               ns_timer::timer_enum::type::DELAY_REFRESH_GOODS_INFO, 1,
               [this, alive](const obj_list& in_list) {
                 if (!alive.expired()) onDispatchRefresh(in_list);
               },
               args, false) != 0;
  }

  std::string tag_;
  int type_ = -1;
  std::unique_ptr<table> items_;
  std::int64_t record_value_e_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ns_goods
