// The chat's front: the events the chat screens listen to, the poll that
// keeps the HUD's chat line current, the texts of names, ranks and channels,
// the channel of the device language, and the ways into the chat popups,
// blocking and reporting.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "game/core/event/event.h"
#include "game/core/enums/chat_enum.h"
#include "game/core/palette/palette.h"
#include "game/social/chat/chat_info.h"

namespace ns_chat {

class chat_block_info;
class util_ban;
class util_msg_system;

// The language text of the key with "{0}" replaced by the name, shown as
// written and picked out in a colour that reads on what the text is drawn
// on: NAME_ON_PANEL in a dialog's cream panel, NAME_ON_DARK in a toast or a
// chat line.
std::string str_with_name(const char* in_key, std::string_view in_name, const char* in_hex_color);
inline constexpr const char* NAME_ON_PANEL = ns_palette::HEX_VALUE;
inline constexpr const char* NAME_ON_DARK = ns_palette::HEX_LIGHT_GOLD;
inline constexpr const char* STR_COLOR_NAME = NAME_ON_DARK;

class chat_mgr {
 public:
  static constexpr const char* TAG = "ns_chat.chat_mgr";
  static constexpr int NAME_BRIEF_LENGTH = 8;
  static chat_mgr& instance();
  void init();

  // --- events ---------------------------------------------------------------------
  ns_event::event<const std::string&> event_send;
  ns_event::event<> event_add;
  ns_event::event<const chat_info_list&, chat_enum::add_type> event_refresh;
  ns_event::event<> event_auto_refresh;
  ns_event::event<> event_ranking_refresh;
  ns_event::event<const chat_info_ptr&> event_brief_refresh;
  ns_event::event<> event_block_refresh;
  ns_event::event<> event_hidden_refresh;
  ns_event::event<> event_func_toggle;
  ns_event::event<> event_channel_set;
  ns_event::event<engine::game_object*> event_brief_root_set;
  ns_event::event<> event_brief_root_refresh_using_hud;

  bool dispatch_send(const std::string& in_text);
  bool dispatch_add() { return event_add.raise(); }
  // Raised one frame later; two calls in one frame raise once, with the later list.
  bool dispatch_refresh(const chat_info_list& in_list, chat_enum::add_type in_add_type);
  bool dispatch_auto_refresh() { return event_auto_refresh.raise(); }
  bool dispatch_ranking_refresh() { return event_ranking_refresh.raise(); }
  // Offers the newest record the chat line may show: walking back from the
  // last, the first that is not a player's text or whose sender is not blocked.
  bool dispatch_brief_refresh(const chat_info_list* in_list);
  bool dispatch_brief_refresh(const chat_info_ptr& in_info);
  bool dispatch_block_refresh() { return event_block_refresh.raise(); }
  bool dispatch_hidden_refresh() { return event_hidden_refresh.raise(); }
  bool dispatch_func_toggle() { return event_func_toggle.raise(); }
  bool dispatch_channel_set() { return event_channel_set.raise(); }
  bool dispatch_brief_root_set(engine::game_object* in_root);
  bool dispatch_brief_root_refresh_using_hud() { return event_brief_root_refresh_using_hud.raise(); }

  // --- popups -----------------------------------------------------------------------
  bool show_chat_popup();
  bool show_block_manage();
  bool show_channel_select_popup();
  bool show_report(const chat_info_ptr& in_info);
  bool show_ban_confirm(const chat_info_ptr& in_info);
  bool show_ban_cancel_confirm(const std::shared_ptr<chat_block_info>& in_info);

  // --- the chat line's poll ------------------------------------------------------------
  // Refused while the poll is off. Direct: a fetch at once; otherwise the
  // poll waits 3 s (fast) or 10 s, replacing a running wait.
  bool start_auto_refresh_timer(bool in_is_direct, bool in_is_fast);
  // Pausing keeps the poll on for the next start; stopping turns it off.
  bool stop_auto_refresh_timer(bool in_is_pause);
  bool use_auto_refresh_timer() const { return use_auto_refresh_timer_; }
  // Turning the poll on is taken only while the chat is shown.
  void set_use_auto_refresh_timer(bool v);
  // One tick: the next wait starts (10 s), then the newest message is asked.
  void onAutoRefreshTimerComplete(bool in_is_direct, bool in_is_fast);

  // --- texts ----------------------------------------------------------------------------
  std::string str_rank(int in_rank) const;
  static const char* str_rank_color(int in_rank);
  // The sender's name (cut to 8 characters) with its rank, coloured by rank;
  // in the popup (not is_chat_min) an unknown rank reads as being counted.
  std::string str_name(const chat_info* in_info, bool in_is_chat_min) const;
  std::string str_channel(chat_enum::channel in_channel) const;
  std::string str_channel_brief(chat_enum::channel in_channel) const;

  // The channel of the device's system language; channel ENG for anything unmapped.
  chat_enum::channel find_channel_using_system() const;
  chat_enum::channel find_channel(std::string_view in_system_lang) const;

  // The same records, last first; none for an empty list. It does not sort.
  std::optional<chat_info_list> sort_chat_list_desc(const chat_info_list* in_list) const;

  // --- announcements (switched off) ---------------------------------------------------------
  std::string make_msg_from_system_msg(chat_enum::system_msg_type in_type, int in_sub_index_1, int in_sub_index_2) const;
  std::string make_system_msg(std::string_view in_name, std::string_view in_msg) const;

  bool is_first_open() const { return is_first_open_; }
  const util_ban* ban() const { return util_ban_.get(); }
  const util_msg_system* msg_system() const { return util_msg_system_.get(); }

 private:
  chat_mgr();
  std::unique_ptr<util_ban> util_ban_;
  std::unique_ptr<util_msg_system> util_msg_system_;
  bool use_auto_refresh_timer_ = true;
  bool is_first_open_ = true;
};

// The texts of announcements; the chat sends and shows none of them.
class util_msg_system {
 public:
  std::string make_msg(chat_enum::system_msg_type in_type, int in_sub_index_1, int in_sub_index_2) const;
  std::string make_system_msg(std::string_view, std::string_view) const { return {}; }
  std::string str_equipment_make(std::string_view in_name, int in_equipment_index) const;
  std::string str_equipment_levelup(std::string_view in_name, int in_equipment_index, int in_lv) const;
};

}  // namespace ns_chat
