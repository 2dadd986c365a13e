/*
 * Builds the login screen in code and registers the start-up scenes with the runtime. shape_of and
 * make_screen are the common ground of the start-up builders: the first decides between portrait
 * and landscape, the second makes the camera and the canvas for that shape. The login builder then
 * adds its parts, hands each component the pointers it works with, and calls init only after that.
 * The scene object is made last and switched on when its loaders are in place.
 */
#include "game/scenes/startup/startup_scenes.h"

#include <memory>

#include "engine/core/runtime.h"
#include "engine/motion/animator.h"
#include "engine/motion/curve.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/factory.h"
#include "game/collection/pet_view/pet_picture.h"
#include "game/core/game_enum.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/palette/palette.h"
#include "game/core/text/text_form.h"
#include "game/net_save/version/version_mgr.h"
#include "game/scenes/startup/loaders.h"
#include "game/scenes/startup/scene_intro.h"
#include "game/scenes/startup/scene_login.h"
#include "game/scenes/startup/scene_setting.h"
#include "game/scenes/startup/startup_screen.h"
#include "game/scenes/startup/story_view.h"
#include "game/scenes/startup/title.h"
#include "game/ui/bg/backdrop.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/screen_root.h"
#include "game/ui/skin/skin.h"
#include "game/ui/screen/resolution.h"
#include "game/scenes/core/util_scene_info.h"

namespace ns_scene_startup {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;

// Only a screen higher than wide is portrait: 720 by 1280 is, while a square one counts as
// landscape. Without a renderer it is landscape too, with the reference size that screen_shape
// starts with.
screen_shape shape_of(engine::runtime& rt) {
  screen_shape s;
  auto* screen = engine::renderer::find(rt);
  s.portrait = screen && screen->height() > screen->width();
  if (s.portrait) s.ref = {720.0f, 1280.0f};
  return s;
}

engine::game_object& make_screen(engine::runtime& rt, const screen_shape& in_shape) {
  engine::game_object* cam = rt.create_object("Main Camera");
  cam->set_tag("MainCamera");
  cam->transform().set_local_position({0.0f, 0.0f, -10.0f});
  cam->add_component<engine::camera>()->background = {0.08f, 0.10f, 0.16f, 1.0f};
  engine::ui::event_system::install(rt);
  // The reset belongs before the new popup layers, which the builders make with make_popup_layers
  // once their own parts are on the canvas.
  ns_popup::popup_mgr::instance().reset();
  engine::game_object& ui = factory::make_canvas(rt, "ui", in_shape.ref, 0.5f)->owner();
  lib_resolution_checker::fit_canvas(ui);
  return ui;
}

namespace {

// Makes a clip that plays once and moves two values together: alpha between the given ends, and
// scale from in_scale_from to 1. A start scale of 1 therefore gives a plain fade.
std::shared_ptr<engine::animation_clip> fade_clip(const char* in_name, float in_from, float in_to, float in_scale_from,
                                                  float in_length) {
  auto clip = std::make_shared<engine::animation_clip>();
  clip->name = in_name;
  clip->length = in_length;
  clip->loop = false;
  clip->properties.push_back({"", "alpha", engine::curve::line(0.0f, in_from, in_length, in_to)});
  clip->properties.push_back({"", "scale", engine::curve::line(0.0f, in_scale_from, in_length, 1.0f)});
  return clip;
}

// One builder for both shapes: the placements are chosen by shape.portrait as the parts are made,
// so a later change of the screen's shape does not move them by itself.
void build_login(engine::runtime& rt) {
  const screen_shape shape = shape_of(rt);
  engine::game_object& ui = make_screen(rt, shape);
  engine::game_object& back = factory::make_rect(ui, "back", ns_skin::full())->owner();
  ns_bg::make_backdrop(back, "bg", "title_bg");

  // The logo with its show and hide animation.
  const factory::placement logo_place =
      shape.portrait ? factory::placement{anchor_preset::top_center, {0, -200}, {640, 267}, true}
                     : factory::placement{anchor_preset::top_center, {0, -70}, {720, 300}, true};
  auto* logo_root = factory::make_rect(ui, "title", logo_place);
  auto* t = logo_root->owner().add_component<ns_scene_login::title>();
  auto* logo = factory::make_image(logo_root->owner(), "logo", ns_skin::full(), nullptr);
  // The two logo boxes differ a little in ratio (640 by 267 is about 2.397, 720 by 300 is 2.4);
  // keeping the sprite's own aspect avoids stretching it to either.
  logo->set_preserve_aspect(true);
  logo->owner().add_component<engine::ui::canvas_group>();
  auto* anim = logo->owner().add_component<engine::animator>();
  // The state names are title_ani's own constants, so both sides use the same ones. Showing takes
  // 0.6 seconds and grows the logo from 0.85 to full size; hiding takes 0.3 and leaves the size
  // alone.
  anim->add_state(ns_scene_login::title_ani::ANI_NAME_SHOW, fade_clip("show", 0.0f, 1.0f, 0.85f, 0.6f));
  anim->add_state(ns_scene_login::title_ani::ANI_NAME_HIDE, fade_clip("hide", 1.0f, 0.0f, 1.0f, 0.3f));
  auto* ani = logo->owner().add_component<ns_scene_login::title_ani>();
  ani->animator_ = anim;
  t->img_title_ = logo;
  t->title_ani_ = ani;
  t->sprite_title_eng_ = ns_skin::bg_sprite("title_logo");
  // Both language slots hold the same sprite, so the logo is the same whichever one is used.
  t->sprite_title_kr_ = t->sprite_title_eng_;
  // Runs after the image, the animation and the sprites are set. The controller below follows the
  // same order, and gets a title that is already initialised.
  t->init();
  auto* controller = logo_root->owner().add_component<ns_scene_login::title_controller>();
  controller->title_ = t;
  controller->init();

  // Three of the creatures on the meadow, turned towards the path.
  struct standing {
    // The number of the creature, given both to make and to set_dir. The two positions are offsets
    // from the bottom centre, and size is the side of a square holder.
    int pet;
    engine::vec2 land, port;
    float size;
    game_enum::dir dir;
  };
  const standing creatures[] = {
      {0, {-470, 150}, {-230, 480}, 210, game_enum::dir::RIGHT},
      {1, {470, 150}, {230, 480}, 210, game_enum::dir::LEFT},
      {2, {-300, 250}, {0, 560}, 150, game_enum::dir::RIGHT},
  };
  for (const auto& c : creatures) {
    auto* holder = factory::make_rect(
        ui, "creature", {anchor_preset::bottom_center, shape.portrait ? c.port : c.land, {c.size, c.size}, true});
    // A picture that could not be made comes back null; its holder then stays empty and the rest
    // of the screen is still built.
    if (auto* picture = ns_pet::picture::make(c.pet, 1.0f, &holder->owner()))
      ns_pet::picture::set_dir(picture, c.pet, c.dir);
  }

  // The gauge along the bottom.
  auto* gauge_root = factory::make_rect(
      ui, "gauge", {anchor_preset::bottom_center, {0, shape.portrait ? 150.0f : 70.0f}, {shape.portrait ? 560.0f : 760.0f, 64}, true});
  factory::make_image(gauge_root->owner(), "track", {anchor_preset::bottom_stretch, {0, 0}, {0, 18}, true}, nullptr,
                      {0.10f, 0.12f, 0.20f, 0.75f});
  // Has the same placement as the track, so that it covers the track exactly when full. It is
  // filled horizontally, and loading_gauge gets the pointer to it below.
  auto* fill = factory::make_image(gauge_root->owner(), "fill", {anchor_preset::bottom_stretch, {0, 0}, {0, 18}, true},
                                   nullptr, ns_skin::gold, engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  auto* gauge_text = ns_skin::text(gauge_root->owner(), "text", {anchor_preset::top_stretch, {0, 0}, {0, 40}, true}, "",
                                   26.0f, ns_skin::paper);
  // Over the meadow and the path it reads against an ink rim, as the version.
  gauge_text->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
  auto* gauge = gauge_root->owner().add_component<ns_scene_login::loading_gauge>();
  gauge->img_ = fill;
  gauge->txt_ = gauge_text;

  // The two buttons, invisible until the player may press them.
  auto* list_root = factory::make_rect(
      ui, "buttons",
      shape.portrait ? factory::placement{anchor_preset::bottom_center, {0, 240}, {460, 260}, true}
                     : factory::placement{anchor_preset::bottom_center, {0, 90}, {760, 110}, true});
  auto* group = list_root->owner().add_component<engine::ui::canvas_group>();
  // In landscape the centres stand 380 apart and each button is 340 wide, which leaves a gap of
  // 40. In portrait two buttons of 110 in a box of 260 leave the same 40.
  const factory::placement start_place =
      shape.portrait ? factory::placement{anchor_preset::top_center, {0, 0}, {420, 110}, true}
                     : factory::placement{anchor_preset::middle_center, {-190, 0}, {340, 104}, true};
  const factory::placement load_place =
      shape.portrait ? factory::placement{anchor_preset::bottom_center, {0, 0}, {420, 110}, true}
                     : factory::placement{anchor_preset::middle_center, {190, 0}, {340, 104}, true};
  auto* btn_start = ns_skin::button(list_root->owner(), "btn_start", start_place, "green",
                                    lang_mgr::instance().get_text("GAME_START"), 34.0f);
  auto* btn_load = ns_skin::button(list_root->owner(), "btn_load", load_place, "blue",
                                   lang_mgr::instance().get_text("GAME_LOAD"), 28.0f);
  auto* list = list_root->owner().add_component<ns_scene_login::btn_list>();
  list->canvas_group_ = group;
  list->btn_start_ = btn_start;
  list->btn_load_ = btn_load;
  list->start_pos_pair_ = start_place.position;
  // The place of the start button without its neighbour, in the middle of the box. In portrait it
  // hangs from the top edge, and (260 - 110) / 2 = 75 units down leaves as much above as below.
  list->start_pos_alone_ = shape.portrait ? engine::vec2{0.0f, -75.0f} : engine::vec2{0.0f, 0.0f};
  // The group, the buttons and both positions must be set before this call.
  list->init();
  // The click listeners hold a ref and not the bare pointer, so a click after the list is gone
  // does nothing.
  engine::ref<ns_scene_login::btn_list> l(list);
  btn_start->on_click.add_listener([l] {
    if (l) l->onGameStartClick();
  });
  btn_load->on_click.add_listener([l] {
    if (l) l->onGameLoadClick();
  });
  // Done after the list's init, so the load button is hidden when the builder ends, whatever init
  // did with it.
  btn_load->owner().set_active(false);

  // The version in a corner.
  // On the meadow it reads against an ink rim.
  ns_skin::text(ui, "version", {anchor_preset::bottom_right, {-16, 12}, {300, 30}, true},
                core_text::format(lang_mgr::instance().get_text("TITLE_VERSION"),
                                  {ns_version::version_mgr::instance().version_client()}),
                20.0f, ns_skin::paper, engine::ui::text_anchor::middle_right)
      ->owner()
      .add_component<engine::ui::outline>()
      ->set_effect_color(ns_palette::outline);
  ns_ui::screen::make_popup_layers(ui);

  // The scene object with its two loaders.
  engine::game_object* scene = rt.create_object("login");
  // Kept inactive while the components are added and the loaders assigned, so that scene_login
  // does not start with null loader pointers. Switching it on must stay the last step.
  scene->set_active(false);
  auto* json = scene->add_component<ns_scene_login::json_loader>();
  auto* lang = scene->add_component<ns_scene_login::lang_loader>();
  auto* login = scene->add_component<ns_scene_login::scene_login>();
  login->json_loader_ = json;
  login->lang_loader_ = lang;
  scene->set_active(true);
}

}  // namespace

void register_startup_scenes(engine::runtime& rt) {
  using I = ns_scene::scene_enum::index;
  // The portrait and landscape entries differ in index and name only; the builder finds the shape
  // from the screen.
  ns_scene::register_scene_layouts(rt, ns_scene::scene_enum::type::LOGIN, {I::LOGIN_M, "login_m", build_login},
                                   {I::LOGIN_P, "login_p", build_login});
  register_intro_scenes(rt);
  // The inline forwarder in scene_setting.h, which passes the call on to the function of the same
  // name in ns_scene_setting.
  register_setting_scenes(rt);
  ns_scene_story::register_story_scenes(rt);
}

}  // namespace ns_scene_startup
