/*
 * Builds the menu and its buttons in code and registers the builders under template paths.
 * register_templates() ties each path to a builder and one of two look tables, so landscape and
 * portrait share the same building code. build_menu() leaves the grids empty and gives each list
 * the path of its button template, from which the buttons are instantiated later. The builders
 * also fill the component fields and choose the object names that the controller looks up.
 * Registration has to come before make_command_menu().
 */
#include "game/turn_battle/ui/command/command_templates.h"

#include <string>

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/property_view/property_templates.h"
#include "game/core/palette/palette.h"
#include "game/turn_battle/ui/command/command_controller.h"
#include "game/turn_battle/ui/command/command_lang.h"
#include "game/turn_battle/ui/command/normal_page.h"
#include "game/turn_battle/ui/command/skill_page.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_scene_control::command {

namespace {

using engine::color;
using engine::vec2;
using engine::ui::anchor_preset;
using engine::ui::image_type;
using engine::ui::text_anchor;
using placement = engine::ui::factory::placement;
namespace factory = engine::ui::factory;
namespace parts = ns_ui::parts;

const color k_muted{0.42f, 0.36f, 0.52f, 1.0f};
const color k_help{0.96f, 0.94f, 1.0f, 1.0f};
const placement k_full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};

// What differs between the two layouts.
struct look {
  bool portrait = false;
  vec2 normal_cell;
  vec2 skill_cell;
  vec2 spacing;
  // Height of the skill page's top bar; the skill grid gives up this much plus a gap of 6.
  float bar = 0.0f;
  // Side of the square icon on a command button; the title's offset and width are derived from it.
  float icon = 0.0f;
  float title = 0.0f;
};
// The cells are sized to fill the menu with two columns and two rows. In landscape (560 x 300) the
// width is 2 * 272 + 12 = 556 and the normal page's height is 2 * 142 + 12 = 296. The skill page
// loses 40 + 6 to its bar, leaving 254, which is exactly 2 * 122 + 10. In portrait the same sum is
// 360 - 50 = 310 = 2 * 150 + 10. Changing a cell, the spacing or the bar means redoing these sums.
const look k_land{false, {272, 142}, {272, 122}, {12, 10}, 40, 84, 32};
const look k_port{true, {334, 172}, {334, 150}, {12, 10}, 44, 100, 36};

// The button template has to come from the same look as the menu, because the grid's cell size and
// the button's inner layout are both worked out from that look's cell.
const char* normal_item_path(const look& in_look) { return in_look.portrait ? PATH_NORMAL_ITEM_M : PATH_NORMAL_ITEM_P; }
const char* skill_item_path(const look& in_look) { return in_look.portrait ? PATH_SKILL_ITEM_M : PATH_SKILL_ITEM_P; }

using ns_ui::parts::txt;

engine::ui::image* img(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                       const char* in_sprite, bool in_sliced = false) {
  auto s = ns_ui::skin::sprite(in_sprite);
  // White leaves the sprite's own colours unchanged. Slicing is used only when the sprite was
  // found; otherwise the image falls back to the simple type.
  auto* i = factory::make_image(in_parent, in_name, in_p, s, color::white(),
                                s && in_sliced ? image_type::sliced : image_type::simple);
  // Decoration must not catch presses, or it would block the button face beneath it.
  i->raycast_target = false;
  if (!in_sliced) i->set_preserve_aspect(true);
  return i;
}

using ns_ui::parts::make_label;

// A face that takes presses: the skin panel with a pressed tint.
engine::ui::button* face(engine::game_object& in_root, vec2 in_size) {
  auto* r = engine::ui::ensure_rect_transform(in_root);
  r->set_size_delta(in_size);
  auto* bg = in_root.add_component<engine::ui::image>();
  // Without the skin sprite the image stays plain, but it is still there for the button to tint
  // and for presses to hit.
  if (auto s = ns_ui::skin::sprite("panel_main")) {
    bg->set_sprite(s);
    bg->set_type(image_type::sliced);
  }
  auto* b = in_root.add_component<engine::ui::button>();
  b->set_target_graphic(bg);
  b->colors.pressed_color = {0.82f, 0.78f, 0.90f, 1.0f};
  return b;
}

skill::obj_mp* mp_label(engine::game_object& in_parent, const placement& in_p, float in_size) {
  auto* t = make_label(in_parent, "obj_mp", in_p, in_size, ns_palette::ink, text_anchor::middle_right);
  t->set_style(engine::ui::font_style::bold);
  // The component sits on the label's own object and points back at its text, so hiding that
  // object hides both. Callers keep the returned component and not the text.
  auto* m = t->owner().add_component<skill::obj_mp>();
  m->txt = engine::ref<engine::ui::text>(t);
  return m;
}

// --- the command button ---------------------------------------------------------------------------

void build_normal_item(engine::game_object& root, const look& in_look) {
  const vec2 cell = in_look.normal_cell;
  auto* b = face(root, cell);
  const float icon = in_look.icon;
  auto* icon_img = img(root, "img_icon", {anchor_preset::middle_left, {16, 0}, {icon, icon}, true}, "icon_skill");
  // The title takes the room right of the icon. In landscape the icon covers x 16 to 100; the
  // title is 272 - 128 = 144 wide and its centre is moved 56 right, so it runs from 120 to 264.
  auto* title =
      make_label(root, "txt_title", {anchor_preset::stretch_all, {icon / 2 + 14, 10}, {-(icon + 44), -40}, true},
                 in_look.title, ns_palette::ink, text_anchor::middle_left);
  title->set_style(engine::ui::font_style::bold);
  // A long translation shrinks from the look's title size down to 16 at the least before it no
  // longer fits.
  title->set_best_fit(true, 16, static_cast<int>(in_look.title));
  auto* mp = mp_label(root, {anchor_preset::bottom_right, {-14, 12}, {160, 34}, true}, 24.0f);
  // Placed 40 above the button's top edge and 52 high, so the arrow stands mostly outside the cell
  // and overlaps the button by 12.
  auto* arrow = img(root, "arrow_help", {anchor_preset::top_center, {0, 40}, {44, 52}, true}, "arrow_help");
  arrow->owner().set_active(false);

  // The component goes on the root because button_list::add_item() looks for it on the
  // instantiated object itself, then calls init() on it at once. The fields below therefore have
  // to be filled within this builder.
  auto* it = root.add_component<normal::item>();
  it->sprite_icon_skill = ns_ui::skin::sprite("icon_skill");
  it->sprite_icon_defense = ns_ui::skin::sprite("icon_defense");
  it->sprite_icon_dodge = ns_ui::skin::sprite("icon_dodge");
  it->sprite_icon_wait = ns_ui::skin::sprite("icon_wait");
  it->sprite_icon_change = ns_ui::skin::sprite("icon_change");
  it->sprite_icon_escape = ns_ui::skin::sprite("icon_escape");
  it->img_icon = engine::ref<engine::ui::image>(icon_img);
  it->txt_title = engine::ref<engine::ui::text>(title);
  it->obj_mp_label = engine::ref<skill::obj_mp>(mp);
  it->game_obj_arrow_help = engine::ref<engine::game_object>(&arrow->owner());
  parts::bind(b, it, &normal::item::onClick);
}

// --- the skill button -----------------------------------------------------------------------------

void build_skill_item(engine::game_object& root, const look& in_look) {
  const vec2 cell = in_look.skill_cell;
  face(root, cell);
  // The recommendation's frame around the whole button.
  auto* highlight = img(root, "highlight", {anchor_preset::stretch_all, {0, 0}, {14, 14}, true}, "frame_select", true);
  highlight->owner().set_active(false);

  // The picture is a square that leaves 11 above and below it: 122 - 22 = 100 in landscape, 150 -
  // 22 = 128 in portrait. The text column's left edge follows from it, 12 + 100 + 12 = 124 in
  // landscape.
  const float pic = cell.y - 22;
  auto* frame = parts::make_panel(root, "pic_frame", {anchor_preset::middle_left, {12, 0}, {pic, pic}, true},
                                  "frame_slot");
  frame->raycast_target = false;
  // The size of -12 insets the picture by 6 on each side, so the frame's border stays visible
  // around it.
  auto* picture = factory::make_image(frame->owner(), "img_pic", {anchor_preset::stretch_all, {0, 0}, {-12, -12}, true});
  picture->raycast_target = false;
  picture->set_preserve_aspect(true);
  // Made after the picture and under the same frame, this cover spans the whole frame. At 0.7
  // opacity the skill remains recognisable beneath it. The lock image is its child, so one
  // set_active() on the cover switches both.
  auto* lock = parts::make_panel(frame->owner(), "lock", k_full, "panel_dark");
  lock->raycast_target = false;
  lock->set_color({1, 1, 1, 0.7f});
  img(lock->owner(), "img_lock", {anchor_preset::middle_center, {0, 0}, {pic * 0.45f, pic * 0.45f}, true}, "badge_lock");
  lock->owner().set_active(false);
  auto* rec = img(root, "recommand", {anchor_preset::top_left, {4, -4}, {40, 40}, true}, "badge_recommend");
  rec->owner().set_active(false);

  // To the right of the picture: the type and its matchup, the name (in
  // Korean), then the power and the MP.
  const float x0 = 12 + pic + 12;
  const float mark = in_look.portrait ? 42.0f : 36.0f;
  auto* type_icon = img(root, "img_property", {anchor_preset::top_left, {x0, -8}, {mark, mark}, true},
                        "element_icon-Sheet1");
  auto* adv = ns_property::view::make_obj_advantage(
      root, {anchor_preset::top_left, {x0 + mark + 6, -8}, {mark, mark}, true}, false);
  // The name sits between the marks and the power's line, clear of both.
  const float name_h = in_look.portrait ? 34.0f : 24.0f;
  const float name_size = in_look.portrait ? 26.0f : 20.0f;
  // In landscape the marks end 8 + 36 = 44 below the top; the name starts at 45 and ends at 69,
  // which is 53 above the bottom edge, while the power's box reaches up to 10 + 40 = 50. In
  // portrait the name runs from 52 to 86, leaving 64 below it. A larger mark or name height has to
  // be checked against that limit of 50.
  auto* name = make_label(
      root, "txt_title",
      {anchor_preset::top_left, {x0, (in_look.portrait ? -10.0f : -9.0f) - mark}, {cell.x - x0 - 10, name_h}, true},
      name_size, ns_palette::ink, text_anchor::middle_left);
  name->set_style(engine::ui::font_style::bold);
  name->set_best_fit(true, 12, static_cast<int>(name_size));
  auto* cap = make_label(root, "txt_power_caption", {anchor_preset::bottom_left, {x0, 14}, {40, 30}, true}, 20.0f,
                         k_muted, text_anchor::middle_left);
  cap->set_text("Pw");
  auto* power = make_label(root, "txt_power", {anchor_preset::bottom_left, {x0 + 40, 10}, {90, 40}, true},
                           in_look.portrait ? 34.0f : 30.0f, ns_palette::ink, text_anchor::middle_left);
  power->set_style(engine::ui::font_style::bold);
  auto* mp = mp_label(root, {anchor_preset::bottom_right, {-12, 12}, {116, 36}, true}, in_look.portrait ? 26.0f : 22.0f);

  auto* it = root.add_component<skill::item>();
  it->game_obj_highlight = engine::ref<engine::game_object>(&highlight->owner());
  it->img_pic = engine::ref<engine::ui::image>(picture);
  it->txt_title = engine::ref<engine::ui::text>(name);
  it->txt_power = engine::ref<engine::ui::text>(power);
  it->obj_mp_label = engine::ref<skill::obj_mp>(mp);
  it->img_property = engine::ref<engine::ui::image>(type_icon);
  it->obj_advantage = engine::ref<ns_property::obj_advantage>(adv);
  it->game_obj_recommand = engine::ref<engine::game_object>(&rec->owner());
  it->game_obj_lock = engine::ref<engine::game_object>(&lock->owner());
}

// --- the menu -------------------------------------------------------------------------------------

engine::game_object& grid(engine::game_object& in_parent, const placement& in_p, vec2 in_cell, vec2 in_spacing) {
  // The returned object carries the layout group, and build_menu() also makes it the list's host
  // and the parent of its buttons, so new buttons are arranged without further placing. With the
  // column count fixed at 2, a fifth button would open a third row, for which the cells leave no
  // room.
  engine::ui::rect_transform* r = factory::make_rect(in_parent, "list", in_p);
  auto* g = r->owner().add_component<engine::ui::grid_layout_group>();
  g->cell_size = in_cell;
  g->spacing = in_spacing;
  g->constraint = engine::ui::grid_layout_group::constraint_kind::fixed_column_count;
  g->constraint_count = 2;
  g->child_alignment = text_anchor::middle_center;
  return r->owner();
}

// A dim backdrop a little larger than the page, so the page reads over the field.
void backdrop(engine::game_object& in_page) {
  // A size of 20 on a stretched rect adds 10 on each side, so a 560 x 300 page gets a 580 x 320
  // backdrop. It is called before the page's other children are made, which keeps it first among
  // them.
  auto* d = parts::make_panel(in_page, "backdrop", {anchor_preset::stretch_all, {0, 0}, {20, 20}, true}, "panel_dark");
  d->raycast_target = false;
  d->set_color({1, 1, 1, 0.55f});
}

void build_menu(engine::game_object& root, const look& in_look) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_anchor_preset(anchor_preset::stretch_all, true, true);
  r->set_offset_min({0, 0});
  r->set_offset_max({0, 0});

  // The object names are part of the contract: make_command_menu() finds "controller" by name, and
  // command_controller::init() registers the pages under "part" by the names "normal" and "skill".
  // Renaming one here means changing its lookup too.
  engine::game_object& ctrl_obj = factory::make_rect(root, "controller", k_full)->owner();
  engine::game_object& part = factory::make_rect(ctrl_obj, "part", k_full)->owner();

  // The normal page: four command buttons in two rows.
  engine::game_object& normal_page = factory::make_rect(part, "normal", k_full)->owner();
  backdrop(normal_page);
  engine::game_object& normal_grid = grid(normal_page, k_full, in_look.normal_cell, {12, 12});
  auto* nl = normal_grid.add_component<normal::list>();
  nl->template_path = normal_item_path(in_look);
  nl->transform_parent = engine::ref<engine::game_object>(&normal_grid);
  auto* np = normal_page.add_component<normal::part_normal>();
  np->list_normal = engine::ref<normal::list>(nl);

  // The skill page: a bar with the way back and the help line, then the
  // skill buttons in two rows.
  engine::game_object& skill_page = factory::make_rect(part, "skill", k_full)->owner();
  backdrop(skill_page);
  const float bar = in_look.bar;
  auto* back = ns_ui::skin::make_button(skill_page, "btn_back", {anchor_preset::top_left, {0, 0}, {140, bar}, true},
                                        "btn_blue", txt(command_lang::COMMAND_BACK), 22.0f);
  // The bar's remaining width goes to the help line. In landscape it is 560 - 170 = 390 wide with
  // its centre moved 80 right, so it runs from 165 to 555 and leaves 25 after the back button,
  // which ends at 140.
  auto* help = make_label(skill_page, "txt_help", {anchor_preset::top_stretch, {80, 0}, {-170, bar}, true},
                          in_look.portrait ? 20.0f : 18.0f, k_help, text_anchor::middle_left);
  help->set_best_fit(true, 12, in_look.portrait ? 20 : 18);
  // Shrinking the height by bar + 6 and moving the centre down by half of that lowers only the top
  // edge. In landscape the height drops by 46 and the centre by 23, so the bottom edge stays where
  // it was.
  engine::game_object& skill_grid =
      grid(skill_page, {anchor_preset::stretch_all, {0, -(bar + 6) / 2}, {0, -(bar + 6)}, true}, in_look.skill_cell,
           in_look.spacing);
  auto* sl = skill_grid.add_component<skill::list>();
  sl->template_path = skill_item_path(in_look);
  sl->transform_parent = engine::ref<engine::game_object>(&skill_grid);
  auto* sp = skill_page.add_component<skill::part_skill>();
  sp->list_skill = engine::ref<skill::list>(sl);
  sp->txt_help = engine::ref<engine::ui::text>(help);
  parts::bind(back, sp, &skill::part_skill::onBackClick);

  auto* c = ctrl_obj.add_component<command_controller>();
  c->transform_part = engine::ref<engine::game_object>(&part);
  // Hidden until the battle asks the player for a command.
  ctrl_obj.set_active(false);
  auto* v = root.add_component<command_visible_listener>();
  v->controller = engine::ref<command_controller>(c);
}

}  // namespace

void register_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  // The lambdas capture nothing and use the file's constant looks, so they stay valid after this
  // function returns. Each "_p" path must be paired with k_land and each "_m" path with k_port,
  // the same pairing the item path helpers use.
  t.add(PATH_NORMAL_ITEM_P, [](engine::game_object& r) { build_normal_item(r, k_land); });
  t.add(PATH_NORMAL_ITEM_M, [](engine::game_object& r) { build_normal_item(r, k_port); });
  t.add(PATH_SKILL_ITEM_P, [](engine::game_object& r) { build_skill_item(r, k_land); });
  t.add(PATH_SKILL_ITEM_M, [](engine::game_object& r) { build_skill_item(r, k_port); });
  t.add(PATH_MENU_P, [](engine::game_object& r) { build_menu(r, k_land); });
  t.add(PATH_MENU_M, [](engine::game_object& r) { build_menu(r, k_port); });
}

command_controller* make_command_menu(engine::game_object& in_parent, bool in_is_portrait) {
  engine::game_object* o = in_parent.rt().instantiate(in_is_portrait ? PATH_MENU_M : PATH_MENU_P, &in_parent);
  // The template's root carries the listener, so the controller is taken from the child. The
  // result is null when the template makes no object or the child or its component is not found,
  // and callers have to test for that.
  engine::game_object* ctrl = o ? o->find_child("controller") : nullptr;
  return ctrl ? ctrl->get_component<command_controller>() : nullptr;
}

}  // namespace ns_scene_control::command
