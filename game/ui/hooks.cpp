/*
 * Connects the core to the interface, so that core code can open popups, play sounds and ask about
 * lists without depending on these classes. install_hooks registers two answer objects with the
 * seam and fills the function fields of core_hooks. Each hook is a thin forwarder to a manager or
 * helper.
 */
#include "game/ui/hooks.h"

#include <memory>

#include "game/core/hooks.h"
#include "game/core/scene_helpers/loading_indicator.h"
#include "game/core/seam/seam.h"
#include "game/core/sound/sound_questions.h"
#include "game/ui/loading/loading.h"
#include "game/ui/list_view/list_view_scroller.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/sleep_mode/sleep_mode.h"
#include "game/ui/sound/sound_bgm_mgr.h"
#include "game/ui/sound/sound_effect_mgr.h"
#include "game/ui/sound/sound_helper.h"

namespace ns_ui {

namespace {
// The busy indicator a failed load hides is the loading controller's.
class loading_indicator_answers final : public ns_loader::loading_indicator {
 public:
  bool hide_indicator() override { return loading_helper::instance().hide_indicator(); }
};
// The click, and the volumes on the music and effect players.
class sound_answers final : public ns_sound::sound_questions {
 public:
  void play_effect_btn_click() override { ns_sound::sound_helper::instance().play_effect_btn_click(); }
  void set_bgm_volume(float in_volume) override {
    // The player may not exist; the volume is then dropped here and not kept for later. The effect
    // player below is treated the same way.
    if (auto* bgm = ns_sound::sound_bgm_mgr::instance()) bgm->set_volume(in_volume);
  }
  void set_effect_volume(float in_volume) override {
    if (auto* eff = ns_sound::sound_effect_mgr::instance()) eff->set_volume(in_volume);
  }
};
}  // namespace

void install_hooks() {
  // The seam receives the answer object through a unique_ptr, so nothing here keeps a pointer to
  // it.
  ns_seam::answer<ns_loader::loading_indicator>(std::make_unique<loading_indicator_answers>());
  ns_seam::answer<ns_sound::sound_questions>(std::make_unique<sound_answers>());
  auto& h = core_hooks::instance();
  using ns_popup::popup_enum;
  using ns_popup::popup_mgr;
  // The hooks capture nothing and look the manager up at each call, so no pointer to it is stored
  // in core_hooks.
  h.show_common_popup = [](const std::string& title, const std::string& desc) {
    return popup_mgr::instance().show_common_popup(title, desc);
  };
  // The arguments arrive by value and are moved on, which spares a second copy.
  h.show_popup = [](popup_enum::index index, obj_list args) { return popup_mgr::instance().show(index, std::move(args)); };
  h.show_popup_using_params2 = [](popup_enum::index index, popup_enum::layer layer, obj_arr params) {
    return popup_mgr::instance().show_using_params2(index, layer, std::move(params));
  };
  h.hide_popup = [](popup_enum::index index, bool use_tween, bool use_esc) {
    return popup_mgr::instance().hide(index, use_tween, use_esc);
  };
  h.is_popup_layer_show = [](popup_enum::layer layer) { return popup_mgr::instance().is_show(layer); };
  h.is_list_scrolling = [] { return ListView::ListViewScroller::is_scrolling(); };
  h.is_battle_sleep_ing = [] { return ns_sleep_mode::is_shown(); };
}

}  // namespace ns_ui
