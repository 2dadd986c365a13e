// The pet overview popup: a pet's brief card, its stat table, the chapters
// the species is met in and its experience within the current level.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "game/collection/pet_screens/pet_cards.h"
#include "game/collection/pet_view/pet_widgets.h"
#include "game/ui/popup/popup.h"

namespace ns_pet::overview {

class pet_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_pet.overview.pet_overview";
  engine::ref<overview_brief::pet_overview_brief> brief;
  engine::ref<ns_pet::stat_list> stat_list_ref;
  engine::ref<ns_pet::appear_info> appear_info_ref;
  engine::ref<engine::ui::text> txt_exp;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  // "{gained within the level, grouped}/{the level's span, plain digits}";
  // empty without level data.
  static std::string str_exp(const ns_unit::pet::pet_info* in_record);
};

}  // namespace ns_pet::overview
