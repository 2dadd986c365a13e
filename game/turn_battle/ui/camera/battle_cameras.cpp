/*
 * Frames the battle for the main camera and for one camera per side. The main camera switches
 * between a normal and a battle view on the battle animation events. A side camera stores a target
 * type from the split camera events, and refresh_mode derives its size, position, visible layers
 * and effect from that type. Views are set when an event arrives, not followed frame by frame.
 */
#include "game/turn_battle/ui/camera/battle_cameras.h"

#include "engine/core/object.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/skill_obj/skill_obj_controller.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/scene_helpers/layers.h"
#include "game/core/util_mgr.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/camera/camera_split.h"
#include "game/units/skill/skill_enum.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control {

namespace {
constexpr float Z = unit_camera_enum::POS_Z;
using style = ns_skill::skill_enum::style;
}  // namespace

// --- main camera --------------------------------------------------------------------------------

bool camera_controller::init() {
  // Makes a second call harmless and lets the caller see from the result that nothing was done.
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, camera.get(), "camera");
  u.check_null(TAG, game_obj_battle_bg.get(), "game_obj_battle_bg");
  // The battle background starts hidden and shows only between the animation's start and end.
  set_battle_bg_visible(false);
  return true;
}

bool camera_controller::add_event() {
  // Listeners are added only if the base class accepts the call, and remove_event follows the same
  // rule. An event added here must also be removed there, or it would keep pointing at this
  // object.
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& e = ns_battle::battle_event_mgr::instance();
  e.event_battle_ani_start.add(this, &camera_controller::onBattleAniStart);
  e.event_battle_ani_end.add(this, &camera_controller::onBattleAniEnd);
  return true;
}

bool camera_controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& e = ns_battle::battle_event_mgr::instance();
  e.event_battle_ani_start.remove(this, &camera_controller::onBattleAniStart);
  e.event_battle_ani_end.remove(this, &camera_controller::onBattleAniEnd);
  return true;
}

void camera_controller::onBattleAniStart() {
  if (!is_active_and_enabled()) return;
  set_ortho_size(ns_camera::camera_mgr::instance().ortho_size_battle());
  set_position(pos_battle());
  set_battle_bg_visible(true);
}

// Restores the fixed normal view, not the values from before the start, so any other change to
// size or position made meanwhile is lost.
void camera_controller::onBattleAniEnd() {
  if (!is_active_and_enabled()) return;
  set_ortho_size(ns_camera::camera_mgr::instance().ortho_size_normal());
  set_position(pos_base());
  set_battle_bg_visible(false);
}

bool camera_controller::set_battle_bg_visible(bool in_is_visible) {
  engine::game_object* bg = game_obj_battle_bg.get();
  if (!bg) return false;
  bg->set_active(in_is_visible);
  return true;
}

// Returns 0 without a camera, so 0 means no view, not a real size.
float camera_controller::ortho_size() const { return camera.get() ? camera->orthographic_size : 0.0f; }

void camera_controller::set_ortho_size(float in_size) {
  if (engine::camera* c = camera.get()) c->orthographic_size = in_size;
}

engine::vec3 camera_controller::position() const {
  return camera.get() ? camera->owner().transform().position() : engine::vec3{};
}

void camera_controller::set_position(engine::vec3 in_pos) {
  // The position belongs to the camera's owner object, which need not be the object holding this
  // controller.
  if (engine::camera* c = camera.get()) c->owner().transform().set_position(in_pos);
}

engine::vec3 camera_controller::pos_battle() {
  // The battle view sits 1 unit below the base in landscape and 2 units below it in portrait.
  return game_mgr::instance().is_mode_horizontal() ? engine::vec3{0.0f, -1.0f, Z} : engine::vec3{0.0f, -2.0f, Z};
}

engine::vec3 camera_controller::pos_base() { return {0.0f, 0.0f, Z}; }

// --- side cameras -------------------------------------------------------------------------------

bool unit_camera_controller::init() {
  if (did_init_) return false;
  did_init_ = true;
  auto& u = util_mgr::instance();
  u.check_null(TAG, camera.get(), "camera");
  u.check_null(TAG, game_obj_effect.get(), "game_obj_effect");
  // Set before refresh_mode, so the camera has a full view before the first event arrives.
  target_type_ = target_type_t::UNIT;
  refresh_mode();
  return true;
}

bool unit_camera_controller::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& s = ns_camera::camera_split_mgr::instance();
  s.event_mode_set.add(this, &unit_camera_controller::onCameraSplitModeSet);
  s.event_reset.add(this, &unit_camera_controller::onCameraSplitReset);
  return true;
}

bool unit_camera_controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& s = ns_camera::camera_split_mgr::instance();
  s.event_mode_set.remove(this, &unit_camera_controller::onCameraSplitModeSet);
  s.event_reset.remove(this, &unit_camera_controller::onCameraSplitReset);
  return true;
}

void unit_camera_controller::onCameraSplitModeSet(int in_team, int in_target_type, bool /*in_is_follow*/) {
  if (!is_active_and_enabled()) return;
  // Team -1 addresses both sides. A call with team 1 changes only the camera whose team is 1.
  if (in_team != -1 && in_team != team) return;
  target_type_ = static_cast<target_type_t>(in_target_type);
  refresh_mode();
}

// Takes no team: every enabled side camera goes back to its fighter.
void unit_camera_controller::onCameraSplitReset() {
  if (!is_active_and_enabled()) return;
  target_type_ = target_type_t::UNIT;
  refresh_mode();
}

// Everything here is derived from target_type_, so callers set that first. Only the camera is
// required; without an effect object the rest is still applied and the result is true.
bool unit_camera_controller::refresh_mode() {
  engine::camera* c = camera.get();
  if (!c) return false;
  c->orthographic_size = ortho_size_proper();
  c->owner().transform().set_position(pos_proper());
  set_culling_mask(target_type_);
  set_effect_visible(target_type_ == target_type_t::SKILL || target_type_ == target_type_t::SKILL_ING);
  return true;
}

bool unit_camera_controller::set_culling_mask(target_type_t in_target_type) {
  const auto& layers = layer_mgr::instance();
  // The trainer layer is drawn only in the fighter view, while the skill views add the side's
  // skill and its own background. The opposing team's layers are named in no view.
  switch (in_target_type) {
    case target_type_t::UNIT:
      return set_culling_mask({"bg", "trainer", layers.get_layer_name_team(team)});
    case target_type_t::SKILL:
    case target_type_t::SKILL_ING:
      return set_culling_mask({"bg", layers.get_layer_name_skill(team), layers.get_layer_name_team(team),
                               layers.get_layer_name_bg_team(team)});
  }
  return false;
}

// Builds one bit per layer: layers 8 and 10 give 256 + 1024 = 1280. Empty and unknown names are
// skipped, so one bad name does not spoil the others.
bool unit_camera_controller::set_culling_mask(const std::vector<std::string>& in_layer_names) {
  engine::camera* c = camera.get();
  if (!c || in_layer_names.empty()) return false;
  std::uint32_t mask = 0;
  const auto& layers = layer_mgr::instance();
  for (const auto& name : in_layer_names) {
    const int layer = name.empty() ? -1 : layers.name_to_layer(name);
    // The range test also protects the shift, which is undefined for 32 or more on a 32-bit value.
    if (layer >= 0 && layer < 32) mask |= 1u << static_cast<unsigned>(layer);
  }
  // A mask of 0 would draw nothing, so the previous mask is kept instead.
  if (mask == 0) return false;
  c->culling_mask = mask;
  return true;
}

// Applies the rule of refresh_mode to a type passed in, without changing the stored target type.
bool unit_camera_controller::refresh_effect(target_type_t in_target_type) {
  return set_effect_visible(in_target_type == target_type_t::SKILL || in_target_type == target_type_t::SKILL_ING);
}

bool unit_camera_controller::set_effect_visible(bool in_is_visible) {
  engine::game_object* e = game_obj_effect.get();
  if (!e) return false;
  e->set_active(in_is_visible);
  return true;
}

float unit_camera_controller::ortho_size_proper() const {
  const auto& cams = ns_camera::camera_mgr::instance();
  // Both skill views share one size, so going from SKILL to SKILL_ING moves the camera without
  // zooming.
  switch (target_type_) {
    case target_type_t::SKILL:
    case target_type_t::SKILL_ING: return cams.ortho_size_battle_unit();
    default: return cams.ortho_size_normal_unit();
  }
}

engine::vec3 unit_camera_controller::pos_proper() const {
  switch (target_type_) {
    case target_type_t::SKILL: return pos_skill();
    case target_type_t::SKILL_ING: return pos_skill_ing();
    default: return pos_base();
  }
}

engine::vec3 unit_camera_controller::pos_base() const {
  // In landscape both sides use the same centred position; in portrait the cameras shift in
  // opposite directions, and the one for team 0 also sits 2 units lower.
  if (game_mgr::instance().is_mode_horizontal()) return {0.0f, 0.0f, Z};
  return team == 1 ? engine::vec3{1.3f, 0.0f, Z} : engine::vec3{-1.3f, -2.0f, Z};
}

engine::vec3 unit_camera_controller::pos_skill() const {
  const ns_unit::unit* u = ns_unit::unit_mgr::instance().get_alive_unit(team);
  if (!u || !ns_skill_obj::skill_obj_mgr::instance().get_skill_obj_controller(team)) return {};
  const engine::vec3 weapon = u->find_pos(static_cast<int>(style::WEAPON));
  const float offset = game_mgr::instance().is_mode_horizontal() ? 1.5f : 1.0f;
  // Team 0 looks to the right of its weapon and team 1 to the left. In landscape a weapon at x =
  // -3 puts the team 0 camera at -1.5.
  return {team == 0 ? weapon.x + offset : weapon.x - offset, weapon.y, Z};
}

engine::vec3 unit_camera_controller::pos_skill_ing() const {
  const auto* c = ns_skill_obj::skill_obj_mgr::instance().get_skill_obj_controller(team);
  if (!c) return {};
  const engine::vec3 target = c->position_target_battle();
  // A slash gets a wider offset than other styles. With the target at (2, 0), team 0 looks at (4,
  // 0.5) for a slash and at (3.5, 0.5) otherwise; for team 1 the offset is subtracted, giving x =
  // 0 or 0.5.
  const float offset = c->style_battle() == static_cast<int>(style::SLASH) ? 2.0f : 1.5f;
  return {team == 0 ? target.x + offset : target.x - offset, target.y + 0.5f, Z};
}

}  // namespace ns_scene_control
