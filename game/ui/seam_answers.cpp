/*
 * Connects the core's questions to the interface's own managers. Each class here implements one
 * core interface and holds no state: a call goes straight on to the manager, singleton or function
 * that knows the answer. install_answers hands one object of each class to the seams, after which
 * the core can open popups or play sounds without including interface headers.
 */
#include "game/ui/seam_answers.h"

#include <memory>

#include "game/core/interface/interface_questions.h"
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
  // The result is the controller's own, so the asker learns what loading_helper reported.
  bool hide_indicator() override { return loading_helper::instance().hide_indicator(); }
};
// The click, and the volumes on the music and effect players.
class sound_answers final : public ns_sound::sound_questions {
 public:
  void play_effect_btn_click() override { ns_sound::sound_helper::instance().play_effect_btn_click(); }
  void set_bgm_volume(float in_volume) override {
    // The music player is an object made at start-up and may not exist yet; a volume set before
    // that is dropped here, not kept for later.
    if (auto* bgm = ns_sound::sound_bgm_mgr::instance()) bgm->set_volume(in_volume);
  }
  void set_effect_volume(float in_volume) override {
    // As with the music, the volume reaches only a player that already exists.
    if (auto* eff = ns_sound::sound_effect_mgr::instance()) eff->set_volume(in_volume);
  }
};
// The core's dialogs, the sleep screen and the lists.
class interface_answers final : public ns_interface::interface_questions {
 public:
  using popup_mgr = ns_popup::popup_mgr;
  bool show_common_popup(const std::string& in_str_title, const std::string& in_str_desc) override {
    return popup_mgr::instance().show_common_popup(in_str_title, in_str_desc);
  }
  bool show_popup(index in_index, obj_list in_args) override {
    // The arguments are taken by value and moved on, so the list is handed to the popup manager
    // without another copy.
    return popup_mgr::instance().show(in_index, std::move(in_args));
  }
  bool show_popup_using_params2(index in_index, layer in_layer, obj_arr in_params) override {
    return popup_mgr::instance().show_using_params2(in_index, in_layer, std::move(in_params));
  }
  bool hide_popup(index in_index, bool in_use_tween, bool in_use_esc) override {
    return popup_mgr::instance().hide(in_index, in_use_tween, in_use_esc);
  }
  bool is_popup_layer_show(layer in_layer) const override { return popup_mgr::instance().is_show(in_layer); }
  bool is_battle_sleep_ing() const override { return ns_sleep_mode::is_shown(); }
  // Scrolling is asked of the scroller class as a whole, not of one list, so the caller needs no
  // list at hand.
  bool is_list_scrolling() const override { return ListView::ListViewScroller::is_scrolling(); }
};
}  // namespace

void install_answers() {
  // Each answer is registered under its interface type, which must be named because the pointer
  // made is of the derived class. Ownership passes to the seam.
  ns_seam::answer<ns_loader::loading_indicator>(std::make_unique<loading_indicator_answers>());
  ns_seam::answer<ns_sound::sound_questions>(std::make_unique<sound_answers>());
  ns_seam::answer<ns_interface::interface_questions>(std::make_unique<interface_answers>());
}

}  // namespace ns_ui
