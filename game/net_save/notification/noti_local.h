// Local notifications: the notification channel set up at start, the
// permission request at login, scheduling and cancelling a notification of
// a kind, and the saved record of which kinds the player wants ("save_noti_local").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/data_struct.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_record.h"
#include "game/core/records/saved_store.h"

namespace engine::platform {
class services;
}

namespace lib_noti {

struct noti_local_enum {
  // A kind's value is also its notification's identifier on the device.
  enum class type : int { NONE = -1, OFFLINE = 0, GOLD_SAFE = 1, END = 2 };
};

using noti_items = data_struct<noti_local_enum::type, bool>;

// The record: the kinds in order with whether each is wanted. The local
// file holds the count and (kind, flag) pairs; the server copy an object
// {"0": true, ...}, or null for an empty dictionary.
struct noti_local_saved_data : saved_record_of<noti_local_saved_data> {
  static constexpr std::uint16_t RECORD_VERSION = 1;
  static constexpr bool TEXT_MAY_BE_NULL = true;
  static constexpr const char* RECORD_TYPE = "noti_local_info_mgr.saved_data";
  noti_items items;

  void write_record(record_writer& out) const override;
  bool read_record(record_reader& in, std::uint16_t version) override;
  nlohmann::ordered_json to_json() const;
  // None for anything but an object of integer-text keys and boolean values.
  static std::optional<noti_local_saved_data> from_json(const nlohmann::ordered_json& j, std::string& out_why);
};

class noti_local_info_mgr : public ns_save_data::saved_store<noti_local_info_mgr> {
 public:
  static constexpr const char* TAG = "lib_noti.noti_local_info_mgr";
  static constexpr const char* SAVE_ID = "save_noti_local";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::NOTI_LOCAL;
  using saved_data = noti_local_saved_data;
  using type = noti_local_enum::type;
  static noti_local_info_mgr& instance();

  // Refuses NONE; adds or replaces the kind's entry and, with in_is_save,
  // requests the record's save.
  bool set_using(type in_type, bool in_is_using, bool in_is_save);
  // Whether the kind is wanted; a kind without entry is.
  bool is_using(type in_type) const;
  std::vector<type> index_list() const { return items_.index_list(); }

  void init() override;
  bool reset() override;
  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_data);

 private:
  noti_local_info_mgr() {
    keep_as(SAVE_ID, SAVE_TYPE);
    init();
  }
  noti_items items_;
};

// The scene object that talks to the device's notification center; the
// first one lives on across scene loads, later copies remove themselves.
class noti_local_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "lib_noti.noti_local_mgr";
  using type = noti_local_enum::type;
  static noti_local_mgr* instance() { return instance_.get(); }

  void awake() override;
  void on_destroy() override;

  // Sets up the notification center on the first call only.
  bool init();
  bool did_init() const { return did_init_; }
  bool init_noti_center();
  // Asks the device for permission and waits for the answer.
  engine::routine check_permission();
  bool did_get_permission() const { return did_get_permission_; }
  // Schedules a notification of the kind once after the span (ticks of
  // 100 ns); refuses NONE.
  bool send(type in_type, std::int64_t in_time_span_ticks);
  bool cancel(type in_type);
  bool cancel_all();
  std::string str_title(type) const { return {}; }
  std::string str_desc(type) const { return {}; }

 private:
  engine::platform::services* platform() const;
  bool did_init_ = false;
  bool did_get_permission_ = false;
  static inline engine::ref<noti_local_mgr> instance_;
};

// Forwards to the live notification object (false without one).
class noti_local_helper {
 public:
  static constexpr const char* TAG = "lib_noti.noti_local_helper";
  static noti_local_helper& instance();
  bool send(noti_local_enum::type in_type, std::int64_t in_time_span_ticks);
  bool cancel(noti_local_enum::type in_type);
  bool cancel_all();

 private:
  noti_local_helper() = default;
};

}  // namespace lib_noti
