/*
 * Ties a trainer's stored index and experience to values worked out on demand: the level comes
 * from the experience through the manager's level utility, the portrait from the index through the
 * common atlas. Each side's store starts with a blank record of index -1 and experience 0. Saving
 * hands the live record to saved_data, which writes it in binary or as JSON; loading swaps the
 * store's record pointer instead of copying fields into the old record.
 */
#include "game/collection/trainer/trainer_info.h"

#include <nlohmann/json.hpp>

#include "game/battle/battle_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/trainer/trainer.h"
#include "game/collection/trainer/trainer_mgr.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/records/util_serializer.h"

namespace ns_trainer {

trainer_mgr& trainer_mgr::instance() {
  static trainer_mgr inst;
  return inst;
}

bool trainer_mgr::dispatch_select_succ() {
  if (!event_select_succ.has_listener()) return false;
  // The callback captures nothing and fetches the manager when it runs, so it reaches the
  // listeners registered at that moment, not those present at the request.
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      SELECT_SUCC_KEY, [](const obj_list&) { trainer_mgr::instance().event_select_succ.raise(); });
}

std::string trainer_mgr::get_icon_name(int in_index) {
  if (in_index < 0) return {};
  return ns_atlas::sprite_name_common::PROFILE_TRAINER + std::to_string(in_index);
}

std::shared_ptr<const engine::sprite> trainer_mgr::get_icon(int in_index) const {
  if (in_index < 0) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::type::COMMON, get_icon_name(in_index));
}

// Asks the figure in the battle, not the side's store, so the answer can differ from the stored
// index.
int trainer_mgr::get_trainer_index_alive(ns_team::team_enum::team_type in_team) const {
  auto* side = ns_battle::battle_mgr::instance().get_team(in_team);
  auto* figure = side ? side->trainer() : nullptr;
  return figure ? figure->trainer_index() : -1;
}

bool trainer_mgr::show_select() const {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::TRAINER_SELECT, nullptr);
}

int trainer_info::lv() const {
  const util_lv* u = trainer_mgr::instance().get_util_lv();
  return u ? u->get_lv(exp_) : 0;
}

std::optional<::level_data> trainer_info::level_data() const {
  const util_lv* u = trainer_mgr::instance().get_util_lv();
  if (!u) return std::nullopt;
  return u->make_level_data(exp_);
}

bool trainer_info::is_lv_max() const {
  if (!trainer_mgr::instance().get_util_lv()) return lv() >= 0;
  return lv() >= trainer_mgr::instance().lv_max();
}

void trainer_info_mgr::saved_data::write_record(record_writer& out) const {
  // The leading flag tells read_record whether two 32-bit values follow, index first. Both methods
  // must keep this order, and a changed layout needs a new RECORD_VERSION.
  out.write_bool(item != nullptr);
  if (item) {
    out.write_i32(item->index());
    out.write_i32(item->exp());
  }
}

bool trainer_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  // Clears any earlier record, so a false flag leaves item null.
  item.reset();
  if (in.read_bool()) {
    item = std::make_shared<trainer_info>();
    item->set_index(in.read_i32());
    item->set_exp(in.read_i32());
  }
  return in.ok();
}

trainer_info_mgr* trainer_info_mgr::get_info_mgr(team_type in_team) {
  switch (in_team) {
    case team_type::MY_TEAM: return &trainer_info_mgr_my::instance();
    case team_type::ENEMY_TEAM: return &trainer_info_mgr_enemy::instance();
    default: return nullptr;
  }
}

std::shared_ptr<trainer_info> trainer_info_mgr::get_item(team_type in_team) {
  trainer_info_mgr* m = get_info_mgr(in_team);
  return m ? m->item() : nullptr;
}

// Makes a new record rather than blanking the old one; whoever still holds the old shared pointer
// keeps the old values.
void trainer_info_mgr::init() { item_ = std::make_shared<trainer_info>(); }

bool trainer_info_mgr::reset() {
  // The blank record goes in first, so the save does not pick up the old one.
  init();
  return save(true, true);
}

trainer_info_mgr::saved_data trainer_info_mgr::make_save_data() const {
  saved_data d;
  d.item = item_;
  return d;
}

bool trainer_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  // A null record is taken over too; index(), exp() and lv() of the store then give -1.
  item_ = in_saved->item;
  return true;
}

nlohmann::ordered_json trainer_info_mgr::saved_data::to_json() const {
  if (!item) return nullptr;
  return {{"exp", item->exp()}, {"index", item->index()}};
}

std::optional<trainer_info_mgr::saved_data> trainer_info_mgr::saved_data::from_json(const nlohmann::ordered_json& in,
                                                                                 std::string& out_why) {
  // contains() must come first: operator[] on a const json object has no defined result for a
  // missing key. Values such as 1.5 or "3" are refused, and so is the null that to_json gives
  // without a record.
  auto is_int = [&in](const char* k) { return in.contains(k) && in[k].is_number_integer(); };
  if (!is_int("index") || !is_int("exp")) {
    out_why = "not a trainer record";
    return std::nullopt;
  }
  saved_data d;
  d.item = std::make_shared<trainer_info>();
  d.item->set_index(in["index"].get<int>());
  d.item->set_exp(in["exp"].get<int>());
  return d;
}

trainer_info_mgr_my& trainer_info_mgr_my::instance() {
  static trainer_info_mgr_my inst;
  return inst;
}

trainer_info_mgr_enemy& trainer_info_mgr_enemy::instance() {
  static trainer_info_mgr_enemy inst;
  return inst;
}

}  // namespace ns_trainer
