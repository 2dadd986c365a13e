// A pet standing on the field: the unit made from a creature record, with
// its name, base stats and rects from its "data_pet" row, its facing by
// side and the HP/MP events the battle HUD listens to. The pet factory
// builds it from the template "prefab/unit/pet/normal/{file}", and the pet
// lists turn stored records into make requests.
#pragma once

#include <memory>
#include <string>

#include "game/units/pet/pet_make_data.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_list.h"

namespace engine {
class template_registry;
}

namespace ns_unit::pet {

class pet_info;

// The anchors a pet's skills start from, children of the pet's template
// named "skill_normal", "skill_booster", "skill_slash" and "skill_status".
class skill_pos_controller : public engine::component {
 public:
  static constexpr const char* TAG = "ns_unit.pet.skill_pos_controller";
  void awake() override { init(); }
  // Finds the anchors once; later calls report false.
  bool init();
  // The world position of an anchor; the zero vector for none.
  static engine::vec3 find_pos(const engine::game_object* in_transform);
  // WEAPON and BEAM start at the normal anchor, BOOSTER and STATUS at the
  // unit's centre, SLASH at the slash anchor; anything else at zero.
  engine::vec3 find_pos(const unit* in_unit, int in_style) const;
  engine::vec3 pos_skill_normal() const { return find_pos(transform_skill_normal_.get()); }
  engine::vec3 pos_skill_slash() const { return find_pos(transform_skill_slash_.get()); }
  engine::vec3 pos_skill_status() const { return find_pos(transform_skill_status_.get()); }

 private:
  engine::ref<engine::game_object> transform_skill_normal_;
  engine::ref<engine::game_object> transform_skill_booster_;
  engine::ref<engine::game_object> transform_skill_slash_;
  engine::ref<engine::game_object> transform_skill_status_;
  bool did_init_ = false;
};

class pet : public unit {
 public:
  static constexpr const char* TAG = "ns_unit.pet.pet";
  static constexpr float SCALE_DEFAULT = 1.5f;

  const char* tag() const override { return TAG; }
  bool init(const unit_make_data* in_make_data, bool in_is_reuse) override;
  bool reset_stat() override { return true; }
  // Faces right on the player's side, left on the enemy's.
  bool reset_dir() override;
  bool refresh_hp_gauge() override;
  bool refresh_mp_gauge() override;
  void dispose() override;
  bool is_for_capture() const override { return make_data_ && make_data_->capture_index() >= 0; }
  bool is_ingame_ui_enable() const override { return team() == 0; }
  int pet_index() const { return unit_index(); }
  int capture_index() const { return make_data_ ? make_data_->capture_index() : -1; }

  engine::vec3 find_pos(int in_style) const override;
  bool set_effect_idle_visible(bool in_is_visible) override;
  bool set_effect_heal_visible(bool in_is_visible) override;
  bool set_effect_defense_visible(bool in_is_visible) override;
  // Showing the charge plays its sound.
  bool set_effect_charge_visible(bool in_is_visible) override;
  bool init_skill_pos_controller();
  // The charge effect of the pet's creature type under its effect anchor.
  bool make_effect_charge();
  // The charge effect's offset: at the anchor for fire, ice and fight,
  // raised by half the unit's height otherwise.
  engine::vec3 get_effect_charge_pos(int in_property) const;
  engine::game_object* transform_effect() const { return transform_effect_.get(); }
  engine::game_object* game_obj_effect_charge() const { return game_obj_effect_charge_.get(); }
  void set_game_obj_effect_charge(engine::game_object* in_obj) { game_obj_effect_charge_ = in_obj; }

 private:
  bool init_internal();
  // This pet is the creature its side fights with now (or fell as that one).
  bool is_side_fighter() const;
  // The template's anchors and effect objects, found by name.
  void find_template_parts();

  engine::ref<skill_pos_controller> skill_pos_controller_;
  engine::ref<engine::game_object> transform_effect_;
  engine::ref<engine::game_object> game_obj_effect_idle_;
  engine::ref<engine::game_object> game_obj_effect_heal_;
  engine::ref<engine::game_object> game_obj_effect_defense_;
  engine::ref<engine::game_object> game_obj_effect_charge_;
  std::unique_ptr<pet_make_data> make_data_;
};

class pet_factory : public unit_factory {
 public:
  pet_factory() : unit_factory("ns_unit.pet.pet_factory") {}
  unit* make(const unit_make_data* in_make_data) override;
};

class pet_list_abstract : public unit_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.pet.pet_list_abstract";
  pet_list_abstract(int in_team, int in_item_default_id)
      : unit_list_abstract(in_team, in_item_default_id, unit_enum::unit_type::PET) {
    init();
  }
  bool init() override;
  std::unique_ptr<pet_make_data> make_normal_data(const pet_info* in_record);
  std::unique_ptr<pet_make_data> make_data(int in_pet_index, int in_list_index, int in_lv,
                                           unit_enum::make_type in_make_type, int in_maker_id, float in_scale_offset,
                                           int in_capture_index, std::shared_ptr<void> in_additional_info);
};

class pet_list_my final : public pet_list_abstract {
 public:
  pet_list_my() : pet_list_abstract(0, unit_enum::ITEM_DEFAULT_ID_PET_LIST_MY_TEAM) {}
};

class pet_list_enemy final : public pet_list_abstract {
 public:
  pet_list_enemy() : pet_list_abstract(1, unit_enum::ITEM_DEFAULT_ID_PET_LIST_ENEMY_TEAM) {}
};

// Registers the template "prefab/unit/pet/normal/{file}" of every "data_pet"
// row: the pet, a flipping body with the animated model, the three markers
// and the body rects. Returns how many were registered.
int register_pet_templates(engine::template_registry& in_registry);
// The template of one file name.
void register_pet_template(engine::template_registry& in_registry, const std::string& in_filename);

}  // namespace ns_unit::pet
