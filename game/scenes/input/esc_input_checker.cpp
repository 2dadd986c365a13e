#include "game/scenes/input/esc_input_checker.h"

#include <algorithm>
#include <memory>

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/core/seam/seam.h"
#include "game/economy/trophy/trophy_mgr.h"
#include "game/net_save/session/session.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/tutorial/tutorial_mgr.h"
#include "game/ui/loading/loading.h"
#include "game/ui/popup/back_key_stack.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_input_checker {

using ns_popup::popup_enum;

void esc_input_checker::awake() {
  if (auto* live = instance_.get(); live && live != this) {
    rt().destroy(&owner());
    return;
  }
  instance_ = engine::ref<esc_input_checker>(this);
  rt().dont_destroy_on_load(&owner());
}

void esc_input_checker::on_destroy() {
  if (instance_.get() == this) instance_.reset();
}

bool esc_input_checker::add_item(esc_input_enum::type in_type, int in_sub_index) {
  const esc_input_data d(in_type, in_sub_index);
  std::erase(items_, d);
  items_.push_back(d);
  return true;
}

bool esc_input_checker::remove_item(esc_input_enum::type in_type, int in_sub_index) {
  const auto it = std::find(items_.begin(), items_.end(), esc_input_data(in_type, in_sub_index));
  if (it == items_.end()) return false;
  items_.erase(it);
  return true;
}

bool esc_input_checker::reset() {
  items_.clear();
  return true;
}

void esc_input_checker::update() {
  if (ns_battle::battle_mgr::instance().is_sleep_ing()) return;
  if (!util_input::instance().is_esc_click()) return;
  check_cancel();
}

void esc_input_checker::check_cancel() {
  auto& pm = ns_popup::popup_mgr::instance();
  for (;;) {
    // Nothing while the session resets, a loading screen shows or the game
    // is in a connection or server error.
    if (ns_network::session::instance().is_reset_ing()) return;
    if (loading_helper::instance().is_loading_visible(-1)) return;
    if (pm.is_show(popup_enum::index::DISCONNECT) || pm.is_show(popup_enum::index::SERVER_EXCEPTION)) return;
    // Nor while a trophy pick and its draw are under way.
    const auto& trophies = ns_trophy::trophy_mgr::instance();
    if (trophies.is_pick_ing() || trophies.is_pick_ani_ing()) return;
    // A story on screen asks to be skipped first.
    const auto* scenes = ns_scene::scene_mgr::instance();
    if ((scenes && scenes->is_current_scene_story()) || pm.is_show(popup_enum::index::STORY_VIEWER))
      if (game_event_mgr::instance().dispatch_skip_confirm()) return;
    // A tutorial on screen (a trainer's talk, the intro) asks whether to skip
    // it, and a second press closes the question again; a tutorial that may
    // not be skipped lets the key go on.
    if (auto& tutorials = ns_tutorial::tutorial_mgr::instance();
        tutorials.is_playing_anything() && tutorials.skip_confirm())
      return;
    if (items_.empty() || items_.back().type() != esc_input_enum::type::POPUP) {
      if (!items_.empty()) items_.pop_back();
      game_event_mgr::instance().dispatch_touch_back_btn();
      return;
    }
    const auto index = static_cast<popup_enum::index>(items_.back().sub_index());
    items_.pop_back();
    // A popup that refuses the back key (or is gone) is passed over: the key
    // goes on to the popup under it.
    if (pm.is_hide_using_back_btn(index) && pm.hide(index, true, true)) return;
  }
}

namespace {

class back_key_answers final : public ns_popup::back_key_stack {
 public:
  void popup_shown(popup_enum::index in_index) override {
    if (auto* c = esc_input_checker::instance()) c->add_item(esc_input_enum::type::POPUP, static_cast<int>(in_index));
  }
  void popup_left(popup_enum::index in_index) override {
    if (auto* c = esc_input_checker::instance())
      c->remove_item(esc_input_enum::type::POPUP, static_cast<int>(in_index));
  }
};

}  // namespace

void install_back_key_answers() {
  ns_seam::answer<ns_popup::back_key_stack>(std::make_unique<back_key_answers>());
}

}  // namespace ns_input_checker
