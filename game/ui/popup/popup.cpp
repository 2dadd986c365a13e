#include "game/ui/popup/popup.h"

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/util_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/ui/screen/resolution.h"

namespace ns_popup {

bool is_pc_layout() {
  // The scene manager's PC platform, or else a screen wider than tall (a
  // sample or preview never sets the platform).
  if (ns_seam::ask<ns_scene::scene_questions>().is_pc()) return true;
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return false;
  if (auto* r = engine::renderer::find(*rt)) return r->width() > r->height();
  return false;
}

const std::string& popup_info::filename() const { return is_pc_layout() ? filename_pc_ : filename_mobile_; }

// --- table ---------------------------------------------------------------------------

void util_popup_info::init() {
  using I = popup_enum::index;
  using L = popup_enum::layer;
  struct row {
    I index;
    const char *path, *pc, *mobile;
    L layer;
    bool real, showing;
  };
  static const row rows[] = {
      {I::COMMON_POPUP, "prefab/ui/popup/common", "common_popup", "common_popup", L::POPUP_COMMON, true, true},
      {I::COMMON_CONFIRM_POPUP, "prefab/ui/popup/common", "common_confirm_popup", "common_confirm_popup",
       L::POPUP_COMMON, true, true},
      {I::EXIT_CONFIRM, "prefab/ui/popup/session", "exit_confirm", "exit_confirm", L::NOTICE, true, true},
      {I::SKILL_OVERVIEW, "prefab/ui/popup/skill", "skill_overview", "skill_overview", L::POPUP, true, true},
      {I::TRAINER_SELECT, "prefab/ui/popup/trainer/select", "trainer_select", "trainer_select", L::POPUP, true, true},
      {I::PET_SELECT, "prefab/ui/popup/pet/select_starting", "pet_select_starting_p", "pet_select_starting_m",
       L::POPUP, true, true},
      {I::PET_CHANGE, "prefab/ui/popup/pet/change", "pet_change_p", "pet_change_m", L::POPUP, true, true},
      {I::PET_DISMISS_CAPTURE, "prefab/ui/popup/pet/dismiss_capture", "pet_dismiss_capture_p",
       "pet_dismiss_capture_m", L::POPUP, true, true},
      {I::PET_CAPTURE_SUCC, "prefab/ui/popup/pet/capture_succ", "pet_capture_succ", "pet_capture_succ", L::POPUP,
       true, true},
      {I::PET_REPLACE_STARTING, "prefab/ui/popup/pet/replace_starting", "pet_replace_starting_p",
       "pet_replace_starting_p", L::POPUP, true, true},
      {I::PET_OVERVIEW, "prefab/ui/popup/pet/overview", "pet_overview", "pet_overview", L::POPUP, true, true},
      {I::PET_REBIRTH_SELECT, "prefab/ui/popup/pet/rebirth_select", "pet_rebirth_select_p", "pet_rebirth_select_m",
       L::POPUP, true, true},
      {I::STAGE_RESULT, "prefab/ui/popup/stage/result", "stage_result_p", "stage_result_p", L::RESULT, true, true},
      {I::STAGE_RETRY, "prefab/ui/popup/stage/retry", "stage_retry_p", "stage_retry_p", L::POPUP_COMMON, true, false},
      {I::PROPERTY_MATCHUP, "prefab/ui/popup/property/matchup", "property_matchup_p", "property_matchup_m", L::POPUP,
       true, true},
      {I::DUNGEON_MAZE_RESULT_WIN, "prefab/ui/popup/dungeon_maze/result", "dungeon_maze_result_p",
       "dungeon_maze_result_m", L::RESULT, true, true},
      {I::DUNGEON_MAZE_REWARD_TRAINER_BATTLE, "prefab/ui/popup/dungeon_maze/reward",
       "dungeon_maze_reward_trainer_battle", "dungeon_maze_reward_trainer_battle", L::POPUP_BTM, true, false},
      {I::NOTICE, "prefab/ui/popup/notice", "notice", "notice", L::NOTICE, false, false},
      {I::NOTICE_REWARD, "prefab/ui/popup/notice", "notice_reward", "notice_reward", L::NOTICE, false, false},
      {I::TOOLTIP, "prefab/ui/popup/notice", "tooltip", "tooltip", L::NOTICE, false, false},
      {I::OPTION_MINI, "prefab/ui/popup/option", "option_mini", "option_mini", L::POPUP_COMMON, true, true},
      {I::NICKNAME_MAKE, "prefab/ui/popup/session", "nickname_make", "nickname_make", L::POPUP_TOP, true, true},
      {I::RANKING_MAZE, "prefab/ui/popup/ranking", "ranking_maze_p", "ranking_maze_m", L::POPUP, true, true},
      {I::SURVEY_CONFIRM, "prefab/ui/popup/survey", "survey_confirm", "survey_confirm", L::POPUP, true, true},
      // The mail box and a mail: no screen of the game has the mail button,
      // so they open only where a screen places one.
      {I::MAIL_BOX, "prefab/ui/popup/mail", "mail_box", "mail_box", L::POPUP, true, true},
      {I::MAIL_DETAIL, "prefab/ui/popup/mail", "mail_detail", "mail_detail", L::POPUP_TOP, true, true},
      // The mission screen, opened by the mission button where a screen
      // places one.
      {I::MISSION_MANAGE, "prefab/ui/popup/mission", "mission_manage_p", "mission_manage_m", L::POPUP, true, true},
      // The announcement of an opened content, from the deferred popup queue,
      // and the trophy pick.
      {I::CONTENTS_UNLOCK, "prefab/ui/popup/unlock", "contents_unlock", "contents_unlock", L::POPUP_TOP, true, true},
      {I::TROPHY_PICK, "prefab/ui/popup/trophy", "trophy_pick", "trophy_pick", L::POPUP, true, true},
      // The chat popup, opened from the HUD's chat line, and the popups it
      // leads to.
      {I::CHAT_POPUP, "prefab/ui/popup/chat", "chat_big_p", "chat_big_m", L::POPUP, true, true},
      {I::CHAT_CHANNEL_SELECT, "prefab/ui/popup/chat", "chat_channel_select", "chat_channel_select", L::POPUP_TOP, true,
       true},
      {I::CHAT_REPORT, "prefab/ui/popup/chat", "chat_report", "chat_report", L::POPUP_TOP, true, true},
      {I::CHAT_BLOCK_ME, "prefab/ui/popup/chat", "chat_block_me", "chat_block_me", L::POPUP_TOP, true, true},
      // The notice board, opened by the options' notice button.
      {I::NOTICE_GAME_MANAGE, "prefab/ui/popup/notice_game", "notice_game_manage", "notice_game_manage",
       L::POPUP_COMMON, true, true},
      {I::NOTICE_GAME_DETAIL, "prefab/ui/popup/notice_game", "notice_game_detail", "notice_game_detail",
       L::POPUP_COMMON, true, true},
      {I::CHAT_BLOCK_MANAGE, "prefab/ui/popup/chat", "chat_block_manage", "chat_block_manage", L::POPUP_TOP, true,
       true},
      // A lost connection and a server exception put the game in its error
      // state, where every click but these dialogs' is refused: they need a
      // row, or the player is left with a frozen screen. They stay off the
      // showing list, so the back key never closes them.
      {I::DISCONNECT, "prefab/ui/popup/session", "disconnect_popup", "disconnect_popup", L::NOTICE, true, false},
      {I::SERVER_EXCEPTION, "prefab/ui/popup/session", "server_exception_popup", "server_exception_popup", L::NOTICE,
       true, false},
      // The full options and the language list are opened by their buttons,
      // and the session dialogs by the saved data and the connection: each
      // needs a row to open at all, and joins the showing list so the back
      // key closes it when it allows that.
      {I::OPTION, "prefab/ui/popup/option", "option", "option", L::POPUP_COMMON, true, true},
      {I::LANG_SELECT, "prefab/ui/popup/lang_select", "lang_select", "lang_select", L::POPUP_COMMON, true, true},
      {I::UPDATE, "prefab/ui/popup/session", "update_popup", "update_popup", L::NOTICE, true, true},
      {I::UPDATE_MINOR, "prefab/ui/popup/session", "update_minor_popup", "update_minor_popup", L::NOTICE, true, true},
      {I::SERVER_LOAD_CONFIRM, "prefab/ui/popup/session", "server_load_confirm", "server_load_confirm", L::NOTICE, true,
       true},
      {I::SAVE_ING, "prefab/ui/popup/session", "save_ing", "save_ing", L::NOTICE, true, true},
      // What a claimed mail, mission or ad paid, the detail of a reward tile
      // or a currency, and the currencies held: the mail box opens, and its
      // tiles and claims must show what they hold and pay. The result and the
      // detail share the top layer, so a detail asked for from the result (or
      // from a mail) stands over it.
      {I::REWARD_TAKE_RESULT, "prefab/ui/popup/reward", "reward_take_result", "reward_take_result", L::POPUP_TOP,
       true, true},
      {I::REWARD_OVERVIEW, "prefab/ui/popup/reward", "reward_overview", "reward_overview", L::POPUP_TOP, true, true},
      {I::GOODS_OVERVIEW, "prefab/ui/popup/goods", "goods_overview", "goods_overview", L::POPUP, true, true},
  };
  for (const row& r : rows) init_item(r.index, popup_info(r.path, r.pc, r.mobile, r.layer, r.real, r.showing));
}

bool util_popup_info::init_item(popup_enum::index in_index, popup_info in_info) {
  if (in_info.path().empty() || in_info.filename_pc().empty() || in_info.filename_mobile().empty()) return false;
  return items_.add(in_index, std::make_shared<popup_info>(std::move(in_info)));
}

const popup_info* util_popup_info::get_item(popup_enum::index in_index) const {
  if (in_index == popup_enum::index::NONE) return nullptr;
  return items_.get_item(in_index).get();
}

std::string util_popup_info::get_path(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r ? r->path() : std::string();
}

std::string util_popup_info::get_filename(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r ? r->filename() : std::string();
}

popup_enum::layer util_popup_info::get_layer(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r ? r->layer() : popup_enum::layer::POPUP;
}

bool util_popup_info::is_real_popup(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r && r->is_real_popup();
}

bool util_popup_info::is_showing_index_list_add_enable(popup_enum::index in_index) const {
  const popup_info* r = get_item(in_index);
  return r && r->is_showing_index_list_add_enable();
}

// --- popup base ------------------------------------------------------------------------

void popup::awake() {
  init();
  if (!tween_.get()) {
    auto* t = owner().add_component<ns_tween::tween_alpha_ui>();
    tween_ = engine::ref<ns_tween::tween_alpha_ui>(t);
    t->init(true);
  }
  add_event();
  reset();
  auto* rs = lib_resolution_checker::resolution_setting::instance();
  if (rs && rs->is_resolution_low()) {
    if (is_pc_layout())
      owner().add_component<lib_resolution_checker::ui_resizer_resolution_low>();
    else
      owner().add_component<lib_resolution_checker::ui_resizer_resolution_low_portrait>();
  }
}

bool popup::add_event() {
  if (did_add_event_) return false;
  did_add_event_ = true;
  return true;
}

bool popup::remove_event() {
  if (!did_add_event_) return false;
  did_add_event_ = false;
  return true;
}

bool popup::show(bool in_use_tween) {
  did_click_ = true;
  is_bg_click_ = false;
  auto* t = tween_.get();
  if (t) t->stop();
  if (!in_use_tween || game_info_mgr::instance().is_pause() || !t) {
    show_complete();
    return true;
  }
  engine::ref<popup> self(this);
  const bool started = t->do_start(0.0f, 1.0f, TWEEN_DURATION, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, false, [self] {
    if (auto* s = self.get()) s->show_complete();
  });
  if (!started) did_click_ = false;
  return true;
}

bool popup::show_complete() {
  did_click_ = false;
  if (auto* t = tween_.get())
    if (auto* cg = t->canvas_group()) cg->alpha = 1.0f;
  util_mgr::instance().set_alpha_ui_renderer(&owner(), 1.0f, true);
  return true;
}

bool popup::hide(bool in_use_tween, bool /*in_use_esc*/) {
  did_click_ = true;
  auto* t = tween_.get();
  if (t) t->stop();
  if (!in_use_tween || game_info_mgr::instance().is_pause() || !t) {
    hide_internal();
    return true;
  }
  engine::ref<popup> self(this);
  const bool started = t->do_start(1.0f, 0.0f, TWEEN_DURATION, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, false, [self] {
    if (auto* s = self.get()) s->hide_internal();
  });
  if (!started) hide_internal();
  return true;
}

bool popup::hide_internal() {
  if (!popup_mgr::instance().remove_item(popup_index_)) util_mgr::instance().dispose(&owner());
  popup_reserve_mgr::instance().check_start_timer(popup_enum::reserve_timer_type::DIRECT);
  return true;
}

void popup::onCloseClick() {
  if (did_click_) return;
  if (!is_bg_click_ && !game_mgr::instance().btn_click(true)) return;
  hide(true, false);
}

void popup::onHomeClick() {
  if (did_click_ || !game_mgr::instance().btn_click(true)) return;
  const popup_enum::index own = popup_index_;
  hide(true, false);
  popup_mgr::instance().hide_all(true, true, own);
}

void popup::onBgClick() {
  if (did_click_ || !is_hide_when_click_dark_layer_) return;
  if (!game_mgr::instance().btn_click(false)) return;
  is_bg_click_ = true;
  onCloseClick();
}

void popup::on_pointer_click(engine::ui::pointer_event_data& e) {
  if (did_click_ || !is_hide_when_click_dark_layer_) return;
  // Only a press and a release both on the dark background itself close it;
  // a press on a child element dragged out onto the background does not.
  if (e.raw_pointer_press.get() != &owner() || e.pointer_current_raycast.object != &owner()) return;
  is_bg_click_ = true;
  onCloseClick();
}

void popup::set_base_info(popup_enum::index in_index, popup_enum::layer in_layer) {
  popup_index_ = in_index;
  layer_ = in_layer;
}

void popup::dispose() {
  remove_event();
  if (auto* t = tween_.get()) t->stop();
  popup_index_ = popup_enum::index::NONE;
}

}  // namespace ns_popup
