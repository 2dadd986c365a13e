/*
 * Leads a new player to the maze with a machine of three states. Entering a state opens the popup
 * of its step or, in the first two, passes on when the step is already done. The popups answer
 * through events; the listeners here move the machine on, and the last of them leaves for the
 * maze. The brain is made one frame after awake, so the calls into it test for it first.
 */
#include "game/scenes/startup/scene_setting.h"

#include "engine/core/runtime.h"
#include "engine/ui/factory.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_mgr.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/state/state_table.h"
#include "game/core/enums/scene_enum.h"
#include "game/net_save/session/session.h"
#include "game/scenes/startup/scene_entry.h"
#include "game/scenes/startup/startup_screen.h"
#include "game/ui/bg/backdrop.h"
#include "game/ui/loading/loading.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/skin/skin.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/pet/pet_mgr.h"
#include "game/scenes/core/util_scene_info.h"

namespace ns_scene_setting {

namespace {

class state_setting_base : public state<scene_setting> {
 public:
  // Stops a null owner here, so on_enter can take a reference and the states need no test of their
  // own.
  void enter(scene_setting* o) override {
    if (o) on_enter(*o);
  }
  void execute(scene_setting*, float) override {}
  void exit(scene_setting*) override {}

 protected:
  virtual void on_enter(scene_setting&) = 0;
};

class state_trainer_select final : public state_setting_base {
 protected:
  void on_enter(scene_setting& o) override {
    // A step already done opens nothing. With a valid trainer and a valid nickname the machine
    // goes from 0 through 1 to 2, and only the pet popup opens.
    if (ns_trainer::trainer_info_mgr_my::instance().is_valid()) {
      o.change_state(state_type::NICKNAME_MAKE, state_type::NONE);
      return;
    }
    ns_trainer::trainer_mgr::instance().show_select();
  }
};

class state_nickname_make final : public state_setting_base {
 protected:
  void on_enter(scene_setting& o) override {
    if (game_info_mgr::instance().is_nickname_valid()) {
      o.change_state(state_type::PET_SELECT, state_type::NONE);
      return;
    }
    ns_network::session::instance().show_nickname_make();
  }
};

class state_pet_select final : public state_setting_base {
 protected:
  // This state has no shortcut: the starting pets are asked for on every entry. The scene number
  // handed over is that of the dungeon maze.
  void on_enter(scene_setting&) override {
    ns_unit::pet::pet_mgr::instance().show_select(static_cast<int>(ns_scene::scene_enum::type::DUNGEON_MAZE));
  }
};

// The machine's table: every state, its name in the event trace and its class.
constexpr auto setting_states = make_state_table<scene_setting, state_type>({
    {state_type::TRAINER_SELECT, "TRAINER_SELECT", make_state_of<state_trainer_select>},
    {state_type::NICKNAME_MAKE, "NICKNAME_MAKE", make_state_of<state_nickname_make>},
    {state_type::PET_SELECT, "PET_SELECT", make_state_of<state_pet_select>},
});
// A new state_type needs its row at the same place in the table, or the build stops here.
static_assert(setting_states.follows_enum(), "one row for each state_type, in the enumeration's order");

}  // namespace

// Reads the same table that add_to fills the machine from, so a state and its traced name stay
// together.
const char* enums::state_name(int in_type) { return setting_states.name(in_type); }

// With a null scene the helper stays empty, and the other methods then answer false, null or -1.
void brain::init(scene_setting* in_scene) {
  if (!in_scene) return;
  state_helper_ = std::make_unique<state_helper<scene_setting>>(in_scene);
  state_helper_->set_trace("setting", &enums::state_name);
  setting_states.add_to(*state_helper_);
}

bool brain::update_state(float in_time_elapsed) { return state_helper_ && state_helper_->update(in_time_elapsed); }

bool brain::change_state(state_type in_type, state_type in_check_current_type) {
  return state_helper_ &&
         state_helper_->change_state(static_cast<int>(in_type), static_cast<int>(in_check_current_type));
}

state<scene_setting>* brain::get_state(state_type in_type) const {
  return state_helper_ ? state_helper_->get_state(static_cast<int>(in_type)) : nullptr;
}

void scene_setting::awake() { start_routine(set_up(engine::ref<scene_setting>(this))); }

// Static and holding a ref, since the scene may be destroyed during the wait; self is tested
// before its first use. The brain must be made and filled before the change_state at the end,
// which would otherwise return false and leave the player without a popup.
engine::routine scene_setting::set_up(engine::ref<scene_setting> self) {
  co_await engine::next_frame();
  if (!self) co_return;
  self->brain_ = std::make_unique<brain>();
  self->brain_->init(self.get());
  self->check_exception();
  loading_helper::instance().hide_loading_tween(-1, LOADING_HIDE_TIME);
  self->refresh_sound();
  self->change_state(state_type::TRAINER_SELECT, state_type::NONE);
}

void scene_setting::update() {
  scene_abstract::update();
  // The three states do nothing in execute; what moves them on is change_state, called on entry or
  // by a listener.
  if (brain_) brain_->update_state(game_mgr::instance().time_elapsed());
}

void scene_setting::on_destroy() {
  scene_abstract::on_destroy();
  // A key of -1 means not joined. Both this method and remove_event set it back after leaving, so
  // whichever runs second does not leave again.
  if (pet_event_key_ >= 0) ns_unit::pet::pet_mgr::instance().event_select_starting_succ.leave(pet_event_key_);
  pet_event_key_ = -1;
}

bool scene_setting::add_event() {
  // When the base answers false, nothing is added here. The first two events are removed later by
  // object and method, the pet event by the key that join returns.
  if (!scene_abstract::add_event()) return false;
  ns_trainer::trainer_mgr::instance().event_select_succ.add(this, &scene_setting::onTrainerSelectSucc);
  game_event_mgr::instance().event_nickname_make_succ.add(this, &scene_setting::onNicknameMakeSucc);
  engine::ref<scene_setting> self(this);
  pet_event_key_ = ns_unit::pet::pet_mgr::instance().event_select_starting_succ.join([self] {
    if (self) self->onSelectStartingSucc();
  });
  return true;
}

bool scene_setting::remove_event() {
  // If the base refuses, the pet key is kept, and on_destroy still leaves the event with it.
  if (!scene_abstract::remove_event()) return false;
  ns_trainer::trainer_mgr::instance().event_select_succ.remove(this, &scene_setting::onTrainerSelectSucc);
  game_event_mgr::instance().event_nickname_make_succ.remove(this, &scene_setting::onNicknameMakeSucc);
  if (pet_event_key_ >= 0) ns_unit::pet::pet_mgr::instance().event_select_starting_succ.leave(pet_event_key_);
  pet_event_key_ = -1;
  return true;
}

bool scene_setting::change_state(state_type in_type, state_type in_check_current_type) {
  return brain_ && brain_->change_state(in_type, in_check_current_type);
}

bool scene_setting::refresh_sound() {
  return ns_sound::sound_helper::instance().play_bgm(ns_sound::sound_enum::group_type::TITLE);
}

bool scene_setting::next_scene() {
  ns_sound::sound_helper::instance().stop_bgm();
  if (ns_scene_startup::enter_maze()) return true;
  // The request was refused (another scene request is under way): the
  // player is told and the answer asks again.
  log_mgr::instance().log_error(TAG(), "the maze request was refused");
  auto& texts = lang_mgr::instance();
  // The popup may be answered after the scene is gone or has left PET_SELECT, so the answer tests
  // both before asking again. A further refusal comes back through here and opens a new popup.
  engine::ref<scene_setting> self(this);
  ns_popup::popup_mgr::instance().show_common_popup(
      texts.get_text("SETTING_MAZE_REFUSED_TITLE"), texts.get_text("SETTING_MAZE_REFUSED"),
      [self](const obj_list&) {
        if (self && self->current_state_type() == static_cast<int>(state_type::PET_SELECT)) self->next_scene();
      },
      nullptr, nullptr, nullptr, false, false);
  return false;
}

void scene_setting::onTrainerSelectSucc() {
  // Names TRAINER_SELECT as the state to be left, unlike the shortcuts on entry, which pass NONE.
  if (is_active_and_enabled()) change_state(state_type::NICKNAME_MAKE, state_type::TRAINER_SELECT);
}

void scene_setting::onNicknameMakeSucc() {
  if (is_active_and_enabled()) change_state(state_type::PET_SELECT, state_type::NICKNAME_MAKE);
}

void scene_setting::onSelectStartingSucc() {
  // No state follows PET_SELECT, so there is no change_state to hand the expected state to; it is
  // compared here instead.
  if (is_active_and_enabled() && current_state_type() == static_cast<int>(state_type::PET_SELECT)) next_scene();
}

namespace {

void build_setting(engine::runtime& rt) {
  namespace factory = engine::ui::factory;
  engine::game_object& ui = ns_scene_startup::make_screen(rt, ns_scene_startup::shape_of(rt));
  engine::game_object& back = factory::make_rect(ui, "back", ns_skin::full())->owner();
  ns_bg::make_backdrop(back, "bg", "intro_bg");
  ns_ui::screen::make_popup_layers(ui);
  // Comes last, so the canvas and the popup layers exist before the scene that opens popups on
  // them.
  rt.create_object("setting")->add_component<scene_setting>();
}

}  // namespace

void register_setting_scenes(engine::runtime& rt) {
  using I = ns_scene::scene_enum::index;
  // Both layouts share one builder, which measures the screen itself through shape_of.
  ns_scene::register_scene_layouts(rt, ns_scene::scene_enum::type::SETTING, {I::SETTING_M, "setting_m", build_setting},
                                   {I::SETTING_P, "setting_p", build_setting});
}

}  // namespace ns_scene_setting
