// The pet overview popup: a pet's brief card, its stats, the chapters the
// species is met in and its experience within the current level.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "game/collection/pet_screens/pet_cards.h"
#include "game/ui/popup/popup.h"

namespace ns_pet::overview {

class pet_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pet.overview.pet_overview";
  engine::ref<overview_brief::pet_overview_brief> brief;
  // The stat lines (attack, defence, speed, critical, dodge).
  engine::ref<engine::ui::text> txt_stat;
  // The chapters the species appears in.
  engine::ref<engine::ui::text> txt_appear;
  engine::ref<engine::ui::text> txt_exp;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  // "{gained within the level, grouped}/{the level's span, plain digits}";
  // empty without level data.
  static std::string str_exp(const ns_unit::pet::pet_info* in_record);
  static std::string str_stat(const ns_unit::pet::pet_info* in_record);
  static std::string str_appear(const ns_unit::pet::pet_info* in_record);
};

}  // namespace ns_pet::overview
