/*
 * Registers the pass-through scenes and runs their routines. Each awake() starts a static
 * coroutine that waits at least one frame and then asks scene_mgr for the next scene. The
 * coroutine holds an engine::ref to its scene and tests it after each wait. Routines that may end
 * in the GAME scene share change_scene_to_game_or_login(), so the fallback to login is kept in one
 * place.
 */
#include "game/scenes/core/pass_through_scenes.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/core/scene_mgr.h"

namespace ns_scene {

bool change_scene_to_game_or_login() {
  auto* scenes = scene_mgr::instance();
  if (!scenes) return false;
  // True means the change was accepted, so the error below is logged and LOGIN is tried only after
  // a refusal.
  if (scenes->change_scene(scene_enum::type::GAME, false, false, true, false)) return true;
  log_mgr::instance().log_error(scene_mgr::TAG, "no GAME scene to go on to; back to the login scene");
  return scenes->change_scene(scene_enum::type::LOGIN, false, false, true, false);
}

namespace {

// Every pass-through scene is one object with its controller, and a camera
// so that the frame between two scenes is drawn plain.
template <class S>
void build(engine::runtime& rt, const char* in_name) {
  engine::game_object* cam = rt.create_object("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_local_position({0.0f, 0.0f, -10.0f});
  cam->add_component<engine::camera>()->background = {0.05f, 0.06f, 0.10f, 1.0f};
  rt.create_object(in_name)->add_component<S>();
}

// One pass-through scene: its row and the builder of its controller.
template <class S>
void register_pass_through(engine::runtime& rt, scene_enum::index in_index, scene_enum::platform_type in_platform,
                           scene_enum::type in_type, const char* in_name) {
  // The builder keeps the in_name pointer, not a copy of the text, so the name must live as long
  // as the registration. The string literals passed below do.
  register_scene(rt, {in_index, in_platform, in_type, in_name, scene_enum::TRANSITION_TIME_DEFAULT},
                 [in_name](engine::runtime& r) { build<S>(r, in_name); });
}

}  // namespace

void register_pass_through_scenes(engine::runtime& rt) {
  using I = scene_enum::index;
  using P = scene_enum::platform_type;
  using T = scene_enum::type;
  // Both layouts load the one loading scene.
  register_pass_through<ns_scene_loading::scene_loading>(rt, I::LOADING_M, P::MOBILE, T::ETC, "loading");
  register_pass_through<ns_scene_loading::scene_loading>(rt, I::LOADING_P, P::PC, T::ETC, "loading");
  register_pass_through<ns_scene_init::scene_init>(rt, I::INIT, P::COMMON, T::INIT, "init");
  // This scene shares the type ETC with the loading and delay scenes, so the type alone does not
  // single it out; the index does.
  register_pass_through<ns_scene_data_load::scene_data_load>(rt, I::DATA_LOAD, P::COMMON, T::ETC, "data_load");
  register_pass_through<ns_scene_abusing_delay::scene_abusing_delay>(rt, I::ABUSING_DELAY, P::COMMON, T::ETC,
                                                                      "abusing_delay");
  register_pass_through<ns_scene_battle_delay::scene_battle_delay>(rt, I::BATTLE_DELAY, P::COMMON, T::ETC,
                                                                    "battle_delay");
}

}  // namespace ns_scene

namespace ns_scene_init {

using ns_scene::scene_enum;
using ns_scene::scene_mgr;

// The routine goes on after awake() has returned and may outlast the scene object. It is therefore
// static and gets a ref instead of using this.
void scene_init::awake() { start_routine(init(engine::ref<scene_init>(this))); }

bool scene_init::is_mode_horizontal() const { return game_mgr::instance().is_mode_horizontal(); }

// False only means that there is no orientation to refresh off mobile. The init routine ignores
// the result and goes on.
bool scene_init::set_orientation() {
  if (!game_mgr::instance().is_mobile()) return false;
  // The phone's window turns with the landscape option; the screens follow
  // the new shape.
  game_event_mgr::instance().dispatch_orientation_refresh();
  return true;
}

bool scene_init::set_ip_info() {
  // The game server's base address is a setting; without one the lists stay
  // empty and nothing is sent.
  lib_network::ip_info_mgr::instance().setup_from_setting();
  return true;
}

bool scene_init::set_platform_type() {
  auto* scenes = scene_mgr::instance();
  if (!scenes) return false;
  // The variant follows the mode, not the device: a phone in landscape mode gets the PC layout.
  scenes->set_platform_type(is_mode_horizontal() ? scene_enum::platform_type::PC : scene_enum::platform_type::MOBILE);
  return true;
}

engine::routine scene_init::init(engine::ref<scene_init> self) {
  if (!self) co_return;
  log_mgr::instance().log(self->TAG(), "init");
  co_await engine::next_frame();
  // The scene may have been destroyed during the wait, so self is tested after every co_await
  // before it is used again.
  if (!self) co_return;
  // The settings must be loaded before the orientation and the layout are set, as both depend on
  // the landscape choice in that record. The result of the load is not looked at, so start-up goes
  // on either way.
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->load(ns_save_data::save_data_enum::type::SETTING);
  co_await engine::next_frame();
  if (!self) co_return;
  self->set_orientation();
  self->set_ip_info();
  // Has to come before the change to LOGIN below, so that the scene manager already knows the
  // layout when it is asked for that scene.
  self->set_platform_type();
  co_await engine::next_frame();
  if (!self) co_return;
  if (auto* scenes = scene_mgr::instance()) scenes->change_scene(scene_enum::type::LOGIN, false, false, true, false);
}

}  // namespace ns_scene_init

namespace ns_scene_loading {

void scene_loading::awake() { start_routine(init(engine::ref<scene_loading>(this))); }

engine::routine scene_loading::init(engine::ref<scene_loading> self) {
  if (!self) co_return;
  log_mgr::instance().log(self->TAG(), "init");
  co_await engine::next_frame();
  if (!self) co_return;
  auto* scenes = ns_scene::scene_mgr::instance();
  // True means the change that went through the loading scene has moved on, and nothing is left to
  // do. The lines below run only when it was refused, and they keep the player from staying here.
  if (!scenes || scenes->change_scene_from_loading()) co_return;
  scenes->reset_scene(ns_scene::scene_enum::type::LOGIN);
  ns_scene::change_scene_to_game_or_login();
}

}  // namespace ns_scene_loading

namespace ns_scene_data_load {

void scene_data_load::awake() { start_routine(init(engine::ref<scene_data_load>(this))); }

engine::routine scene_data_load::init(engine::ref<scene_data_load> self) {
  if (!self) co_return;
  log_mgr::instance().log(self->TAG(), "init");
  co_await engine::next_frame();
  if (!self) co_return;
  // Goes straight to LOGIN, without trying GAME first. Without a scene manager the routine simply
  // ends.
  if (auto* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(ns_scene::scene_enum::type::LOGIN, false, false, true, false);
}

}  // namespace ns_scene_data_load

namespace ns_scene_battle_delay {

void scene_battle_delay::awake() { start_routine(init(engine::ref<scene_battle_delay>(this))); }

engine::routine scene_battle_delay::init(engine::ref<scene_battle_delay> self) {
  if (!self) co_return;
  log_mgr::instance().log(self->TAG(), "init");
  co_await engine::next_frame();
  if (!self) co_return;
  auto* scenes = ns_scene::scene_mgr::instance();
  if (!scenes) co_return;
  // The target is copied before the reservation is cleared, otherwise it would be lost. Clearing
  // it before the change means the reservation is used up even if the change is refused, so a
  // later visit does not try the same target again.
  const auto target = scenes->scene_index_reserved();
  scenes->set_scene_index_reserved(ns_scene::scene_enum::index::NONE);
  // Changes by index, not by type, to reach exactly the reserved scene. If that is refused, the
  // fallback tries GAME and then LOGIN.
  if (scenes->change_scene(target, false, false, true, false)) co_return;
  ns_scene::change_scene_to_game_or_login();
}

}  // namespace ns_scene_battle_delay

namespace ns_scene_abusing_delay {

void scene_abusing_delay::awake() { start_routine(init(engine::ref<scene_abusing_delay>(this))); }

engine::routine scene_abusing_delay::init(engine::ref<scene_abusing_delay> self) {
  if (!self) co_return;
  log_mgr::instance().log(self->TAG(), "init");
  co_await engine::next_frame();
  if (!self) co_return;
  // No reserved index is read here: the way out is GAME, then LOGIN. The one-frame wait above lets
  // this scene take the place of the old one before the next change is asked for.
  ns_scene::change_scene_to_game_or_login();
}

}  // namespace ns_scene_abusing_delay
