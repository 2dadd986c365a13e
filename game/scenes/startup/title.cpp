/*
 * Runs the login scene's loading gauge, title picture and start and load buttons, which are tied
 * together through the game event bus. Progress events fill the gauge until input is ready; that
 * event hides the gauge and reveals the buttons. The title shows and hides on its own visibility
 * event. Starting anew resets the saved run, loading picks the party slot to continue with, and
 * both end in enter_game, which locks the buttons and raises the login skip event.
 */
#include "game/scenes/startup/title.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/motion/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/battle_info_mgr.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/anim_helpers.h"
#include "game/core/seam/seam.h"
#include "game/core/text/util_mgr_format.h"
#include "game/scenes/startup/entry_questions.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"

namespace ns_scene_login {

namespace {
game_event_mgr& bus() { return game_event_mgr::instance(); }
ns_scene_startup::entry_questions& entry() { return ns_seam::ask<ns_scene_startup::entry_questions>(); }
std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
}  // namespace

// --- loading gauge ---------------------------------------------------------------------------------

void loading_gauge::init() {
  // A second call would add both listeners again and handle each event twice.
  if (did_init_) return;
  did_init_ = true;
  set_dont_remove_when_disable();
  bus().event_loading_progress.add(this, &loading_gauge::onProgress);
  bus().event_input_ready.add(this, &loading_gauge::onInputReady);
}

void loading_gauge::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // reset also stops the dot routine, so it has to come before the new one is started.
  reset();
  dot_routine_ = start_routine(dot_routine(engine::ref<loading_gauge>(this)));
}

void loading_gauge::on_disable() {
  SceneObjectCustomCallback::on_disable();
  stop_dots();
}

void loading_gauge::stop_dots() {
  // An id of 0 stands for no running routine, which makes repeated calls harmless.
  if (dot_routine_ != 0) stop_routine(dot_routine_);
  dot_routine_ = 0;
}

bool loading_gauge::reset() {
  dot_count_ = 0;
  percent_ = 0;
  refresh_gauge();
  refresh_text();
  stop_dots();
  return true;
}

void loading_gauge::onProgress(int in_percent) {
  // The listeners are added in init and not in on_enable, so the handler itself ignores progress
  // while the gauge is hidden.
  if (!owner().active_in_hierarchy()) return;
  // Keeps the text and the fill within range: a report of 130 is shown as 100 with the gauge full.
  percent_ = std::clamp(in_percent, 0, 100);
  refresh_gauge();
  refresh_text();
}

void loading_gauge::onInputReady() {
  if (owner().active_in_hierarchy()) owner().set_active(false);
}

bool loading_gauge::refresh_gauge() {
  if (!img_) return false;
  img_->set_fill_amount(std::clamp(static_cast<float>(percent_) / 100.0f, 0.0f, 1.0f));
  return true;
}

bool loading_gauge::refresh_text() {
  if (!txt_) return false;
  const std::string word = text_of("LOADING_ENG");
  // Without a word for this language the whole label is hidden, so no lone dots or percentage
  // appear.
  if (word.empty()) {
    txt_->owner().set_active(false);
    return false;
  }
  // Converted to an unsigned length, a count below zero would become huge, hence the floor of 0.
  const std::string dots(static_cast<std::size_t>(std::max(dot_count_, 0)), '.');
  txt_->set_text(word + dots + util_mgr_format::instance().str_percent_symbol(std::to_string(percent_)));
  txt_->owner().set_active(true);
  return true;
}

engine::routine loading_gauge::dot_routine(engine::ref<loading_gauge> self) {
  // Without a label there is nothing to animate, so the routine ends before its first wait.
  if (!self || !self->txt_) co_return;
  while (self) {
    self->dot_count_ += self->add_offset_;
    // Turns the direction round at both ends. From 0 with a step of 1, and if DOT_MAX were 3, the
    // count would run 1, 2, 3, 2, 1, 0, 1.
    if (self->dot_count_ <= 0 || self->dot_count_ >= DOT_MAX) self->add_offset_ = -self->add_offset_;
    self->refresh_text();
    co_await engine::wait_seconds(DOT_INTERVAL);
  }
}

// --- title ------------------------------------------------------------------------------------------------

bool title_ani::ani_play(const std::string& in_name) {
  // A state the animator lacks is reported as false instead of being played.
  if (!animator_ || !animator_->has_state(in_name)) return false;
  return util_ani::instance().ani_play_origin(animator_, in_name);
}

bool title::init() {
  if (did_init_) return false;
  did_init_ = true;
  set_dont_remove_when_disable();
  bus().event_debug.add(this, &title::onDebug);
  bus().event_login_title_visible.add(this, &title::onLoginTitleVisible);
  // The title stays hidden until event_login_title_visible asks for it.
  hide_title();
  if (txt_debug_) txt_debug_->owner().set_active(false);
  if (txt_test_mode_) txt_test_mode_->owner().set_active(false);
  return true;
}

void title::onDebug(const std::string&) {
  if (owner().active_in_hierarchy() && txt_debug_) txt_debug_->owner().set_active(false);
}

void title::onLoginTitleVisible(bool in_is_visible) {
  if (!owner().active_in_hierarchy()) return;
  if (in_is_visible) {
    // The sprite is chosen at each showing, ahead of the animation, so a language changed since
    // the last one is picked up.
    set_img_title();
    ani_title_show();
  } else {
    ani_title_hide();
  }
}

std::shared_ptr<const engine::sprite> title::get_sprite_title() const {
  // Korean has its own picture; the other languages share the English one.
  return game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR ? sprite_title_kr_ : sprite_title_eng_;
}

bool title::set_img_title() {
  if (!img_title_) return false;
  img_title_->set_sprite(get_sprite_title());
  return true;
}

bool title::hide_title() {
  if (!title_ani_) return false;
  title_ani_->owner().set_active(false);
  return true;
}

bool title::ani_title_show() {
  if (!title_ani_) return false;
  title_ani_->owner().set_active(true);
  return title_ani_->ani_show();
}

bool title::ani_title_hide() {
  if (!title_ani_) return false;
  // Switched on for the hide animation too, since hide_title may have left the object inactive.
  title_ani_->owner().set_active(true);
  return title_ani_->ani_hide();
}

bool title_controller::init() {
  if (did_init_) return false;
  did_init_ = true;
  // A missing title does not make this fail: the result of init_title is dropped and the
  // controller counts as set up.
  init_title();
  return true;
}

bool title_controller::init_title() { return title_ && title_->init(); }

bool title_controller::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  bus().event_title_ani_start.add(this, &title_controller::onTitleAniStart);
  return true;
}

bool title_controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  bus().event_title_ani_start.remove(this, &title_controller::onTitleAniStart);
  return true;
}

void title_controller::onTitleAniStart() {
  // Completion is reported at once, within the start event itself, so whoever waits for it must be
  // listening before raising the start.
  if (is_active_and_enabled()) bus().dispatch_title_ani_complete();
}

// --- buttons -----------------------------------------------------------------------------------------------------

bool btn_list::init() {
  // Awake comes before the scene has handed over the buttons' group: the
  // buttons are hidden (and take no touch) once it has.
  if (did_init_ || !canvas_group_) return false;
  // Set only past the group check, so a call that came too early can be repeated once the group is
  // there.
  did_init_ = true;
  set_alpha(0.0f);
  did_action_ = false;
  return true;
}

bool btn_list::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  bus().event_input_ready.add(this, &btn_list::onInputReady);
  return true;
}

bool btn_list::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  bus().event_input_ready.remove(this, &btn_list::onInputReady);
  return true;
}

float btn_list::alpha() const { return canvas_group_ ? canvas_group_->alpha : 0.0f; }

void btn_list::set_alpha(float in_alpha) {
  if (!canvas_group_) return;
  canvas_group_->alpha = in_alpha;
  // Invisible buttons take no touch.
  canvas_group_->interactable = in_alpha > 0.0f;
  canvas_group_->blocks_raycasts = in_alpha > 0.0f;
}

bool btn_list::is_load_enable() const { return entry().is_run_saved(); }

void btn_list::onInputReady() {
  // did_action_ keeps a late ready event from bringing the buttons back after the player has
  // chosen.
  if (!is_active_and_enabled() || did_action_) return;
  set_alpha(1.0f);
  refresh_btn_start();
  refresh_btn_load();
}

bool btn_list::refresh_btn() {
  refresh_btn_start();
  refresh_btn_load();
  return true;
}

namespace {
engine::ui::text* label_of(engine::ui::button* in_button) {
  if (!in_button) return nullptr;
  return in_button->owner().get_component_in_children<engine::ui::text>(false);
}
}  // namespace

bool btn_list::refresh_btn_start() {
  auto* label = label_of(btn_start_);
  if (!label) return false;
  // The start button doubles as the new-run button: with a saved run its label says so, because
  // the load button then stands beside it.
  label->set_text(text_of(is_load_enable() ? "START_NEW" : "GAME_START"));
  return true;
}

bool btn_list::refresh_btn_load() {
  if (!btn_load_) return false;
  const bool shown = is_load_enable();
  btn_load_->owner().set_active(shown);
  // The start button has two places: one beside the load button and one for standing alone. It is
  // moved on each refresh, so the layout follows the saved run in both directions.
  if (btn_start_)
    if (auto* rect = btn_start_->owner().get_component<engine::ui::rect_transform>())
      rect->set_anchored_position(shown ? start_pos_pair_ : start_pos_alone_);
  if (!shown) return true;
  if (auto* label = label_of(btn_load_)) {
    // The stage name carries its colour inside the string, so the label must read rich text. The
    // second line puts the coloured name between "<" and ">".
    label->set_rich_text(true);
    const auto& e = entry();
    label->set_text(text_of("GAME_LOAD") + "\n<" +
                    util_mgr_format::instance().str_color(e.str_stage(e.run_stage()), STAGE_COLOR) + ">");
  }
  return true;
}

void btn_list::onGameStartClick() {
  if (did_action_ || !game_mgr::instance().btn_click(true, false)) return;
  // Starting anew discards the saved run, so with one present the player has to confirm first;
  // without one the game starts directly.
  if (is_load_enable()) {
    show_start_confirm();
    return;
  }
  onStartConfirm();
}

bool btn_list::show_start_confirm() {
  // The popup can outlive this list, so its callback goes through a ref.
  engine::ref<btn_list> self(this);
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of("GAME_START"), text_of("START_WARNING_CONTINUE_LOST"),
      [self](const obj_list&) {
        if (self) self->onStartConfirm();
      },
      nullptr, nullptr, nullptr, text_of("CONFIRM"), true);
}

void btn_list::onStartConfirm() {
  // Checked again because the answer comes later than the click that opened the popup, and the
  // game may have been entered meanwhile.
  if (did_action_) return;
  // The old run must be gone before enter_game raises the event that moves the login on.
  entry().reset_run();
  enter_game();
}

void btn_list::onGameLoadClick() {
  if (did_action_ || !game_mgr::instance().btn_click(true, false)) return;
  // The slot is stored before entering. It is -1 when no pet of the party has health left, and the
  // game is entered all the same.
  ns_battle::battle_info_mgr::instance().current_party_slot_my = find_party_slot_live();
  enter_game();
}

int btn_list::find_party_slot_live() {
  using team_type = ns_team::team_enum::team_type;
  const int preset = ns_party_preset::party_preset_info_mgr::get_current_preset(
      team_type::MY_TEAM, ns_scene::scene_enum::type::DUNGEON_MAZE);
  auto& party = ns_party::party_info_mgr_my::instance();
  auto& pets = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
  // A benched pet is never the one that starts: only the party is walked,
  // in slot order.
  for (int slot = 0; slot < ns_party::party_enum::SLOT_COUNT_MAX; ++slot) {
    const int list_index = party.get_pet_list_index(preset, slot);
    // A negative list index marks a slot with no pet. If slot 0 is empty, slot 1 holds a pet with
    // 0 health and slot 2 one with 30, the result is 2.
    if (list_index < 0) continue;
    auto pet = pets.get_item(list_index);
    if (pet && pet->hp_backup() > 0) return slot;
  }
  return -1;
}

bool btn_list::enter_game() {
  if (did_action_) return false;
  set_alpha(0.0f);
  // Set before the event goes out, so a click or ready event raised while it is being handled
  // finds the list locked. Only the first successful init clears the flag, so one list enters the
  // game once.
  did_action_ = true;
  bus().dispatch_login_skip_click();
  return true;
}

}  // namespace ns_scene_login
