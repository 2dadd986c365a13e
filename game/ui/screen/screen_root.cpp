/*
 * Builds the common parts of a screen as engine objects. make_screen_root runs prepare_screen,
 * loads the common atlas, picks the reference size from the renderer's shape and returns the
 * canvas object; the other makers then hang a title, a grid, a result line or popup layers under
 * the root they are given. No state is kept here between calls, and callers get plain pointers or
 * references to what was made.
 */
#include "game/ui/screen/screen_root.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/atlas_material.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/screen/resolution.h"

namespace ns_ui::screen {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;

std::string lang_text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

void prepare_screen(engine::runtime& rt) {
  // A main camera that is already there keeps its own background; one is made only when none is
  // found.
  if (!engine::camera::main(rt)) {
    engine::game_object* cam = rt.create_object("Main Camera");
    cam->set_tag("MainCamera");
    cam->add_component<engine::camera>()->background = {0.17f, 0.14f, 0.25f, 1.0f};
  }
  engine::ui::event_system::install(rt);
  ns_popup::popup_mgr::instance().reset();
}

screen_root make_screen_root(engine::runtime& rt, const char* in_name) {
  prepare_screen(rt);
  // A sample opens without the login, which loads the pictures every screen
  // shares (goods, rewards, badges, icons): the sample loads them itself.
  ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);
  auto* r = engine::renderer::find(rt);
  screen_root out;
  // Without a renderer the layout is landscape. Only a strictly taller window counts as portrait:
  // 720x1280 does, while 1000x1000 does not and gets the 1280x720 reference.
  out.portrait = r && r->height() > r->width();
  const engine::vec2 ref = out.portrait ? engine::vec2{720.0f, 1280.0f} : engine::vec2{1280.0f, 720.0f};
  out.root = &factory::make_canvas(rt, in_name, ref, 0.5f)->owner();
  lib_resolution_checker::fit_canvas(*out.root);
  // Made before anything else under the canvas, so siblings added later draw over it. It is no
  // raycast target, so it takes no clicks.
  factory::make_image(*out.root, "backdrop", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, nullptr,
                      {0.27f, 0.23f, 0.39f, 1.0f})
      ->raycast_target = false;
  return out;
}

engine::ui::text* make_title(engine::game_object& in_root, const char* in_key, float in_inset_x, float in_size) {
  // in_inset_x is the total taken off the stretched width, not the inset of each side: 200 leaves
  // 520 of a 720-wide root.
  auto* title = factory::make_text(in_root, "title", {anchor_preset::top_stretch, {0, -40}, {-in_inset_x, 60}, true},
                                   lang_text(in_key), in_size, engine::color::white(),
                                   engine::ui::text_anchor::middle_center, skin::text_language());
  title->set_style(engine::ui::font_style::bold);
  title->raycast_target = false;
  return title;
}

engine::game_object& make_grid(engine::game_object& in_root, const factory::placement& in_p, engine::vec2 in_cell,
                               engine::vec2 in_spacing, int in_columns) {
  engine::game_object& grid = factory::make_rect(in_root, "buttons", in_p)->owner();
  auto* layout = grid.add_component<engine::ui::grid_layout_group>();
  layout->cell_size = in_cell;
  layout->spacing = in_spacing;
  // With the columns fixed, the rows follow from the number of children: 7 buttons in 3 columns
  // take 3 rows.
  layout->constraint = engine::ui::grid_layout_group::constraint_kind::fixed_column_count;
  layout->constraint_count = in_columns;
  return grid;
}

engine::ui::text* make_result_line(engine::game_object& in_root, float in_bottom) {
  auto* result = factory::make_text(in_root, "result", {anchor_preset::bottom_stretch, {0, in_bottom}, {-60, 50}, true},
                                    lang_text("SAMPLE_RESULT_NONE"), 26.0f, {1.0f, 0.976f, 0.6f, 1.0f},
                                    engine::ui::text_anchor::middle_center, skin::text_language());
  result->raycast_target = false;
  return result;
}

void make_popup_layers(engine::game_object& in_root) {
  // The order of this list is the drawing order, so moving an entry changes which popups cover
  // which. There is no check for existing layers: call it once for a root, or the tags appear
  // twice.
  for (const char* tag : {"popup_btm", "popup", "popup_top", "popup_full", "result", "popup_common", "popup_reward",
                          "menu", "notice", "sleep"}) {
    engine::game_object& layer =
        factory::make_rect(in_root, tag, {anchor_preset::stretch_all, {0, 0}, {0, 0}, true})->owner();
    layer.set_tag(tag);
  }
}

}  // namespace ns_ui::screen
