// The overlay's template: the mask over the whole canvas (five items
// anchored at its top-left corner, the circle marking the hole), the talk
// boxes at the bottom left and right with their speakers' figures, the
// one-line box at the top, the guide arrow and the skip button in the
// top-right corner. Landscape keeps the talk
// boxes side by side; portrait stacks them above the bottom edge, full width.
#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/fx/unit/unit_templates.h"
#include "game/fx/unit/unit_ui.h"
#include "game/scenes/tutorial/tutorial_overlay.h"
#include "game/turn_battle/ui/battle_talk.h"
#include "game/ui/skin/skin.h"

namespace ns_tutorial {

namespace {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;
using engine::ui::text_anchor;
using ns_skin::placement;

const engine::color k_tint{0.02f, 0.03f, 0.08f, 1.0f};

tutorial_mask_item* make_item(engine::game_object& in_mask, const char* in_name) {
  engine::ui::image* img = factory::make_image(in_mask, in_name, {anchor_preset::top_left, {0, 0}, {0, 0}, true},
                                               nullptr, k_tint);
  img->set_alpha(0.0f);
  img->raycast_target = false;
  engine::game_object& o = img->owner();
  o.set_active(false);
  return o.add_component<tutorial_mask_item>();
}

// The speaker's figure stands in the box's outer corner, its head over the
// box's top edge, turned toward the middle of the screen; the name and the
// line take the rest of the box.
constexpr float k_figure_w = 230.0f;
constexpr float k_figure_h = 320.0f;

talk* make_talk(engine::game_object& in_root, const char* in_name, const placement& in_p, bool in_is_right,
                const char* in_speaker_key) {
  engine::ui::image* back = ns_skin::panel(in_root, in_name, in_p, "panel_dark");
  back->raycast_target = false;
  engine::game_object& box = back->owner();
  box.set_active(false);
  auto* t = box.add_component<talk>();
  if (const auto who = ns_scene_control::find_talk_speaker(in_speaker_key)) {
    engine::game_object& holder =
        factory::make_rect(box, "figure", {in_is_right ? anchor_preset::bottom_right : anchor_preset::bottom_left,
                                           {in_is_right ? -10.0f : 10.0f, 12.0f}, {k_figure_w, k_figure_h}, true})
            ->owner();
    engine::game_object* unit_obj = holder.create_child("unit");
    ns_unit::unit_ui_skeleton* figure = ns_fx::make_ui_figure(*unit_obj, who->figure, k_figure_h);
    figure->set_btn_interactable(false);
    figure->set_flip(in_is_right);
    t->unit_ = figure;
  }
  const float inset = t->unit_ ? k_figure_w - 20.0f : 0.0f;
  const float side = in_is_right ? -1.0f : 1.0f;
  t->txt_name_ = ns_skin::text(box, "txt_name", {in_is_right ? anchor_preset::top_right : anchor_preset::top_left,
                                                 {side * (24.0f + inset), -12.0f}, {360, 40}, true},
                               "", 26.0f, ns_skin::gold,
                               in_is_right ? text_anchor::middle_right : text_anchor::middle_left);
  t->txt_desc_ = ns_skin::text(box, "txt_desc", {anchor_preset::stretch_all, {side * inset * 0.5f, -20}, {-48 - inset, -72}, true},
                               "", 24.0f, ns_skin::paper, text_anchor::upper_left);
  // A long line shrinks to the box rather than losing its end.
  t->txt_desc_->set_best_fit(true, 16, 24);
  t->txt_name_->raycast_target = false;
  t->txt_desc_->raycast_target = false;
  return t;
}

void build(engine::game_object& root) {
  const bool portrait = !game_mgr::instance().is_mode_horizontal();
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_anchor_preset(anchor_preset::stretch_all, true, true);
  r->set_offset_min({0, 0});
  r->set_offset_max({0, 0});
  auto* ui = root.add_component<tutorial_ui>();

  // The mask: a clear full-screen catcher holds the five tinted items.
  engine::ui::image* catcher =
      factory::make_image(root, "mask", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, nullptr,
                          engine::color{0, 0, 0, 0});
  engine::game_object& mask_obj = catcher->owner();
  auto* mask = mask_obj.add_component<tutorial_mask>();
  auto* mask_btn = mask_obj.add_component<engine::ui::button>();
  mask_btn->set_target_graphic(catcher);
  mask_btn->on_click.add_listener([mask] { mask->onClick(); });
  mask->item_top_ = make_item(mask_obj, "item_top");
  mask->item_left_ = make_item(mask_obj, "item_left");
  mask->item_right_ = make_item(mask_obj, "item_right");
  mask->item_bottom_ = make_item(mask_obj, "item_bottom");
  mask->item_circle_ = make_item(mask_obj, "item_circle");
  if (auto* circle_img = mask->item_circle_->owner().get_component<engine::ui::image>()) {
    circle_img->raycast_target = true;
    auto* circle_btn = mask->item_circle_->owner().add_component<engine::ui::button>();
    circle_btn->set_target_graphic(circle_img);
    circle_btn->on_click.add_listener([mask] { mask->onCircleClick(); });
  }
  ui->mask_ = mask;

  // The talk boxes.
  const placement left = portrait ? placement{anchor_preset::bottom_stretch, {0, 260}, {-40, 220}, true}
                                  : placement{anchor_preset::bottom_left, {30, 30}, {600, 200}, true};
  const placement right = portrait ? placement{anchor_preset::bottom_stretch, {0, 30}, {-40, 220}, true}
                                   : placement{anchor_preset::bottom_right, {-30, 30}, {600, 200}, true};
  // Every talk on the left is Miro's, the player's own trainer, in the look
  // the player picked; every talk on the right Brakki's, the boss battles'
  // warden.
  ui->talk_btm_left_ = make_talk(root, "talk_btm_left", left, false, ns_scene_control::SPEAKER_MIRO);
  ui->talk_btm_right_ = make_talk(root, "talk_btm_right", right, true, ns_scene_control::SPEAKER_BRAKKI);

  engine::ui::image* simple_back = ns_skin::panel(
      root, "talk_simple", {anchor_preset::top_stretch, {0, -90}, {portrait ? -40.0f : -320.0f, 80}, true},
      "panel_dark");
  simple_back->raycast_target = false;
  simple_back->owner().set_active(false);
  auto* simple = simple_back->owner().add_component<talk_simple>();
  simple->txt_desc_ = ns_skin::text(simple_back->owner(), "txt_desc",
                                    {anchor_preset::stretch_all, {0, 0}, {-32, -16}, true}, "", 24.0f, ns_skin::paper);
  simple->txt_desc_->raycast_target = false;
  ui->talk_simple_ = simple;

  // The guide arrow points down at the hole's centre.
  engine::ui::text* arrow = ns_skin::text(root, "arrow", {anchor_preset::top_left, {0, 0}, {60, 60}, true}, "V",
                                          48.0f, ns_skin::gold);
  arrow->raycast_target = false;
  arrow->owner().set_active(false);
  ui->game_obj_arrow_ = &arrow->owner();

  engine::ui::button* skip =
      ns_skin::button(root, "btn_skip", {anchor_preset::top_right, {-20, -20}, {150, 60}, true}, "purple",
                      lang_mgr::instance().get_text("TUTO_SKIP"), 22.0f);
  skip->on_click.add_listener([ui] { ui->onSkipClick(); });
  skip->owner().set_active(false);
  ui->game_obj_btn_skip_ = &skip->owner();
}

}  // namespace

void register_templates(engine::runtime& rt) { rt.templates().add(tutorial_controller::TEMPLATE_PATH, build); }

engine::game_object* make_tutorial_layer(engine::runtime& rt, engine::game_object& in_canvas) {
  engine::game_object& layer =
      factory::make_rect(in_canvas, "tutorial", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true})->owner();
  layer.set_tag("tutorial");
  // Under the popups, so the skip question shows above the mask.
  if (engine::game_object* popups = rt.find_with_tag("popup_btm"); popups && popups->parent() == &in_canvas)
    layer.set_sibling_index(popups->sibling_index());
  layer.add_component<tutorial_controller>();
  return &layer;
}

}  // namespace ns_tutorial
