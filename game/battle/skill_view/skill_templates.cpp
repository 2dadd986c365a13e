/*
 * Builds the skill icon, the experience gauge, the strip of skill cells and the skill popup out of
 * engine objects. The builders make the images and labels first or alongside, then store
 * references to them in the widget component, so the widgets need no search through their
 * children. make_list instantiates the cell template that register_templates adds, so registration
 * must come before a strip is made. The three make functions switch their object off while a
 * component is added and wired, because a component that wakes too early would find its references
 * empty.
 */
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/battle/property_view/property_templates.h"
#include "game/battle/skill_view/skill_widgets.h"
#include "game/core/palette/palette.h"
#include "game/ui/popup/popup.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"

namespace ns_skill {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using engine::ui::text_anchor;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;

const color k_muted{0.45f, 0.42f, 0.55f, 1.0f};
const color k_value{0.11f, 0.37f, 0.64f, 1.0f};
// Fills the parent exactly. In the other stretched placements a negative size is an inset shared
// by both sides: {-10, -10} in a 64 by 64 cell leaves a 54 by 54 icon with 5 units of frame around
// it.
const placement k_full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};

using ns_ui::parts::make_label;
using ns_ui::parts::txt;

// A strip cell: a slot frame with the skill's icon, or a "?" marker.
void build_brief_item(engine::game_object& root) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({64, 64});
  auto* frame = root.add_component<engine::ui::image>();
  // Without the skin sprite the image stays plain, but it still serves as the button's target
  // graphic.
  if (auto s = ns_ui::skin::sprite("frame_slot")) {
    frame->set_sprite(s);
    frame->set_type(engine::ui::image_type::sliced);
  }
  auto* b = root.add_component<engine::ui::button>();
  b->set_target_graphic(frame);
  auto* icon = factory::make_image(root, "img_icon", {anchor_preset::stretch_all, {0, 0}, {-10, -10}, true});
  // The icon covers most of the frame, so it lets pointer hits through to the graphic the button
  // uses.
  icon->raycast_target = false;
  icon->set_preserve_aspect(true);
  // Nothing here hides the icon or this panel. A cell shows the right one of the two after
  // skill_brief_using_item::set_info, which turns both off before it picks.
  auto* hidden = ns_ui::parts::make_panel(root, "game_obj_hidden", {anchor_preset::stretch_all, {0, 0}, {-10, -10}, true},
                                          "panel_dark");
  hidden->raycast_target = false;
  auto* mark = make_label(hidden->owner(), "txt", k_full, 34.0f, color::white(), text_anchor::middle_center);
  mark->set_text("?");
  mark->set_style(engine::ui::font_style::bold);
  auto* cell = root.add_component<skill_brief_using_item>();
  cell->img_icon_ = engine::ref<engine::ui::image>(icon);
  cell->game_obj_hidden_ = engine::ref<engine::game_object>(&hidden->owner());
  ns_ui::parts::bind(b, cell, &skill_brief_using_item::onClick);
}

// A caption over a value, for the overview's figures.
engine::ui::text* make_figure(engine::game_object& in_parent, const char* in_name, const placement& in_p,
                              const char* in_caption_key) {
  auto* box = ns_ui::parts::make_panel(in_parent, in_name, in_p, "panel_inner");
  box->raycast_target = false;
  auto* cap = make_label(box->owner(), "txt_caption", {anchor_preset::top_stretch, {0, -6}, {-12, 30}, true}, 20.0f,
                         k_muted, text_anchor::middle_center);
  cap->set_text(txt(in_caption_key));
  cap->set_best_fit(true, 12, 20);
  // In a box 96 high the value's rect is 60 high with its centre 14 below the box's centre, so it
  // runs from 32 under the top edge to 4 above the bottom one and stays clear of the caption's
  // text.
  auto* v = make_label(box->owner(), "txt_value", {anchor_preset::stretch_all, {0, -14}, {-12, -36}, true}, 32.0f,
                       k_value, text_anchor::middle_center);
  v->set_style(engine::ui::font_style::bold);
  // The caller gets the value label, not the box, since the caption is fixed once it is set here.
  return v;
}

// Lays the popup out by fixed offsets from the panel's top edge, so a change to one row's height
// means moving the rows below it. The icon takes 84 to 224, the description 244 to 374, the
// figures 394 to 490, the experience caption 512 to 544 and the gauge 552 to 592, inside a panel
// 660 high.
void build_overview(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  engine::ui::text* title = nullptr;
  engine::game_object& panel = ns_ui::parts::make_dialog_panel(root, 620, 660, title);
  title->set_text(txt("SKILL_OVERVIEW_TITLE"));
  // Added before its parts exist because the close button has to be bound to it. Its references
  // are filled at the end of this function, so skill_overview::init must not run before then.
  auto* p = root.add_component<overview::skill_overview>();
  auto* close = ns_ui::parts::make_close_button(panel);
  // The cast gives bind an object pointer of the same class as the member function, which belongs
  // to the popup base.
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);

  // The icon in its frame, the name and the type beside it.
  auto* frame = ns_ui::parts::make_panel(panel, "pic_frame", {anchor_preset::top_left, {44, -84}, {140, 140}, true},
                                         "frame_slot");
  frame->raycast_target = false;
  auto* pic = factory::make_image(frame->owner(), "img_pic", {anchor_preset::stretch_all, {0, 0}, {-22, -22}, true});
  pic->raycast_target = false;
  pic->set_preserve_aspect(true);
  auto* name = make_label(panel, "txt_title", {anchor_preset::top_left, {206, -90}, {370, 56}, true}, 34.0f,
                          ns_palette::ink, text_anchor::middle_left);
  name->set_style(engine::ui::font_style::bold);
  name->set_best_fit(true, 18, 34);
  auto* prop = ns_property::view::make_obj_property(panel, {anchor_preset::top_left, {206, -162}, {52, 52}, true}, true);
  auto* prop_txt = make_label(panel, "txt_property", {anchor_preset::top_left, {268, -162}, {300, 52}, true}, 26.0f,
                              k_muted, text_anchor::middle_left);

  // The description.
  auto* desc_box = ns_ui::parts::make_panel(panel, "desc", {anchor_preset::top_stretch, {0, -244}, {-88, 130}, true},
                                            "panel_inner");
  desc_box->raycast_target = false;
  auto* desc = make_label(desc_box->owner(), "txt_desc", {anchor_preset::stretch_all, {0, 0}, {-32, -20}, true}, 24.0f,
                          ns_palette::ink, text_anchor::upper_left);
  desc->set_best_fit(true, 14, 24);
  desc->set_line_spacing(1.1f);

  // Level, power and MP side by side.
  auto* lv = make_figure(panel, "lv", {anchor_preset::top_left, {44, -394}, {164, 96}, true}, "SKILL_LV");
  auto* power = make_figure(panel, "power", {anchor_preset::top_center, {0, -394}, {164, 96}, true}, "SKILL_POWER");
  auto* mp = make_figure(panel, "mp", {anchor_preset::top_right, {-44, -394}, {164, 96}, true}, "SKILL_MP");

  // The experience gauge.
  auto* exp_caption = make_label(panel, "txt_exp", {anchor_preset::top_stretch, {0, -512}, {-88, 32}, true}, 22.0f,
                                 k_muted, text_anchor::middle_left);
  exp_caption->set_text(txt("SKILL_EXP"));
  auto* g = make_exp_gauge(panel, {anchor_preset::top_stretch, {0, -552}, {-88, 40}, true});

  p->img_pic_ = engine::ref<engine::ui::image>(pic);
  p->txt_title_ = engine::ref<engine::ui::text>(name);
  p->txt_desc_ = engine::ref<engine::ui::text>(desc);
  p->txt_property_ = engine::ref<engine::ui::text>(prop_txt);
  p->txt_lv_ = engine::ref<engine::ui::text>(lv);
  p->txt_power_ = engine::ref<engine::ui::text>(power);
  p->txt_mp_ = engine::ref<engine::ui::text>(mp);
  p->obj_property_ = engine::ref<ns_property::obj_property>(prop);
  p->exp_gauge_ = engine::ref<exp_gauge_skill>(g);
}

}  // namespace

// The clickable flag decides two things together: whether the frame takes pointer hits and whether
// a button exists at all. An icon that isn't clickable lets hits pass to whatever lies behind it.
pic_skill* make_pic_skill(engine::game_object& in_parent, const placement& in_p, bool in_is_clickable) {
  auto* frame = ns_ui::parts::make_panel(in_parent, "pic_skill", in_p, "frame_slot");
  frame->raycast_target = in_is_clickable;
  engine::game_object& o = frame->owner();
  auto* icon = factory::make_image(o, "img_icon", {anchor_preset::stretch_all, {0, 0}, {-12, -12}, true});
  icon->raycast_target = false;
  icon->set_preserve_aspect(true);
  // The earlier state is put back at the end instead of forcing the object on, so a frame that was
  // inactive stays inactive.
  const bool was_active = o.active_self();
  o.set_active(false);
  auto* w = o.add_component<pic_skill>();
  w->img_icon_ = engine::ref<engine::ui::image>(icon);
  if (in_is_clickable) {
    auto* b = o.add_component<engine::ui::button>();
    b->set_target_graphic(frame);
    ns_ui::parts::bind(b, w, &pic_skill::onClick);
  }
  o.set_active(was_active);
  return w;
}

exp_gauge_skill* make_exp_gauge(engine::game_object& in_parent, const placement& in_p) {
  engine::ui::image* frame = ns_ui::parts::make_panel(in_parent, "exp_gauge", in_p, "gauge_frame");
  frame->raycast_target = false;
  engine::game_object& o = frame->owner();
  // The bar is inset by 4 on each side to sit inside the frame. As a filled image it keeps its
  // full rect and reveals a share of it from the left, so progress is a fill amount and not a
  // width.
  engine::ui::image* fill = factory::make_image(o, "fill", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true},
                                                ns_ui::skin::sprite("gauge_fill_exp"), color::white(),
                                                engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  fill->set_fill_origin(engine::ui::origin_horizontal::left);
  // Starts empty, so the bar shows no progress until exp_gauge_skill::set_gauge supplies a ratio.
  fill->set_fill_amount(0.0f);
  fill->raycast_target = false;
  auto* value = make_label(o, "txt_value", k_full, 22.0f, color::white(), text_anchor::middle_center);
  auto* line = value->owner().add_component<engine::ui::outline>();
  line->set_effect_color({0.0f, 0.0f, 0.0f, 0.6f});
  // Both components sit on this one object: gauge draws the bar and its text, and exp_gauge_skill
  // works out what they should show. The object stays off until the second one holds its reference
  // to the first.
  o.set_active(false);
  auto* g = o.add_component<gauge>();
  g->img_gauge = engine::ref<engine::ui::image>(fill);
  g->txt = engine::ref<engine::ui::text>(value);
  auto* w = o.add_component<exp_gauge_skill>();
  w->gauge_ = engine::ref<gauge>(g);
  o.set_active(true);
  return w;
}

// Makes a strip object with a separate child for the cells, so that the layout group arranges the
// live cells and nothing else.
list* make_list(engine::game_object& in_parent, const placement& in_p, team_type in_team) {
  engine::game_object& o = factory::make_rect(in_parent, in_team == team_type::ENEMY_TEAM ? "skill_list_enemy"
                                                                                          : "skill_list_my", in_p)
                               ->owner();
  engine::game_object& cells = factory::make_rect(o, "cells", k_full)->owner();
  auto* layout = cells.add_component<engine::ui::horizontal_layout_group>();
  // The group places the cells but leaves their size alone, so they keep the 64 by 64 set in
  // build_brief_item. Three cells take 3 * 64 + 2 * 8 = 208 units, centred in the strip.
  layout->spacing = 8.0f;
  layout->child_control_width = false;
  layout->child_control_height = false;
  layout->child_force_expand_width = false;
  layout->child_force_expand_height = false;
  layout->child_alignment = text_anchor::middle_center;
  // The sample cell is parented to the strip and not to the cells object, otherwise it would take
  // a place in the layout. If the instance can't be made, the reference below is left empty.
  engine::game_object* tpl = in_parent.rt().instantiate(BRIEF_ITEM_PATH, &o);
  if (tpl) tpl->set_name("template_item");
  // list::awake reads the template item and the cell parent and builds the first cells, so every
  // field has to be set before the object goes back on.
  o.set_active(false);
  auto* w = o.add_component<list>();
  w->template_path_ = BRIEF_ITEM_PATH;
  w->template_item_ = engine::ref<skill_brief_using_item>(tpl ? tpl->get_component<skill_brief_using_item>() : nullptr);
  w->transform_parent_ = engine::ref<engine::game_object>(&cells);
  w->team_ = in_team;
  o.set_active(true);
  return w;
}

// Must run before the first strip is made: without the cell template list::make_items returns
// false and the strip stays empty. The property view's templates are registered along with the
// skill ones.
void register_templates(engine::runtime& rt) {
  rt.templates().add(BRIEF_ITEM_PATH, build_brief_item);
  ns_popup::register_popup(rt,
                           {ns_popup::popup_enum::index::SKILL_OVERVIEW, "prefab/ui/popup/skill", "skill_overview",
                            "skill_overview", ns_popup::popup_enum::layer::POPUP},
                           build_overview);
  ns_property::view::register_templates(rt);
}

}  // namespace ns_skill
