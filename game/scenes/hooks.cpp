/*
 * Connects the core, battle and unit hooks to the scene manager, so those parts can ask about
 * scenes without calling it themselves. install_hooks fills the core slots and then runs the other
 * two installers. Every answer that needs the scene manager looks it up at the time of the call
 * and falls back to a neutral value when there is none.
 */
#include "game/scenes/hooks.h"

#include "game/battle/battle_hooks.h"
#include "game/core/hooks.h"
#include "game/units/unit/unit_hooks.h"
#include "game/scenes/raycast/ui_raycast_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/input/esc_input_checker.h"
#include "game/core/seam/seam.h"
#include "game/turn_battle/frame/scene_questions.h"

namespace ns_scenes {

void install_hooks() {
  auto& h = core_hooks::instance();
  using ns_scene::scene_enum;
  using ns_scene::scene_mgr;
  h.scene_index_current = [] {
    // Looked up on each call and not captured, so the hooks may be installed before a manager
    // exists and hold no stale pointer once it is gone.
    auto* scenes = scene_mgr::instance();
    return scenes ? scenes->scene_index_current() : scene_enum::index::NONE;
  };
  h.change_scene = [](scene_enum::index index, bool use_loading_scene, bool use_transition_tween,
                      bool is_init_load_time, bool use_loading) {
    auto* scenes = scene_mgr::instance();
    // False covers both a missing manager and a change the manager turned down; the caller cannot
    // tell them apart.
    return scenes && scenes->change_scene(index, use_loading_scene, use_transition_tween, is_init_load_time, use_loading);
  };
  h.is_scene_changing = [] {
    auto* scenes = scene_mgr::instance();
    return scenes && scenes->is_changing();
  };
  h.is_current_scene_normal = [] {
    auto* scenes = scene_mgr::instance();
    return scenes && scenes->is_current_scene_normal();
  };
  h.scene_name = [](scene_enum::index index) {
    const auto* scenes = scene_mgr::instance();
    return scenes ? scenes->str_name(index) : std::string();
  };
  h.reset_raycast = [] { ns_raycast::ui_raycast_mgr::instance().reset(); };
  install_battle_scene_hooks();
  install_scene_frame_answers();
  ns_input_checker::install_back_key_stack();
}

namespace {

// What the scene bases and the battle scene frame ask of the scene manager.
class scene_frame_answers final : public ns_scene::scene_frame_questions {
 public:
  // With no manager the delay is zero, so a caller is not held up by it.
  float wait_delay() override {
    auto* scenes = ns_scene::scene_mgr::instance();
    return scenes ? scenes->wait_delay() : 0.0f;
  }
  bool sleep_mode_reserved() const override {
    auto* scenes = ns_scene::scene_mgr::instance();
    return scenes && scenes->sleep_mode_reserved();
  }
  void set_sleep_mode_reserved(bool in_value) override {
    // Without a manager the value is dropped, and a later read of the flag gives false.
    if (auto* scenes = ns_scene::scene_mgr::instance()) scenes->set_sleep_mode_reserved(in_value);
  }
};

}  // namespace

void install_scene_frame_answers() {
  // The seam is handed ownership of the object, which has no state of its own and forwards each
  // question to the manager.
  ns_seam::answer<ns_scene::scene_frame_questions>(std::make_unique<scene_frame_answers>());
}

void install_battle_scene_hooks() {
  using ns_scene::scene_enum;
  using ns_scene::scene_mgr;
  auto& b = ns_battle::battle_hooks::instance();
  b.is_current_scene_battle = [] {
    auto* scenes = scene_mgr::instance();
    return scenes && scenes->is_battle_scene(scenes->current_scene_type());
  };
  // Scene types and indexes cross the battle hooks as plain ints and are cast back here, so the
  // enum values must mean the same on both sides.
  b.is_battle_scene = [](int in_type) {
    auto* scenes = scene_mgr::instance();
    return scenes && scenes->is_battle_scene(static_cast<scene_enum::type>(in_type));
  };
  b.get_scene_index = [](int in_type) {
    auto* scenes = scene_mgr::instance();
    // Here -1 stands for no manager, since zero could be read as a real index.
    return scenes ? static_cast<int>(scenes->get_scene_index(static_cast<scene_enum::type>(in_type))) : -1;
  };
  b.set_scene_index_reserved = [](int in_index) {
    if (auto* scenes = scene_mgr::instance()) scenes->set_scene_index_reserved(static_cast<scene_enum::index>(in_index));
  };
  // This slot belongs to the unit hooks, not the battle hooks, but is filled in the same step.
  ns_unit::unit_hooks::get().current_scene_type = [] {
    auto* scenes = scene_mgr::instance();
    return scenes ? static_cast<int>(scenes->current_scene_type()) : -1;
  };
}

}  // namespace ns_scenes
