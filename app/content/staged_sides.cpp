/*
 * Puts the battle manager, the parties and the creature stores into a staged state and takes that
 * state down again on destruction. The constructor makes the tagged holders, rebuilds the teams,
 * then copies the player's party and empties both. From then on add() keeps records_, the party
 * slots and the side's battle states in step, and fight() takes a slot number that is also the
 * index into records_. The managers are shared singletons, so whatever is changed here is seen by
 * everything else until the destructor runs.
 */
#include "app/content/staged_sides.h"

#include "engine/core/object.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/collection/party/party_info.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_play_data.h"

namespace app {

namespace {
ns_unit::pet::pet_info_mgr& store_of(ns_team::team_enum::team_type in_team) {
  if (in_team == ns_team::team_enum::team_type::MY_TEAM) return ns_unit::pet::pet_info_mgr_my::instance();
  return ns_unit::pet::pet_info_mgr_enemy::instance();
}
}  // namespace

// scene_ is the first member declared, so it is built before this body runs and destroyed after
// the destructor's body: the scene index holds through the whole teardown.
staged_sides::staged_sides(engine::game_object& in_field) : scene_(ns_scene::scene_enum::index::GAME_M) {
  // Each side's units stand under its own tagged holder on the field.
  const char* tags[2] = {"team_my", "team_enemy"};
  for (std::size_t s = 0; s < 2; ++s) {
    engine::game_object* holder = in_field.create_child(tags[s]);
    holder->set_tag(tags[s]);
    holders_[s] = engine::ref<engine::game_object>(holder);
  }
  auto& mgr = ns_battle::battle_mgr::instance();
  mgr.refresh_transform();
  // Teams left over from earlier go before the new pair is made.
  mgr.dispose_team();
  mgr.init_team();
  for (team_type t : {team_type::MY_TEAM, team_type::ENEMY_TEAM}) {
    party_[side_of(t)] = ns_party::party_info_mgr::get_item(t, ns_party::scene_type::GAME);
    // A side without a party is allowed: add() then skips the equip step and the destructor skips
    // the restore.
    if (!party_[side_of(t)]) continue;
    // The player's party comes back as it was; the wild side's is never saved.
    if (t == team_type::MY_TEAM) party_before_my_ = std::make_unique<ns_party::party_info>(*party_[side_of(t)]);
    // The copy has to be taken before this reset, or the destructor would restore an empty party.
    party_[side_of(t)]->reset();
  }
}

staged_sides::~staged_sides() {
  auto& mgr = ns_battle::battle_mgr::instance();
  // The teams go while the records they were built from are still in the stores; the records
  // follow at the very end.
  mgr.dispose_team();
  mgr.reset_transform();
  auto& info = ns_battle::battle_info_mgr::instance();
  info.set_current_party_slot(team_type::MY_TEAM, -1);
  info.set_current_party_slot(team_type::ENEMY_TEAM, -1);
  if (party_[0] && party_before_my_) party_[0]->clone(party_before_my_.get());
  if (party_[1]) party_[1]->reset();
  for (team_type t : {team_type::MY_TEAM, team_type::ENEMY_TEAM})
    for (const record_ptr& r : records_[side_of(t)]) store_of(t).remove_item(r->list_index());
}

staged_sides::record_ptr staged_sides::add(team_type in_team, int in_pet_index, int in_lv) {
  auto& records = records_[side_of(in_team)];
  record_ptr r = store_of(in_team).add_item(in_pet_index, false, in_lv, in_lv);
  if (!r) return nullptr;
  r->refresh_stat(SCENE_TYPE, true);
  // The slot is the record count before push_back, so the first creature gets slot 0 and the
  // second slot 1, matching their places in records_.
  if (auto& party = party_[side_of(in_team)]) party->equip_set(static_cast<int>(records.size()), r->list_index());
  records.push_back(r);
  if (auto* side = ns_battle::battle_mgr::instance().get_team(in_team)) side->add_unit_play_data(r->list_index());
  return r;
}

ns_unit::unit_play_data* staged_sides::play(team_type in_team, const ns_unit::pet::pet_info& in_record) const {
  auto* side = ns_battle::battle_mgr::instance().get_team(in_team);
  return side ? side->get_unit_play_data(in_record.list_index()) : nullptr;
}

ns_unit::unit* staged_sides::fight(team_type in_team, int in_slot) {
  const auto& records = records_[side_of(in_team)];
  auto* side = ns_battle::battle_mgr::instance().get_team(in_team);
  // Only slots filled through add() count: with two records, 0 and 1 pass, while -1 and 2 give
  // null.
  if (!side || in_slot < 0 || in_slot >= static_cast<int>(records.size())) return nullptr;
  auto& info = ns_battle::battle_info_mgr::instance();
  // The unit still alive leaves before the slot changes, so the side does not hold two fighters.
  if (ns_unit::unit* before = side->util_team() ? side->util_team()->get_alive_unit() : nullptr)
    side->remove_unit(before);
  info.set_current_party_slot(in_team, in_slot);
  ns_unit::pet::pet_list_abstract* list = side->pet_list();
  if (!list) return nullptr;
  auto md = list->make_normal_data(records[static_cast<std::size_t>(in_slot)].get());
  // Made with the battle's event of a new unit, so its side knows it.
  return md ? list->make_item(md.get(), true, true) : nullptr;
}

}  // namespace app
