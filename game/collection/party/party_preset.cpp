/*
 * Holds both sides' party presets and the current preset of each battle scene type, and announces
 * changes the player makes. The manager owns the rules that tie preset numbers to scene types,
 * plus the two events; each store owns two maps that its saved record shares by pointer. A choice
 * passes through set_current_preset, which checks it, writes the map and, for the player's side,
 * saves and then raises the events. A load takes over the record's maps and repairs them against
 * the same number rules. Stores fill themselves with defaults on construction, so queries work
 * before any load.
 */
#include "game/collection/party/party_preset.h"

#include <nlohmann/json.hpp>

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/log_mgr.h"
#include "game/core/records/util_serializer.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"

namespace ns_party_preset {

namespace {
// The one list behind is_battle_scene and the default current presets. A new battle type must also
// fit the formula in get_preset_default, get a branch in convert_scene_type(int) and be covered by
// PRESET_COUNT_MAX.
constexpr scene_type BATTLE_SCENE_TYPES[] = {scene_type::GAME, scene_type::GAME_CONTROL, scene_type::DUNGEON_MAZE};
int type_num(scene_type in_type) { return static_cast<int>(in_type); }
}  // namespace

// --- the manager --------------------------------------------------------------------------

party_preset_mgr& party_preset_mgr::instance() {
  static party_preset_mgr inst;
  return inst;
}

scene_type party_preset_mgr::convert_scene_type(scene_type in_type) {
  return is_battle_scene(in_type) ? in_type : scene_type::NONE;
}

// The checks run upwards, so each needs only its upper bound: preset 4 fails the test against 2,
// passes the one against 5 and gives GAME_CONTROL, while 7 falls through to NONE.
scene_type party_preset_mgr::convert_scene_type(int in_preset) {
  if (in_preset < 0) return scene_type::NONE;
  if (in_preset <= party_preset_enum::PRESET_GAME_MAX) return scene_type::GAME;
  if (in_preset <= party_preset_enum::PRESET_GAME_CONTROL_MAX) return scene_type::GAME_CONTROL;
  if (in_preset == party_preset_enum::PRESET_DUNGEON_MAZE) return scene_type::DUNGEON_MAZE;
  return scene_type::NONE;
}

int party_preset_mgr::get_preset_default(scene_type in_type) {
  // Relies on the numeric values of the battle types being consecutive from 1, with three presets
  // per step: type 2 gives 3 * 2 - 3 = 3. Renumbering the enum would shift the defaults and also
  // the keys in saved records.
  return is_battle_scene(in_type) ? 3 * type_num(in_type) - 3 : -1;
}

bool party_preset_mgr::is_battle_scene(scene_type in_type) {
  for (scene_type t : BATTLE_SCENE_TYPES)
    if (t == in_type) return true;
  return false;
}

bool party_preset_mgr::dispatch_refresh(scene_type in_type, bool in_is_direct) {
  if (!event_refresh.has_listener()) return false;
  // The callback may run after this call has returned, so it copies the scene type and fetches the
  // manager again. Listeners are checked when the request is made; one that joins later gets
  // nothing from a request already refused.
  return ns_delay_timer::delay_timer_helper::instance().dispatch_refresh(
      "party_preset_refresh", [in_type](const obj_list&) { party_preset_mgr::instance().event_refresh.raise(in_type); },
      nullptr, in_is_direct);
}

bool party_preset_mgr::dispatch_select_succ(int in_preset) {
  // Raised at once, unlike the refresh, so a listener runs inside the caller's set_current_preset.
  if (in_preset < 0 || !event_select_succ.has_listener()) return false;
  event_select_succ.raise(in_preset);
  return true;
}

// --- the saved record ---------------------------------------------------------------------

void party_preset_info_mgr::saved_data::write_record(record_writer& out) const {
  // A flag precedes each map so that a null map and an empty one stay distinct. Then come the
  // count and the pairs, key before value; read_record has to consume exactly this order, and any
  // change to the layout needs a new RECORD_VERSION.
  out.write_bool(items != nullptr);
  if (items) {
    out.write_count(static_cast<std::size_t>(items->count()));
    for (int key : items->index_list()) {
      out.write_i32(key);
      out.write_i32(items->get_item(key)->preset());
    }
  }
  out.write_bool(current_preset_items != nullptr);
  if (current_preset_items) {
    out.write_count(static_cast<std::size_t>(current_preset_items->count()));
    for (int key : current_preset_items->index_list()) {
      out.write_i32(key);
      out.write_i32(current_preset_items->get_item(key));
    }
  }
}

bool party_preset_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  // Another version is refused before the maps are reset, so the record keeps what it held.
  if (version != RECORD_VERSION) return false;
  items.reset();
  current_preset_items.reset();
  if (in.read_bool()) {
    items = std::make_shared<preset_items>();
    const std::size_t n = in.read_count(8);
    for (std::size_t k = 0; k < n && in.ok(); ++k) {
      // The key is read in its own statement because C++ leaves the evaluation order of function
      // arguments open; two reads inside one call could swap key and value.
      const int key = in.read_i32();
      items->add(key, std::make_shared<party_preset_info>(in.read_i32()));
    }
  }
  if (in.read_bool()) {
    current_preset_items = std::make_shared<current_items>();
    const std::size_t n = in.read_count(8);
    for (std::size_t k = 0; k < n && in.ok(); ++k) {
      const int key = in.read_i32();
      current_preset_items->add(key, in.read_i32());
    }
  }
  // After a failed read the maps may already hold some entries, so the result decides whether the
  // record can be used.
  return in.ok();
}

// --- the stores ---------------------------------------------------------------------------

party_preset_info_mgr& party_preset_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == team_type::ENEMY_TEAM) return party_preset_info_mgr_enemy::instance();
  return party_preset_info_mgr_my::instance();
}

int party_preset_info_mgr::get_current_preset(team_type in_team) { return get_info_mgr(in_team).get_current_preset(); }

int party_preset_info_mgr::get_current_preset(team_type in_team, scene_type in_type) {
  return get_info_mgr(in_team).get_current_preset(in_type);
}

bool party_preset_info_mgr::is_exist(team_type in_team, int in_preset) {
  return get_info_mgr(in_team).is_exist(in_preset);
}

void party_preset_info_mgr::init() {
  init_items();
  init_current_slot_items();
}

bool party_preset_info_mgr::reset() {
  // Replaces both maps with new ones instead of emptying them, so a record made earlier by
  // make_save_data keeps the old contents.
  init();
  save(true, true);
  return true;
}

bool party_preset_info_mgr::init_items() {
  items_ = std::make_shared<preset_items>();
  for (int p = 0; p < party_preset_enum::PRESET_COUNT_MAX; ++p) items_->add(p, std::make_shared<party_preset_info>(p));
  return true;
}

bool party_preset_info_mgr::init_current_slot_items() {
  current_preset_items_ = std::make_shared<current_items>();
  for (scene_type t : BATTLE_SCENE_TYPES) current_preset_items_->add(type_num(t), party_preset_mgr::get_preset_default(t));
  return true;
}

bool party_preset_info_mgr::check_add_items() {
  if (!items_) return init_items();
  bool added = false;
  // The add stands left of the || so that it runs for each missing preset; with the operands
  // swapped, the first success would skip the rest.
  for (int p = 0; p < party_preset_enum::PRESET_COUNT_MAX; ++p)
    if (!items_->has_item(p) || !items_->get_item(p)) added = items_->add(p, std::make_shared<party_preset_info>(p)) || added;
  return added;
}

bool party_preset_info_mgr::check_add_current_preset_items() {
  if (!current_preset_items_) return init_current_slot_items();
  bool added = false;
  for (scene_type t : BATTLE_SCENE_TYPES)
    if (!current_preset_items_->has_item(type_num(t)))
      added = current_preset_items_->add(type_num(t), party_preset_mgr::get_preset_default(t)) || added;
  return added;
}

bool party_preset_info_mgr::check_exception_current_preset_items() {
  if (!current_preset_items_) return false;
  bool repaired = false;
  // Works on a copy of the keys because the loop calls add on the same map.
  const std::vector<int> keys = current_preset_items_->index_list();
  for (int key : keys) {
    const auto t = static_cast<scene_type>(key);
    if (!party_preset_mgr::is_battle_scene(t)) continue;
    const int p = current_preset_items_->get_item(key);
    // A current preset must lie in its own type's range. If GAME points to 4,
    // convert_scene_type(4) gives GAME_CONTROL, so GAME goes back to its default 0; a negative
    // number converts to NONE and is replaced too.
    if (party_preset_mgr::convert_scene_type(p) == t) continue;
    current_preset_items_->add(key, party_preset_mgr::get_preset_default(t));
    repaired = true;
  }
  return repaired;
}

std::shared_ptr<party_preset_info> party_preset_info_mgr::get_item(int in_preset) const {
  // is_exist takes null for absence, so a negative number or a missing map simply reads as no such
  // preset.
  if (in_preset < 0 || !items_) return nullptr;
  return items_->get_item(in_preset);
}

// Not a pure read: a missing entry is filled through set_current_preset, which for the player's
// store also saves and raises events.
int party_preset_info_mgr::get_current_preset(scene_type in_type) {
  if (in_type == scene_type::NONE || !current_preset_items_) return -1;
  const scene_type t = party_preset_mgr::convert_scene_type(in_type);
  if (t == scene_type::NONE) return -1;
  if (!current_preset_items_->has_item(type_num(t))) {
    // A battle scene without a current preset takes its own default, so
    // that the maze keeps its party record.
    if (!set_current_preset(t, party_preset_mgr::get_preset_default(t), false)) return -1;
  }
  return current_preset_items_->get_item(type_num(t));
}

int party_preset_info_mgr::get_current_preset() {
  return get_current_preset(ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type());
}

// False means that nothing changed, which covers both a refused value and a preset that is already
// current.
bool party_preset_info_mgr::set_current_preset(scene_type in_type, int in_preset, bool /*in_need_notice*/) {
  if (in_preset < 0 || in_type == scene_type::NONE || !current_preset_items_) return false;
  const scene_type t = party_preset_mgr::convert_scene_type(in_type);
  if (t == scene_type::NONE) return false;
  if (current_preset_items_->has_item(type_num(t)) && current_preset_items_->get_item(type_num(t)) == in_preset)
    return false;
  if (!is_exist(in_preset)) return false;
  current_preset_items_->add(type_num(t), in_preset);
  // The enemy's choice stops here: it is stored, but neither saved nor announced. For the player
  // the map is written before the events, so a listener that asks for the current preset gets the
  // new one.
  if (team_ != team_type::MY_TEAM) return true;
  save();
  auto& mgr = party_preset_mgr::instance();
  mgr.dispatch_refresh(t, false);
  mgr.dispatch_select_succ(in_preset);
  return true;
}

party_preset_info_mgr::saved_data party_preset_info_mgr::make_save_data() const {
  saved_data d;
  // Copies the pointers, not the maps, so later edits to the store show in the record as well.
  d.items = items_;
  d.current_preset_items = current_preset_items_;
  return d;
}

bool party_preset_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  items_ = in_saved->items;
  current_preset_items_ = in_saved->current_preset_items;
  // Missing entries are added before the range check, and a null map is rebuilt from defaults. The
  // maps are shared, so repairs to an existing map also change the caller's record.
  check_add_items();
  check_add_current_preset_items();
  check_exception_current_preset_items();
  return true;
}

nlohmann::ordered_json party_preset_info_mgr::saved_data::to_json() const {
  nlohmann::ordered_json j;
  j["items"] = nullptr;
  if (items) {
    j["items"] = nlohmann::ordered_json::object();
    // JSON object keys must be strings, hence to_string; from_json turns them back into integers.
    for (int k : items->index_list()) j["items"][std::to_string(k)] = items->get_item(k)->preset();
  }
  j["current_preset_items"] = nullptr;
  if (current_preset_items) {
    j["current_preset_items"] = nlohmann::ordered_json::object();
    for (int k : current_preset_items->index_list())
      j["current_preset_items"][std::to_string(k)] = current_preset_items->get_item(k);
  }
  return j;
}

std::optional<party_preset_info_mgr::saved_data> party_preset_info_mgr::saved_data::from_json(
    const nlohmann::ordered_json& j, std::string& out_why) {
  saved_data d;
  // Keys are decimal integers and values integers; anything else fails the
  // whole record.
  auto read_map = [](const nlohmann::ordered_json& in, auto&& in_add) {
    if (in.is_null()) return true;
    if (!in.is_object()) return false;
    for (const auto& [key, value] : in.items()) {
      if (!value.is_number_integer()) return false;
      std::size_t used = 0;
      int k = 0;
      try {
        k = std::stoi(key, &used);
      } catch (...) {
        return false;
      }
      // stoi stops at the first character that is no digit, so "12a" yields 12 with used at 2;
      // comparing with the key's length of 3 rejects it.
      if (used != key.size()) return false;
      in_add(k, value.template get<int>());
    }
    return true;
  };
  bool ok = true;
  // An absent or null entry is no error: the map stays null and load_from_save_data fills it with
  // defaults.
  if (auto it = j.find("items"); it != j.end() && !it->is_null()) {
    d.items = std::make_shared<preset_items>();
    ok = read_map(*it, [&d](int k, int v) { d.items->add(k, std::make_shared<party_preset_info>(v)); });
  }
  if (auto it = j.find("current_preset_items"); ok && it != j.end() && !it->is_null()) {
    d.current_preset_items = std::make_shared<current_items>();
    ok = read_map(*it, [&d](int k, int v) { d.current_preset_items->add(k, v); });
  }
  if (!ok) {
    out_why = "not a preset record";
    return std::nullopt;
  }
  return d;
}

party_preset_info_mgr_my& party_preset_info_mgr_my::instance() {
  static party_preset_info_mgr_my inst;
  return inst;
}

party_preset_info_mgr_enemy& party_preset_info_mgr_enemy::instance() {
  static party_preset_info_mgr_enemy inst;
  return inst;
}

}  // namespace ns_party_preset
