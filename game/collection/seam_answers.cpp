#include "game/collection/seam_answers.h"

#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_mgr.h"
#include "game/collection/skin/skin_info_mgr.h"
#include "game/core/player/player_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/pet/party_questions.h"

namespace ns_collection {

namespace {
using team_type = ns_team::team_enum::team_type;
using scene_type = ns_scene::scene_enum::type;

bool is_side(team_type in_team) { return in_team == team_type::MY_TEAM || in_team == team_type::ENEMY_TEAM; }

int current_preset(team_type in_team, scene_type in_scene) {
  if (!is_side(in_team)) return -1;
  return ns_party_preset::party_preset_info_mgr::get_current_preset(in_team, in_scene);
}

// The creature manager, the battle and the units' results read the party
// stores, the preset stores and the trainer record.
class party_answers final : public ns_unit::pet::party_questions {
 public:
  int party_preset(int in_scene_type, int in_team) const override {
    return current_preset(static_cast<team_type>(in_team), static_cast<scene_type>(in_scene_type));
  }
  bool has_party(int in_team) const override {
    return ns_party::party_info_mgr::get_info_mgr(static_cast<team_type>(in_team)) != nullptr;
  }
  int party_empty_slot(int in_team, int in_preset) const override {
    auto* m = ns_party::party_info_mgr::get_info_mgr(static_cast<team_type>(in_team));
    return m ? m->get_slot_empty(in_preset) : -1;
  }
  int party_slot_of(int in_team, int in_preset, int in_list_index) const override {
    return ns_party::party_info_mgr::get_slot(static_cast<team_type>(in_team), in_preset, in_list_index);
  }
  bool party_equip_set(int in_team, int in_preset, int in_slot, int in_list_index, bool in_is_notice,
                       bool in_need_refresh) override {
    return ns_party::party_mgr::instance().equip_set(static_cast<team_type>(in_team), in_preset, in_slot,
                                                     in_list_index, in_is_notice, in_need_refresh);
  }
  void party_dispatch_refresh(int in_team, int in_preset, int in_slot) override {
    ns_party::party_mgr::instance().dispatch_refresh(static_cast<team_type>(in_team), in_preset, in_slot);
  }

  std::shared_ptr<ns_unit::pet::pet_info> party_pet_info(team_type in_team, int in_slot) const override {
    if (in_slot < 0) return nullptr;
    return ns_party::party_info_mgr::get_pet_info(in_team, in_slot);
  }
  std::optional<std::vector<std::pair<int, int>>> current_party_slots(team_type in_team) const override {
    auto* store = ns_party::party_info_mgr::get_info_mgr(in_team);
    auto party = store ? store->party_info_current() : nullptr;
    if (!party) return std::nullopt;
    std::vector<std::pair<int, int>> out;
    for (int slot : party->index_list()) out.emplace_back(slot, party->get_item(slot));
    return out;
  }
  bool reset_party(team_type in_team) override {
    auto* store = ns_party::party_info_mgr::get_info_mgr(in_team);
    return store && store->reset();
  }
  bool party_slot_set(team_type in_team, int in_slot, int in_list_index) override {
    if (in_team == team_type::ENEMY_TEAM)
      return ns_party::party_info_mgr_enemy::instance().equip_set(in_slot, in_list_index);
    return ns_party::party_mgr::instance().equip_set(in_team, in_slot, in_list_index, false, false);
  }

  int trainer_index(team_type in_team) const override {
    auto* store = ns_trainer::trainer_info_mgr::get_info_mgr(in_team);
    return store ? store->index() : -1;
  }
  std::optional<trainer_row> get_trainer_row(int in_index) const override {
    if (in_index < 0) return std::nullopt;
    auto row = ns_trainer::trainer_mgr::instance().get_data(in_index);
    if (!row) return std::nullopt;
    return trainer_row{row->filename(), row->dir()};
  }
  int trainer_lv(long long in_exp) const override { return ns_trainer::trainer_mgr::instance().get_lv(in_exp); }
};

// The player's trainer and skins: whether the player is new, and the skin
// the basic information after login reports.
class player_answers final : public ns_player::player_questions {
 public:
  int trainer_exp() const override { return ns_trainer::trainer_info_mgr_my::instance().exp(); }
  int selected_skin_index() const override {
    return static_cast<int>(ns_skin::skin_info_mgr::get_select_skin_index(ns_team::team_enum::team_type::MY_TEAM));
  }
};

}  // namespace

void install_answers() {
  ns_seam::answer<ns_unit::pet::party_questions>(std::make_unique<party_answers>());
  ns_seam::answer<ns_player::player_questions>(std::make_unique<player_answers>());
}

}  // namespace ns_collection
