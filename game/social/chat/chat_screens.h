// The chat on screen: the HUD's chat line with the newest message of the
// player's channel, and the chat popup with the scrolling room, the input,
// the channel button and title and the jump-to-newest arrow.
//
// Every name and text here came from another player: before it goes into a
// text (which reads markup) it passes the forbidden-word filter where the
// chat filters, and is escaped, so that it shows exactly as written.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/chat_enum.h"
#include "game/social/chat/chat_info.h"
#include "game/ui/list_view/list_view_controller.h"
#include "game/ui/popup/popup.h"
#include "game/ui/tab/tab.h"

namespace engine {
class runtime;
}
namespace engine::ui {
class image;
class text;
class input_field;
}  // namespace engine::ui
namespace lib_font {
class font_select;
}

namespace ns_chat {

// The text of a received message as a text field shows it: a player's text
// filtered once, every text escaped.
std::string str_msg_shown(chat_info& in_info);

// Registers the templates of the chat line, the chat popup in both layouts,
// its rows and the four popups around it.
void register_chat_templates(engine::runtime& rt);

// The template path of the HUD's chat line.
inline constexpr const char* PATH_CHAT_BRIEF = "prefab/ui/chat/chat_brief";

// The chat line's line for a player's message.
class list_chat_min : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.list_chat_min";
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_msg_;
  bool init();
  bool set_info(chat_info* in_info);

 private:
  bool did_init_ = false;
};

// The line for an announcement or a notice (the chat line's and a row's).
class list_chat_notice : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.list_chat_notice";
  engine::ref<engine::ui::text> txt_msg_;
  bool init();
  bool set_info(chat_info* in_info);

 private:
  bool did_init_ = false;
};

// One row of the popup for a player's message, with its block and report
// buttons.
class list_chat_max : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.list_chat_max";
  engine::ref<engine::ui::image> img_pic_;
  engine::ref<engine::ui::text> txt_user_title_;
  engine::ref<engine::ui::text> txt_name_;
  engine::ref<engine::ui::text> txt_msg_;
  engine::ref<engine::game_object> game_obj_func_;

  bool init();
  bool set_info(const chat_info_ptr& in_info, bool in_is_func_visible);
  bool set_func_visible(bool in_is_func_visible);
  void onBlockClick();
  void onReportClick();
  void onClick();
  const chat_info_ptr& info() const { return chat_info_; }

 private:
  bool can_click() const;
  chat_info_ptr chat_info_;
  bool did_init_ = false;
};

class input_msg : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.input_msg";
  engine::ref<engine::ui::input_field> input_text_;
  void awake() override;
  void update() override;
  // The typed text without the characters the chat never sends.
  std::string str_input() const;
  void onSendClick();
};

class arrow_recent : public engine::component {
 public:
  static constexpr const char* TAG = "ns_chat.arrow_recent";
  void awake() override { hide(); }
  void show(bool in_is_new);
  void hide();
  bool is_shown() const;
};

class btn_channel : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_chat.btn_channel";
  engine::ref<engine::ui::text> txt_;
  engine::ref<lib_font::font_select> font_select_;
  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh();
  void onClick();
  void onChannelSet();

 private:
  bool did_init_ = false;
};

class channel_title : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_chat.channel_title";
  engine::ref<engine::ui::text> txt_;
  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh();
  void onChannelSet() {
    if (is_active_and_enabled()) refresh();
  }

 private:
  bool did_init_ = false;
};

namespace brief {

// The HUD's chat line.
class chat_brief : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_chat.brief.chat_brief";
  engine::ref<engine::ui::image> img_bg_;
  engine::ref<engine::ui::text> txt_channel_;
  engine::ref<list_chat_min> list_chat_min_;
  engine::ref<list_chat_notice> list_chat_notice_;
  engine::ref<engine::game_object> game_obj_hidden_;
  engine::ref<engine::game_object> game_obj_btn_hidden_;
  engine::ref<engine::game_object> game_obj_btn_show_;
  // The channel's chip (a button of its own) and the tap area of the whole
  // line, on its root.
  engine::ref<engine::game_object> game_obj_channel_;
  engine::ref<engine::ui::image> img_hit_;

  void awake() override;
  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;

  // Applies the shown or hidden state.
  bool refresh_state();
  // Refused for none or while the poll is off.
  bool set_info(const chat_info_ptr& in_info);
  void reset_info(bool in_is_forget);
  bool refresh(const chat_info_ptr& in_info);
  bool is_same_info(const chat_info* in_info) const;
  void state_toggle(bool in_is_start_timer);

  void onBriefRefresh(const chat_info_ptr& in_info);
  void onRankingRefresh();
  void onBlockRefresh();
  void onHiddenRefresh() { refresh_state(); }
  void onChannelSet();
  void onBriefRootSet(engine::game_object* in_root);
  void onClick();
  void onChannelClick();
  void onToggleClick();

  const chat_info_ptr& info() const { return chat_info_; }
  // Whether a message is on the line.
  bool is_line_shown() const;

 private:
  void hide_lines();
  // The line stands across the HUD only with something on it: a message, or
  // the hidden chat's note and its show button. With no message it keeps
  // only its channel chip, which opens the room; with no game server the
  // chat reaches nobody and nothing of the line shows.
  void refresh_frame();
  void write_channel();
  chat_info_ptr chat_info_;
};

}  // namespace brief

namespace big {
namespace normal {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(chat_info_ptr in_info, bool in_is_func_visible)
      : chat_info_(std::move(in_info)), is_func_visible_(in_is_func_visible) {}
  chat_info_ptr chat_info_;
  bool is_func_visible_ = false;
  std::string uid() const { return chat_info_ ? chat_info_->uid() : std::string(); }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_chat.big.normal.item";
  engine::ref<list_chat_max> list_chat_max_;
  engine::ref<list_chat_notice> list_chat_notice_;
  bool init() override;
  bool refresh() override;
  bool refresh_func();
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_chat.big.normal.list";
  // Refused for no list, an empty one or a list view not yet made.
  bool make_items(const chat_info_list* in_list, chat_enum::add_type in_add_type, int in_delay_count,
                  bool in_is_show_loading);
  bool toggle_func();
  bool set_btm();
  bool reset();
  chat_info_ptr get_chat_info(int in_position) const;
  bool is_bottom() const;
  bool need_set_btm() const { return need_set_btm_; }
  void set_need_set_btm(bool v) { need_set_btm_ = v; }
  float scroll_offset_diff() const { return scroll_offset_diff_; }
  bool is_func_visible() const { return is_func_visible_; }

 private:
  void make_item_step(std::shared_ptr<const chat_info_list> in_list, chat_enum::add_type in_add_type, int in_delay_count,
                      int in_position, bool in_is_direct);
  bool add_item(const chat_info_ptr& in_info, chat_enum::add_type in_add_type);
  void set_after_make(chat_enum::add_type in_add_type, bool in_is_reset);
  void go_bottom();

  bool need_set_btm_ = true;
  float scroll_offset_diff_ = 0.0f;
  bool is_func_visible_ = false;
  bool is_show_loading_ = false;
};

class part_normal : public part_abstract {
 public:
  static constexpr const char* TAG_NAME = "ns_chat.big.normal.part_normal";
  static constexpr int DELAY_COUNT_BIG = 2;
  // Rows within this many of the top ask for older ones.
  static constexpr int FIRST_LOAD_POSITION = 5;
  engine::ref<list> list_;
  engine::ref<arrow_recent> arrow_;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh(const obj_list& in_obj_list) override;
  bool reset() override;
  const char* tag() const override { return TAG_NAME; }

  void onSend(const std::string& in_text);
  void onAdd();
  void onRefresh(const chat_info_list& in_list, chat_enum::add_type in_add_type);
  void onAutoRefresh();
  void onRankingRefresh();
  void onBlockRefresh();
  void onFuncToggle();
  void onChannelSet();
  void onListFirstItemChanged(int in_first, int in_last, bool in_is_move_to_first);
  void onArrowClick();

  bool server_get_recent_msg(bool in_is_auto);
  bool make_list(const chat_info_list* in_list, chat_enum::add_type in_add_type, bool in_is_show_loading);
  bool check_show_arrow(bool in_is_new);
  chat_info_ptr get_chat_info_using_list(int in_position) const;
  bool is_proper_send_time_using_list() const;
  bool print_chat_list() const { return false; }
  // No screen asks for these.
  std::shared_ptr<chat_info_list> make_chat_info_list(int in_id) const;
  static int find_chat_info_list_index(const chat_info_list* in_list, int in_id);

  double list_make_time() const { return list_make_time_; }

 private:
  double list_make_time_ = 0.0;
};

}  // namespace normal

// The chat popup.
class chat_big : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_chat.big.chat_big";
  static constexpr double AUTO_REFRESH_SEC = 3.0;
  enum class type : int { NONE = -1, NORMAL = 0 };
  engine::ref<engine::game_object> transform_tab_list_;
  engine::ref<engine::game_object> transform_part_;

  bool init() override;
  bool add_event() override;
  bool remove_event() override;
  // No arguments are read; false while the device is offline.
  bool set_info(const obj_list& in_args) override;
  bool hide_internal() override;
  void dispose() override;

  bool set_part(type in_type);
  void onTabClick(type in_type);
  void onBlockListClick();
  void onManageClick();
  void onChanneSelectClick();
  void onNetworkStateChange(bool in_is_error);
  void onChannelSet();
  type current_type() const { return part_base_ ? part_base_->current_type() : type::NONE; }

 private:
  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace big

}  // namespace ns_chat
