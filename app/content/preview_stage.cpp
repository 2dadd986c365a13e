/*
 * Boots the game and sets up the camera, the tagged contents and a scaled background, then returns
 * pointers to them with the screen's shape. The order matters: each object gets its tag before the
 * manager that looks for it is refreshed. The two size functions are called once, the background's
 * after the camera's, because it takes the finished orthographic size.
 */
#include "app/content/preview_stage.h"

#include "engine/core/handle.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/battle/battle_mgr.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/startup/startup.h"

namespace app {

preview_stage make_preview_stage(engine::runtime& rt, const ortho_size_fn& in_ortho_size, const char* in_background,
                                 const bg_height_fn& in_bg_height, bool in_camera_parent) {
  ns_startup::boot(rt);
  if (!ns_loader::resource_loader::instance()) rt.create_object("loader")->add_component<ns_loader::resource_loader>();

  preview_stage out;
  engine::game_object* parent = nullptr;
  if (in_camera_parent) {
    parent = rt.create_object("camera_parent");
    parent->set_tag(ns_camera::camera_mgr::TAG_CAMERA_PARENT);
  }
  engine::game_object* cam_obj = rt.create_object("Main Camera", parent);
  cam_obj->set_tag("MainCamera");
  cam_obj->transform().set_local_position({0.0f, 0.0f, -10.0f});
  out.cam = cam_obj->add_component<engine::camera>();
  const engine::vec2 screen = out.cam->target_size();
  // A square target counts as landscape. The second argument below is height over width, so
  // 720x1280 passes about 1.78 and 1280x720 passes 0.5625.
  out.portrait = screen.y > screen.x;
  out.cam->orthographic_size = in_ortho_size(out.portrait, screen.y / screen.x);
  out.cam->background = {0.17f, 0.14f, 0.25f, 1.0f};
  if (in_camera_parent) ns_camera::camera_mgr::instance().re_init();

  // The battle manager finds the contents by their tag, as in a battle
  // scene, and the effects ask it where to go.
  out.contents = rt.create_object("contents");
  out.contents->set_tag("contents");
  ns_battle::battle_mgr::instance().refresh_transform();

  out.background = rt.create_object("background", out.contents);
  out.background->transform().set_position({0.0f, 0.0f, 5.0f});
  auto* bgr = out.background->add_component<engine::sprite_renderer>();
  // If the sprite does not load, the background object stays with its renderer, empty and
  // unscaled. Otherwise one factor serves both axes: a wanted height of 7.2 over a sprite 10 units
  // high gives 0.72.
  if (auto bgs = rt.resources().load<engine::sprite>(in_background)) {
    bgr->spr = bgs.asset;
    const float s = in_bg_height(out.portrait, out.cam->orthographic_size) / bgs.asset->world_size().y;
    out.background->transform().set_local_scale({s, s, 1.0f});
  }
  return out;
}

}  // namespace app
