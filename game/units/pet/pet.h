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
  bool is_ingame_ui_enable() const { return team() == 0; }
  int pet_index() const { return unit_index(); }
  int capture_index() const { return make_data_ ? make_data_->capture_index() : -1; }

 private:
  bool init_internal();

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
