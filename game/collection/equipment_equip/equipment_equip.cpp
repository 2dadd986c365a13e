/*
 * Keeps which inventory item is worn, nested as side, scene, set and kind, and answers lookups,
 * equip checks and notices from that. Lookups enter through a side's store, take the scene's
 * entry, then a set, and end at an inventory index, where -1 stands for nothing worn. Saving and
 * loading copy this whole tree, so a record never shares sets with a live store. The write_record
 * and read_record pairs must stay in step field by field, because the binary form carries no field
 * names. Requests are checked against the owned items before they reach the player's store, and
 * refresh events are raised later through a timer.
 */
#include "game/collection/equipment_equip/equipment_equip.h"

#include <nlohmann/json.hpp>

#include "engine/codec/base64.h"
#include "game/collection/equipment/equipment_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/records/util_serializer.h"
#include "game/core/timer/timer_helper.h"
#include "game/ui/notice/notice.h"

namespace ns_equipment_equip {

using json = nlohmann::ordered_json;
using ns_equipment::equipment_info_mgr;

namespace {
// Guards the cast of a loaded integer to a kind: negative values and anything from END upwards are
// refused.
bool is_kind(int v) { return v >= 0 && v < static_cast<int>(equipment_enum::type::END); }
}  // namespace

// --- one set -----------------------------------------------------------------------------------

equipment_equip_info::equipment_equip_info(scene_index in_scene, int in_set_index)
    : scene_index_(in_scene), set_index_(in_set_index), items_(std::make_unique<decltype(items_)::element_type>()) {
  // Each kind gets an entry at -1 from the start, because equip_set refuses a kind that has no
  // entry.
  for (auto t : equipment_enum::TYPES) items_->add(t, -1);
}

// A null source, or one without a table, leaves this object without a table as well, the same
// state as a default-constructed one.
equipment_equip_info::equipment_equip_info(const equipment_equip_info* in_source) {
  if (!in_source || !in_source->items_) return;
  items_ = std::make_unique<decltype(items_)::element_type>();
  for (auto t : in_source->items_->index_list())
    if (t != equipment_enum::type::NONE) items_->add(t, in_source->items_->get_item(t));
}

// A missing table, a missing kind and an empty slot all give -1, so callers cannot tell them
// apart.
int equipment_equip_info::get_inventory_index(equipment_enum::type in_type) const {
  if (in_type == equipment_enum::type::NONE || !items_ || !items_->has_item(in_type)) return -1;
  return items_->get_item(in_type);
}

// Replaces the index of a kind that already has an entry and never introduces a new kind. The
// index is stored unchecked; whether the item exists is decided earlier, in
// util_equip::is_equip_enable.
bool equipment_equip_info::equip_set(equipment_enum::type in_type, int in_inventory_index) {
  if (!items_ || !items_->has_item(in_type)) return false;
  items_->add(in_type, in_inventory_index);
  return true;
}

equipment_enum::type equipment_equip_info::get_type(int in_inventory_index) const {
  // Empty slots hold -1, so without this test a search for -1 would report the first empty kind as
  // wearing an item.
  if (in_inventory_index < 0 || !items_) return equipment_enum::type::NONE;
  for (auto t : items_->index_list())
    if (items_->get_item(t) == in_inventory_index) return t;
  return equipment_enum::type::NONE;
}

// Empties the slots but keeps their entries, so equip_set still accepts the same kinds afterwards.
// False means there was nothing to empty.
bool equipment_equip_info::reset() {
  if (!items_ || items_->count() == 0) return false;
  for (auto t : items_->index_list()) items_->add(t, -1);
  return true;
}

bool equipment_equip_info::clone(const equipment_equip_info* in_source) {
  if (!in_source || !in_source->items_ || !items_) return false;
  // Clearing first matters when the source has fewer kinds: a kind it lacks ends at -1 instead of
  // keeping the old index. Scene and set number are not touched.
  reset();
  for (auto t : in_source->items_->index_list())
    if (t != equipment_enum::type::NONE) items_->add(t, in_source->items_->get_item(t));
  return in_source->items_->count() > 0;
}

void equipment_equip_info::write_record(record_writer& out) const {
  out.write_i32(static_cast<int>(scene_index_));
  out.write_i32(set_index_);
  // The flag keeps a set without a table distinct from one whose table is empty; read_record
  // restores either state.
  out.write_bool(items_ != nullptr);
  if (!items_) return;
  out.write_count(static_cast<std::size_t>(items_->count()));
  for (auto t : items_->index_list()) {
    out.write_i32(static_cast<int>(t));
    out.write_i32(items_->get_item(t));
  }
}

bool equipment_equip_info::read_record(record_reader& in) {
  scene_index_ = static_cast<scene_index>(in.read_i32());
  set_index_ = in.read_i32();
  // The old table goes first, so a record without one leaves none behind. When reading fails
  // midway the set may be partly filled, and the caller has to discard it.
  items_.reset();
  if (!in.read_bool()) return in.ok();
  items_ = std::make_unique<decltype(items_)::element_type>();
  // Eight bytes is one entry, a kind and an inventory index of 32 bits each; the number has to
  // follow any change to that layout.
  const std::size_t n = in.read_count(8);
  for (std::size_t k = 0; k < n && in.ok(); ++k) {
    const int t = in.read_i32();
    const int v = in.read_i32();
    // An unknown kind fails the whole read rather than being skipped, and the reader is marked as
    // failed with the reason.
    if (!is_kind(t)) {
      in.fail("equipment kind " + std::to_string(t) + " is not a kind");
      return false;
    }
    items_->add(static_cast<equipment_enum::type>(t), v);
  }
  return in.ok();
}

// --- sets of a scene ---------------------------------------------------------------------------

equipment_equip_dungeon_info::equipment_equip_dungeon_info(scene_index in_scene, int in_set_count)
    : items_(std::make_unique<set_items>()) {
  // Sets are numbered from 0, so a count of 3 gives sets 0, 1 and 2; a count of zero or less gives
  // an empty table.
  for (int k = 0; k < in_set_count; ++k) items_->add(k, std::make_shared<equipment_equip_info>(in_scene, k));
}

// Makes a deep copy. The table holds shared pointers, so copying those alone would let a change to
// one copy show up in the other.
equipment_equip_dungeon_info::equipment_equip_dungeon_info(const equipment_equip_dungeon_info& o)
    : items_(std::make_unique<set_items>()), current_set_index_(o.current_set_index_) {
  for (int k : o.index_list()) {
    auto src = o.items_->get_item(k);
    // The new set starts with all kinds at -1 and clone then fills in the worn indexes, since
    // clone needs an existing table and does not carry scene or set number.
    auto copy = std::make_shared<equipment_equip_info>(src->get_scene_index(), src->set_index());
    copy->clone(src.get());
    items_->add(k, copy);
  }
}

std::shared_ptr<equipment_equip_info> equipment_equip_dungeon_info::get_item(int in_set_index) const {
  if (!items_) return nullptr;
  // With current set 2, asking for -1 gives set 2 and asking for 0 gives set 0. The current number
  // can itself be negative after loading, hence the second test.
  const int k = in_set_index < 0 ? current_set_index_ : in_set_index;
  return k < 0 ? nullptr : items_->get_item(k);
}

void equipment_equip_dungeon_info::set_current_set_index(int v) {
  // A number without a set is ignored silently and the previous choice stays.
  if (v >= 0 && items_ && items_->has_item(v)) current_set_index_ = v;
}

// Empties the sets in place; the sets themselves and the current set number remain.
bool equipment_equip_dungeon_info::reset() {
  if (!items_ || items_->count() == 0) return false;
  for (int k : items_->index_list()) items_->get_item(k)->reset();
  return true;
}

void equipment_equip_dungeon_info::write_record(record_writer& out) const {
  // A missing table is written as a count of 0, so it comes back as an empty table.
  out.write_count(static_cast<std::size_t>(items_ ? items_->count() : 0));
  if (items_)
    for (int k : items_->index_list()) {
      out.write_i32(k);
      items_->get_item(k)->write_record(out);
    }
  out.write_i32(current_set_index_);
}

bool equipment_equip_dungeon_info::read_record(record_reader& in) {
  items_ = std::make_unique<set_items>();
  // The smallest entry is a set without a table: three 32-bit numbers (key, scene, set number) and
  // the presence flag.
  const std::size_t n = in.read_count(13);
  for (std::size_t k = 0; k < n && in.ok(); ++k) {
    const int key = in.read_i32();
    auto s = std::make_shared<equipment_equip_info>();
    // A set that fails to read ends the whole read before it is added to the table.
    if (!s->read_record(in)) return false;
    items_->add(key, s);
  }
  current_set_index_ = in.read_i32();
  return in.ok();
}

// --- saved record ------------------------------------------------------------------------------

void equipment_equip_info_mgr::saved_data::write_record(record_writer& out) const {
  // Unlike the scene entry, the record marks a missing table with its own flag, so a store without
  // scenes loads back without scenes.
  out.write_bool(items != nullptr);
  if (items) {
    out.write_count(static_cast<std::size_t>(items->count()));
    for (auto s : items->index_list()) {
      out.write_i32(static_cast<int>(s));
      items->get_item(s)->write_record(out);
    }
  }
  out.write_i32(current_set_index);
}

bool equipment_equip_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  // Only the exact version is accepted, and the refusal comes before any field is changed. A new
  // layout needs a new RECORD_VERSION.
  if (version != RECORD_VERSION) return false;
  items.reset();
  if (in.read_bool()) {
    items = std::make_shared<scene_items>();
    const std::size_t n = in.read_count(12);
    for (std::size_t k = 0; k < n && in.ok(); ++k) {
      const auto scene = static_cast<scene_index>(in.read_i32());
      auto d = std::make_shared<equipment_equip_dungeon_info>();
      if (!d->read_record(in)) return false;
      items->add(scene, d);
    }
  }
  current_set_index = in.read_i32();
  return in.ok();
}

// --- stores ------------------------------------------------------------------------------------

equipment_equip_info_mgr* equipment_equip_info_mgr::get_info_mgr(team_type in_team) {
  if (in_team == team_type::MY_TEAM) return &equipment_equip_info_mgr_my::instance();
  if (in_team == team_type::ENEMY_TEAM) return &equipment_equip_info_mgr_enemy::instance();
  return nullptr;
}

bool equipment_equip_info_mgr::is_equipped(team_type in_team, scene_index in_scene, int in_set, int in_inventory_index) {
  auto* s = get_info_mgr(in_team);
  return s && s->is_equipped(in_scene, in_set, in_inventory_index);
}

int equipment_equip_info_mgr::get_inventory_index(team_type in_team, equipment_enum::type in_type) {
  auto* s = get_info_mgr(in_team);
  return s ? s->get_inventory_index(in_type) : -1;
}

std::shared_ptr<equipment_equip_dungeon_info> equipment_equip_info_mgr::get_equip_dungeon_info(scene_index) const {
  return items_ ? items_->get_item(scene_index::GAME_M) : nullptr;
}

// A negative set number reaches get_item unchanged and so selects the current set.
std::shared_ptr<equipment_equip_info> equipment_equip_info_mgr::get_equip_info(scene_index in_scene, int in_set) const {
  auto d = get_equip_dungeon_info(in_scene);
  return d ? d->get_item(in_set) : nullptr;
}

int equipment_equip_info_mgr::get_inventory_index(scene_index in_scene, int in_set, equipment_enum::type in_type) const {
  if (in_type == equipment_enum::type::NONE) return -1;
  auto s = get_equip_info(in_scene, in_set);
  return s ? s->get_inventory_index(in_type) : -1;
}

bool equipment_equip_info_mgr::is_equipped(scene_index in_scene, int in_set, int in_inventory_index) const {
  if (in_inventory_index < 0) return false;
  auto s = get_equip_info(in_scene, in_set);
  return s && s->is_equipped(in_inventory_index);
}

// Resolves the index worn in set 0 of GAME_M within this store's own side, since inventory indexes
// belong to a side.
std::shared_ptr<ns_equipment::equipment_info> equipment_equip_info_mgr::get_equipment_info(equipment_enum::type in_type) const {
  return equipment_info_mgr::get_info(team_, get_inventory_index(in_type));
}

bool equipment_equip_info_mgr::equip_set(scene_index, int, equipment_enum::type, int) {
  log_mgr::instance().log_error(TAG(), "equip_set. to do!");
  return false;
}

// Copies each scene's entry, so later changes in the store do not reach a record waiting to be
// written. Without a GAME_M entry the record's own set number stays 0.
equipment_equip_info_mgr::saved_data equipment_equip_info_mgr::make_save_data() const {
  saved_data d;
  if (items_) {
    d.items = std::make_shared<scene_items>();
    for (auto s : items_->index_list())
      d.items->add(s, std::make_shared<equipment_equip_dungeon_info>(*items_->get_item(s)));
    if (auto g = items_->get_item(scene_index::GAME_M)) d.current_set_index = g->current_set_index();
  }
  return d;
}

// A null record changes nothing and gives false, while a record without a table empties the store
// and counts as loaded. Each scene's current set comes from that scene's entry.
bool equipment_equip_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved) return false;
  items_.reset();
  if (in_saved->items) {
    items_ = std::make_shared<scene_items>();
    for (auto s : in_saved->items->index_list())
      items_->add(s, std::make_shared<equipment_equip_dungeon_info>(*in_saved->items->get_item(s)));
  }
  return true;
}

equipment_equip_info_mgr_my& equipment_equip_info_mgr_my::instance() {
  static equipment_equip_info_mgr_my inst;
  return inst;
}

equipment_equip_info_mgr_enemy& equipment_equip_info_mgr_enemy::instance() {
  static equipment_equip_info_mgr_enemy inst;
  return inst;
}

// --- requests ----------------------------------------------------------------------------------

bool util_equip::equip_set(scene_index in_scene, int in_set, equipment_enum::type in_type, int in_inventory_index,
                           bool in_use_notice, bool) {
  if (in_scene == scene_index::NONE || in_type == equipment_enum::type::NONE) return false;
  auto& store = equipment_equip_info_mgr_my::instance();
  auto entry = store.get_equip_dungeon_info(in_scene);
  if (!entry) return false;
  // The set is resolved here because is_equip_enable refuses negative numbers: -1 with current set
  // 1 is checked as set 1.
  const int set = in_set < 0 ? entry->current_set_index() : in_set;
  if (in_inventory_index < 0) {
    store.equip_set(in_scene, set, in_type, store.get_inventory_index(in_scene, set, in_type));
    return false;
  }
  const auto result = is_equip_enable(in_scene, set, in_inventory_index, true);
  if (result != equip_result::OK) {
    if (in_use_notice) show_equip_fail_notice(result);
    return false;
  }
  store.equip_set(in_scene, set, in_type, in_inventory_index);
  return false;
}

// Tests run from existence to use: the set number, then the player's item and its data, then
// whether it is already worn. The last test covers all kinds of that set and applies only when
// putting on.
util_equip::equip_result util_equip::is_equip_enable(scene_index in_scene, int in_set, int in_inventory_index,
                                                     bool in_is_equip) const {
  if (in_set < 0) return equip_result::FAIL_NOT_EXIST;
  auto item = equipment_info_mgr::get_info(team_type::MY_TEAM, in_inventory_index);
  if (!item || !item->get_equipment_data()) return equip_result::FAIL_NOT_EXIST;
  if (in_is_equip && equipment_equip_info_mgr_my::instance().is_equipped(in_scene, in_set, in_inventory_index))
    return equip_result::FAIL_ALREADY_EQUIPPED;
  return equip_result::OK;
}

bool util_equip::show_equip_fail_notice(equip_result in_result) const {
  const char* key = in_result == equip_result::FAIL_ALREADY_EQUIPPED ? "EQUIP_RESULT_ALREADY_EQUIPPED"
                    : in_result == equip_result::FAIL_NOT_EXIST      ? "EQUIP_RESULT_NOT_EXIST"
                                                                     : nullptr;
  // Codes other than the two failures have no text, so they show nothing and give false.
  if (!key) return false;
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(lang_mgr::instance().get_text(key, false));
}

std::string util_equip::show_equip_notice(int in_inventory_index, bool in_is_equip) const {
  if (in_inventory_index < 0) return {};
  auto item = equipment_info_mgr::get_info(team_type::MY_TEAM, in_inventory_index);
  if (!item || !item->get_equipment_data()) return {};
  // A name sub type of 1 selects the text keys ending in 2.
  const bool second = item->name_sub_type() == 1;
  const char* key = in_is_equip ? (second ? "EQUIP_NOTICE2" : "EQUIP_NOTICE")
                                : (second ? "UNEQUIP_NOTICE2" : "UNEQUIP_NOTICE");
  std::string text = lang_mgr::instance().get_text(key, false);
  if (text.empty()) return {};
  // Only the first placeholder is replaced, and a text without one is shown unchanged.
  if (auto p = text.find("{0}"); p != std::string::npos) text.replace(p, 3, item->name());
  ns_notice::notice_mgr::instance().show_notice(text);
  return text;
}

equipment_equip_mgr& equipment_equip_mgr::instance() {
  static equipment_equip_mgr inst;
  return inst;
}

bool equipment_equip_mgr::dispatch_refresh(scene_index in_scene, int in_set, equipment_enum::type in_type) {
  // Without a listener no timer is started and the answer is false.
  if (!event_refresh.has_listener()) return false;
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::DELAY_REFRESH_EQUIPMENT_EQUIP, 1,
             [this, in_scene, in_set, in_type](const obj_list&) {
               // Listeners may have gone between the request and the timer firing, so the test is
               // repeated. Capturing this is sound because the manager is a static object.
               if (!event_refresh.has_listener()) return;
               event_refresh.raise(in_scene, in_set, in_type);
             },
             nullptr, true) > 0;
}

}  // namespace ns_equipment_equip
