/*
 * Runs the stage battle on the shared turn-battle frame, adding only what differs for this scene.
 * The brain fills the frame's state machine, the scene supplies background, music and the step to
 * the next stage, and the controller turns clear, fail and reset into calls on the scene or the
 * stage manager. The machine does not start with the scene: the first state is entered when the
 * background has loaded. After that, state changes go from controller to scene to brain, and a
 * missing part answers false, null or -1.
 */
#include "game/scenes/stage/scene_game_control.h"

#include "engine/core/runtime.h"
#include "game/core/log_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/turn_battle/frame/battle_scene_template.h"
#include "game/turn_battle/frame/states_setup.h"
#include "game/ui/sound/sound_helper.h"
#include "game/scenes/core/util_scene_info.h"

namespace ns_scene_game_control {

namespace {
using scene_enum = ns_scene::scene_enum;
using team_type = ns_team::team_enum::team_type;
using ns_scene_control::to_int;

// Shared by the brain and the controller, so that both mean the same states when they speak of a
// result.
bool is_result_type(int in_type) { return in_type == to_int(state_type::CLEAR) || in_type == to_int(state_type::FAIL); }
}  // namespace

// --- brain -----------------------------------------------------------------------------------------------------

bool brain::init(owner_type* in_scene) {
  // The check comes before the base init, so a refused scene leaves the brain without a machine. A
  // null scene is refused too.
  if (!dynamic_cast<scene_game_control*>(in_scene)) {
    log_mgr::instance().log_error(TAG(), "a stage-battle brain needs a stage-battle scene");
    return false;
  }
  return brain_control::init(in_scene);
}

// Supplies this scene's own data type, the one that the controller's game_data_concrete casts to;
// with another type that cast would give null.
std::unique_ptr<ns_scene_ingame::game_data_abstract> brain::make_game_data() {
  return std::make_unique<ns_scene_game_control::game_data>();
}

// IDLE is the lowest valid number and END lies one past the last, so -1 and END both give null.
// The range is tested before the cast, so the frame's factory sees only numbers inside it.
std::unique_ptr<ns_scene_control::state_control> brain::make_state(int in_type) {
  if (in_type < to_int(state_type::IDLE) || in_type >= to_int(state_type::END)) return nullptr;
  return brain_control::make_state(static_cast<state_type>(in_type));
}

bool brain::init_state() {
  if (!helper()) return false;
  // A type for which the factory gives no state is passed over and stays unregistered; the result
  // is still true, so it does not prove that every type has a state.
  for (int t = to_int(state_type::IDLE); t < to_int(state_type::END); ++t)
    if (auto s = make_state(t)) add_state(static_cast<state_type>(t), std::move(s));
  return true;
}

ns_scene_control::state_control* brain::get_state(int in_type) const {
  return helper() ? helper()->get_state(in_type) : nullptr;
}

ns_scene_control::state_control* brain::current_state() const {
  return helper() ? helper()->current_state() : nullptr;
}

// Relies on the order of the enumeration: whatever stands between CAPTURE_START and CAPTURE_FAIL
// counts as capture. A new state that is not part of a capture must be placed outside that range.
bool brain::is_capture_mode() const {
  const int t = current_type();
  return t >= to_int(state_type::CAPTURE_START) && t <= to_int(state_type::CAPTURE_FAIL);
}

bool brain::is_result_mode() const { return is_result_type(current_type()); }

// --- scene -----------------------------------------------------------------------------------------------------

bool scene_game_control::init_internal() {
  // The frame's own set-up runs first, then brain, controller and refresh. No state is entered
  // here; that waits for set_bg_load_succ.
  scene_control_abstract::init_internal();
  auto b = std::make_unique<ns_scene_game_control::brain>();
  b->init(this);
  set_brain(std::move(b));
  set_controller(std::make_unique<ns_scene_game_control::controller>(this));
  refresh();
  return true;
}

bool scene_game_control::refresh() {
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto_timer_start();
  return true;
}

bool scene_game_control::reset(bool in_use_reset_time) {
  scene_control_abstract::reset(in_use_reset_time);
  return true;
}

// The frame decides which state follows. Its result is replaced by true, so next_stage reports
// true whenever there is a controller, even if no state was changed.
bool scene_game_control::set_state_after_reset(bool in_use_reset_time) {
  scene_control_abstract::set_state_after_reset(in_use_reset_time);
  return true;
}

bool scene_game_control::refresh_bg() {
  const auto& r = ns_stage::stage_info_mgr::instance();
  return refresh_bg_internal(ns_stage::stage_mgr::instance().find_bg_index(r.current_region()));
}

bool scene_game_control::set_bg_load_succ() {
  ns_scene_ingame::scene_ingame_abstract::set_bg_load_succ();
  // -1 means that no state has been entered yet, so the first background starts the battle. A
  // background loaded later, in the middle of a battle, finds a state and leaves it alone.
  if (current_state_type() == -1) return start_first_state();
  return true;
}

bool scene_game_control::refresh_sound() {
  return ns_sound::sound_helper::instance().play_bgm(ns_sound::sound_enum::group_type::BATTLE_BOSS);
}

// Both arguments are ignored: this scene goes on in place and does not load another. The enemy
// side and the basic info are reset before the state is chosen, so the new round does not begin
// with the old enemies.
bool scene_game_control::next_stage(bool, bool) {
  auto* c = controller_concrete();
  if (!c) return false;
  c->reset_team(team_type::ENEMY_TEAM);
  reset_basic_info(true);
  refresh_sound();
  return set_state_after_reset(false);
}

bool scene_game_control::change_state(int in_type, int in_check_current_type) {
  auto* b = brain_concrete();
  return b && b->change_state(in_type, in_check_current_type);
}

// Casts to the frame's controller type, not to the one in this file; that is enough for
// reset_team.
ns_scene_control::controller_control_abstract* scene_game_control::controller_concrete() const {
  return dynamic_cast<ns_scene_control::controller_control_abstract*>(controller());
}

int scene_game_control::current_state_type() const {
  auto* b = brain_concrete();
  return b ? b->current_type() : -1;
}

ns_scene_control::state_control* scene_game_control::get_state(int in_type) const {
  auto* b = brain_concrete();
  return b ? b->get_state(in_type) : nullptr;
}

// The bridge object is kept and used again, so its values are written before it is entered; the
// change comes last.
bool scene_game_control::set_bridge_state(int in_next_type, float in_time, bool in_use_origin_time) {
  auto* bridge = dynamic_cast<ns_scene_control::state_bridge*>(get_state(to_int(state_type::BRIDGE)));
  if (!bridge) return false;
  bridge->set_next_state(in_next_type);
  bridge->set_time(in_time);
  bridge->set_use_origin_time(in_use_origin_time);
  return change_state(state_type::BRIDGE);
}

// --- controller ------------------------------------------------------------------------------------------------

controller::controller(scene_game_control* in_scene) : controller_control_abstract(in_scene) {
  complete_construction(in_scene);
}

// Moves the machine to its result state from wherever it is, since -1 names no state to check. The
// stage manager hears nothing of it here; set_clear_real and set_fail_real tell it, as a separate
// step.
bool controller::set_clear() { return change_state(to_int(state_type::CLEAR), -1); }

bool controller::set_fail() { return change_state(to_int(state_type::FAIL), -1); }

bool controller::is_result_mode() const { return scene_concrete_myself() && is_result_type(current_state_type()); }

// The rewards are reset after the step to the next stage, and also when there is no scene.
void controller::onStageReset() {
  if (auto* s = scene_concrete_myself()) s->next_stage(false, true);
  reset_reward();
}

bool controller::change_state(int in_type, int in_check_current_type) {
  auto* s = scene_concrete_myself();
  return s && s->change_state(in_type, in_check_current_type);
}

bool controller::set_clear_real() { return ns_stage::stage_mgr::instance().set_clear(); }

bool controller::set_fail_real() { return ns_stage::stage_mgr::instance().set_fail(); }

int controller::current_state_type() const {
  auto* s = scene_concrete_myself();
  return s ? s->current_state_type() : -1;
}

ns_scene_game_control::game_data* controller::game_data_concrete() const {
  return dynamic_cast<ns_scene_game_control::game_data*>(game_data());
}

scene_game_control* controller::scene_concrete_myself() const { return dynamic_cast<scene_game_control*>(scene()); }

// --- the engine scenes -----------------------------------------------------------------------------------------

namespace {

void build(engine::runtime& rt, const char* in_name, bool in_is_portrait_file) {
  const ns_scene_control::battle_scene_objects o =
      ns_scene_control::build_battle_scene(rt, in_name, ns_scene_control::battle_hud_kind::STAGE);
  if (auto* scenes = ns_scene::scene_mgr::instance()) {
    const auto index = in_is_portrait_file ? scene_enum::index::GAME_CONTROL_M : scene_enum::index::GAME_CONTROL_P;
    // Loaded by name (a test, --scene): the scene table follows the file.
    if (scenes->scene_index_current() != index) {
      // The platform is set before reset_scene, so that the scene table is reset with the layout's
      // platform already known.
      scenes->set_platform_type(in_is_portrait_file ? scene_enum::platform_type::MOBILE
                                                    : scene_enum::platform_type::PC);
      scenes->reset_scene(index);
    }
  }
  // Inactive while the component is added, so that the background parent and the split-view target
  // are both set before the scene starts up.
  o.scene->set_active(false);
  auto* scene = o.scene->add_component<scene_game_control>();
  scene->set_transform_bg_parent(o.bg_parent);
  scene->set_game_obj_split_view_target(o.split_view_target);
  o.scene->set_active(true);
}

}  // namespace

void register_scenes(engine::runtime& rt) {
  using I = ns_scene::scene_enum::index;
  // One builder serves both layouts. The index, the name and the portrait flag of a row belong
  // together: build works out the scene index again from the flag.
  ns_scene::register_scene_layouts(
      rt, ns_scene::scene_enum::type::GAME_CONTROL,
      {I::GAME_CONTROL_M, SCENE_NAME_M, [](engine::runtime& r) { build(r, SCENE_NAME_M, true); }},
      {I::GAME_CONTROL_P, SCENE_NAME_P, [](engine::runtime& r) { build(r, SCENE_NAME_P, false); }});
}

}  // namespace ns_scene_game_control
