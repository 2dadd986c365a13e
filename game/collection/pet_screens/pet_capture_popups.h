// The popups that follow the events of a maze run: the card of a captured
// pet; the choice of whom to release when the party is full; making a
// captured pet the starting pet of its species; and reviving a fallen party
// pet after a boss.
#pragma once

#include "engine/core/handle.h"
#include "game/collection/pet_screens/pet_cards.h"
#include "game/ui/popup/popup.h"

namespace ns_pet {

// The new pet takes the party slot of the released one and gets its battle
// data; only then does the released pet leave the battle and its record go.
// When the new pet cannot join, nothing changes and false comes back.
bool replace_party_pet(int in_scene_type, const pet_info_ptr& in_release, const pet_info_ptr& in_new);

namespace capture_succ {

class pet_capture_succ : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pet.capture_succ.pet_capture_succ";
  engine::ref<overview_brief::pet_overview_brief> brief;
  bool init() override;
  bool set_info(const obj_list& in_args) override;
};

}  // namespace capture_succ

namespace dismiss_capture {

class pet_dismiss_capture : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pet.dismiss_capture.pet_dismiss_capture";
  engine::ref<list_have::list> list_ref;
  engine::ref<overview_brief::pet_overview_brief> overview_new;
  engine::ref<overview_brief::pet_overview_brief> overview_select;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  bool add_event() override;
  bool remove_event() override;
  void onPetSelect(const pet_info_ptr& in_record);
  void onReplaceClick();
  void onReplace();
  void onCancelClick();
  void onCancel();
  bool do_process_after_action();
  pet_info_ptr pet_info_select() const;
  const pet_info_ptr& pet_info_new() const { return pet_info_new_; }
  static int scene_type();
  static ns_team::team_enum::team_type team() { return ns_team::team_enum::team_type::MY_TEAM; }

 private:
  pet_info_ptr pet_info_new_;
  int select_key_ = -1;
};

}  // namespace dismiss_capture

namespace replace_starting {

class pet_replace_starting : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pet.replace_starting.pet_replace_starting";
  engine::ref<overview_brief::pet_overview_brief> overview_new;
  engine::ref<overview_brief::pet_overview_brief> overview_current;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  void onReplaceClick();
  void onReplace();
  bool do_replace();
  void onCancelClick();
  void onCancel();
  bool do_process_after_action();
  pet_info_ptr pet_info_current() const;
  const pet_info_ptr& pet_info_new() const { return pet_info_new_; }
  static int scene_type();
  static ns_team::team_enum::team_type team() { return ns_team::team_enum::team_type::MY_TEAM; }

 private:
  pet_info_ptr pet_info_new_;
};

}  // namespace replace_starting

namespace rebirth_select {

class pet_rebirth_select : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pet.rebirth_select.pet_rebirth_select";
  static constexpr int REBIRTH_RATIO = 50;
  engine::ref<list_have::list> list_ref;
  engine::ref<overview_brief::pet_overview_brief> overview;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  bool add_event() override;
  bool remove_event() override;
  void onPetSelect(const pet_info_ptr& in_record);
  void onSelectClick();
  bool do_select();
  bool hide(bool in_use_tween, bool in_use_esc = false) override;
  bool did_action() const { return did_action_; }

 private:
  bool did_action_ = false;
  bool did_reset_ = false;
  int select_key_ = -1;
};

}  // namespace rebirth_select

}  // namespace ns_pet
