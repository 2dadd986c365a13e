// The starting pet selection: before a maze run the player picks the pets
// the run starts with, from every species the maze can start with (the
// unlocked ones first), until the trainer level's starting count is reached.
// It cannot be closed by the back key or the dark layer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "game/collection/pet_screens/pet_cards.h"
#include "game/ui/popup/popup.h"

namespace ns_pet::select_starting {

class pet_item : public pet_row<pet_item> {
 public:
  engine::ref<engine::game_object> game_obj_lock;
  engine::ref<engine::game_object> game_obj_selected;

  bool init();
  bool set_info(int in_scene_type, const pet_info_ptr& in_record);
  bool refresh(int in_scene_type);
  bool set_unit(int in_pet_index, float in_scale_offset) { return replace_unit_model(in_pet_index, in_scale_offset); }
  bool is_lock_shown() const;
  bool is_selected_shown() const;
  const pet_info_ptr& pet_info() const { return pet_info_; }

 private:
  bool did_init_ = false;
  pet_info_ptr pet_info_;
};

class pet_list : public engine::component {
 public:
  std::string template_path;
  engine::ref<engine::game_object> transform_parent;

  bool init();
  bool make_list(int in_scene_type);
  // The candidates: every valid non-boss species at the maze start level,
  // the starting store's record where it has one; unlocked first, then by
  // pet index. Empty outside the maze.
  static std::vector<pet_info_ptr> make_pet_list(int in_scene_type);
  void onItemSelect(pet_item* in_row);
  bool select_item(pet_item* in_row);
  bool unselect_item();
  bool refresh(int in_scene_type);
  pet_info_ptr select_pet_info() const;
  std::vector<pet_item*> items() const;

 private:
  void clear();
  bool did_init_ = false;
  std::vector<engine::ref<pet_item>> items_;
  engine::ref<pet_item> select_item_;
};

class pet_select_starting : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pet.select_starting.pet_select_starting";
  static constexpr const char* ROW_PATH = "prefab/ui/popup/pet/select_starting/pet_item";

  engine::ref<pet_list> pet_list_ref;
  engine::ref<overview_brief::pet_overview_brief> overview;
  engine::ref<engine::ui::text> txt_btn_select;
  engine::ref<engine::game_object> game_obj_btn_reset;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  bool add_event() override;
  bool remove_event() override;
  void onPetSelect(const pet_info_ptr& in_record);
  bool set_overview(const pet_info_ptr& in_record);
  void onSelectClick();
  void onResetClick();
  // The pick of the highlighted pet: answers whether it joined the party.
  bool do_select();
  bool do_reset();
  int equip_count() const;
  int equip_count_max() const;
  int pet_count_unlock() const;
  bool refresh_list();
  bool refresh_btn_select();
  bool refresh_btn_reset();
  int scene_type() const { return scene_type_; }
  // The species the maze offers before anything is captured.
  static bool add_pet_starting_default();

 private:
  // Copies the record into the maze pet store and puts the copy into the
  // next free slot; a failed slot write takes the copy out again.
  bool add_pet(const pet_info_ptr& in_record);
  int scene_type_ = -1;
  int select_key_ = -1;
};

}  // namespace ns_pet::select_starting
