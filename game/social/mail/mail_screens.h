// The mail box on screen: the mail button, the reward slot of a row or
// panel, the rows of the mail tab and the record tab, the mail box popup
// with its two tabs, and the detail popup with its two reward panels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/social/list_rows.h"
#include "game/social/mail/message_box_info.h"
#include "game/ui/list_view/list_view_controller.h"
#include "game/ui/popup/popup.h"
#include "game/ui/tab/tab.h"

namespace engine {
class runtime;
}
namespace engine::ui {
class text;
}
namespace ns_reward {
class list_reward;
}
namespace ns_alarm {
class alarm_icon;
}

namespace ns_message_box {

// Registers the templates of the two popups and their rows.
void register_mail_templates(engine::runtime& rt);

class btn_mail : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_message_box.btn_mail";
  engine::ref<engine::game_object> game_obj_lock_;
  void awake() override;
  bool refresh() { return true; }
  void onClick();
};

// The reward of a row or panel, with the ad badge of a fairy-ad mail.
class reward_mail : public engine::component {
 public:
  static constexpr const char* TAG = "ns_message_box.reward_mail";
  engine::ref<ns_reward::list_reward> reward_;
  engine::ref<engine::game_object> game_obj_ad_;
  bool init();
  bool set_reward(const message_box_info::reward_ptr& in_reward);
  bool set_ad(int in_type);
  bool set_info(const message_box_info::reward_ptr& in_reward, int in_type);

 private:
  bool did_init_ = false;
};

// A row of the mail tab.
class list_mail : public engine::component {
 public:
  static constexpr const char* TAG = "ns_message_box.list_mail";
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_time_;
  engine::ref<reward_mail> reward_;
  engine::ref<ns_alarm::alarm_icon> alarm_;

  bool init();
  bool reset();
  bool set_info(const message_box_info_ptr& in_info);
  bool refresh();
  void onClick();
  // The description as the reward's name and amount, not cut.
  bool set_desc(const message_box_info::reward_ptr& in_reward);
  bool refresh_pick_key() { return false; }
  int no() const { return message_box_info_ ? message_box_info_->no() : -1; }
  const message_box_info_ptr& info() const { return message_box_info_; }
  engine::game_object* get_game_obj() { return &owner(); }

 private:
  message_box_info_ptr message_box_info_;
  bool did_init_ = false;
};

// A row of the record tab.
class list_mail_received : public engine::component {
 public:
  static constexpr const char* TAG = "ns_message_box.list_mail_received";
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_time_;
  engine::ref<reward_mail> reward_;
  engine::ref<engine::game_object> game_obj_check_;

  bool init();
  bool reset();
  bool set_info(const message_box_info_ptr& in_info);
  bool refresh();
  void onClick();
  engine::game_object* get_game_obj() { return &owner(); }

 private:
  message_box_info_ptr message_box_info_;
  bool did_init_ = false;
};

namespace mail_box {

// What both tabs do: the first refresh shows the loading line and asks for
// the tab's list; later refreshes, and a list event while the tab shows,
// rebuild from the list in memory; an event while it is hidden leaves the
// rebuild to its next refresh.
class part_list_abstract : public part_abstract {
 public:
  engine::ref<engine::ui::text> txt_help_;
  bool refresh(const obj_list& in_obj_list) override;

 protected:
  virtual bool request() = 0;
  virtual int list_count() const = 0;
  virtual void make_items() = 0;
  virtual void refresh_rows() = 0;
  void build();
  void on_list_refresh();
  void on_text_refresh();
};

namespace mail {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  message_box_info_ptr message_box_info_;
  int no() const { return message_box_info_ ? message_box_info_->no() : -1; }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr const char* TAG = "ns_message_box.mail_box.mail.item";
  engine::ref<list_mail> list_mail_;
  // Hands the item's mail to its row.
  bool refresh() override;
  int no() const { return data() ? data()->no() : -1; }
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr const char* TAG = "ns_message_box.mail_box.mail.list";
  bool make_items();
  bool make_items_pick_key() { return false; }
  bool refresh_item(int in_no);
  item* get_item_using_no(int in_no);
};

class part_mail : public part_list_abstract {
 public:
  static constexpr const char* TAG_NAME = "ns_message_box.mail_box.mail.part_mail";
  engine::ref<list> list_;

  void init() override {}
  bool add_event() override;
  bool remove_event() override;
  const char* tag() const override { return TAG_NAME; }
  void onRefresh() { on_list_refresh(); }
  void onTextRefresh() { on_text_refresh(); }
  void onStateRefresh(int in_no);
  void onTakeAllClick() {}

 protected:
  bool request() override;
  int list_count() const override;
  void make_items() override;
  void refresh_rows() override;
};

}  // namespace mail

namespace mail_record {

class list : public ns_social::row_list<list_mail_received> {
 public:
  static constexpr const char* TAG = "ns_message_box.mail_box.mail_record.list";
  bool make_items();
  bool refresh();
};

class part_mail_record : public part_list_abstract {
 public:
  static constexpr const char* TAG_NAME = "ns_message_box.mail_box.mail_record.part_mail_record";
  engine::ref<list> list_;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  const char* tag() const override { return TAG_NAME; }
  void onRecordRefresh() { on_list_refresh(); }
  void onTextRefresh() { on_text_refresh(); }

 protected:
  bool request() override;
  int list_count() const override;
  void make_items() override;
  void refresh_rows() override;
};

}  // namespace mail_record

class mail_box_popup : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_message_box.mail_box.mail_box_popup";
  enum class type : int { NONE = -1, MAIL = 0, MAIL_RECORD = 1 };
  engine::ref<engine::game_object> transform_tab_list_;
  engine::ref<engine::game_object> transform_part_;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  void dispose() override;
  void onTabClick(type in_type);
  bool set_part(type in_type);
  bool refresh_current_part();
  type current_type() const { return part_base_ ? part_base_->current_type() : type::NONE; }

 private:
  std::unique_ptr<part_base<type>> part_base_;
};

}  // namespace mail_box

namespace detail {

class reward_abstract : public engine::component {
 public:
  engine::ref<reward_mail> reward_;
  virtual bool init();
  virtual bool set_info(const message_box_info_ptr& in_info);
  virtual const char* TAG() const = 0;

 private:
  bool did_init_ = false;
};

// The panel of a mail not yet taken.
class reward_normal : public reward_abstract {
 public:
  static constexpr const char* TAG_SPECIFIC = "ns_message_box.detail.reward_normal";
  engine::ref<engine::game_object> game_obj_btn_take_;
  bool set_info(const message_box_info_ptr& in_info) override;
  const char* TAG() const override { return TAG_SPECIFIC; }
  void onTakeClick();
  bool send_take() const { return send_take_; }

 private:
  int no_ = -1;
  int type_ = -1;
  message_box_info::reward_ptr reward_data_;
  bool send_take_ = false;
};

// The panel of a record.
class reward_received : public reward_abstract {
 public:
  static constexpr const char* TAG_SPECIFIC = "ns_message_box.detail.reward_received";
  engine::ref<engine::game_object> game_obj_check_;
  bool set_info(const message_box_info_ptr& in_info) override;
  const char* TAG() const override { return TAG_SPECIFIC; }
};

class mail_detail : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_message_box.detail.mail_detail";
  engine::ref<engine::ui::text> txt_title_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_time_;
  engine::ref<reward_normal> reward_normal_;
  engine::ref<reward_received> reward_received_;

  bool init() override;
  bool reset() override;
  // [0] the mail, [1] whether it was opened from the record tab.
  bool set_info(const obj_list& in_args) override;
};

}  // namespace detail

}  // namespace ns_message_box
