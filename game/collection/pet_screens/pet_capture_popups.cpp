/*
 * Fills and drives four popups around captured, starting and fallen pets, and swaps one pet for
 * another in the party. Each popup takes its record or list in set_info, which returns false to
 * refuse when there is nothing to work on. In the two popups with a list, selecting a row sends
 * pet_mgr's select event; they join it in add_event, leave it in remove_event, and redraw a card
 * from the selected row's battle data. The replace and cancel buttons act through a confirmation
 * whose OK callback does the work and then hides the popup. The revive popup acts at once and
 * tells the game event manager when it closes without a revive.
 */
#include "game/collection/pet_screens/pet_capture_popups.h"

#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/pet_screens/maze_pet_questions.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/core/seam/seam.h"
#include "game/ui/templates/popup_templates.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit_play_data.h"

namespace ns_pet {

namespace {

using team_type = ns_team::team_enum::team_type;
using scene_enum_type = ns_scene::scene_enum::type;
using ns_unit::pet::pet_mgr;

using ns_ui::parts::txt;

void error_toast() { ns_notice::notice_mgr::instance().show_error_notice(std::string()); }

// The record is expected as the first popup argument; nullptr is the fallback handed to the
// conversion, and the callers refuse on it.
pet_info_ptr record_arg(const obj_list& in_args) {
  return util_mgr::instance().convert_to_type<pet_info_ptr>(in_args, 0, nullptr);
}

// A confirmation with an OK callback on the popup while it lives.
template <class P>
void confirm(P* in_popup, void (P::*in_fn)(), const std::string& in_title, const std::string& in_desc,
             const std::string& in_btn) {
  // The callback holds a handle instead of the raw pointer, because the confirmation can outlive
  // the popup that opened it; it is tested again when OK is pressed.
  engine::ref<P> self(in_popup);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      in_title, in_desc,
      [self, in_fn](const obj_list&) {
        if (auto* p = self.get()) (p->*in_fn)();
      },
      nullptr, nullptr, nullptr, in_btn, true);
}

// Returns the key of the joined handler. The caller must keep it and pass it to
// event_select.leave, as the remove_event methods do; the handle in the lambda covers a popup that
// is gone when the event arrives.
template <class P>
int join_select(P* in_popup) {
  engine::ref<P> self(in_popup);
  return pet_mgr::instance().event_select.join([self](const pet_info_ptr& in_record) {
    if (auto* p = self.get()) p->onPetSelect(in_record);
  });
}

// The card is switched on before it is filled and off again when set_info refuses, so a refused
// record leaves no card with the previous pet on screen.
bool fill_card(const engine::ref<overview_brief::pet_overview_brief>& in_card, const pet_info_ptr& in_record) {
  auto* c = in_card.get();
  if (!c) return false;
  c->owner().set_active(true);
  if (c->set_info(in_record)) return true;
  c->owner().set_active(false);
  return false;
}

// Same steps for battle data. Null data is allowed here: set_info refuses it and the card is
// hidden, which is how onPetSelect handles a list with no selection.
bool fill_card(const engine::ref<overview_brief::pet_overview_brief>& in_card, const ns_unit::unit_play_data* in_data) {
  auto* c = in_card.get();
  if (!c) return false;
  c->owner().set_active(true);
  if (c->set_info(in_data)) return true;
  c->owner().set_active(false);
  return false;
}

// With in_hide the card stays out of sight until fill_card has something to show in it.
void init_card(const engine::ref<overview_brief::pet_overview_brief>& in_card, bool in_hide) {
  if (auto* c = in_card.get()) {
    c->init();
    if (in_hide) c->owner().set_active(false);
  }
}

// A level-1 copy of a record for the player, with level-1 skills; not stored.
pet_info_ptr level_one_copy(const ns_unit::pet::pet_info* in_source) {
  if (!in_source) return nullptr;
  auto copy = std::make_shared<ns_unit::pet::pet_info>(in_source, team_type::MY_TEAM);
  copy->reset_exp(1);
  copy->reset_skill_exp(1);
  return copy;
}

}  // namespace

// Works in two ways, depending on whether the released pet holds a slot in the current preset.
// With a slot, the slot is rewritten first and put back if the battle refuses the new pet. For
// example, with pet 7 in slot 2 and new pet 12, slot 2 becomes 12; if add_play_data fails it
// becomes 7 again and false is returned.
bool replace_party_pet(int in_scene_type, const pet_info_ptr& in_release, const pet_info_ptr& in_new) {
  if (in_scene_type == -1 || !in_release || !in_new) return false;
  // Party slots store list indices, so a negative one cannot be placed. Equal indices would mean
  // adding a pet and then removing that same pet.
  if (in_new->list_index() < 0 || in_release->list_index() == in_new->list_index()) return false;
  auto& m = pet_mgr::instance();
  auto& h = ns_seam::ask<ns_unit::battle_side_questions>();
  const int team = static_cast<int>(team_type::MY_TEAM);
  auto& party = ns_party::party_info_mgr_my::instance();
  const int preset =
      ns_party_preset::party_preset_info_mgr_my::get_current_preset(team_type::MY_TEAM,
                                                                    static_cast<scene_enum_type>(in_scene_type));
  // A negative preset skips the lookup and gives slot -1, which leads to the same branch as a pet
  // without a slot.
  const int slot = preset >= 0 ? party.get_slot(preset, in_release->list_index()) : -1;
  if (slot < 0) {
    // The released pet holds no slot: the new one takes the first free one.
    if (!m.do_add_party_battle(in_scene_type, in_new.get())) return false;
    // Reached only after the new pet was added, so a refused newcomer never costs the player the
    // released pet.
    return m.do_remove_battle(in_scene_type, team_type::MY_TEAM, in_release.get());
  }
  // Tested before the slot is written, so this refusal needs no rollback.
  if (!h.has_battle_side(team)) return false;
  // The new pet joins first, in the released pet's slot.
  if (!party.equip_set(preset, slot, in_new->list_index())) return false;
  // Battle data is made from the list index that was just equipped. On failure the slot gets the
  // released pet's index back, and that pet has not been touched yet.
  if (!h.add_play_data(team, in_new->list_index())) {
    party.equip_set(preset, slot, in_release->list_index());
    return false;
  }
  // The released pet holds no slot any more: it leaves the battle and its
  // record is deleted.
  m.do_remove_battle(in_scene_type, team_type::MY_TEAM, in_release.get());
  // Sent after both pets have changed places, so a listener that reads the party sees the finished
  // swap.
  ns_party::party_mgr::instance().dispatch_refresh(team_type::MY_TEAM, -1, -1);
  return true;
}

// --- capture success ---

namespace capture_succ {

bool pet_capture_succ::init() {
  init_card(brief, false);
  return brief.get() != nullptr;
}

// Only a missing record refuses the popup; the result of filling the card is ignored.
bool pet_capture_succ::set_info(const obj_list& in_args) {
  auto record = record_arg(in_args);
  if (!record) return false;
  fill_card(brief, record);
  return true;
}

}  // namespace capture_succ

// --- dismiss after a capture ---

namespace dismiss_capture {

int pet_dismiss_capture::scene_type() { return static_cast<int>(ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type()); }

bool pet_dismiss_capture::init() {
  // Clicking outside and the back button are turned off because the new pet must be settled one
  // way or the other: onReplace puts it in the party, onCancel gives it up.
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  if (auto* l = list_ref.get()) l->init();
  init_card(overview_new, true);
  init_card(overview_select, true);
  // A layout without the list or either card fails here, though the later methods still test each
  // reference.
  return list_ref.get() && overview_new.get() && overview_select.get();
}

bool pet_dismiss_capture::add_event() {
  if (!popup::add_event()) return false;
  // Joined only after the base class accepted the call, so a refused add_event does not register a
  // second handler and lose the first key.
  select_key_ = join_select(this);
  return true;
}

bool pet_dismiss_capture::remove_event() {
  if (!popup::remove_event()) return false;
  // Mirrors add_event: the handler leaves with the stored key, and -1 marks that none is joined.
  pet_mgr::instance().event_select.leave(select_key_);
  select_key_ = -1;
  return true;
}

// The event comes from the shared pet_mgr, so its record is ignored and this popup's own list is
// asked instead. That also yields battle data, so the card shows current HP and MP.
void pet_dismiss_capture::onPetSelect(const pet_info_ptr& /*in_record*/) {
  if (!is_active_and_enabled()) return;
  auto* l = list_ref.get();
  fill_card(overview_select, l ? l->select_unit_play_data() : nullptr);
}

bool pet_dismiss_capture::set_info(const obj_list& in_args) {
  auto record = record_arg(in_args);
  if (!record) return false;
  const int preset = ns_party_preset::party_preset_info_mgr_my::get_current_preset(
      team_type::MY_TEAM, static_cast<scene_enum_type>(scene_type()));
  // A pet that already sits in the current preset needs nobody released for it, so the popup
  // refuses.
  if (ns_party::party_info_mgr::is_equipped(team_type::MY_TEAM, preset, record->list_index())) {
    error_toast();
    return false;
  }
  pet_info_new_ = record;
  auto* l = list_ref.get();
  // False turns off the demand for another living pet: fallen pets may be released too, and the
  // list fails only when it cannot build a row to select.
  if (l && l->make_list(false)) {
    fill_card(overview_new, record);
    ns_popup::popup_mgr::instance().show_common_popup(txt("GHOST_CHANGE"), txt("GHOST_REPLACE_HELP"));
    return true;
  }
  ns_popup::popup_mgr::instance().show_common_popup(txt("GHOST_CHANGE"), txt("GHOST_CHANGE_FAIL_EMPTY"));
  return false;
}

// Resolved from the selected row on each call, not remembered. onReplace therefore releases the
// pet that is selected when the confirmation is accepted.
pet_info_ptr pet_dismiss_capture::pet_info_select() const {
  auto* l = list_ref.get();
  auto* row = l ? l->select_item_row() : nullptr;
  if (!row) return nullptr;
  return pet_mgr::instance().get_pet_info(scene_type(), team_type::MY_TEAM, row->list_index());
}

void pet_dismiss_capture::onReplaceClick() {
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  auto selected = pet_info_select();
  if (!selected) return;
  // Choosing the new pet itself, or having no new pet, cannot become a swap; the popup reports an
  // error and closes without changing the party.
  if (!pet_info_new_ || selected->list_index() == pet_info_new_->list_index()) {
    error_toast();
    hide(true);
    return;
  }
  const std::string desc =
      txt("GHOST_REPLACE_CONFIRM") + "\n\n" + selected->name() + " -> " + pet_info_new_->name();
  confirm(this, &pet_dismiss_capture::onReplace, txt("GHOST_CHANGE"), desc, txt("REPLACE"));
}

void pet_dismiss_capture::onReplace() {
  if (did_click()) return;
  // The popup closes whether or not the swap worked; a failure is only reported.
  if (!replace_party_pet(scene_type(), pet_info_select(), pet_info_new_)) error_toast();
  hide(true);
}

void pet_dismiss_capture::onCancelClick() {
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  confirm(this, &pet_dismiss_capture::onCancel, txt("GHOST_CHANGE"), txt("GHOST_REPLACE_CANCEL_CONFIRM"),
          txt("CONFIRM"));
}

void pet_dismiss_capture::onCancel() {
  if (did_click()) return;
  // Cancelling removes the newly captured pet, not the selected one, so the party stays as it was.
  if (!pet_mgr::instance().do_remove_battle(scene_type(), team_type::MY_TEAM, pet_info_new_.get())) error_toast();
  hide(true);
}

bool pet_dismiss_capture::do_process_after_action() {
  if (did_click()) return false;
  return hide(true);
}

}  // namespace dismiss_capture

// --- the starting pet of a species ---

namespace replace_starting {

int pet_replace_starting::scene_type() { return static_cast<int>(ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type()); }

bool pet_replace_starting::init() {
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  init_card(overview_new, true);
  init_card(overview_current, true);
  return overview_new.get() && overview_current.get();
}

// Finds the stored starting pet by species, using the new pet's pet_index rather than its list
// index. The result is null until set_info has stored a new pet.
pet_info_ptr pet_replace_starting::pet_info_current() const {
  if (!pet_info_new_) return nullptr;
  return ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance().get_item_using_pet_index(
      pet_info_new_->pet_index());
}

bool pet_replace_starting::set_info(const obj_list& in_args) {
  auto record = record_arg(in_args);
  if (!record) return false;
  // Must come before pet_info_current, which takes the species from pet_info_new_. The copy is
  // also the record that do_replace later stores.
  pet_info_new_ = level_one_copy(record.get());
  auto current = pet_info_current();
  // There must be a stored starting pet of this species to replace; without one the popup is
  // refused.
  if (!current) return false;
  fill_card(overview_new, pet_info_new_);
  // The stored pet is shown as a level-1 copy as well, so both cards compare the pets at the same
  // level and the stored record is not altered.
  fill_card(overview_current, level_one_copy(current.get()));
  ns_popup::popup_mgr::instance().show_common_popup(txt("GHOST_REPLACE_STARTING"),
                                                    txt("GHOST_REPLACE_STARTING_HELP"));
  return true;
}

void pet_replace_starting::onReplaceClick() {
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  if (!pet_info_current() || !pet_info_new_) {
    error_toast();
    hide(true);
    return;
  }
  confirm(this, &pet_replace_starting::onReplace, txt("GHOST_CHANGE"), txt("GHOST_REPLACE_STARTING_CONFIRM"),
          txt("REPLACE"));
}

bool pet_replace_starting::do_replace() {
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance();
  // This pointer keeps the old record available after the store has dropped it, which lets the
  // refusal path below add it back.
  auto current = pet_info_current();
  if (!current || !pet_info_new_) return false;
  // The store keeps one record per species: the stored one goes first.
  store.remove_item(current->list_index());
  if (store.add_item(pet_info_new_.get(), true)) return true;
  // The candidate was refused: the species keeps its stored starting pet.
  store.add_item(current.get(), false);
  return false;
}

void pet_replace_starting::onReplace() {
  if (did_click()) return;
  if (!do_replace()) error_toast();
  hide(true);
}

void pet_replace_starting::onCancelClick() {
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  confirm(this, &pet_replace_starting::onCancel, txt("GHOST_CHANGE"), txt("GHOST_REPLACE_STARTING_CANCEL_CONFIRM"),
          txt("CONFIRM"));
}

void pet_replace_starting::onCancel() {
  if (did_click()) return;
  // Nothing needs undoing: the level-1 copy is held by this popup and only do_replace puts it in
  // the store.
  hide(true);
}

bool pet_replace_starting::do_process_after_action() {
  if (did_click()) return false;
  return hide(true);
}

}  // namespace replace_starting

// --- revive after a boss ---

namespace rebirth_select {

bool pet_rebirth_select::init() {
  if (auto* l = list_ref.get()) l->init();
  init_card(overview, true);
  return list_ref.get() && overview.get();
}

bool pet_rebirth_select::add_event() {
  if (!popup::add_event()) return false;
  select_key_ = join_select(this);
  return true;
}

bool pet_rebirth_select::remove_event() {
  if (!popup::remove_event()) return false;
  pet_mgr::instance().event_select.leave(select_key_);
  select_key_ = -1;
  return true;
}

// Reads the list's selection for the same reason as the dismiss popup: the event is shared and the
// card needs battle data.
void pet_rebirth_select::onPetSelect(const pet_info_ptr& /*in_record*/) {
  if (!is_active_and_enabled()) return;
  auto* l = list_ref.get();
  fill_card(overview, l ? l->select_unit_play_data() : nullptr);
}

bool pet_rebirth_select::set_info(const obj_list& /*in_args*/) {
  did_action_ = false;
  auto* l = list_ref.get();
  // Building the list also selects its first fallen pet. It fails when nobody in the team has
  // fallen, and then the popup is refused.
  if (l && l->make_list_dead()) return true;
  did_reset_ = true;  // the refusal below already gives the choice back
  game_event_mgr::instance().dispatch_action_reset();
  ns_popup::popup_mgr::instance().show_common_popup(txt("SELECT_GHOST"), txt("GHOST_SELECT_FAIL_EMPTY"));
  return false;
}

// The pet must still be dead at the moment of the click. REBIRTH_RATIO is 50, so a pet with 80
// maximum HP is to return with 40. On any refusal the popup stays open and another pet can be
// chosen.
bool pet_rebirth_select::do_select() {
  auto* l = list_ref.get();
  auto* data = l ? l->select_unit_play_data() : nullptr;
  if (!data || data->is_alive() || !ns_seam::ask<maze_pet_questions>().take_reward_rebirth(data, REBIRTH_RATIO)) {
    error_toast();
    return false;
  }
  // Set before hide, because hide reads it to decide whether the player left without reviving
  // anyone.
  did_action_ = true;
  hide(true);
  return true;
}

void pet_rebirth_select::onSelectClick() {
  // did_action_ blocks a second revive from a further click once one has succeeded.
  if (did_action_ || did_click() || !game_mgr::instance().btn_click(true)) return;
  do_select();
}

// Closing without a revive sends the action reset after the base class has hidden the popup.
// did_reset_ is raised before the dispatch, so a hide called again, even from a listener, does not
// send it twice.
bool pet_rebirth_select::hide(bool in_use_tween, bool in_use_esc) {
  const bool r = popup::hide(in_use_tween, in_use_esc);
  if (!did_action_ && !did_reset_) {
    did_reset_ = true;
    game_event_mgr::instance().dispatch_action_reset();
  }
  return r;
}

}  // namespace rebirth_select

}  // namespace ns_pet
