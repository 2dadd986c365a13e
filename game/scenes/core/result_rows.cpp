/*
 * Holds back the closing of a result popup, fills the popup's list of creature rows, and builds
 * the objects both are drawn with. The build functions run first: they create the objects and
 * store references to them in the row and list components. Later make_list copies the row template
 * once per entry and hands each copy its data, and the row puts a figure and a name into the
 * objects stored for it. Figures and rows are freed through util_mgr, and references are tested
 * before use because their objects may be gone.
 */
#include "game/scenes/core/result_rows.h"

#include "engine/core/runtime.h"
#include "engine/ui/builtin_sprites.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/battle/property_view/property_widgets.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/util_mgr.h"
#include "game/ui/skin/skin.h"
#include "game/core/palette/palette.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"
#include "game/units/pet/pet_mgr.h"

namespace ns_scene {

using engine::ui::anchor_preset;

// --- the popup -------------------------------------------------------------------------------------------------

void result_popup::start_close_lock() {
  // The lock only keeps time and never touches the dark layer itself, so the popup has to switch
  // closing off here and back on in update.
  set_is_hide_when_click_dark_layer(false);
  close_lock_.start(rt(), game_obj_close_msg_.get());
}

// The lock answers true on one frame per start, so closing is switched on once. Started at 10.0 s,
// it answers on the first frame at or after 10.7 s. Without a start it never answers, and the dark
// layer's setting stays as it was.
void result_popup::update() {
  if (close_lock_.update(rt(), game_obj_close_msg_.get())) set_is_hide_when_click_dark_layer(true);
}

std::string result_popup::str_outcome(int in_result, const char* in_win_key, const char* in_lose_key) {
  switch (in_result) {
    case 0: return lang_mgr::instance().get_text(in_win_key);
    case 1: return lang_mgr::instance().get_text(in_lose_key);
    case 2: return "DRAW";
    default: return {};
  }
}

// --- a row -----------------------------------------------------------------------------------------------------

bool result_row::set_unit(int in_pet_index, float in_scale_offset) {
  auto* holder = obj_unit_.get();
  // The index alone is not enough: the figure must also still exist, otherwise the same creature
  // is built again.
  if (!holder || (unit_ && unit_index_ == in_pet_index)) return false;
  if (auto* old = unit_.get()) util_mgr::instance().dispose(old);
  unit_ = {};
  engine::game_object* u = ns_unit::pet::pet_mgr::instance().make_unit_ui(in_pet_index, in_scale_offset, holder);
  if (!u) return false;
  u->set_name("unit");
  unit_ = engine::ref<engine::game_object>(u);
  // Written only on success. If a row showing 3 fails to change to 5, the index stays 3 but unit_
  // is empty, so a later call for either one builds a figure.
  unit_index_ = in_pet_index;
  return true;
}

bool result_row::set_name(const std::string& in_name) {
  auto* t = txt_name_.get();
  if (!t) return false;
  // Escaped so that markup characters inside a name show as plain text.
  t->set_text(engine::ui::escape_rich_text(in_name));
  return true;
}

// Leaves the holder in place, so set_unit can fill the row again. Returns true even when there was
// no figure.
bool result_row::dispose_unit() {
  if (auto* u = unit_.get()) util_mgr::instance().dispose(u);
  unit_ = {};
  unit_index_ = -1;
  return true;
}

// --- the list --------------------------------------------------------------------------------------------------

bool result_list::init() {
  // Runs once: clear() only drops the references, so a second pass would lose track of rows still
  // on screen.
  if (did_init_) return false;
  did_init_ = true;
  items_.clear();
  return true;
}

// The template and parent are checked before the old rows go, so a list that cannot build keeps
// what it shows. A null or empty entry list does clear it, and still returns false.
bool result_list::make_list(const std::vector<ns_unit::unit_play_result_data>* in_entries) {
  auto* parent = transform_parent_.get();
  if (item_template_.empty() || !parent) return false;
  dispose_items();
  if (!in_entries || in_entries->empty()) return false;
  for (const auto& entry : *in_entries) {
    engine::game_object* o = rt().instantiate(item_template_, parent);
    auto* row = o ? o->get_component<result_row>() : nullptr;
    if (!row) return false;
    o->set_active(true);
    row->init();
    // The row gets a pointer into the caller's vector, good only while that vector lives and is
    // not resized.
    row->set_info(&entry);
    items_.emplace_back(row);
  }
  return true;
}

bool result_list::dispose_items() {
  // Disposes the whole object of the row, not just its component; rows already destroyed are
  // skipped.
  for (auto& r : items_)
    if (auto* row = r.get()) util_mgr::instance().dispose(&row->owner());
  items_.clear();
  return true;
}

// --- template parts --------------------------------------------------------------------------------------------

gauge* make_exp_gauge(engine::game_object& in_parent, const engine::ui::factory::placement& in_p) {
  return ns_ui::parts::make_gauge(in_parent, "gauge_exp", in_p);
}

engine::ui::image* build_result_row(engine::game_object& in_root, result_row& in_row) {
  engine::ui::ensure_rect_transform(in_root)->set_size_delta({RESULT_ROW_W, RESULT_ROW_H});
  auto* back = ns_skin::panel(in_root, "back", ns_skin::full(), "panel_inner");
  auto& b = back->owner();
  // The name over the figure, in the panel's ink.
  auto* name = ns_ui::parts::make_label(b, "txt_name", {anchor_preset::top_center, {0, -6}, {RESULT_ROW_W - 10, 30}, true},
                                        22, ns_palette::ink);
  // A long name shrinks from 22 down to 14 to fit its box.
  name->set_best_fit(true, 14, 22);
  name->set_style(engine::ui::font_style::bold);
  in_row.txt_name_ = engine::ref<engine::ui::text>(name);
  auto* unit = ns_skin::panel(b, "obj_unit", {anchor_preset::top_center, {0, -38}, {140, 140}, true}, "frame_portrait");
  unit->raycast_target = false;
  in_row.obj_unit_ = engine::ref<engine::game_object>(&unit->owner());
  // The creature type at the ring's top left, the level on a dark badge at
  // its top right, both clear of the figure.
  auto* prop = ns_skin::panel(b, "obj_property", {anchor_preset::top_left, {6, -36}, {40, 40}, true}, "white");
  prop->raycast_target = false;
  auto* op = prop->owner().add_component<ns_property::obj_property>();
  op->img_property_ = engine::ref<engine::ui::image>(prop);
  in_row.obj_property_ = engine::ref<ns_property::obj_property>(op);
  auto* badge = engine::ui::factory::make_image(b, "lv_badge", {anchor_preset::top_right, {-6, -38}, {52, 32}, true},
                                                engine::ui::builtin_sprites::rounded_rect(12), ns_palette::night,
                                                engine::ui::image_type::sliced);
  badge->raycast_target = false;
  auto* lv = ns_ui::parts::make_label(badge->owner(), "txt_lv", ns_skin::full(), 20, ns_palette::light);
  lv->set_style(engine::ui::font_style::bold);
  lv->set_text("1");
  in_row.txt_lv_ = engine::ref<engine::ui::text>(lv);
  // 156 - 12 = 144 wide and centred, which leaves 6 on each side of the cell.
  in_row.gauge_exp_ =
      engine::ref<gauge>(make_exp_gauge(b, {anchor_preset::bottom_center, {0, 10}, {RESULT_ROW_W - 12, 26}, true}));
  return back;
}

void pass_taps_to_dark_layer(engine::game_object& in_panel) {
  if (auto* img = in_panel.get_component<engine::ui::image>()) img->raycast_target = false;
  if (auto* plate = in_panel.find_child("title_plate"))
    if (auto* img = plate->get_component<engine::ui::image>()) img->raycast_target = false;
}

result_list* make_result_grid(engine::game_object& in_panel, const engine::ui::factory::placement& in_p,
                              const char* in_item_template) {
  // Alpha 0 makes this panel an unseen carrier for the grid, and with no raycast target it takes
  // no tap either.
  auto* back = ns_skin::panel(in_panel, "pets", in_p, "white", {1, 1, 1, 0});
  back->raycast_target = false;
  auto& b = back->owner();
  auto* layout = b.add_component<engine::ui::grid_layout_group>();
  // With the spacing below, six cells need 6 * 156 + 5 * 12 = 996 of width, three need 492.
  layout->cell_size = {RESULT_ROW_W, RESULT_ROW_H};
  layout->child_alignment = engine::ui::text_anchor::upper_center;
  layout->spacing = {12, 16};
  auto* list = b.add_component<result_list>();
  list->item_template_ = in_item_template;
  // The rows' parent is the object that carries the grid, so each new row lands in a cell.
  list->transform_parent_ = engine::ref<engine::game_object>(&b);
  return list;
}

}  // namespace ns_scene
