/*
 * Lets the player pick a pet of the battle team and asks for it to be sent into the fight.
 * set_info builds the list of pets; when pet_mgr raises event_select, onPetSelect reads the
 * highlighted pet's battle data from the list and redraws the card and the change button. A press
 * runs do_change, which checks the pet again, dispatches the request through pet_mgr and hides the
 * popup.
 */
#include "game/collection/pet_screens/pet_change.h"

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/battle_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit_play_data.h"

namespace ns_pet::change {

using ns_unit::pet::pet_mgr;

bool pet_change::init() {
  if (auto* l = list_ref.get()) l->init();
  if (auto* o = overview.get()) {
    o->init();
    // The card stays hidden until set_overview has filled it with a pet's battle data.
    o->owner().set_active(false);
  }
  return list_ref.get() && overview.get();
}

bool pet_change::add_event() {
  if (!popup::add_event()) return false;
  // The listener holds a handle and tests it on each event, not a bare this pointer.
  engine::ref<pet_change> self(this);
  select_key_ = pet_mgr::instance().event_select.join([self](const pet_info_ptr& in_record) {
    if (auto* p = self.get()) p->onPetSelect(in_record);
  });
  return true;
}

bool pet_change::remove_event() {
  if (!popup::remove_event()) return false;
  pet_mgr::instance().event_select.leave(select_key_);
  select_key_ = -1;
  return true;
}

// The record is ignored: whether the pet is alive and its list index come from the battle data,
// which the list looks up.
void pet_change::onPetSelect(const pet_info_ptr& /*in_record*/) {
  if (!is_active_and_enabled()) return;
  set_overview(select_unit_play_data());
  refresh_change_button();
}

bool pet_change::refresh_change_button() {
  auto* b = btn_change.get();
  if (!b) return false;
  const ns_unit::unit_play_data* data = select_unit_play_data();
  const bool fighting = data && data->list_index() == ns_battle::battle_info_mgr::instance().pet_list_index_my();
  const bool fallen = data && !data->is_alive();
  // The button still answers a press (the refusal's toast says why), in its
  // greyed look: its resting face is swapped, not its state.
  if (auto* img = b->owner().get_component<engine::ui::image>()) {
    // Kept on the first pass, before any swap; read later, the greyed face could be taken for the
    // normal one.
    if (!spr_change_normal_) spr_change_normal_ = img->get_sprite();
    const auto face = fighting || fallen ? b->sprites.disabled_sprite : spr_change_normal_;
    if (face && face != img->get_sprite()) {
      img->set_sprite(face);
      b->set_target_graphic(img);
    }
  }
  // Fallen wins over fighting: a pet that fell while in battle reads PET_DEAD.
  if (auto* t = txt_btn_change.get())
    t->set_text(lang_mgr::instance().get_text(fallen ? "PET_DEAD" : fighting ? "PET_IN_BATTLE" : "PET_CHANGE_BTN"));
  return true;
}

bool pet_change::set_overview(const ns_unit::unit_play_data* in_data) {
  auto* o = overview.get();
  if (!o) return false;
  o->owner().set_active(true);
  if (o->set_info(in_data)) return true;
  o->owner().set_active(false);
  return false;
}

bool pet_change::make_pet_list() {
  auto* l = list_ref.get();
  return l && l->make_list(true);
}

bool pet_change::set_info(const obj_list& in_args) {
  is_force_ = util_mgr::instance().convert_to_type<bool>(in_args, 0, false);
  // A forced change drops the back button, the click on the dark layer and the close button.
  // Nothing here restores them, so a false flag leaves them as they are.
  if (is_force_) {
    set_is_hide_using_back_btn(false);
    set_is_hide_when_click_dark_layer(false);
    if (auto* c = game_obj_btn_close.get()) c->set_active(false);
  }
  if (make_pet_list()) {
    refresh_change_button();
    return true;
  }
  auto& lang = lang_mgr::instance();
  ns_popup::popup_mgr::instance().show_common_popup(lang.get_text("GHOST_CHANGE"),
                                                    lang.get_text("GHOST_CHANGE_FAIL_EMPTY"));
  return false;
}

ns_unit::unit_play_data* pet_change::select_unit_play_data() const {
  auto* l = list_ref.get();
  return l ? l->select_unit_play_data() : nullptr;
}

bool pet_change::do_change() {
  auto& notice = ns_notice::notice_mgr::instance();
  auto* data = select_unit_play_data();
  if (!data) {
    notice.show_error_notice(std::string());
    return false;
  }
  // The greyed button can still be pressed, so the refusals are decided here, in the same order as
  // the button's text.
  if (!data->is_alive()) {
    notice.show_error_notice("GHOST_BATTLE_UNABLE");
    return false;
  }
  if (data->list_index() == ns_battle::battle_info_mgr::instance().pet_list_index_my()) {
    notice.show_error_notice("ALREADY_USING");
    return false;
  }
  pet_mgr::instance().dispatch_change_state_start(data->pet_info());
  hide(true);
  return true;
}

void pet_change::onChangeClick() {
  if (did_click() || !game_mgr::instance().btn_click(true)) return;
  do_change();
}

}  // namespace ns_pet::change
