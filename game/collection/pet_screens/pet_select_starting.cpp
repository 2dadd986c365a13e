/*
 * Runs the popup where the player picks starting pets for the maze. Opening it tops up the
 * starting store, builds one row per candidate pet and selects the first. A row tap goes through
 * the list to the shared pet manager event, and the popup, once joined to that event, answers by
 * filling its overview pane. Confirming copies the selected record into the scene's store and
 * equips the copy, until the allowed number is reached and the popup hides. Rows, button label and
 * limit are all read from the managers, so they need a refresh after each change.
 */
#include "game/collection/pet_screens/pet_select_starting.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "game/battle/battle_info_mgr.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/pet_screens/maze_pet_questions.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_stores.h"

namespace ns_pet::select_starting {

namespace {

using team_type = ns_team::team_enum::team_type;
using scene_t = ns_scene::scene_enum::type;
using ns_unit::pet::pet_mgr;
constexpr int DUNGEON_MAZE = static_cast<int>(scene_t::DUNGEON_MAZE);
// Pet indices, not table positions: add_pet_starting_default looks each one up in the starting
// store and adds it when absent.
constexpr int DEFAULT_PETS[] = {3, 4, 10};

// Valid, non-boss rows of the pet table in index order.
template <class F>
void for_each_candidate_row(F&& in_fn) {
  auto& table = ns_unit::pet::local_data::instance();
  for (int i = 0; i < table.item_count(); ++i) {
    auto row = table.get_data_using_index(i);
    if (!row || row->is_boss() || !row->is_valid()) continue;
    in_fn(*row);
  }
}

}  // namespace

// --- row ---

bool pet_item::init() {
  // A second call returns false and leaves the marks alone, so a row already showing its lock or
  // selected state is not blanked.
  if (did_init_) return false;
  did_init_ = true;
  for (auto* r : {&game_obj_current, &game_obj_lock, &game_obj_selected, &game_obj_select}) set_active(*r, false);
  return true;
}

// Stats are refreshed for the scene before anything is stored, because the hp and mp texts read
// stat(). A null record or one without stats returns false with the row's previous record still in
// place.
bool pet_item::set_info(int in_scene_type, const pet_info_ptr& in_record) {
  if (!in_record) return false;
  in_record->refresh_stat(true, in_scene_type, -1, true);
  if (!in_record->stat()) return false;
  pet_info_ = in_record;
  set_unit(in_record->pet_index(), in_record->scale_offset());
  auto& u = util_mgr::instance();
  set_text(txt_lv, u.str_num(in_record->lv()));
  set_text(txt_hp, u.str_num(in_record->stat()->hp()));
  set_text(txt_mp, u.str_num(in_record->stat()->mp()));
  if (auto* b = obj_property.get()) {
    b->owner().set_active(b->set_info(in_record->property()));
    // The property badge shows its backing only when the row has no unit to display.
    b->show_back(unit_.get() == nullptr);
  }
  unselect();
  refresh(in_scene_type);
  return true;
}

// Re-reads the lock and equipped marks from the managers without touching texts or stats, which is
// enough after a pick or a reset. Returns false until set_info has stored a record.
bool pet_item::refresh(int in_scene_type) {
  if (!pet_info_) return false;
  const int pet_index = pet_info_->pet_index();
  set_active(game_obj_lock, pet_mgr::instance().is_lock(in_scene_type, team_type::MY_TEAM, pet_index));
  set_active(game_obj_selected, ns_party::party_info_mgr_my::instance().is_equipped_pet(
                                    static_cast<scene_t>(in_scene_type), pet_index));
  return true;
}

bool pet_item::is_lock_shown() const { return is_active(game_obj_lock); }
bool pet_item::is_selected_shown() const { return is_active(game_obj_selected); }

// --- list ---

bool pet_list::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

// The selection is dropped first so that it never points at a destroyed row. Each row's callback
// is cleared before its object goes, and rows whose reference is already empty are skipped.
void pet_list::clear() {
  select_item_ = engine::ref<pet_item>();
  for (auto& r : items_)
    if (auto* i = r.get()) {
      i->event_select = nullptr;
      rt().destroy_immediate(&i->owner());
    }
  items_.clear();
}

// Gives records for the maze scene only; any other scene, or a start level below 1, yields an
// empty list, which make_list reports as false.
std::vector<pet_info_ptr> pet_list::make_pet_list(int in_scene_type) {
  std::vector<pet_info_ptr> out;
  if (in_scene_type != DUNGEON_MAZE) return out;
  const int lv = ns_seam::ask<maze_pet_questions>().pet_start_lv();
  if (lv < 1) return out;
  auto& starting = ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance();
  for_each_candidate_row([&](const ns_unit::pet::pet_data& row) {
    // A record in the starting store wins; otherwise a new one is made from the table row, so pets
    // the player lacks are listed too. Both kinds then get the same start level and skill reset.
    pet_info_ptr record = starting.get_item_using_pet_index(row.index());
    if (!record) record = pet_mgr::instance().make_pet_info(&row, false, 1, team_type::MY_TEAM);
    if (!record) return;
    record->reset_exp(lv);
    record->reset_skill_exp(1);
    out.push_back(std::move(record));
  });
  auto& m = pet_mgr::instance();
  // Unlocked pets come first, then lower index. With 4 and 10 unlocked and 3 locked, the order is
  // 4, 10, 3. The null test keeps the ordering consistent, with empty records last.
  std::stable_sort(out.begin(), out.end(), [&](const pet_info_ptr& a, const pet_info_ptr& b) {
    if (!a || !b) return a != nullptr && b == nullptr;
    const bool ua = m.is_unlock(in_scene_type, team_type::MY_TEAM, a->pet_index());
    const bool ub = m.is_unlock(in_scene_type, team_type::MY_TEAM, b->pet_index());
    if (ua != ub) return ua;
    return a->pet_index() < b->pet_index();
  });
  return out;
}

// Old rows are removed before the new records are known, so an empty result leaves an empty list.
// A missing template path or parent returns earlier and keeps the old rows.
bool pet_list::make_list(int in_scene_type) {
  auto* parent = transform_parent.get();
  if (template_path.empty() || !parent) return false;
  clear();
  const auto records = make_pet_list(in_scene_type);
  if (records.empty()) return false;
  engine::ref<pet_list> self(this);
  for (const auto& r : records) {
    engine::game_object* row = rt().instantiate(template_path, parent);
    auto* it = row ? row->get_component<pet_item>() : nullptr;
    if (!it) {
      if (row) rt().destroy_immediate(row);
      select_item_ = engine::ref<pet_item>();
      return false;
    }
    row->set_active(true);
    it->init();
    it->set_info(in_scene_type, r);
    // The callback holds an engine reference and checks it on each tap, so a row that outlives its
    // list does nothing.
    it->event_select = [self](pet_item* in_row) {
      if (auto* l = self.get()) l->onItemSelect(in_row);
    };
    items_.emplace_back(it);
  }
  // Goes through the same path as a tap, so the first row is highlighted and its record is also
  // announced to listeners.
  if (auto* first = items_.front().get()) onItemSelect(first);
  return true;
}

// The record is dispatched even when the row was already selected and select_item returns false,
// so tapping it again announces it again.
void pet_list::onItemSelect(pet_item* in_row) {
  if (!in_row || !in_row->pet_info()) return;
  select_item(in_row);
  pet_mgr::instance().dispatch_select(in_row->pet_info());
}

bool pet_list::select_item(pet_item* in_row) {
  if (!in_row || in_row == select_item_.get()) return false;
  if (auto* old = select_item_.get()) old->unselect();
  in_row->select();
  select_item_ = engine::ref<pet_item>(in_row);
  return true;
}

bool pet_list::unselect_item() {
  auto* old = select_item_.get();
  if (!old) return false;
  old->unselect();
  select_item_ = engine::ref<pet_item>();
  return true;
}

bool pet_list::refresh(int in_scene_type) {
  if (in_scene_type == -1 || items_.empty()) return false;
  for (auto& r : items_)
    if (auto* i = r.get()) i->refresh(in_scene_type);
  return true;
}

pet_info_ptr pet_list::select_pet_info() const {
  auto* s = select_item_.get();
  return s ? s->pet_info() : nullptr;
}

// The pointers are raw and become stale once clear() or make_list() destroys the rows; fetch them
// afresh after a rebuild.
std::vector<pet_item*> pet_list::items() const {
  std::vector<pet_item*> out;
  for (const auto& r : items_)
    if (auto* i = r.get()) out.push_back(i);
  return out;
}

// --- popup ---

bool pet_select_starting::init() {
  // Neither the dark layer nor the back button closes the popup; here it is hidden by do_select
  // after the last pick.
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  if (auto* l = pet_list_ref.get()) l->init();
  if (auto* o = overview.get()) {
    o->init();
    o->owner().set_active(false);
  }
  return pet_list_ref.get() && overview.get();
}

// The base class must accept first, so the event is not joined twice when it refuses. The key is
// kept because remove_event needs it to leave.
bool pet_select_starting::add_event() {
  if (!popup::add_event()) return false;
  engine::ref<pet_select_starting> self(this);
  select_key_ = pet_mgr::instance().event_select.join([self](const pet_info_ptr& in_record) {
    if (auto* p = self.get()) p->onPetSelect(in_record);
  });
  return true;
}

bool pet_select_starting::remove_event() {
  if (!popup::remove_event()) return false;
  pet_mgr::instance().event_select.leave(select_key_);
  select_key_ = -1;
  return true;
}

// The event belongs to the shared pet manager, so it can fire while this popup is not showing;
// such calls are ignored.
void pet_select_starting::onPetSelect(const pet_info_ptr& in_record) {
  if (!is_active_and_enabled()) return;
  set_overview(in_record);
}

// The pane is switched on before it is filled and off again if it refuses the record, so no
// outdated details stay visible.
bool pet_select_starting::set_overview(const pet_info_ptr& in_record) {
  auto* o = overview.get();
  if (!o) return false;
  o->owner().set_active(true);
  if (o->set_info(in_record)) return true;
  o->owner().set_active(false);
  return false;
}

bool pet_select_starting::add_pet_starting_default() {
  auto& starting = ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance();
  bool added = false;
  // Pets already stored are skipped, so reopening the popup adds no duplicates. add_item stands
  // left of the "||" on purpose: with the operands swapped, the first success would short-circuit
  // the remaining adds.
  for (int pet_index : DEFAULT_PETS)
    if (!starting.get_item_using_pet_index(pet_index)) added = starting.add_item(pet_index, false, 1, 1) != nullptr || added;
  return added;
}

bool pet_select_starting::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  scene_type_ = util_mgr::instance().convert_to_int(in_args, 0, static_cast<int>(scene_t::LOGIN));
  if (scene_type_ < 0) scene_type_ = static_cast<int>(scene_t::LOGIN);
  // Must run before make_list, which looks in the starting store for its records. The buttons come
  // last and depend on scene_type_ being set.
  if (scene_type_ == DUNGEON_MAZE) add_pet_starting_default();
  if (auto* l = pet_list_ref.get()) l->make_list(scene_type_);
  refresh_btn_select();
  refresh_btn_reset();
  return true;
}

int pet_select_starting::equip_count() const {
  return ns_party::party_info_mgr_my::instance().get_count_equip(static_cast<scene_t>(scene_type_));
}

int pet_select_starting::pet_count_unlock() const {
  int n = 0;
  for_each_candidate_row([&](const ns_unit::pet::pet_data& row) {
    if (pet_mgr::instance().is_unlock(scene_type_, team_type::MY_TEAM, row.index())) ++n;
  });
  return n;
}

// Capped by the unlocked candidates because do_select refuses locked and already equipped pets.
// With a start count of 3 but 2 unlocked the limit is 2; a limit of 3 could never be met.
int pet_select_starting::equip_count_max() const {
  return std::min(ns_party::party_mgr::instance().get_pet_start_count_dungeon_maze(), pet_count_unlock());
}

bool pet_select_starting::refresh_list() {
  auto* l = pet_list_ref.get();
  return l && l->refresh(scene_type_);
}

bool pet_select_starting::refresh_btn_select() {
  auto& u = util_mgr::instance();
  std::string s = lang_mgr::instance().get_text("SELECT2");
  const int max = equip_count_max();
  // With one of three picked, the label gains a second line reading (1/3), the 1 coloured. A limit
  // of 1 or less shows the plain label.
  if (max > 1) s += "\n(" + u.str_color(u.str_num(equip_count()), "#FFF999") + "/" + u.str_num(max) + ")";
  set_text(txt_btn_select, s);
  return txt_btn_select.get() != nullptr;
}

bool pet_select_starting::refresh_btn_reset() {
  set_active(game_obj_btn_reset, equip_count_max() > 1);
  return game_obj_btn_reset.get() != nullptr;
}

bool pet_select_starting::add_pet(const pet_info_ptr& in_record) {
  auto& m = pet_mgr::instance();
  // Read before anything is equipped: with two pets in place the count is 2, which serves as the
  // zero-based slot for the third. This relies on slots being filled without gaps.
  const int slot = equip_count();
  auto copy = m.add_pet_info(scene_type_, team_type::MY_TEAM, in_record.get(), true);
  if (!copy) return false;
  const int preset = ns_party_preset::party_preset_info_mgr_my::get_current_preset(
      team_type::MY_TEAM, static_cast<scene_t>(scene_type_));
  if (ns_party::party_mgr::instance().equip_set(team_type::MY_TEAM, preset, slot, copy->list_index(), false, false))
    return true;
  // The copy belongs to no slot: it leaves the store again, so a refused
  // pick leaves the saved maze pets as they were.
  m.remove_pet_info(scene_type_, team_type::MY_TEAM, copy->list_index());
  return false;
}

// Checks run before any store is changed: a selection must exist, be unlocked and not be equipped
// yet. Each refusal leaves the popup open.
bool pet_select_starting::do_select() {
  auto* l = pet_list_ref.get();
  auto record = l ? l->select_pet_info() : nullptr;
  if (!record) return false;
  auto& m = pet_mgr::instance();
  auto& notice = ns_notice::notice_mgr::instance();
  if (!m.is_unlock(scene_type_, team_type::MY_TEAM, record->pet_index())) {
    notice.show_error_notice("GHOST_LOCK_HELP");
    return false;
  }
  if (ns_party::party_info_mgr_my::instance().is_equipped_pet(static_cast<scene_t>(scene_type_),
                                                              record->pet_index())) {
    notice.show_error_notice("GHOST_SELECT_ALREADY");
    return false;
  }
  if (!add_pet(record)) {
    notice.show_error_notice(std::string());
    return false;
  }
  // The count already includes this pick. With a limit of 3, the first two picks give 1 and 2 and
  // only refresh the rows and label; the third gives 3 and falls through to the finish.
  if (equip_count() < equip_count_max()) {
    refresh_list();
    refresh_btn_select();
    return true;
  }
  ns_battle::battle_info_mgr::instance().current_party_slot_my = 0;
  m.dispatch_select_starting_succ();
  hide(true);
  return true;
}

void pet_select_starting::onSelectClick() {
  // btn_click is asked only when did_click is false, and both must pass before a pick is made.
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  do_select();
}

bool pet_select_starting::do_reset() {
  // The pet store and the party are cleared together, since equipped slots were set by list index
  // into that store. Both come before the refreshes, which read the marks and count back from the
  // managers.
  ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().reset();
  ns_party::party_info_mgr_my::instance().reset(static_cast<scene_t>(scene_type_));
  refresh_list();
  refresh_btn_select();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("SELECT_GHOST_RESET_NOTI"));
  return true;
}

void pet_select_starting::onResetClick() {
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  do_reset();
}

}  // namespace ns_pet::select_starting
