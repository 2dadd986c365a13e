#include "game/collection/hooks.h"

#include "game/battle/battle_hooks.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/pet_screens/pet_screen_templates.h"
#include "game/collection/pet_screens/pet_screens_sample.h"
#include "game/collection/trainer/trainer_select.h"
#include "game/core/hooks.h"
#include "game/units/pet/pet_hooks.h"

namespace ns_collection {

void install_hooks() {
  core_hooks::instance().trainer_exp = [] { return ns_trainer::trainer_info_mgr_my::instance().exp(); };
  using ns_party::party_info_mgr;
  using team_type = ns_team::team_enum::team_type;
  // The battle and the creature manager reach the party stores; the battle
  // side's members are filled in by the battle.
  ns_battle::battle_hooks::instance().party_pet_info = [](team_type in_team, int in_slot) {
    return party_info_mgr::get_pet_info(in_team, in_slot);
  };
  auto& h = ns_unit::pet::pet_hooks::get();
  h.party_preset = [](int in_scene_type, int in_team) {
    return ns_party_preset::party_preset_info_mgr::get_current_preset(
        static_cast<team_type>(in_team), static_cast<ns_scene::scene_enum::type>(in_scene_type));
  };
  h.has_party = [](int in_team) { return party_info_mgr::get_info_mgr(static_cast<team_type>(in_team)) != nullptr; };
  h.party_empty_slot = [](int in_team, int in_preset) {
    auto* m = party_info_mgr::get_info_mgr(static_cast<team_type>(in_team));
    return m ? m->get_slot_empty(in_preset) : -1;
  };
  h.party_slot_of = [](int in_team, int in_preset, int in_list_index) {
    return party_info_mgr::get_slot(static_cast<team_type>(in_team), in_preset, in_list_index);
  };
  h.party_equip_set = [](int in_team, int in_preset, int in_slot, int in_list_index, bool in_is_notice,
                         bool in_need_refresh) {
    return ns_party::party_mgr::instance().equip_set(static_cast<team_type>(in_team), in_preset, in_slot, in_list_index,
                                                     in_is_notice, in_need_refresh);
  };
  h.party_dispatch_refresh = [](int in_team, int in_preset, int in_slot) {
    ns_party::party_mgr::instance().dispatch_refresh(static_cast<team_type>(in_team), in_preset, in_slot);
  };
}

void install(engine::runtime& rt) {
  ns_trainer::select::register_template(rt);
  ns_pet::register_pet_screen_templates(rt);
  ns_pet::register_pet_screens_sample_scene(rt);
}

bool register_saved_stores(const saved_store_registrar& in_init_item) {
  if (!in_init_item) return false;
  using ns_party::party_info_mgr_my;
  using ns_party_preset::party_preset_info_mgr_my;
  using ns_trainer::trainer_info_mgr_my;
  bool ok = in_init_item(party_info_mgr_my::SAVE_TYPE, &party_info_mgr_my::instance(), party_info_mgr_my::SERVER_NAME);
  ok = in_init_item(party_preset_info_mgr_my::SAVE_TYPE, &party_preset_info_mgr_my::instance(),
                    party_preset_info_mgr_my::SERVER_NAME) && ok;
  ok = in_init_item(trainer_info_mgr_my::SAVE_TYPE, &trainer_info_mgr_my::instance(),
                    trainer_info_mgr_my::SERVER_NAME) && ok;
  return ok;
}

}  // namespace ns_collection
