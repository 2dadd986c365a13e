/*
 * Keeps which pets stand in which party slots and decides whether a pet may be put there. Each
 * side has its own store, a map from preset to party record, and a record maps slots to pet list
 * indexes. An equip request through the manager goes to the equip helper, which checks the rules,
 * then to the side's store, which checks the pet, writes the slot and saves; a refresh event may
 * follow a frame later. Lookups without a preset first resolve the current one from the team and
 * scene type.
 */
#include "game/collection/party/party_info.h"

#include <nlohmann/json.hpp>

#include "game/collection/trainer/trainer_info.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/log_mgr.h"
#include "game/core/records/util_serializer.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/ui/notice/notice.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"

namespace ns_party {

namespace {
using preset_mgr = ns_party_preset::party_preset_mgr;
using preset_store = ns_party_preset::party_preset_info_mgr;
constexpr int PRESET_COUNT = ns_party_preset::party_preset_enum::PRESET_COUNT_MAX;

// Asked through the seam on every call and not cached, so lookups by current preset follow the
// battle scene as it changes.
scene_type current_battle_scene_type() {
  return ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type();
}
int current_preset(team_type in_team) { return preset_store::get_current_preset(in_team, current_battle_scene_type()); }
int current_preset(team_type in_team, scene_type in_type) { return preset_store::get_current_preset(in_team, in_type); }
// A list index has meaning only within one scene type and team, so all three are needed to find a
// pet. Scene type NONE and negative indexes, including the -1 of an empty slot, give null before
// the pet manager is asked.
std::shared_ptr<ns_unit::pet::pet_info> find_pet(scene_type in_type, team_type in_team, int in_list_index) {
  if (in_type == scene_type::NONE || in_list_index < 0) return nullptr;
  return ns_unit::pet::pet_mgr::instance().get_pet_info(static_cast<int>(in_type), in_team, in_list_index);
}
}  // namespace

// --- one party ----------------------------------------------------------------------------

bool party_info::reset() {
  items_.reset();
  for (int s = 0; s < party_enum::SLOT_COUNT_MAX; ++s) items_.add(s, -1);
  return true;
}

// Starts from empty slots, so slots the source lacks stay at -1. A null source returns false and
// leaves this record as it was. Team and preset are not copied here.
bool party_info::clone(const party_info* in_source) {
  if (!in_source) return false;
  reset();
  bool any = false;
  for (int s : in_source->index_list())
    if (s >= 0) any = items_.add(s, in_source->get_item(s)) || any;
  return any;
}

int party_info::get_item(int in_slot) const {
  // A slot without an entry reads as -1, the same as an empty one, so callers need not tell the
  // two apart.
  if (in_slot < 0 || !items_.has_item(in_slot)) return -1;
  return items_.get_item(in_slot);
}

// Writes the index as given, without looking for the pet or saving. Those steps belong to the
// store's method of the same name.
bool party_info::equip_set(int in_slot, int in_list_index) {
  if (in_slot < 0) return false;
  items_.add(in_slot, in_list_index);
  return true;
}

int party_info::get_slot(int in_list_index) const {
  // Empty slots hold -1, so searching for a negative index would match one of them and report an
  // empty slot as equipped.
  if (in_list_index < 0) return -1;
  for (int s : items_.index_list())
    if (items_.get_item(s) == in_list_index) return s;
  return -1;
}

int party_info::count_equip() const {
  int n = 0;
  for (int s : items_.index_list())
    if (items_.get_item(s) >= 0) ++n;
  return n;
}

// The limit depends on the preset and, for the maze, on the team. For the player it is worked out
// from the trainer level on each call, so a record can gain room without being changed.
int party_info::count_max() const {
  if (preset_ != ns_party_preset::party_preset_enum::PRESET_DUNGEON_MAZE) return party_enum::SLOT_COUNT_MAX;
  if (team_ != team_type::MY_TEAM) return 1;
  return party_mgr::instance().get_party_count_max_dungeon_maze();
}

int party_info::slot_empty() const {
  // Full means the allowed count is reached, not that all six slots are taken. With a maze limit
  // of 3 and pets in slots 0, 1 and 2, the result is -1 although slots 3 to 5 are empty.
  if (is_slot_full()) return -1;
  for (int s : items_.index_list())
    if (items_.get_item(s) < 0) return s;
  return -1;
}

// --- the saved record ---------------------------------------------------------------------

void party_info_mgr::saved_data::write_record(record_writer& out) const {
  // The leading flag keeps a missing map apart from an empty one. The order of fields after it
  // must match read_record exactly, because the binary form carries no field names; a change of
  // layout needs a new RECORD_VERSION.
  out.write_bool(items != nullptr);
  if (!items) return;
  out.write_count(static_cast<std::size_t>(items->count()));
  for (int key : items->index_list()) {
    const auto& p = items->get_item(key);
    out.write_i32(key);
    out.write_i32(static_cast<int>(p->team()));
    out.write_i32(p->preset());
    out.write_count(p->index_list().size());
    for (int s : p->index_list()) {
      out.write_i32(s);
      out.write_i32(p->get_item(s));
    }
  }
}

bool party_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  // Any older map is dropped first. A cleared flag leaves items null and still counts as a good
  // read; load_from_save_data then builds empty parties.
  items.reset();
  if (!in.read_bool()) return in.ok();
  items = std::make_shared<party_items>();
  const std::size_t n = in.read_count(16);
  for (std::size_t k = 0; k < n && in.ok(); ++k) {
    // Key, team and slot are read into locals before the next read. Two reads inside one argument
    // list would have no fixed order and could swap the values.
    const int key = in.read_i32();
    const auto team = static_cast<team_type>(in.read_i32());
    auto p = std::make_shared<party_info>(team, in.read_i32());
    const std::size_t slots = in.read_count(8);
    // Both loops also test the reader, so a record that breaks off stops them early instead of
    // running to the stored count. The final ok() reports the failure.
    for (std::size_t j = 0; j < slots && in.ok(); ++j) {
      const int s = in.read_i32();
      p->equip_set(s, in.read_i32());
    }
    items->add(key, std::move(p));
  }
  return in.ok();
}

// --- the stores ---------------------------------------------------------------------------

party_info_mgr* party_info_mgr::get_info_mgr(team_type in_team) {
  // The static lookups go through this switch, so a team other than these two yields null and they
  // answer with null, false or -1.
  switch (in_team) {
    case team_type::MY_TEAM: return &party_info_mgr_my::instance();
    case team_type::ENEMY_TEAM: return &party_info_mgr_enemy::instance();
    default: return nullptr;
  }
}

std::shared_ptr<party_info> party_info_mgr::get_item(team_type in_team, int in_preset) {
  auto* m = get_info_mgr(in_team);
  return m ? m->get_item(in_preset) : nullptr;
}

std::shared_ptr<party_info> party_info_mgr::get_item(team_type in_team, scene_type in_type) {
  auto* m = get_info_mgr(in_team);
  return m ? m->get_item(in_type) : nullptr;
}

bool party_info_mgr::is_equipped(team_type in_team, int in_preset, int in_list_index) {
  auto* m = get_info_mgr(in_team);
  return m && m->is_equipped(in_preset, in_list_index);
}

int party_info_mgr::get_pet_list_index(team_type in_team, int in_preset, int in_slot) {
  auto* m = get_info_mgr(in_team);
  return m ? m->get_pet_list_index(in_preset, in_slot) : -1;
}

int party_info_mgr::get_pet_list_index(team_type in_team, int in_slot) {
  auto* m = get_info_mgr(in_team);
  return m ? m->get_pet_list_index(in_slot) : -1;
}

std::shared_ptr<ns_unit::pet::pet_info> party_info_mgr::get_pet_info(team_type in_team, int in_slot) {
  auto* m = get_info_mgr(in_team);
  return m ? m->get_pet_info(in_slot) : nullptr;
}

int party_info_mgr::get_slot(team_type in_team, int in_preset, int in_list_index) {
  auto* m = get_info_mgr(in_team);
  return m ? m->get_slot(in_preset, in_list_index) : -1;
}

bool party_info_mgr::init_items() {
  // Builds a new map instead of clearing the old one. A saved record or caller that still shares
  // the old map keeps it, and later edits no longer reach it.
  items_ = std::make_shared<party_items>();
  for (int p = 0; p < PRESET_COUNT; ++p) items_->add(p, std::make_shared<party_info>(team_, p));
  return true;
}

bool party_info_mgr::reset() {
  init_items();
  save(true, true);
  return true;
}

bool party_info_mgr::reset(int in_preset) {
  auto p = get_item(in_preset);
  if (!p) return false;
  p->reset();
  save();
  return true;
}

// Resets every preset that converts to the given scene type, and returns false if none does. The
// reset call stands left of the || so that one success does not skip the remaining presets.
bool party_info_mgr::reset(scene_type in_type) {
  if (in_type == scene_type::NONE || !items_) return false;
  bool any = false;
  // The keys are copied so that the loop does not depend on the live list while records are being
  // reset and saved.
  const std::vector<int> keys = items_->index_list();
  for (int p : keys)
    if (preset_mgr::convert_scene_type(p) == in_type) any = reset(p) || any;
  if (any) save();
  return any;
}

// Records already present keep their contents, and only missing presets get an empty one. Returns
// whether something was added, or the result of init_items when there was no map at all.
bool party_info_mgr::check_add_items() {
  if (!items_) return init_items();
  bool added = false;
  for (int p = 0; p < PRESET_COUNT; ++p)
    if (!items_->get_item(p)) added = items_->add(p, std::make_shared<party_info>(team_, p)) || added;
  return added;
}

std::shared_ptr<party_info> party_info_mgr::get_item(int in_preset) const {
  if (in_preset < 0 || !items_) return nullptr;
  return items_->get_item(in_preset);
}

// A preset that resolves to a negative number ends as null in the overload above, so callers check
// just the record.
std::shared_ptr<party_info> party_info_mgr::get_item(scene_type in_type) const {
  return get_item(current_preset(team_, in_type));
}

bool party_info_mgr::is_equipped(int in_preset, int in_list_index) const {
  auto p = get_item(in_preset);
  return p && p->get_slot(in_list_index) >= 0;
}

int party_info_mgr::get_pet_list_index(int in_preset, int in_slot) const {
  auto p = get_item(in_preset);
  return p ? p->get_item(in_slot) : -1;
}

int party_info_mgr::get_pet_list_index(int in_slot) const { return get_pet_list_index(current_preset(team_), in_slot); }

// The scene type serves twice: it selects the current preset, whose slot gives the list index, and
// then the pet store in which that index is looked up.
std::shared_ptr<ns_unit::pet::pet_info> party_info_mgr::get_pet_info(int in_slot) const {
  return find_pet(current_battle_scene_type(), team_, get_pet_list_index(in_slot));
}

int party_info_mgr::get_pet_index(int in_slot) const {
  auto pet = get_pet_info(in_slot);
  return pet ? pet->pet_index() : -1;
}

int party_info_mgr::get_slot(int in_preset, int in_list_index) const {
  auto p = get_item(in_preset);
  return p ? p->get_slot(in_list_index) : -1;
}

int party_info_mgr::get_slot(int in_list_index) const { return get_slot(current_preset(team_), in_list_index); }

int party_info_mgr::get_slot(scene_type in_type, int in_list_index) const {
  return get_slot(current_preset(team_, in_type), in_list_index);
}

int party_info_mgr::get_slot_empty(int in_preset) const {
  auto p = get_item(in_preset);
  return p ? p->slot_empty() : -1;
}

int party_info_mgr::get_slot_empty() const { return get_slot_empty(current_preset(team_)); }

int party_info_mgr::get_slot_empty(scene_type in_type) const { return get_slot_empty(current_preset(team_, in_type)); }

int party_info_mgr::get_count_equip(scene_type in_type) const {
  auto p = get_item(in_type);
  return p ? p->count_equip() : 0;
}

// Compares the pet's own index, not its list index, so each slot must first be resolved to a pet.
// Empty slots and pets that can't be found resolve to null and are passed over.
bool party_info_mgr::is_equipped_pet(scene_type in_type, int in_pet_index) const {
  if (in_type == scene_type::NONE || in_pet_index < 0) return false;
  auto p = get_item(in_type);
  if (!p) return false;
  for (int s : p->index_list()) {
    auto pet = find_pet(in_type, team_, p->get_item(s));
    if (pet && pet->pet_index() == in_pet_index) return true;
  }
  return false;
}

bool party_info_mgr::equip_set(int in_preset, int in_slot, int in_list_index) {
  if (in_preset < 0 || in_slot < 0) return false;
  auto p = get_item(in_preset);
  if (!p) return false;
  // Only a real pet is checked; emptying a slot needs none. Any negative index is stored as -1, so
  // -7 and -1 leave the same record.
  if (in_list_index >= 0 && !is_enable_equip(in_preset, in_list_index)) return false;
  p->equip_set(in_slot, in_list_index < 0 ? -1 : in_list_index);
  save();
  return true;
}

// The preset decides the scene type and so which pet store is searched. The same list index can be
// valid for one preset and not for another.
bool party_info_mgr::is_enable_equip(int in_preset, int in_list_index) const {
  return find_pet(preset_mgr::convert_scene_type(in_preset), team_, in_list_index) != nullptr;
}

std::shared_ptr<party_info> party_info_mgr::party_info_current() const { return get_item(current_preset(team_)); }

party_info_mgr::saved_data party_info_mgr::make_save_data() const {
  saved_data d;
  // Shares the map without copying it, so slot edits made after this call show up in the returned
  // record too.
  d.items = items_;
  return d;
}

bool party_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  // Takes over the saved map itself, not a copy. The check that follows must run afterwards: it
  // fills in presets the save lacks and creates the map if the save held none.
  items_ = in_saved->items;
  check_add_items();
  return true;
}

nlohmann::ordered_json party_info_mgr::saved_data::to_json() const {
  nlohmann::ordered_json j;
  // A missing map is written as null, which from_json reads back as a record without items.
  j["items"] = nullptr;
  if (items) {
    j["items"] = nlohmann::ordered_json::object();
    // Preset and slot numbers become strings because JSON object keys must be strings; from_json
    // turns them back into integers.
    for (int k : items->index_list()) {
      const auto& p = items->get_item(k);
      nlohmann::ordered_json slots = nlohmann::ordered_json::object();
      for (int s : p->index_list()) slots[std::to_string(s)] = p->get_item(s);
      j["items"][std::to_string(k)] = {{"team", static_cast<int>(p->team())}, {"preset", p->preset()}, {"items", slots}};
    }
  }
  return j;
}

// Returns nothing and sets out_why at the first malformed entry, so a partly read map never
// reaches the caller. Absent or null items are not an error.
std::optional<party_info_mgr::saved_data> party_info_mgr::saved_data::from_json(const nlohmann::ordered_json& j,
                                                                             std::string& out_why) {
  auto fail = [&out_why](const char* in_why) {
    out_why = in_why;
    return std::optional<saved_data>();
  };
  auto to_key = [](const std::string& in, int& out) {
    std::size_t used = 0;
    try {
      // stoi stops at the first character that is not a digit and throws when there is no number
      // or it is out of range. Comparing the used length rejects trailing text: "12" passes, while
      // "1a" uses one of two characters and fails.
      out = std::stoi(in, &used);
    } catch (...) {
      return false;
    }
    return used == in.size();
  };
  saved_data d;
  auto it = j.find("items");
  if (it == j.end() || it->is_null()) return d;
  if (!it->is_object()) return fail("items is not an object");
  d.items = std::make_shared<party_items>();
  for (const auto& [key, rec] : it->items()) {
    int k = 0;
    if (!to_key(key, k) || !rec.is_object()) return fail("a party is not keyed by its preset");
    auto t = rec.find("team");
    auto pr = rec.find("preset");
    auto sl = rec.find("items");
    if (t == rec.end() || !t->is_number_integer() || pr == rec.end() || !pr->is_number_integer() || sl == rec.end() ||
        !sl->is_object())
      return fail("a party lacks its team, preset or slots");
    auto p = std::make_shared<party_info>(static_cast<team_type>(t->get<int>()), pr->get<int>());
    for (const auto& [skey, v] : sl->items()) {
      int s = 0;
      if (!to_key(skey, s) || !v.is_number_integer()) return fail("a slot is not an integer");
      p->equip_set(s, v.get<int>());
    }
    d.items->add(k, std::move(p));
  }
  return d;
}

party_info_mgr_my& party_info_mgr_my::instance() {
  static party_info_mgr_my inst;
  return inst;
}

party_info_mgr_enemy& party_info_mgr_enemy::instance() {
  static party_info_mgr_enemy inst;
  return inst;
}

// Goes straight to the record and skips the store's pet lookup and save. A negative index is
// refused, so this overload can't empty a slot.
bool party_info_mgr_enemy::equip_set(int in_slot, int in_list_index) {
  if (in_slot < 0 || in_list_index < 0) return false;
  auto p = get_item(current_preset(team_type::ENEMY_TEAM));
  return p && p->equip_set(in_slot, in_list_index);
}

// --- equipping ----------------------------------------------------------------------------

bool util_equip::equip_set(team_type in_team, int in_slot, int in_list_index, bool in_need_notice,
                           bool in_need_dispatch) const {
  // The preset is fixed here once, so the check, the write and the event in the longer overload
  // all refer to the same one.
  return equip_set(in_team, current_preset(in_team), in_slot, in_list_index, in_need_notice, in_need_dispatch);
}

bool util_equip::equip_set(team_type in_team, int in_preset, int in_slot, int in_list_index, bool in_need_notice,
                           bool in_need_dispatch) const {
  if (in_team == team_type::NONE || in_preset < 0 || in_slot < 0) return false;
  auto* store = party_info_mgr::get_info_mgr(in_team);
  auto record = store ? store->get_item(in_preset) : nullptr;
  if (!record) return false;
  // A negative index means emptying the slot and skips the rules, so a full party can still be
  // cleared.
  if (in_list_index >= 0) {
    const auto r = is_equip_enable(record.get(), in_team, in_preset, in_list_index, true);
    if (r != party_enum::equip_result::OK) {
      if (in_need_notice) show_equip_fail_notice(r);
      return false;
    }
  }
  // The store looks the pet up once more and can still refuse, so the event is sent only after a
  // successful write.
  if (!store->equip_set(in_preset, in_slot, in_list_index)) return false;
  if (in_need_dispatch) party_mgr::instance().dispatch_refresh(team_type::MY_TEAM, in_preset, in_slot);
  return true;
}

party_enum::equip_result util_equip::is_equip_enable(const party_info* in_info, team_type in_team, int in_preset,
                                                     int in_list_index, bool in_check_already_equipped) const {
  using r = party_enum::equip_result;
  // The first failing test decides the result. Fullness comes before the pet lookup, so a full
  // party answers FAIL_FULL even for a pet that does not exist or is already in it.
  if (in_team == team_type::NONE || in_preset < 0 || in_list_index < 0 || !in_info) return r::FAIL_NOT_EXIST;
  if (in_info->count_equip() >= in_info->count_max()) return r::FAIL_FULL;
  if (!find_pet(preset_mgr::convert_scene_type(in_preset), in_team, in_list_index)) return r::FAIL_NOT_EXIST;
  if (in_check_already_equipped && in_info->is_equipped(in_list_index)) return r::FAIL_ALREADY_EQUIPPED;
  return r::OK;
}

bool util_equip::show_equip_fail_notice(party_enum::equip_result in_result) const {
  if (in_result != party_enum::equip_result::FAIL_NOT_EXIST &&
      in_result != party_enum::equip_result::FAIL_ALREADY_EQUIPPED)
    return false;
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(std::string());
}

// --- the manager --------------------------------------------------------------------------

party_mgr& party_mgr::instance() {
  static party_mgr inst;
  return inst;
}

bool party_mgr::dispatch_refresh(team_type in_team, int in_preset, int in_slot) {
  // Listeners are checked when the request is made, so one added later does not get this refresh.
  // The lambda copies its arguments because it runs after this call has returned.
  if (!event_refresh.has_listener()) return false;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      "party_refresh", [in_team, in_preset, in_slot](const obj_list&) {
        party_mgr::instance().event_refresh.raise(in_team, in_preset, in_slot);
      });
}

bool party_mgr::dispatch_deploy_select() {
  if (!event_deploy_select.has_listener()) return false;
  return ns_delay_timer::delay_timer_helper::instance().start_using_frame(
      "party_deploy_select", [](const obj_list&) { party_mgr::instance().event_deploy_select.raise(); });
}

bool party_mgr::dispatch_unit_select(int in_unit_type, int in_unit_index) {
  // Raised at once, unlike the refresh and deploy events, so listeners have run before this
  // returns.
  if (!event_unit_select.has_listener()) return false;
  event_unit_select.raise(in_unit_type, in_unit_index);
  return true;
}

bool party_mgr::dispatch_party_select(int in_slot) {
  if (!event_party_select.has_listener()) return false;
  event_party_select.raise(in_slot);
  return true;
}

bool party_mgr::dispatch_manage_lobby_state_changed(bool in_is_show) {
  if (!event_manage_lobby_state_changed.has_listener()) return false;
  event_manage_lobby_state_changed.raise(in_is_show);
  return true;
}

bool party_mgr::equip_set(team_type in_team, int in_slot, int in_list_index, bool in_need_notice,
                          bool in_need_dispatch) const {
  return util_equip_->equip_set(in_team, in_slot, in_list_index, in_need_notice, in_need_dispatch);
}

bool party_mgr::equip_set(team_type in_team, int in_preset, int in_slot, int in_list_index, bool in_need_notice,
                          bool in_need_dispatch) const {
  return util_equip_->equip_set(in_team, in_preset, in_slot, in_list_index, in_need_notice, in_need_dispatch);
}

// Applies the same limits as party_info::count_max, but chooses by scene type and team, so no
// party record is needed.
int party_mgr::get_party_count_max(scene_type in_type, team_type in_team) const {
  if (in_type != scene_type::DUNGEON_MAZE) return party_enum::SLOT_COUNT_MAX;
  if (in_team != team_type::MY_TEAM) return 1;
  return get_party_count_max_dungeon_maze();
}

int party_mgr::get_party_count_max_dungeon_maze() const {
  return get_party_count_max_dungeon_maze(ns_trainer::trainer_info_mgr_my::instance().lv());
}

// The tests run from high to low and the first match wins. Level 2 gives 2 pets, level 3 gives 3,
// level 6 gives 4, level 9 gives 5 and level 12 gives 6.
int party_mgr::get_party_count_max_dungeon_maze(int in_trainer_lv) {
  if (in_trainer_lv > 11) return 6;
  if (in_trainer_lv > 8) return 5;
  if (in_trainer_lv > 5) return 4;
  if (in_trainer_lv >= 3) return 3;
  return 2;
}

int party_mgr::get_pet_start_count_dungeon_maze() const {
  return get_pet_start_count_dungeon_maze(ns_trainer::trainer_info_mgr_my::instance().lv());
}

// Each step comes one level before the matching step of the party size: level 2 gives 2, level 5
// gives 3, level 8 gives 4 and level 11 gives 5. The starting count therefore never exceeds the
// size for the same level; keep this when changing either table.
int party_mgr::get_pet_start_count_dungeon_maze(int in_trainer_lv) {
  if (in_trainer_lv > 10) return 5;
  if (in_trainer_lv > 7) return 4;
  if (in_trainer_lv > 4) return 3;
  if (in_trainer_lv >= 2) return 2;
  return 1;
}

bool party_mgr::set_info_deploy_slot(int in_slot) {
  if (in_slot < 0) return false;
  // Choosing a slot drops a chosen pet, and set_info_deploy_unit does the reverse, so these two
  // setters leave only one of them selected. Both fields are set before the dispatch because the
  // event carries no data and its listeners must read them here.
  deploy_slot_ = in_slot;
  deploy_pet_index_ = -1;
  dispatch_deploy_select();
  return true;
}

bool party_mgr::set_info_deploy_unit(int in_pet_index) {
  if (in_pet_index < 0) return false;
  deploy_slot_ = -1;
  deploy_pet_index_ = in_pet_index;
  dispatch_deploy_select();
  return true;
}

bool party_mgr::reset_deploy() {
  // With both at -1, is_deploy_mode turns false. The result is true whether or not a listener was
  // there to be told.
  deploy_slot_ = -1;
  deploy_pet_index_ = -1;
  dispatch_deploy_select();
  return true;
}

}  // namespace ns_party
