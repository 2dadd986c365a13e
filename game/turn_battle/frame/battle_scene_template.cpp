#include "game/turn_battle/frame/battle_scene_template.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/skill_obj/skill_obj_template.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/content/fx_content.h"
#include "game/turn_battle/ui/command/command_templates.h"
#include "game/turn_battle/ui/command/command_controller.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/turn_battle/states/capture.h"
#include "game/turn_battle/states/escape_change.h"
#include "game/turn_battle/ui/hud.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/screen/resolution.h"

namespace ns_scene_control {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;

float battle_camera_size(bool in_is_portrait, float in_aspect) { return in_is_portrait ? 4.8f * in_aspect : 4.6f; }

// The background picture is 7.2 units tall; it covers the view in landscape.
// In portrait it is a little taller than the view and sits a little low, so
// that its floor still reaches the screen's foot under the lowered camera
// and its wall ends well above the enemy.
float battle_bg_height(bool in_is_portrait, float in_camera_size) {
  return in_is_portrait ? 2.18f * in_camera_size : 9.4f;
}

// In portrait the command menu takes the lower third of the screen: the
// camera looks below the field's middle, so the player's creature (the
// lower one) stands with its floor mark above the menu.
float battle_camera_y(bool in_is_portrait, float in_camera_size) {
  return in_is_portrait ? -0.12f * in_camera_size : 0.0f;
}
float battle_bg_y(bool in_is_portrait, float in_camera_size) {
  return in_is_portrait ? -0.0355f * in_camera_size : 0.0f;
}

bool battle_camera_fit::check_exception_internal() {
  int w = 0, h = 0;
  if (!lib_resolution_checker::resolution_setting::screen_size(w, h) || w < 1 || h < 1) return false;
  const float now = static_cast<float>(h) / static_cast<float>(w);
  // Only a portrait field fitted before follows a portrait window.
  if (h <= w || !(aspect > 1.0f)) return false;
  const float scale = now / aspect;
  aspect = now;
  // The camera's and the background's heights follow its size.
  if (engine::camera* c = camera.get()) {
    c->orthographic_size *= scale;
    engine::vec3 p = c->owner().transform().local_position();
    c->owner().transform().set_local_position({p.x, p.y * scale, p.z});
  }
  if (engine::game_object* bg = bg_parent.get()) {
    engine::vec3 s = bg->transform().local_scale();
    bg->transform().set_local_scale({s.x * scale, s.y * scale, s.z});
    engine::vec3 p = bg->transform().local_position();
    bg->transform().set_local_position({p.x, p.y * scale, p.z});
  }
  return true;
}

battle_scene_objects build_battle_scene(engine::runtime& rt, const char* in_scene_name, battle_hud_kind in_hud) {
  battle_scene_objects out;
  // Backgrounds and skill objects load through the game's loader, kept across scenes.
  if (!ns_loader::resource_loader::instance()) {
    engine::game_object* loader = rt.create_object("resource_loader");
    rt.dont_destroy_on_load(loader);
    loader->add_component<ns_loader::resource_loader>();
  }
  auto* screen = engine::renderer::find(rt);
  out.portrait = screen && screen->height() > screen->width();
  const float aspect = screen && screen->width() > 0 ? static_cast<float>(screen->height()) / screen->width() : 0.5625f;

  // The camera hangs under the parent the camera manager shakes.
  engine::game_object* camera_parent = rt.create_object("camera_parent");
  camera_parent->set_tag(ns_camera::camera_mgr::TAG_CAMERA_PARENT);
  engine::game_object* cam_obj = rt.create_object("Main Camera", camera_parent);
  cam_obj->set_tag("MainCamera");
  out.camera = cam_obj->add_component<engine::camera>();
  out.camera->orthographic_size = battle_camera_size(out.portrait, aspect);
  cam_obj->transform().set_local_position({0.0f, battle_camera_y(out.portrait, out.camera->orthographic_size), -10.0f});
  out.camera->background = {0.12f, 0.10f, 0.18f, 1.0f};

  out.scene = rt.create_object(in_scene_name);
  out.root = rt.create_object("root");
  out.root->set_tag("root");
  out.contents = rt.create_object("contents", out.root);
  out.contents->set_tag("contents");
  out.bg_parent = rt.create_object("bg_parent", out.contents);
  out.bg_parent->transform().set_position({0.0f, battle_bg_y(out.portrait, out.camera->orthographic_size), 5.0f});
  const float bg_scale = battle_bg_height(out.portrait, out.camera->orthographic_size) / 7.2f;
  out.bg_parent->transform().set_local_scale({bg_scale, bg_scale, 1.0f});
  // A later resize of the window fits the field again (the screen watch
  // asks every correction).
  auto* fit = cam_obj->add_component<battle_camera_fit>();
  fit->camera = engine::ref<engine::camera>(out.camera);
  fit->bg_parent = engine::ref<engine::game_object>(out.bg_parent);
  fit->aspect = out.portrait ? aspect : 0.0f;
  engine::game_object* img_root = rt.create_object("img_root", out.contents);
  img_root->set_tag("img_root");
  for (const char* tag : {"team_my", "team_enemy"}) rt.create_object(tag, out.contents)->set_tag(tag);
  // The trainers stand a little behind their creatures.
  engine::game_object* trainer_my = rt.create_object("trainer_my", out.contents);
  trainer_my->transform().set_position(out.portrait ? engine::vec3{-2.2f, -2.4f, 0.0f} : engine::vec3{-7.4f, -1.6f, 0.0f});
  engine::game_object* trainer_enemy = rt.create_object("trainer_enemy", out.contents);
  trainer_enemy->transform().set_position(out.portrait ? engine::vec3{2.2f, 0.1f, 0.0f} : engine::vec3{7.4f, -0.2f, 0.0f});
  auto& battle = ns_battle::battle_mgr::instance();
  battle.set_transform_obj_trainer_my(trainer_my);
  battle.set_transform_obj_trainer_enemy(trainer_enemy);

  ns_skill_obj::make_skill_obj_list(rt, out.contents);
  ns_summon_circle::summon_circle* circle = ns_summon_circle::make_summon_circle(rt, out.contents);
  // The scene objects that play the capture, the escape and the pet change.
  engine::game_object* controllers = rt.create_object("battle_controllers", out.contents);
  controllers->add_component<capture_controller>();
  controllers->add_component<escape_controller>();
  controllers->add_component<pet_change_controller>()->set_summon_circle(circle);
  ns_fx::make_effect_lists(rt, out.contents);
  out.split_view_target = rt.create_object("split_view_target", out.contents);

  // The interface: popup layers and the command menu's place.
  engine::ui::event_system::install(rt);
  ns_popup::popup_mgr::instance().reset();
  const engine::vec2 ref = out.portrait ? engine::vec2{720.0f, 1280.0f} : engine::vec2{1280.0f, 720.0f};
  out.hud = &factory::make_canvas(rt, "hud", ref, 0.5f)->owner();
  lib_resolution_checker::fit_canvas(*out.hud);
  out.command_root =
      &factory::make_rect(*out.hud, "command",
                          out.portrait ? factory::placement{anchor_preset::bottom_stretch, {0, 40}, {-40, 360}, true}
                                       : factory::placement{anchor_preset::bottom_center, {0, 24}, {560, 300}, true})
           ->owner();
  // The command menu, shown when the battle asks the player for a command:
  // its listener stays awake in the command place, the HUD shows and hides
  // the menu's controller beside it.
  command::command_controller* menu = command::make_command_menu(*out.command_root, out.portrait);
  engine::game_object* command_obj = menu ? &menu->owner() : out.command_root;
  out.hud_control =
      in_hud == battle_hud_kind::STAGE
          ? static_cast<ns_scene_game_control::hud_control_abstract*>(
                ns_scene_game_control::make_battle_hud<ns_scene_game_control::hud>(*out.hud, command_obj,
                                                                                  out.portrait))
          : ns_scene_game_control::make_battle_hud<ns_scene_dungeon_maze::hud_dungeon_maze>(*out.hud, command_obj,
                                                                                            out.portrait);
  ns_ui::screen::make_popup_layers(*out.hud);
  return out;
}

}  // namespace ns_scene_control
