/*
 * Runs the intro as a small state machine on the battle scene frame. init_internal makes the brain
 * and the controller, set_state_after_reset enters SETTING, and SETTING passes to READY once the
 * background has loaded. READY takes the loading screen away and asks for the intro tutorial, or
 * leaves at once when none can play. The scene's own state calls go through the brain to its state
 * helper and answer false, null or -1 while either is missing. The back button offers a way to
 * skip, which leaves through the same question to the entry code.
 */
#include "game/scenes/startup/scene_intro.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/seam/seam.h"
#include "game/core/state/state_bridge.h"
#include "game/core/state/state_table.h"
#include "game/scenes/startup/entry_questions.h"
#include "game/scenes/tutorial/tutorial_overlay.h"
#include "game/turn_battle/frame/battle_scene_template.h"
#include "game/ui/loading/loading.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/scenes/core/util_scene_info.h"

namespace ns_scene_story_ingame {

// Null when the scene has no controller yet or one that is not a story controller, so the result
// has to be tested before use.
controller_story_ingame* scene_story_ingame_abstract::story_controller() const {
  return dynamic_cast<ns_scene_story_ingame::controller_story_ingame*>(controller());
}

std::string controller_story_ingame::str_exit_title() const { return lang_mgr::instance().get_text("STORY"); }
std::string controller_story_ingame::str_exit_desc() const { return lang_mgr::instance().get_text("SKIP_CONFIRM"); }

scene_story_ingame_abstract* controller_story_ingame::scene_story_ingame() const {
  return dynamic_cast<scene_story_ingame_abstract*>(scene());
}

// The back button works as a toggle: with the exit question on screen a second press counts as No
// and closes it, otherwise the question is opened.
void controller_story_ingame::onTouchBackBtn() {
  auto& popups = ns_popup::popup_mgr::instance();
  if (popups.is_show(ns_popup::popup_enum::index::EXIT_CONFIRM)) {
    onExitNo();
    popups.hide(ns_popup::popup_enum::index::EXIT_CONFIRM, true, false);
    return;
  }
  // The popup can outlive this scene, so its callback holds an engine ref and tests it before
  // calling, where a plain this could dangle.
  engine::ref<controller_story_ingame> self(this);
  popups.show_exit_popup(str_exit_title(), str_exit_desc(), lang_mgr::instance().get_text("YES"), [self] {
    if (self) self->onExitYes();
  });
}

void controller_story_ingame::onExitYes() {
  // Skipping asks for the same next scene as state_ready does when no tutorial can play, so the
  // choice of where to go stays in one place.
  ns_seam::ask<ns_scene_startup::entry_questions>().next_scene_after_intro_end();
}

}  // namespace ns_scene_story_ingame

namespace ns_scene_intro {

namespace {

// Turns the machine's pointer callbacks into calls by reference, so the states below need no null
// test of their own; with a null owner nothing runs.
class state_intro_base : public state<scene_intro> {
 public:
  void enter(scene_intro* o) override {
    if (o) on_enter(*o);
  }
  void execute(scene_intro* o, float t) override {
    if (o) on_execute(*o, t);
  }
  void exit(scene_intro* o) override {
    if (o) on_exit(*o);
  }

 protected:
  virtual void on_enter(scene_intro&) {}
  virtual void on_execute(scene_intro&, float) {}
  virtual void on_exit(scene_intro&) {}
};

class state_idle final : public state_intro_base {};

// Reached only through set_bridge_state.
class state_bridge final : public state_bridge_base<scene_intro, scene_intro, state_type> {};

// Holds the machine until the background is loaded. The test is made on each update rather than
// once on entry, because the loading goes on over several frames.
class state_setting final : public state_intro_base {
 protected:
  void on_enter(scene_intro& o) override {
    // The latch is set back on entry, so the state works again when the scene is reset and SETTING
    // is entered a second time.
    if (o.controller()) did_next_state_ = false;
  }
  void on_execute(scene_intro& o, float) override {
    if (did_next_state_ || o.is_bg_loading()) return;
    // Set before the change is asked for, so READY is requested once even if this state is updated
    // again before it is left.
    did_next_state_ = true;
    o.change_state(state_type::READY, state_type::NONE);
  }

 private:
  bool did_next_state_ = false;
};

class state_ready final : public state_intro_base {
 protected:
  void on_enter(scene_intro& o) override {
    if (!o.controller()) return;
    // The loading screen is told to go before the tutorial is asked for, so that neither the
    // tutorial nor the direct way out starts with it still held up.
    loading_helper::instance().hide_when_ready(-1);
    auto& entry = ns_seam::ask<ns_scene_startup::entry_questions>();
    // True means the tutorial has taken over and its end leaves the scene; nothing more is done
    // here, or the scene would be left twice.
    if (entry.start_intro_tutorial()) return;
    // No intro tutorial can play: the intro ends here rather than wait.
    log_mgr::instance().log(o.TAG(), "no intro tutorial; the intro ends at once");
    entry.next_scene_after_intro_end();
  }
};

// The machine's table: every state, its name in the event trace and its class.
constexpr auto intro_states = make_state_table<scene_intro, state_type>({
    {state_type::IDLE, "IDLE", make_state_of<state_idle>},
    {state_type::BRIDGE, "BRIDGE", make_state_of<state_bridge>},
    {state_type::SETTING, "SETTING", make_state_of<state_setting>},
    {state_type::READY, "READY", make_state_of<state_ready>},
});
// A row that is missing or out of place stops the build, which matters because states are asked
// for by the enumeration's number.
static_assert(intro_states.follows_enum(), "one row for each state_type, in the enumeration's order");

}  // namespace

const char* enums::state_name(int in_type) { return intro_states.name(in_type); }

bool brain::init(ns_scene_ingame::scene_ingame_abstract* in_scene) {
  auto* scene = dynamic_cast<scene_intro*>(in_scene);
  // A scene of another class leaves state_helper_ empty, and the brain's other calls then answer
  // false, null or -1.
  if (!scene) return false;
  game_data_ = std::make_unique<ns_scene_intro::game_data>();
  state_helper_ = std::make_unique<state_helper<scene_intro>>(scene);
  // The trace gets its name function before the states are added and before the first change, so
  // SETTING already shows by name.
  state_helper_->set_trace("intro", &enums::state_name);
  intro_states.add_to(*state_helper_);
  return true;
}

bool brain::update_state(float in_time_elapsed) { return state_helper_ && state_helper_->update(in_time_elapsed); }

bool brain::change_state(state_type in_type, state_type in_check_current_type) {
  return state_helper_ &&
         state_helper_->change_state(static_cast<int>(in_type), static_cast<int>(in_check_current_type));
}

state<scene_intro>* brain::get_state(state_type in_type) const {
  return state_helper_ ? state_helper_->get_state(static_cast<int>(in_type)) : nullptr;
}

// Called in the body, when the base constructors are done, so a virtual call made from in there
// reaches this class and not a base.
controller::controller(scene_intro* in_scene) : controller_story_ingame(in_scene) { complete_construction(in_scene); }

int controller::current_state_type() const {
  auto* s = dynamic_cast<scene_intro*>(scene());
  return s ? s->current_state_type() : -1;
}

bool scene_intro::init_internal() {
  auto b = std::make_unique<ns_scene_intro::brain>();
  b->init(this);
  // The brain is in place before the controller is built on this scene. Both must exist before the
  // first change of state, since change_state answers false without a brain and state_ready does
  // nothing without a controller.
  set_brain(std::move(b));
  set_controller(std::make_unique<ns_scene_intro::controller>(this));
  return true;
}

// Each reset starts again at SETTING, whichever way it was asked for. NONE as the second argument
// names no state that the machine has to be in.
bool scene_intro::set_state_after_reset(bool) { return change_state(state_type::SETTING, state_type::NONE); }

bool scene_intro::refresh_sound() {
  return ns_sound::sound_helper::instance().play_bgm(ns_sound::sound_enum::group_type::BATTLE_BOSS);
}

ns_scene_intro::brain* scene_intro::brain_concrete() const { return dynamic_cast<ns_scene_intro::brain*>(brain()); }
ns_scene_intro::controller* scene_intro::controller_concrete() const {
  return dynamic_cast<ns_scene_intro::controller*>(controller());
}
ns_scene_intro::game_data* scene_intro::game_data_concrete() const {
  return dynamic_cast<ns_scene_intro::game_data*>(game_data());
}

int scene_intro::current_state_type() const {
  auto* b = brain_concrete();
  return b ? b->current_state_type() : -1;
}

bool scene_intro::change_state(state_type in_type, state_type in_check_current_type) {
  auto* b = brain_concrete();
  return b && b->change_state(in_type, in_check_current_type);
}

state<scene_intro>* scene_intro::get_state(state_type in_type) const {
  auto* b = brain_concrete();
  return b ? b->get_state(in_type) : nullptr;
}

bool scene_intro::set_bridge_state(state_type in_next_type, float in_time, bool in_use_origin_time) {
  auto* bridge = dynamic_cast<state_bridge*>(get_state(state_type::BRIDGE));
  if (!bridge) return false;
  // The target and the time are put on the bridge state before it is entered, so its entry already
  // finds them. Without a bridge state the call answers false and the machine stays where it is.
  bridge->set_next_state(in_next_type);
  bridge->set_time(in_time);
  bridge->set_use_origin_time(in_use_origin_time);
  return change_state(state_type::BRIDGE, state_type::NONE);
}

namespace {

void build_intro(engine::runtime& rt) {
  const auto o = ns_scene_control::build_battle_scene(rt, "intro");
  // The scene object is off while its parts are put together and goes on as the last step, so the
  // component has its background parent and the tutorial layer exists before the scene goes live.
  o.scene->set_active(false);
  // The intro's backdrop: the maze's gate at dusk.
  rt.instantiate("prefab/background/story/intro", o.bg_parent);
  auto* scene = o.scene->add_component<scene_intro>();
  scene->set_transform_bg_parent(o.bg_parent);
  ns_tutorial::make_tutorial_layer(rt, *o.hud);
  o.scene->set_active(true);
}

}  // namespace

void register_intro_scenes(engine::runtime& rt) {
  // The tutorial's templates are registered ahead of the layouts, since build_intro makes a
  // tutorial layer. Both layouts share that one builder and differ in their index and scene name.
  ns_tutorial::register_templates(rt);
  using I = ns_scene::scene_enum::index;
  ns_scene::register_scene_layouts(rt, ns_scene::scene_enum::type::STORY_INTRO,
                                   {I::STORY_INTRO_M, "intro_m", build_intro},
                                   {I::STORY_INTRO_P, "intro_p", build_intro});
}

}  // namespace ns_scene_intro
