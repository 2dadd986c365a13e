// The popups around the chat popup: the channel choice, the report of a
// message, the player's own chat ban, and the list of blocked senders.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/chat_enum.h"
#include "game/core/event/event.h"
#include "game/social/chat/chat_block.h"
#include "game/social/chat/chat_info.h"
#include "game/social/list_rows.h"
#include "game/ui/dropdown/selectors.h"
#include "game/ui/popup/popup.h"

namespace engine::ui {
class text;
}
namespace lib_font {
class font_select;
}

namespace ns_chat {

namespace channel_select {

// The name of one channel in one look of a row.
class obj_abstract : public engine::component {
 public:
  engine::ref<engine::ui::text> txt_;
  engine::ref<lib_font::font_select> font_select_;
  virtual const char* TAG() const = 0;
  bool init();
  bool set_info(chat_enum::channel in_channel);
  bool set_text(chat_enum::channel in_channel);

 private:
  bool did_init_ = false;
};

class obj_normal : public obj_abstract {
 public:
  const char* TAG() const override { return "ns_chat.channel_select.obj_normal"; }
};

class obj_select : public obj_abstract {
 public:
  const char* TAG() const override { return "ns_chat.channel_select.obj_select"; }
};

class list_channel : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.channel_select.list_channel";
  ns_event::event<list_channel*> event_select;
  engine::ref<obj_normal> obj_normal_;
  engine::ref<obj_select> obj_select_;

  bool init();
  bool set_info(chat_enum::channel in_channel);
  bool set_obj_normal();
  bool set_obj_select();
  bool set_state();
  void onClick();
  engine::game_object* get_game_obj() { return &owner(); }
  chat_enum::channel channel() const { return channel_; }

 private:
  chat_enum::channel channel_ = chat_enum::channel::NONE;
  bool did_init_ = false;
};

// A channel row with a check mark; no screen makes one.
class btn_list_select_language : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.channel_select.btn_list_select_language";
  ns_event::event<btn_list_select_language*> event_select;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::game_object> game_obj_check_;

  void awake() override { init(); }
  bool init();
  bool set_info(chat_enum::channel in_channel);
  bool set_name();
  bool set_check();
  void onClick();
  chat_enum::channel channel() const { return channel_; }

 private:
  chat_enum::channel channel_ = chat_enum::channel::NONE;
  bool did_init_ = false;
};

class list : public ns_social::row_list<list_channel> {
 public:
  static constexpr const char* TAG = "ns_chat.channel_select.list";

  // One row for each channel, ENG to VIETNAM.
  bool make_items();
  void onItemSelect(list_channel* in_row);
  static void onChannelChange(const obj_list& in_args);
};

class chat_channel_select : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_chat.channel_select.chat_channel_select";
  engine::ref<list> list_;
  bool init() override;
  bool set_info(const obj_list& in_args) override;
};

}  // namespace channel_select

namespace report {

// The reason of a report, as a drop-down.
class obj_reason : public filter_abstract {
 public:
  static constexpr const char* TAG = "ns_chat.report.obj_reason";
  void init_filter_type_list() override;
};

class report_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_chat.report.report_popup";
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<obj_reason> obj_reason_;

  bool init() override;
  // [0] the message reported.
  bool set_info(const obj_list& in_args) override;
  bool set_desc();
  void onReportClick();
  // The reason as the report request numbers it: 0 when none is chosen.
  int reason_int() const;
  static int convert_reason_int(ns_filter::filter_enum::type in_type);
  const chat_info_ptr& info() const { return chat_info_; }

 private:
  chat_info_ptr chat_info_;
};

}  // namespace report

namespace block_me {

class chat_block_me : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_chat.block_me.chat_block_me";
  engine::ref<engine::ui::text> txt_desc_;
  bool init() override { return true; }
  // [0] the seconds left of the ban; refused for 0 or less.
  bool set_info(const obj_list& in_args) override;
  bool set_desc(int in_sec);
  void onInquiryClick();
};

}  // namespace block_me

// One blocked sender of the block list.
class list_block_user : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.list_block_user";
  engine::ref<engine::ui::text> txt_user_title_;
  engine::ref<engine::ui::text> txt_name_;

  bool init();
  bool set_info(const chat_block_ptr& in_info);
  bool set_name(const std::string& in_name);
  void onClick();
  void onUnblockClick();
  engine::game_object* get_game_obj() { return &owner(); }
  const chat_block_ptr& info() const { return chat_block_info_; }

 private:
  chat_block_ptr chat_block_info_;
  bool did_init_ = false;
};

namespace block_manage {

class list : public ns_social::row_list<list_block_user> {
 public:
  static constexpr const char* TAG = "ns_chat.block_manage.list";
  engine::ref<engine::game_object> game_obj_empty_;

  bool init();
  // False, with the empty line shown, when nobody is blocked.
  bool make_items();
};

class chat_block_manage : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_chat.block_manage.chat_block_manage";
  engine::ref<list> list_;
  bool init() override;
  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_args) override;
  void onBlockRefresh();
};

}  // namespace block_manage

}  // namespace ns_chat
