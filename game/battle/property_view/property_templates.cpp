/*
 * Builds the matchup popup and its parts as object trees and registers a builder for each template
 * path, once in a landscape and once in a portrait size. The parts nest: the popup instantiates a
 * title item and a row by path, and a row instantiates a cell, so the inner paths must be
 * registered before an outer part is built. Each builder creates the visuals and stores references
 * to them in the matchup widgets, which later fill themselves through those references. The make
 * functions put a single icon or button widget on a given parent, and the builders use the icon
 * ones.
 */
#include "game/battle/property_view/property_templates.h"

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/battle/property_view/property_matchup.h"
#include "game/battle/skill_view/skill_widgets.h"
#include "game/core/palette/palette.h"
#include "game/ui/popup/popup.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_property::view {

namespace {

using engine::color;
using engine::vec2;
using engine::ui::anchor_preset;
using engine::ui::text_anchor;
namespace factory = engine::ui::factory;
using matchup::property_matchup;

const color k_muted{0.45f, 0.42f, 0.55f, 1.0f};
// Stretched with no change of size, so the child covers its parent; a negative size used with the
// same anchor insets it, as -6 leaves 3 free on each side.
const placement k_full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};

using ns_ui::parts::txt;

// The button sits on the image's own object, so that image must accept raycasts for a click to
// arrive; the callers set that flag themselves.
engine::ui::button* clickable(engine::ui::image* in_img) {
  auto* b = in_img->owner().add_component<engine::ui::button>();
  b->set_target_graphic(in_img);
  return b;
}

// The sizes of one layout of the table.
struct table_metrics {
  float cell;
  float gap;
  // One head and twelve types make 13 cells with 12 gaps between them: 13 * 36 + 12 * 4 = 516 for
  // k_pc and 13 * 44 + 12 * 4 = 620 for k_mobile.
  float row_width() const { return 13.0f * cell + 12.0f * gap; }
};
constexpr table_metrics k_pc{36.0f, 4.0f};
constexpr table_metrics k_mobile{44.0f, 4.0f};

// The layout places its children one after another but leaves their sizes alone, so each child
// must bring its own. This keeps every cell m.cell wide and the columns in line with their heads.
engine::ui::horizontal_layout_group* row_layout(engine::game_object& in_obj, float in_gap) {
  auto* l = in_obj.add_component<engine::ui::horizontal_layout_group>();
  l->spacing = in_gap;
  l->child_control_width = false;
  l->child_control_height = false;
  l->child_force_expand_width = false;
  l->child_force_expand_height = false;
  l->child_alignment = text_anchor::middle_left;
  return l;
}

void size_root(engine::game_object& in_root, vec2 in_size) {
  auto* r = engine::ui::ensure_rect_transform(in_root);
  r->set_size_delta(in_size);
}

void build_title_item(engine::game_object& root, const table_metrics& m) {
  size_root(root, {m.cell, m.cell});
  auto* icon = make_obj_property(root, k_full, true);
  auto* item = root.add_component<matchup::title_item>();
  item->obj_property_ = engine::ref<obj_property>(icon);
}

void build_advantage_item(engine::game_object& root, const table_metrics& m) {
  size_root(root, {m.cell, m.cell});
  auto* bg = root.add_component<engine::ui::image>();
  if (auto s = ns_ui::skin::sprite("frame_slot")) {
    bg->set_sprite(s);
    bg->set_type(engine::ui::image_type::sliced);
  } else {
    bg->set_color({1.0f, 0.97f, 0.91f, 1.0f});
  }
  // The background and the skill picture both ignore raycasts, so the grade widget takes the click
  // even where the skill picture lies over it.
  bg->raycast_target = false;
  auto* grade = make_obj_advantage(root, {anchor_preset::stretch_all, {0, 0}, {-6, -6}, true}, true);
  // A cell of 36 gives a picture of about 22 and one of 44 about 27, so it covers a corner and not
  // the whole grade.
  const float s = m.cell * 0.62f;
  auto* skill = factory::make_image(root, "img_skill", {anchor_preset::bottom_right, {2, -2}, {s, s}, true});
  skill->raycast_target = false;
  skill->set_preserve_aspect(true);
  auto* item = root.add_component<matchup::advantage_item>();
  item->obj_advantage_ = engine::ref<obj_advantage>(grade);
  item->img_skill_ = engine::ref<engine::ui::image>(skill);
}

void build_item(engine::game_object& root, const table_metrics& m, const char* in_cell_path) {
  size_root(root, {m.row_width(), m.cell});
  row_layout(root, m.gap);
  engine::game_object& head = factory::make_rect(root, "head", {anchor_preset::middle_left, {0, 0}, {m.cell, m.cell}, true})->owner();
  auto* plate = factory::make_image(head, "plate", k_full, ns_ui::skin::sprite("panel_dark"), color::white(),
                                    engine::ui::image_type::sliced);
  plate->raycast_target = false;
  auto* icon = make_obj_property(head, {anchor_preset::stretch_all, {0, 0}, {-4, -4}, true}, true);
  // The cells get what the head and one gap leave of the row: 516 - 36 - 4 = 476, exactly 12 cells
  // of 36 with 11 gaps of 4. A different number of types would need row_width changed too.
  engine::game_object& cells = factory::make_rect(root, "cells", {anchor_preset::middle_left, {0, 0},
                                                                  {m.row_width() - m.cell - m.gap, m.cell}, true})->owner();
  row_layout(cells, m.gap);
  engine::game_object* tpl = root.rt().instantiate(in_cell_path, &root);
  if (tpl) {
    tpl->set_name("template_item");
    auto* le = tpl->add_component<engine::ui::layout_element>();
    // The row's root has a layout of its own, so without this the sample cell would take a slot
    // beside the head and the cells.
    le->ignore_layout = true;
  }
  auto* cell_list = root.add_component<matchup::advantage_list>();
  cell_list->template_path_ = in_cell_path;
  // The list uses this reference only to check and hide the sample; its real cells come from
  // template_path_. A failed instantiate leaves the reference empty.
  cell_list->template_item_ = engine::ref<matchup::advantage_item>(tpl ? tpl->get_component<matchup::advantage_item>() : nullptr);
  cell_list->transform_parent_ = engine::ref<engine::game_object>(&cells);
  auto* row = root.add_component<matchup::item>();
  row->obj_property_ = engine::ref<obj_property>(icon);
  row->advantage_list_ = engine::ref<matchup::advantage_list>(cell_list);
}

// The legend: the four grade icons with their names.
void make_legend(engine::game_object& in_parent, const placement& in_p, bool in_is_vertical) {
  engine::game_object& box = factory::make_rect(in_parent, "legend", in_p)->owner();
  auto* grid = box.add_component<engine::ui::grid_layout_group>();
  grid->cell_size = in_is_vertical ? vec2{330, 36} : vec2{300, 40};
  grid->spacing = {10, 4};
  grid->constraint = engine::ui::grid_layout_group::constraint_kind::fixed_column_count;
  grid->constraint_count = in_is_vertical ? 1 : 2;
  const struct {
    const char* name;
    const char* sprite;
    const char* key;
  } rows[] = {{"strong", "advantage_strong", "ADVANTAGE_STRONG"},
              {"strong_some", "advantage_strong_some", "ADVANTAGE_STRONG_SOME"},
              {"weak_some", "advantage_weak_some", "ADVANTAGE_WEAK_SOME"},
              {"weak", "advantage_weak", "ADVANTAGE_WEAK"}};
  for (const auto& r : rows) {
    engine::game_object& e = factory::make_rect(box, r.name, {})->owner();
    auto* img = factory::make_image(e, "icon", {anchor_preset::middle_left, {4, 0}, {34, 34}, true},
                                    ns_ui::skin::sprite(r.sprite));
    img->raycast_target = false;
    img->set_preserve_aspect(true);
    auto* t = ns_ui::parts::make_label(e, "txt", {anchor_preset::stretch_all, {24, 0}, {-48, 0}, true}, 21.0f,
                                       ns_palette::ink, text_anchor::middle_left);
    t->set_text(txt(r.key));
    t->set_best_fit(true, 12, 21);
  }
}

// The popup in one layout. Landscape: the table on the left, headers,
// attack skill, legend and hint on the right. Portrait: headers above the
// table, the rest under it.
void build_popup(engine::game_object& root, bool in_is_pc) {
  const table_metrics& m = in_is_pc ? k_pc : k_mobile;
  ns_ui::parts::make_root(root, true);
  engine::ui::text* title = nullptr;
  const float table_w = m.row_width();
  // The title row and twelve type rows repeat the sum of the width, so the table is square: 516 or
  // 620 on each side.
  const float table_h = 13.0f * m.cell + 12.0f * m.gap;
  // Landscape adds width for the column beside the table, portrait adds height for the parts above
  // and below it: 936 by 640 against 668 by 1050.
  const float panel_w = in_is_pc ? table_w + 420.0f : table_w + 48.0f;
  const float panel_h = in_is_pc ? table_h + 124.0f : table_h + 430.0f;
  engine::game_object& panel = ns_ui::parts::make_dialog_panel(root, panel_w, panel_h, title);
  title->set_text(txt("MATCHUP_TITLE"));
  // The popup component is added this early because the close button is bound to it; its
  // references are filled at the end, once the parts exist.
  auto* p = root.add_component<property_matchup>();
  auto* close = ns_ui::parts::make_close_button(panel);
  ns_ui::parts::bind(close, static_cast<ns_popup::popup*>(p), &ns_popup::popup::onCloseClick);

  // The table: the head row, then twelve rows.
  const float table_top = in_is_pc ? -86.0f : -190.0f;
  const float table_x = in_is_pc ? 28.0f : (panel_w - table_w) * 0.5f;
  // The backing reaches 8 past the table on each side, and the inset of -16 on the rows object
  // takes that back, so the layout area is table_w by table_h again.
  auto* back = ns_ui::parts::make_panel(panel, "table", {anchor_preset::top_left, {table_x - 8.0f, table_top + 8.0f},
                                                         {table_w + 16.0f, table_h + 16.0f}, true}, "panel_inner");
  back->raycast_target = false;
  engine::game_object& table = back->owner();
  engine::game_object& rows = factory::make_rect(table, "rows", {anchor_preset::stretch_all, {0, 0}, {-16, -16}, true})->owner();
  auto* vl = rows.add_component<engine::ui::vertical_layout_group>();
  vl->spacing = m.gap;
  vl->child_control_width = false;
  vl->child_control_height = false;
  vl->child_force_expand_width = false;
  vl->child_force_expand_height = false;
  engine::game_object& head_row = factory::make_rect(rows, "title_row", {anchor_preset::top_left, {0, 0}, {table_w, m.cell}, true})->owner();
  row_layout(head_row, m.gap);
  // This image is fully transparent and only fills the first slot of the title row. Without it the
  // twelve heads would start above the row icons and stand one column too far left.
  auto* corner = factory::make_image(head_row, "corner", {anchor_preset::middle_left, {0, 0}, {m.cell, m.cell}, true},
                                     ns_ui::skin::sprite("exp"));
  corner->raycast_target = false;
  corner->set_color({1, 1, 1, 0.0f});
  engine::game_object& body = factory::make_rect(rows, "body", {anchor_preset::top_left, {0, 0}, {table_w, table_h - m.cell - m.gap}, true})->owner();
  auto* bl = body.add_component<engine::ui::vertical_layout_group>();
  bl->spacing = m.gap;
  bl->child_control_width = false;
  bl->child_control_height = false;
  bl->child_force_expand_width = false;
  bl->child_force_expand_height = false;

  const char* title_path = in_is_pc ? property_matchup::PATH_TITLE_ITEM_PC : property_matchup::PATH_TITLE_ITEM_MOBILE;
  // Both samples hang on the panel and not on head_row or body, so they take no slot in the
  // table's layouts; the lists switch them off in their init.
  engine::game_object* title_tpl = root.rt().instantiate(title_path, &panel);
  const char* item_path = in_is_pc ? property_matchup::PATH_ITEM_PC : property_matchup::PATH_ITEM_MOBILE;
  engine::game_object* item_tpl = root.rt().instantiate(item_path, &panel);
  if (title_tpl) title_tpl->set_name("template_title_item");
  if (item_tpl) item_tpl->set_name("template_item");
  auto* heads = panel.add_component<matchup::title_list>();
  heads->template_path_ = title_path;
  heads->template_item_ = engine::ref<matchup::title_item>(title_tpl ? title_tpl->get_component<matchup::title_item>() : nullptr);
  // The two lists share the panel but build into different parents: the heads follow the corner in
  // head_row, and the rows go into body.
  heads->transform_parent_ = engine::ref<engine::game_object>(&head_row);
  auto* table_list = panel.add_component<matchup::list>();
  table_list->template_path_ = item_path;
  table_list->template_item_ = engine::ref<matchup::item>(item_tpl ? item_tpl->get_component<matchup::item>() : nullptr);
  table_list->transform_parent_ = engine::ref<engine::game_object>(&body);

  // Headers: which side attacks (rows) and which defends (columns).
  placement atk_p, def_p, pic_p, axes_p, legend_p, help_p;
  if (in_is_pc) {
    // The side column starts 40 right of the table, at 28 + 516 + 40 = 584, and its parts of width
    // 340 end at 924, inside the panel's 936.
    const float x = table_x + table_w + 40.0f;
    atk_p = {anchor_preset::top_left, {x, -84}, {340, 80}, true};
    def_p = {anchor_preset::top_left, {x, -170}, {340, 50}, true};
    pic_p = {anchor_preset::top_left, {x + 130, -226}, {80, 80}, true};
    axes_p = {anchor_preset::top_left, {x, -306}, {340, 56}, true};
    legend_p = {anchor_preset::top_left, {x, -364}, {340, 160}, true};
    help_p = {anchor_preset::top_left, {x, -530}, {340, 84}, true};
  } else {
    atk_p = {anchor_preset::top_left, {table_x, -92}, {300, 84}, true};
    def_p = {anchor_preset::top_right, {-table_x, -100}, {320, 60}, true};
    pic_p = {anchor_preset::top_center, {0, -92}, {80, 80}, true};
    // This is measured from the table's lower edge, table_top - table_h = -190 - 620 = -810, so
    // the position follows when the cell size changes.
    axes_p = {anchor_preset::top_center, {0, table_top - table_h - 30.0f}, {table_w, 36}, true};
    legend_p = {anchor_preset::top_center, {0, table_top - table_h - 74.0f}, {table_w, 90}, true};
    help_p = {anchor_preset::top_center, {0, table_top - table_h - 178.0f}, {table_w, 110}, true};
  }
  auto* atk = ns_ui::parts::make_label(panel, "txt_atk", atk_p, 26.0f, ns_palette::ink,
                                       in_is_pc ? text_anchor::middle_left : text_anchor::middle_left);
  atk->set_style(engine::ui::font_style::bold);
  atk->set_best_fit(true, 16, 26);
  auto* def = ns_ui::parts::make_label(panel, "txt_def", def_p, 26.0f, ns_palette::ink,
                                       in_is_pc ? text_anchor::middle_left : text_anchor::middle_right);
  def->set_style(engine::ui::font_style::bold);
  def->set_best_fit(true, 16, 26);
  auto* pic = ns_skill::make_pic_skill(panel, pic_p, true);
  pic->owner().set_name("pic_skill_attack");
  auto* axes = ns_ui::parts::make_label(panel, "txt_axes", axes_p, 20.0f, k_muted,
                                        in_is_pc ? text_anchor::middle_left : text_anchor::middle_center);
  axes->set_text(txt("MATCHUP_AXES"));
  axes->set_best_fit(true, 12, 20);
  make_legend(panel, legend_p, in_is_pc);
  auto* help = ns_ui::parts::make_panel(panel, "help_def", help_p, "panel_dark");
  help->raycast_target = false;
  auto* help_txt = ns_ui::parts::make_label(help->owner(), "txt", {anchor_preset::stretch_all, {0, 0}, {-24, -12}, true},
                                            21.0f, engine::color::white(), text_anchor::middle_center);
  help_txt->set_text(txt("MATCHUP_HELP_DEF"));
  help_txt->set_best_fit(true, 12, 21);

  // The popup reaches its parts through these references and not by object name, so a renamed
  // object does no harm but a part left out here stays empty; property_matchup::init checks all
  // six.
  p->title_list_ = engine::ref<matchup::title_list>(heads);
  p->list_ = engine::ref<matchup::list>(table_list);
  p->txt_atk_ = engine::ref<engine::ui::text>(atk);
  p->txt_def_ = engine::ref<engine::ui::text>(def);
  p->pic_skill_attack_ = engine::ref<ns_skill::pic_skill>(pic);
  p->game_obj_help_def_ = engine::ref<engine::game_object>(&help->owner());
}

}  // namespace

obj_property* make_obj_property(engine::game_object& in_parent, const placement& in_p, bool in_is_clickable) {
  auto* img = factory::make_image(in_parent, "obj_property", in_p);
  img->set_preserve_aspect(true);
  img->raycast_target = in_is_clickable;
  engine::game_object& o = img->owner();
  // The object is off while the widget gets its image and click handler, so it is not active half
  // set up. Afterwards it returns to the state it had before.
  const bool was_active = o.active_self();
  o.set_active(false);
  auto* w = o.add_component<obj_property>();
  w->img_property_ = engine::ref<engine::ui::image>(img);
  if (in_is_clickable) ns_ui::parts::bind(clickable(img), w, &obj_property::onClick);
  o.set_active(was_active);
  return w;
}

obj_advantage* make_obj_advantage(engine::game_object& in_parent, const placement& in_p, bool in_is_clickable) {
  // This image is invisible and covers the whole widget to catch the click, because the grade
  // icons above it ignore raycasts.
  auto* hit = factory::make_image(in_parent, "obj_advantage", in_p, nullptr, {1, 1, 1, 0.0f});
  hit->raycast_target = in_is_clickable;
  engine::game_object& o = hit->owner();
  o.set_active(false);
  auto icon = [&o](const char* in_name, const char* in_sprite) {
    auto* img = factory::make_image(o, in_name, k_full, ns_ui::skin::sprite(in_sprite));
    img->raycast_target = false;
    img->set_preserve_aspect(true);
    // All four icons start hidden, so no grade shows until the widget turns one on.
    img->owner().set_active(false);
    return engine::ref<engine::game_object>(&img->owner());
  };
  auto* w = o.add_component<obj_advantage>();
  w->game_obj_icon_strong_ = icon("icon_strong", "advantage_strong");
  w->game_obj_icon_strong_some_ = icon("icon_strong_some", "advantage_strong_some");
  w->game_obj_icon_weak_some_ = icon("icon_weak_some", "advantage_weak_some");
  w->game_obj_icon_weak_ = icon("icon_weak", "advantage_weak");
  if (in_is_clickable) ns_ui::parts::bind(clickable(hit), w, &obj_advantage::onClick);
  o.set_active(true);
  return w;
}

btn_matchup* make_btn_matchup(engine::game_object& in_parent, const placement& in_p, bool in_is_battle) {
  auto* b = ns_ui::skin::make_button(in_parent, "btn_matchup", in_p, "btn_purple", txt("MATCHUP_TITLE"), 26.0f);
  engine::game_object& o = b->owner();
  // The button stays off until is_battle_ and the click handler are set, so its widget is not
  // active with a flag that is still to change.
  o.set_active(false);
  auto* w = o.add_component<btn_matchup>();
  w->is_battle_ = in_is_battle;
  ns_ui::parts::bind(b, w, &btn_matchup::onClick);
  o.set_active(true);
  return w;
}

btn_matchup_advice_ghost* make_btn_matchup_advice(engine::game_object& in_parent, const placement& in_p) {
  auto* b = ns_ui::skin::make_button(in_parent, "btn_matchup_advice", in_p, "btn_yellow", txt("MATCHUP_ADVICE"), 26.0f);
  auto* w = b->owner().add_component<btn_matchup_advice_ghost>();
  ns_ui::parts::bind(b, w, &btn_matchup_advice_ghost::onClick);
  return w;
}

void register_templates(engine::runtime& rt) {
  rt.templates().add(property_matchup::PATH_TITLE_ITEM_PC, [](engine::game_object& r) { build_title_item(r, k_pc); });
  rt.templates().add(property_matchup::PATH_TITLE_ITEM_MOBILE,
                     [](engine::game_object& r) { build_title_item(r, k_mobile); });
  rt.templates().add(property_matchup::PATH_ADVANTAGE_ITEM_PC, [](engine::game_object& r) { build_advantage_item(r, k_pc); });
  rt.templates().add(property_matchup::PATH_ADVANTAGE_ITEM_MOBILE,
                     [](engine::game_object& r) { build_advantage_item(r, k_mobile); });
  // A row is also told which cell path to use, so each layout's rows hold cells of the same size
  // that row_width was worked out from.
  rt.templates().add(property_matchup::PATH_ITEM_PC, [](engine::game_object& r) {
    build_item(r, k_pc, property_matchup::PATH_ADVANTAGE_ITEM_PC);
  });
  rt.templates().add(property_matchup::PATH_ITEM_MOBILE, [](engine::game_object& r) {
    build_item(r, k_mobile, property_matchup::PATH_ADVANTAGE_ITEM_MOBILE);
  });
  // One popup index covers both layouts: the first builder makes the landscape tree and the second
  // the portrait one.
  ns_popup::register_popup(
      rt,
      {ns_popup::popup_enum::index::PROPERTY_MATCHUP, "prefab/ui/popup/property/matchup", "property_matchup_p",
       "property_matchup_m", ns_popup::popup_enum::layer::POPUP},
      [](engine::game_object& r) { build_popup(r, true); }, [](engine::game_object& r) { build_popup(r, false); });
}

}  // namespace ns_property::view
