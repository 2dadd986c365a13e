// The pieces of a keyed dungeon mode that the game does not offer: the
// connection manager for dungeon information (its one request is never
// sent), the dungeon manager with its two events and queries, and the
// answer reader. Nothing in the game calls them; the dungeon maze does not
// use them.
#pragma once

#include <memory>
#include <string>

#include "game/core/event/event.h"
#include "game/core/util_convert.h"

namespace ns_dungeon {

// Reads the dungeon answers; nothing of its own yet.
class util_packet_retrieve {};

class dungeon_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_dungeon.dungeon_connect_mgr";
  static dungeon_connect_mgr& instance();
  // Sends nothing: the dungeon information is not offered.
  bool basic_info_get() { return false; }
  void onBasicInfoGetAns(const str_arr& in_fields);
  util_packet_retrieve* util_retrieve() const { return util_retrieve_.get(); }

 private:
  dungeon_connect_mgr() : util_retrieve_(std::make_unique<util_packet_retrieve>()) {}
  std::unique_ptr<util_packet_retrieve> util_retrieve_;
};

class dungeon_mgr {
 public:
  static constexpr const char* TAG = "ns_dungeon.dungeon_mgr";
  static dungeon_mgr& instance();

  bool did_btn_click() const { return did_btn_click_; }
  void set_did_btn_click(bool v) { did_btn_click_ = v; }

  // A scene type.
  ns_event::event<int> event_new_obj_refresh;
  // A scene index and a key count.
  ns_event::event<int, int> event_sweep_start;
  // False for scene type -1 or when nobody listens.
  bool dispatch_new_obj_refresh(int in_scene_type);
  // False for index -1, a key count of 0 or less, or when nobody listens.
  bool dispatch_sweep_start(int in_scene_index, int in_key);

  bool is_dungeon_data(const std::string&) const { return false; }
  bool show_dps_help(int) { return false; }
  bool show_key_use_popup(int) { return false; }

 private:
  dungeon_mgr() = default;
  bool did_btn_click_ = false;
};

}  // namespace ns_dungeon
