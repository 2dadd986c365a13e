/*
 * Shows the current quest as a brief with its text, reward, animation and arrow, and answers the
 * click on it. Enabling the object and the refresh event of quest_mgr both lead to refresh, which
 * reads index, state and count from quest_info_mgr and the row from quest_mgr, then either hides
 * the object or fills it. The state drives the rest: COMPLETE brings the complete animation and
 * the arrow, and lets a click take the reward.
 */
#include "game/economy/quest/quest_brief.h"

#include "engine/core/runtime.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/anim_helpers.h"
#include "game/core/text/text_form.h"
#include "game/core/util_mgr.h"
#include "game/economy/quest/quest_keys.h"
#include "game/economy/quest/quest_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/sound/sound_helper.h"
#include "game/core/log_mgr.h"
#include "game/ui/widget/widgets.h"

namespace ns_quest::brief {

using state = quest_enum::state;

// --- the process button ------------------------------------------------------------------------

std::string btn_process::str_title(state in_state) {
  switch (in_state) {
    case state::READY: return lang_mgr::instance().get_text(keys::QUEST_START);
    case state::ING: return lang_mgr::instance().get_text(keys::QUEST_ING);
    case state::COMPLETE: return lang_mgr::instance().get_text(keys::QUEST_TAKE);
    default: return {};
  }
}

bool btn_process::set_title(state in_state) {
  return util_mgr::instance().set_text(txt_title.get(), str_title(in_state));
}

bool btn_process::set_btn(state in_state) {
  auto* b = btn.get();
  if (!b) return false;
  // Only a finished quest can be pressed; in other states the button just displays its title.
  b->set_interactable(in_state == state::COMPLETE);
  return true;
}

// The row serves only as a guard here, as title and button depend on the state alone. A missing
// text or button does not change the result.
bool btn_process::set_info(const quest_data* in_data, state in_state) {
  if (!in_data) return false;
  set_title(in_state);
  set_btn(in_state);
  return true;
}

// --- the brief -------------------------------------------------------------------------------

bool quest_brief::init() {
  // Repeated calls stop here and answer false, so the reward widget is set up through this path
  // only once.
  if (did_init_) return false;
  did_init_ = true;
  // A missing reference is logged but does not stop the setup; set_desc and set_reward check
  // theirs again before use.
  if (!txt_desc || !reward || !animator)
    log_mgr::instance().log_warning(TAG, "a reference of the brief is not set in its template");
  init_reward();
  return true;
}

bool quest_brief::init_reward() { return reward && reward->init(); }

void quest_brief::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // Brings the brief up to date at once instead of waiting for the next refresh event.
  refresh();
}

bool quest_brief::add_event() {
  // The handler is added only when the base class accepts the call; remove_event follows the same
  // pattern with the same object and method, which keeps the two paired.
  if (!SceneObjectCustomCallback::add_event()) return false;
  quest_mgr::instance().refresh.add(this, &quest_brief::refresh);
  return true;
}

bool quest_brief::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  quest_mgr::instance().refresh.remove(this, &quest_brief::refresh);
  return true;
}

bool quest_brief::refresh() {
  const auto& info = quest_info_mgr::instance();
  const auto d = quest_mgr::instance().get_data(info.current_index());
  // The row can be null at this point, so the test below covers both a missing row and a quest
  // without a state.
  const state s = info.calc_state(d.get());
  if (s == state::NONE || !d) {
    hide();
    return false;
  }
  show();
  set_desc(d.get(), s, info.current_count());
  set_reward(d->reward_data());
  set_state(s);
  // Requested last, once the text and the visibility of the reward are settled.
  layout_refresh::dispatch_refresh();
  return true;
}

bool quest_brief::hide() {
  owner().set_active(false);
  return true;
}

bool quest_brief::show() {
  owner().set_active(true);
  return true;
}

// Gives "3/5" for 3 of 5 and "0/5" for a negative count. A target below 2 yields an empty string,
// which set_desc takes as a sign to leave the brackets out.
std::string quest_brief::str_count(const quest_data* in_data, int in_count) {
  if (!in_data || in_data->count() < 2) return {};
  auto& u = util_mgr::instance();
  return u.str_num(in_count < 0 ? 0 : in_count) + "/" + u.str_num(in_data->count());
}

// A finished quest shows its name with the complete text in brackets on a second line; otherwise
// the count follows the name, as in "Name (3/5)".
bool quest_brief::set_desc(const quest_data* in_data, state in_state, int in_count) {
  if (!in_data || !txt_desc) return false;
  std::string s;
  if (in_state == state::COMPLETE) {
    s = in_data->name() + "\n(" + lang_mgr::instance().get_text(keys::QUEST_COMPLETE) + ")";
  } else {
    const std::string count = str_count(in_data, in_count);
    s = count.empty() ? in_data->name() : in_data->name() + " (" + count + ")";
  }
  return util_mgr::instance().set_text(txt_desc.get(), s);
}

bool quest_brief::set_reward(const std::shared_ptr<ns_reward::reward_data>& in_reward) {
  auto* w = reward.get();
  if (!w) return false;
  const bool ok = w->set_info(in_reward, false, true);
  // The widget's object is shown only if it accepted the reward, so no stale reward stays visible.
  w->owner().set_active(ok);
  return ok;
}

// Runs on every refresh that shows a quest, so both arrow methods must tolerate being called again
// in the same state.
bool quest_brief::set_state(state in_state) {
  if (in_state == state::COMPLETE) {
    ani_complete();
    make_arrow();
  } else {
    ani_idle();
    dispose_arrow();
  }
  return true;
}

bool quest_brief::ani_idle() { return ani_play(ANI_NAME_IDLE); }
bool quest_brief::ani_complete() { return ani_play(ANI_NAME_COMPLETE); }
bool quest_brief::ani_play(const std::string& in_name) {
  return util_ani::instance().ani_play(animator.get(), in_name, 1.0f, false);
}

bool quest_brief::make_arrow() {
  // An existing arrow ends the call, which keeps repeated refreshes in COMPLETE from stacking up
  // copies.
  if (arrow_obj_ || prefab_arrow.empty() || !parent_transform_arrow) return false;
  engine::game_object* o = rt().instantiate(prefab_arrow, parent_transform_arrow.get());
  if (!o) return false;
  arrow_obj_ = engine::ref<engine::game_object>(o);
  // The component is optional: without it the arrow object still exists and only quest_arrow_
  // stays unset.
  if (auto* a = o->get_component<quest_arrow>()) quest_arrow_ = engine::ref<quest_arrow>(a);
  return true;
}

bool quest_brief::dispose_arrow() {
  if (auto* o = arrow_obj_.get()) rt().destroy(o);
  // Both references are cleared so that the next make_arrow passes its check on arrow_obj_.
  // Calling this without an arrow is fine.
  arrow_obj_ = {};
  quest_arrow_ = {};
  return true;
}

void quest_brief::onProcessClick() {
  const auto& info = quest_info_mgr::instance();
  // Reads the state at the moment of the click, not the one last drawn.
  switch (info.current_state()) {
    case state::ING:
      ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text(keys::QUEST_ING_NOTI));
      break;
    case state::COMPLETE:
      // The sound plays only when the reward was really taken.
      if (quest_mgr::instance().take_reward()) ns_sound::sound_helper::instance().play_effect_reward();
      break;
    default: ns_notice::notice_mgr::instance().show_error_notice(""); break;
  }
}

}  // namespace ns_quest::brief
