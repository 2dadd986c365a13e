// The options: on/off toggles bound to the player's settings, the two volume
// sliders, the account summary, the full options popup with its account,
// link, language, save and support entries, the mini options popup and the
// options button that opens it. Each control writes its setting through the
// settings' own property, which stores it and raises its event; the toggles
// follow that event, so every visible copy of a toggle shows the setting.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/ui/popup/popup.h"
#include "game/ui/widget/widgets.h"

namespace ns_option {

class btn_toggle : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  engine::ref<engine::game_object> game_obj_off;
  engine::ref<engine::game_object> game_obj_on;

  void awake() override { init(); }
  bool init();
  void onClick();
  void set_on();
  void set_off();
  virtual bool do_toggle() { return false; }
  virtual bool refresh() { return false; }
  bool did_init() const { return did_init_; }

 protected:
  // Shows the look of a setting.
  bool show_state(bool in_is_on);
  // The refresh of a setting's event, while active and enabled.
  void onSettingRefresh();

 private:
  bool did_init_ = false;
};

class btn_damage : public btn_toggle {
 public:
  static constexpr const char* TAG = "ns_option.btn_damage";
  bool add_event() override;
  bool remove_event() override;
  bool do_toggle() override;
  bool refresh() override;
};

class btn_effect : public btn_toggle {
 public:
  static constexpr const char* TAG = "ns_option.btn_effect";
  bool add_event() override;
  bool remove_event() override;
  bool do_toggle() override;
  bool refresh() override;
};

class btn_speclow : public btn_toggle {
 public:
  static constexpr const char* TAG = "ns_option.btn_speclow";
  bool add_event() override;
  bool remove_event() override;
  bool do_toggle() override;
  bool refresh() override;
};

class btn_sleep_mode : public btn_toggle {
 public:
  static constexpr const char* TAG = "ns_option.btn_sleep_mode";
  bool add_event() override;
  bool remove_event() override;
  bool do_toggle() override;
  bool refresh() override;
};

class slider_bgm : public slider_obj {
 public:
  bool refresh_value() override { return true; }
  const char* TAG() const override { return "ns_option.slider_bgm"; }
  float current_value() const override;
  void set_current_value(float in_value) override;
};

class slider_sfx : public slider_obj {
 public:
  bool refresh_value() override { return true; }
  const char* TAG() const override { return "ns_option.slider_sfx"; }
  float current_value() const override;
  void set_current_value(float in_value) override;
};

class account_brief : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_option.account_brief";
  engine::ref<engine::ui::text> txt_nickname;
  engine::ref<engine::ui::text> txt_platform;

  void awake() override { init(); }
  bool init();
  bool refresh();
  bool add_event() override;
  bool remove_event() override;
  void onNicknameClick();
  void onNicknameRefresh();

 private:
  bool did_init_ = false;
};

class option : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_option.option";
  engine::ref<engine::ui::text> txt_version;
  engine::ref<engine::ui::text> txt_uid;
  engine::ref<engine::game_object> game_obj_btn_coupon;
  engine::ref<engine::game_object> game_obj_btn_connect_test;
  engine::ref<engine::game_object> game_obj_attendance_event;
  engine::ref<engine::game_object> game_obj_attendance_newbie;

  bool init() override;
  bool set_info(const obj_list& in_obj_list) override;

  void onCouponClick();
  void onCommunityClick();
  void onSnsClick();
  void onLangSelectClick();
  void onAccountResetClick();
  void onAccountDeleteClick();
  void onSaveClick();
  void onStatClick();
  void onPushClick();
  void onInquiryClick();
  void onLogoutClick();
  void onIntroClick();
  void onPlatformUpdateNameClick();
  void onNoticeClick();
  void onUidCopyClick();
  void onMissionClick() {}
  // The manual save once the session's exception check lets it pass.
  void onSave();
  void onLogout();

 private:
  // The click guard, then the click gate for its sound.
  bool pass();
};

class option_mini : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_option.option_mini";
  engine::ref<engine::ui::text> txt_version;
  bool init() override;
  bool set_info(const obj_list&) override { return true; }
};

// "Version {0}" with the client version.
std::string str_version();

}  // namespace ns_option

namespace ns_etc {

class btn_option : public engine::component {
 public:
  static constexpr const char* TAG = "ns_etc.btn_option";
  void onClick();
};

}  // namespace ns_etc
