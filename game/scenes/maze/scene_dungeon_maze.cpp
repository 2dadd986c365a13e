/*
 * Runs the maze's battles on the shared control-scene frame. The brain supplies the states and the
 * game data, the controller chooses the states a stage kind passes through and hands wins and
 * losses to the maze manager, and the scene sets background, music and starting state. When the
 * result popup hides, the manager's event brings control back to the controller, which goes on to
 * the next stage or, after a boss, opens the reward first. The build function assembles the engine
 * objects for either of the two registered layouts.
 */
#include "game/scenes/maze/scene_dungeon_maze.h"

#include "engine/core/runtime.h"
#include "game/core/log_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/scenes/maze/dungeon_maze_mgr.h"
#include "game/scenes/maze/maze_popups.h"
#include "game/scenes/tutorial/tutorial_overlay.h"
#include "game/turn_battle/frame/battle_scene_template.h"
#include "game/turn_battle/frame/states_setup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/sound/sound_helper.h"
#include "game/scenes/core/util_scene_info.h"

namespace ns_scene_dungeon_maze {

namespace {

using ns_dungeon_maze::dungeon_maze_info_mgr;
using ns_dungeon_maze::dungeon_maze_mgr;
using stage_kind = ns_dungeon_maze::dungeon_maze_enum::stage_type;
using scene_enum = ns_scene::scene_enum;
using engine::ui::anchor_preset;
using team_type = ns_team::team_enum::team_type;

// The trainers' talk before an elite or a boss while the battle has no talk
// of its own: the trainers step aside at once.
class state_talk_pass final : public ns_scene_control::state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_maze.state_talk_pass";
  void enter(ns_scene_control::state_owner* in_scene) override {
    // The change is asked for inside enter itself, so the state needs no update of its own and
    // waits for no input.
    if (auto* s = ns_scene_control::as_control(in_scene)) s->change_state(state_type::DISAPPEAR_TRAINER_BOTH);
  }
};

// Used for the trace entry only. Kinds without a case of their own, NONE among them, are written
// as NORMAL.
const char* stage_kind_name(stage_kind in_kind) {
  switch (in_kind) {
    case stage_kind::ELITE: return "ELITE";
    case stage_kind::BOSS: return "BOSS";
    default: return "NORMAL";
  }
}

}  // namespace

// --- brain -----------------------------------------------------------------------------------------------------

bool brain::init(owner_type* in_scene) {
  // The owner's class is checked before the base init runs, so a scene of another kind is refused
  // with nothing set up.
  if (!dynamic_cast<scene_dungeon_maze*>(in_scene)) {
    log_mgr::instance().log_error(TAG(), "a maze brain needs a maze scene");
    return false;
  }
  return brain_control::init(in_scene);
}

std::unique_ptr<ns_scene_ingame::game_data_abstract> brain::make_game_data() { return std::make_unique<ns_scene_dungeon_maze::game_data>(); }

void brain::add_states() {
  brain_control::add_states();
  // The base's states must be added before this lookup. A TALK state that is already there is
  // kept, and the pass-through only fills the gap.
  if (helper() && !helper()->get_state(to_int(state_type::TALK)))
    add_state(state_type::TALK, std::make_unique<state_talk_pass>());
}

bool brain::is_capture_mode() const {
  // This leans on the order of the state enum: whatever lies between CAPTURE_START and
  // CAPTURE_FAIL counts as capture. A new capture state has to be placed inside that range, and an
  // unrelated one outside it.
  const int t = current_type();
  return t >= to_int(state_type::CAPTURE_START) && t <= to_int(state_type::CAPTURE_FAIL);
}

bool brain::is_result_mode() const {
  const int t = current_type();
  return t == to_int(state_type::CLEAR) || t == to_int(state_type::FAIL);
}

// --- scene -----------------------------------------------------------------------------------------------------

bool scene_dungeon_maze::init_internal() {
  scene_control_abstract::init_internal();
  auto b = std::make_unique<ns_scene_dungeon_maze::brain>();
  // The brain is bound to the scene while b still owns it, since b is empty after the move. The
  // controller is built last, when the brain has been handed over.
  b->init(this);
  set_brain(std::move(b));
  set_controller(std::make_unique<ns_scene_dungeon_maze::controller>(this));
  refresh(true);
  return true;
}

// The flag is ignored. The call just starts the automatic save timer, and it still returns true
// when there is no save manager.
bool scene_dungeon_maze::refresh(bool) {
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto_timer_start();
  return true;
}

bool scene_dungeon_maze::reset(bool in_use_reset_time) { return scene_control_abstract::reset(in_use_reset_time); }

bool scene_dungeon_maze::set_state_after_reset(bool in_use_reset_time) {
  return scene_control_abstract::set_state_after_reset(in_use_reset_time);
}

bool scene_dungeon_maze::refresh_bg() {
  const auto& r = dungeon_maze_info_mgr::instance();
  const int stage = r.current_stage();
  ns_trace::emit("maze_stage", [&] {
    return engine::json::ordered{{"stage", stage}, {"chapter", r.current_chapter()},
                                 {"type", stage_kind_name(r.current_stage_type())}};
  });
  // The chapter alone picks the background, so all stages of one chapter ask for the same index.
  // The stage number and its kind go no further than the trace.
  return refresh_bg_internal(dungeon_maze_mgr::instance().find_bg_index(r.current_chapter()));
}

bool scene_dungeon_maze::set_bg_load_succ() { return scene_control_abstract::set_bg_load_succ(); }

bool scene_dungeon_maze::refresh_sound() {
  // The music group is fixed, so normal and elite stages play the boss battle music too.
  return ns_sound::sound_helper::instance().play_bgm(ns_sound::sound_enum::group_type::BATTLE_BOSS);
}

// Moves on within the same scene. Only the enemy team is reset here, not the player's, then the
// basic info and the music are renewed, and the state is set last so that the new stage starts on
// fresh data. Both flags are ignored, and without a control controller it returns false before
// touching anything.
bool scene_dungeon_maze::next_stage(bool, bool) {
  auto* c = controller_concrete();
  if (!c) return false;
  c->reset_team(team_type::ENEMY_TEAM);
  reset_basic_info(true);
  refresh_sound();
  set_state_after_reset(false);
  return true;
}

bool scene_dungeon_maze::change_state(int in_type, int in_check_current_type) {
  auto* b = brain_concrete();
  return b && b->change_state(in_type, in_check_current_type);
}

ns_scene_control::controller_control_abstract* scene_dungeon_maze::controller_concrete() const {
  return dynamic_cast<ns_scene_control::controller_control_abstract*>(controller());
}

int scene_dungeon_maze::current_state_type() const {
  auto* b = brain_concrete();
  return b ? b->current_type() : -1;
}

bool scene_dungeon_maze::set_bridge_state(int in_next_type, float in_time, bool in_use_origin_time) {
  auto* b = brain_concrete();
  auto* h = b ? b->helper() : nullptr;
  auto* bridge = h ? dynamic_cast<ns_scene_control::state_bridge*>(h->get_state(to_int(state_type::BRIDGE))) : nullptr;
  if (!bridge) return false;
  // The bridge state is one object reused by every call, so its target, duration and choice of
  // clock are all written before the change to BRIDGE. Entering first would start it with the
  // values of the previous use.
  bridge->set_next_state(in_next_type);
  bridge->set_time(in_time);
  bridge->set_use_origin_time(in_use_origin_time);
  return change_state(state_type::BRIDGE);
}

// --- controller ----------------------------------------------------------------------------------------------

controller::controller(scene_dungeon_maze* in_scene) : controller_control_abstract(in_scene) {
  // Called from this constructor's body because virtual calls reach this class's overrides only
  // once the base part is built.
  complete_construction(in_scene);
}

bool controller::add_event() {
  controller_control_abstract::add_event();
  // The manager is a singleton that is handed this controller as a listener, so remove_event must
  // take out the same object and method pair.
  dungeon_maze_mgr::instance().event_result_popup_hide_succ.add(this, &controller::onResultPopupHideSucc);
  return true;
}

bool controller::remove_event() {
  controller_control_abstract::remove_event();
  dungeon_maze_mgr::instance().event_result_popup_hide_succ.remove(this, &controller::onResultPopupHideSucc);
  return true;
}

void controller::onStageReset() {
  if (auto* s = scene_concrete()) s->next_stage(false, true);
  reset_reward();
}

// Wins and losses both go straight to the maze manager, which also holds the event that
// onResultPopupHideSucc listens to.
bool controller::set_clear_real() { return dungeon_maze_mgr::instance().set_clear(); }

bool controller::set_fail_real() { return dungeon_maze_mgr::instance().set_fail(); }

state_type controller::state_type_appear() const {
  const auto& r = dungeon_maze_info_mgr::instance();
  // The || binds tighter than the ?:, so either test alone is enough for UNIT_HOME_MY. Stages that
  // are neither elite nor boss open with APPEAR_ENEMY.
  return r.is_current_stage_elite_battle() || r.is_current_stage_boss_battle() ? state_type::UNIT_HOME_MY
                                                                               : state_type::APPEAR_ENEMY;
}

state_type controller::state_type_after_appear_trainer_my() const {
  // An elite stage skips APPEAR_TRAINER_ENEMY and goes to TALK, which the pass-through state,
  // where it is in use, turns into DISAPPEAR_TRAINER_BOTH at once. A boss stage takes the other
  // branch.
  return dungeon_maze_info_mgr::instance().is_current_stage_elite_battle() ? state_type::TALK
                                                                           : state_type::APPEAR_TRAINER_ENEMY;
}

bool controller::is_escape_enable() const {
  // The kind must be exactly NORMAL, so a stage of kind NONE allows no escape either.
  return dungeon_maze_info_mgr::instance().current_stage_type() == stage_kind::NORMAL;
}

void controller::onResultPopupHideSucc(int in_stage_type) {
  // A hide event that arrives outside the result states is dropped, so it cannot push a running
  // battle on to the next stage.
  if (!scene_concrete() || !is_result_mode()) return;
  if (in_stage_type == static_cast<int>(stage_kind::BOSS)) {
    // After a boss the state is left as it is: the reward popup opens over the result, and
    // NEXT_STAGE is not requested here.
    dungeon_maze_mgr::instance().show_reward_trainer_battle();
    return;
  }
  change_state(state_type::NEXT_STAGE);
}

// --- the engine scenes -----------------------------------------------------------------------------------------

namespace {

void build(engine::runtime& rt, const char* in_name, bool in_is_portrait_file) {
  const ns_scene_control::battle_scene_objects o = ns_scene_control::build_battle_scene(rt, in_name);
  if (auto* scenes = ns_scene::scene_mgr::instance()) {
    const auto index = in_is_portrait_file ? scene_enum::index::DUNGEON_MAZE_M : scene_enum::index::DUNGEON_MAZE_P;
    // Loaded by name (a test, --scene): the scene table follows the file.
    if (scenes->scene_index_current() != index) {
      // The platform is switched before reset_scene so that the new index is applied under the
      // matching one: MOBILE for the M scene, PC for the P scene.
      scenes->set_platform_type(in_is_portrait_file ? scene_enum::platform_type::MOBILE
                                                    : scene_enum::platform_type::PC);
      scenes->reset_scene(index);
    }
  }
  // The object stays inactive while it is put together. The background parent and the split-view
  // target must be set, and the label and tutorial layer made, before it is activated at the end.
  o.scene->set_active(false);
  auto* scene = o.scene->add_component<scene_dungeon_maze>();
  scene->set_transform_bg_parent(o.bg_parent);
  scene->set_game_obj_split_view_target(o.split_view_target);
  auto* label = ns_dungeon_maze::make_stage_label(*o.hud, o.portrait);
  // Right above the battle's own interface, under every popup: a result or
  // a reward covers the stage's name rather than the name its title.
  if (engine::game_object* hud_control = o.hud->find_child("hud_control"); label && hud_control)
    label->owner().set_sibling_index(hud_control->sibling_index() + 1);
  // The trainers' talks before elites and bosses play on the tutorial overlay.
  ns_tutorial::make_tutorial_layer(rt, *o.hud);
  o.scene->set_active(true);
}

}  // namespace

void register_scenes(engine::runtime& rt) {
  using I = ns_scene::scene_enum::index;
  // Both layouts belong to one scene type and share build. In each entry the index, the name and
  // the flag passed to build have to agree, because build derives the expected index from that
  // flag: true gives DUNGEON_MAZE_M, false DUNGEON_MAZE_P.
  ns_scene::register_scene_layouts(
      rt, ns_scene::scene_enum::type::DUNGEON_MAZE,
      {I::DUNGEON_MAZE_M, SCENE_NAME_M, [](engine::runtime& r) { build(r, SCENE_NAME_M, true); }},
      {I::DUNGEON_MAZE_P, SCENE_NAME_P, [](engine::runtime& r) { build(r, SCENE_NAME_P, false); }});
}

}  // namespace ns_scene_dungeon_maze
