// The loading controller's template: the busy indicator, the default loading
// screen and the dungeon screen, laid out on stretched anchors so that the
// same template reads well in portrait and in landscape; each screen's
// backdrop is the picture drawn for the layout it is shown in.
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/bg/backdrop.h"
#include "game/ui/bg/bg.h"
#include "game/ui/loading/loading.h"
#include "game/ui/skin/skin.h"

namespace ns_loading {

namespace {

using engine::ui::anchor_preset;
using engine::ui::text_anchor;
using ns_skin::placement;

// Builds the same gauge for both screens: a framed bar stretched along the bottom at in_y, a fill
// inside it and a percent text over the fill. The gauge_loading component sits on the frame with
// its two parts already wired, and the returned pointer is what each screen keeps to drive it.
gauge_loading* make_gauge(engine::game_object& in_parent, float in_y) {
  engine::ui::image* frame = ns_skin::panel(
      in_parent, "gauge", {anchor_preset::bottom_stretch, {0.0f, in_y}, {-160.0f, 34.0f}, true}, "gauge_frame");
  // The stretched fill is 8 units smaller than the frame in both directions, which leaves a 4 unit
  // border of the frame showing on each side.
  engine::ui::image* fill = engine::ui::factory::make_image(
      frame->owner(), "fill", {anchor_preset::stretch_all, {0.0f, 0.0f}, {-8.0f, -8.0f}, true},
      ns_skin::sprite("gauge_fill_exp"), engine::color::white(), engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  fill->set_fill_origin(engine::ui::origin_horizontal::left);
  // Starts empty to agree with the "0%" text until set_info writes both.
  fill->set_fill_amount(0.0f);
  fill->raycast_target = false;
  engine::ui::text* value = ns_skin::text(frame->owner(), "txt_value", ns_skin::full(), "0%", 20.0f, ns_skin::paper);
  auto* outline = value->owner().add_component<engine::ui::outline>();
  outline->set_effect_color({0.0f, 0.0f, 0.0f, 0.6f});
  auto* g = frame->owner().add_component<gauge_loading>();
  g->img_fill = fill;
  g->txt_value = value;
  return g;
}

}  // namespace

void register_loading_templates(engine::runtime& in_rt) {
  // Registration only stores this recipe. The lambda captures nothing and builds from the root it
  // is handed, so it doesn't depend on anything local to this function.
  in_rt.templates().add(CONTROLLER_PATH, [](engine::game_object& root) {
    // Must come first: rect_of(&root) is used below without a null check, and the stretched
    // children need a parent rect to stretch in.
    engine::ui::ensure_rect_transform(root);
    auto* root_rect = engine::ui::rect_of(&root);
    root_rect->set_anchor_preset(anchor_preset::stretch_all);
    root_rect->set_size_delta({0.0f, 0.0f});
    // Over every other canvas.
    auto* cv = root.add_component<engine::ui::canvas>();
    cv->set_sort_order(20000);
    auto* scaler = root.add_component<engine::ui::canvas_scaler>();
    scaler->ui_scale_mode = engine::ui::scale_mode::scale_with_screen_size;
    scaler->reference_resolution = {1280.0f, 720.0f};
    // Halfway between fitting the width and fitting the height, so neither portrait nor landscape
    // alone decides the scale.
    scaler->match_width_or_height = 0.5f;

    // --- the default screen: the title's meadow, drawn for the layout ---
    engine::game_object& screen = engine::ui::factory::make_rect(root, "loading", ns_skin::full())->owner();
    // Creation order is drawing order among siblings: backdrop first, then the dim layer, then
    // texts and panels. Adding the dim later would darken the title as well.
    ns_bg::make_backdrop(screen, "backdrop", "title_bg");
    engine::ui::factory::make_image(screen, "dim", ns_skin::full(), ns_skin::sprite("white"), {0.06f, 0.07f, 0.14f, 0.72f})
        ->raycast_target = false;
    auto* l = screen.add_component<loading>();
    l->txt_title = ns_skin::text(screen, "txt_title", {anchor_preset::top_stretch, {0.0f, -120.0f}, {-80.0f, 96.0f}, true},
                                 "", 72.0f, ns_skin::gold);
    l->txt_title->set_style(engine::ui::font_style::bold);
    l->txt_title->owner().add_component<engine::ui::shadow>()->set_effect_distance({3.0f, -3.0f});
    l->txt_scene = ns_skin::text(screen, "txt_scene", {anchor_preset::top_stretch, {0.0f, -222.0f}, {-80.0f, 44.0f}, true},
                                 "", 30.0f, ns_skin::paper);
    // Decorations: the capture capsule on either side of the title.
    engine::game_object& deco = engine::ui::factory::make_rect(screen, "contents", ns_skin::full())->owner();
    // side gives both the name and the mirrored position: -1 puts capsule_left at x = -230, +1
    // puts capsule_right at x = 230.
    for (float side : {-1.0f, 1.0f}) {
      engine::ui::image* cap = engine::ui::factory::make_image(
          deco, side < 0.0f ? "capsule_left" : "capsule_right",
          {anchor_preset::middle_center, {side * 230.0f, 40.0f}, {96.0f, 96.0f}, true}, ns_skin::sprite("capsule"));
      cap->set_preserve_aspect(true);
      cap->raycast_target = false;
    }
    // Both capsules hang under this one object, so the screen can address them together through a
    // single pointer.
    l->game_obj_contents = &deco;

    // Tip panel.
    engine::ui::image* tip_panel = ns_skin::panel(
        screen, "tip", {anchor_preset::bottom_stretch, {0.0f, 200.0f}, {-160.0f, 170.0f}, true}, "panel_main");
    auto* tip = tip_panel->owner().add_component<tip_loading>();
    tip->txt_title = ns_skin::text(tip_panel->owner(), "txt_title",
                                   {anchor_preset::top_stretch, {0.0f, -30.0f}, {-48.0f, 40.0f}, true}, "", 26.0f,
                                   ns_skin::ink);
    tip->txt_title->set_style(engine::ui::font_style::bold);
    // Stretched over the panel but 64 units shorter and centred 20 lower: in the 170 high panel
    // that gives 106 units of text, with 52 free above for the tip's title and 12 below.
    tip->txt_desc = ns_skin::text(tip_panel->owner(), "txt_desc",
                                  {anchor_preset::stretch_all, {0.0f, -20.0f}, {-48.0f, -64.0f}, true}, "", 24.0f,
                                  ns_skin::ink);
    // Long tips shrink to stay in the box, from 24 down to 14 at the smallest.
    tip->txt_desc->set_best_fit(true, 14, 24);
    l->tip = tip;
    l->gauge = make_gauge(screen, 130.0f);

    // --- the dungeon screen: the chapter tier's hall, drawn for the layout ---
    engine::game_object& dungeon = engine::ui::factory::make_rect(root, "loading_dungeon", ns_skin::full())->owner();
    // Tier 1 is just the starting picture; set_chapter changes the hall through the pointer stored
    // in d->backdrop, and returns false if that pointer is null.
    ns_bg::backdrop* dungeon_backdrop = ns_bg::make_backdrop(dungeon, "backdrop", ns_bg::tier_picture_name(1));
    engine::ui::factory::make_image(dungeon, "dim", ns_skin::full(), ns_skin::sprite("white"), {0.06f, 0.07f, 0.14f, 0.35f})
        ->raycast_target = false;
    auto* d = dungeon.add_component<loading_dungeon>();
    d->backdrop = dungeon_backdrop;
    d->font_normal = "en";
    d->font_vietnam = "vi";
    d->font_noto = "ja";
    d->txt_title = ns_skin::text(dungeon, "txt_title", {anchor_preset::middle_stretch, {0.0f, 60.0f}, {-80.0f, 110.0f}, true},
                                 "", 80.0f, ns_skin::paper);
    d->txt_title->set_style(engine::ui::font_style::bold);
    d->txt_title->owner().add_component<engine::ui::outline>()->set_effect_color({0.1f, 0.08f, 0.2f, 1.0f});
    // Same height as on the default screen, so the bar sits in the same place whichever screen is
    // shown.
    d->gauge = make_gauge(dungeon, 130.0f);

    // --- the busy indicator ---
    engine::ui::image* ind_bg = engine::ui::factory::make_image(
        root, "indicator", {anchor_preset::bottom_right, {-20.0f, 20.0f}, {84.0f, 84.0f}, true},
        ns_skin::sprite("white"), {0.0f, 0.0f, 0.0f, 0.0f});
    // The spinner is a child of the transparent corner image. The indicator component lives on the
    // parent and turns only this child, while show and hide switch the parent and so take both
    // along.
    engine::ui::image* spinner = engine::ui::factory::make_image(
        ind_bg->owner(), "contents", {anchor_preset::middle_center, {0.0f, 0.0f}, {64.0f, 64.0f}, true},
        ns_skin::sprite("capsule"));
    spinner->raycast_target = false;
    auto* ind = ind_bg->owner().add_component<loading_indicator>();
    ind->contents_transform = &spinner->owner().transform();

    // Added once the screens and the indicator exist, because their pointers are handed over right
    // here.
    auto* c = root.add_component<loading_controller>();
    c->indicator = ind;
    c->loading_ = l;
    c->loading_dungeon_fishing = d;
    // Created after both screens so that it draws over them; it stays invisible while its text is
    // empty.
    c->txt_debug = ns_skin::text(root, "txt_debug", {anchor_preset::top_left, {12.0f, -12.0f}, {400.0f, 24.0f}, false},
                                 "", 16.0f, ns_skin::paper, text_anchor::upper_left);
  });
}

}  // namespace ns_loading
