/*
 * Builds the pet widgets in code: frame, labels and holders come first, then the component that
 * uses them. The stat row is the exception, a template that register_templates must add before
 * make_stat_list can instantiate its hidden row and before the finished table can make visible
 * ones. The three make functions switch the root off, add the component, fill its references and
 * switch the root on again. That order matters because the components check their references when
 * they wake, and they do so only once.
 */
#include "game/collection/pet_view/pet_view_templates.h"

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/core/lang/lang_mgr.h"
#include "game/ui/templates/popup_templates.h"
#include "game/core/palette/palette.h"

namespace ns_pet::view {

namespace {

using engine::color;
using engine::ui::anchor_preset;
using engine::ui::text_anchor;
namespace factory = engine::ui::factory;

const color k_ink = ns_palette::ink;
const color k_muted = ns_palette::ink_soft;
const color k_value = ns_palette::ink_value;

using ns_ui::parts::make_label;

void build_stat_item(engine::game_object& root) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({400, STAT_ROW_HEIGHT});
  // The table's layout group controls the height of its children, so the row has to state its
  // height here as well as in its own size.
  auto* le = root.add_component<engine::ui::layout_element>();
  le->preferred_height = STAT_ROW_HEIGHT;
  auto* line = ns_ui::parts::make_panel(root, "line", {anchor_preset::bottom_stretch, {0, 0}, {-8, 2}, true},
                                        "line_divider");
  line->raycast_target = false;
  auto* item = root.add_component<stat_item>();
  // Name, value and base(+increase) in three columns of the row's width.
  auto column = [](engine::ui::text* t, float x0, float x1) {
    // Anchors are fractions of the row, so the columns follow its width. At 400 wide the title
    // spans 0.02 to 0.46, which is 176, and the -12 leaves 164 for the text, with a gap before the
    // next column.
    auto* tr = engine::ui::rect_of(&t->owner());
    tr->set({x0, 0.0f}, {x1, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-12.0f, -4.0f});
  };
  auto* title = make_label(root, "txt_title", {}, 24.0f, k_ink, text_anchor::middle_left);
  title->set_style(engine::ui::font_style::bold);
  // Long stat names shrink from 24 down to 14 to stay inside their column.
  title->set_best_fit(true, 14, 24);
  column(title, 0.02f, 0.46f);
  auto* value = make_label(root, "txt_value", {}, 26.0f, k_value, text_anchor::middle_right);
  value->set_style(engine::ui::font_style::bold);
  value->set_best_fit(true, 14, 26);
  column(value, 0.46f, 0.66f);
  auto* def = make_label(root, "txt_value_default", {}, 21.0f, k_muted, text_anchor::middle_right);
  def->set_best_fit(true, 12, 21);
  column(def, 0.66f, 0.98f);
  item->txt_title_ = engine::ref<engine::ui::text>(title);
  item->txt_value_ = engine::ref<engine::ui::text>(value);
  item->txt_value_default_ = engine::ref<engine::ui::text>(def);
}

}  // namespace

void register_templates(engine::runtime& rt) { rt.templates().add(STAT_ITEM_PATH, build_stat_item); }

stat_list* make_stat_list(engine::game_object& in_parent, const placement& in_p) {
  auto* frame = ns_ui::parts::make_panel(in_parent, "stat_list", in_p, "panel_inner");
  frame->raycast_target = false;
  engine::game_object& root = frame->owner();
  auto* title = make_label(root, "txt_head", {anchor_preset::top_stretch, {0, -8}, {-32, 40}, true}, 24.0f, k_muted,
                           text_anchor::middle_left);
  title->set_text(lang_mgr::instance().get_text("STAT"));
  engine::game_object& rows =
      factory::make_rect(root, "rows", {anchor_preset::stretch_all, {0, -22}, {-24, -60}, true})->owner();
  auto* layout = rows.add_component<engine::ui::vertical_layout_group>();
  layout->child_force_expand_height = false;
  layout->child_control_height = true;
  // Five rows of 44 with four gaps of 2 need 228; a frame 300 high leaves 240 here after the 60
  // kept for the heading and margins.
  layout->spacing = 2.0f;
  // The hidden row the list keeps, made from the same template.
  engine::game_object* tpl = in_parent.rt().instantiate(STAT_ITEM_PATH, &root);
  // The hidden row hangs under the frame, not under the rows object, so the layout group reserves
  // no space for it. Without a registered template it is null, and the list reports the missing
  // reference when it wakes.
  if (tpl) tpl->set_name("template_item");
  // The list checks its references when created: it is added last.
  root.set_active(false);
  auto* list = root.add_component<stat_list>();
  list->template_path_ = STAT_ITEM_PATH;
  list->template_item_ = engine::ref<stat_item>(tpl ? tpl->get_component<stat_item>() : nullptr);
  list->transform_parent_ = engine::ref<engine::game_object>(&rows);
  // Waking happens here, with every field set: the list checks its references and hides the
  // template row.
  root.set_active(true);
  return list;
}

obj_icon* make_obj_icon(engine::game_object& in_parent, const placement& in_p, team_type in_team) {
  auto* frame = ns_ui::parts::make_panel(in_parent, in_team == team_type::ENEMY_TEAM ? "obj_icon_enemy" : "obj_icon_my",
                                         in_p, "frame_portrait");
  engine::game_object& root = frame->owner();
  auto* b = root.add_component<engine::ui::button>();
  // The frame is the click surface, so unlike the other two frames it does not have its
  // raycast_target cleared.
  b->set_target_graphic(frame);
  // The portrait fits the square inside the round frame.
  engine::game_object& holder =
      factory::make_rect(root, "obj_unit", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true})->owner();
  // The holder takes 68% of each side. Its half diagonal is 0.34 x 1.414 = 0.48 of the frame, just
  // under the circle's radius of 0.5, so the corners stay inside the ring.
  if (auto* hr = engine::ui::rect_of(&holder)) hr->set_anchors({0.16f, 0.16f}, {0.84f, 0.84f});
  root.set_active(false);
  auto* icon = root.add_component<obj_icon>();
  icon->obj_unit_ = engine::ref<engine::game_object>(&holder);
  // The side must be known before the root is switched on, since enabling the icon refreshes it at
  // once and a side of NONE shows no picture.
  icon->team_ = in_team;
  ns_ui::parts::bind(b, icon, &obj_icon::onClick);
  root.set_active(true);
  return icon;
}

appear_info* make_appear_info(engine::game_object& in_parent, const placement& in_p) {
  auto* frame = ns_ui::parts::make_panel(in_parent, "appear_info", in_p, "panel_inner");
  frame->raycast_target = false;
  engine::game_object& root = frame->owner();
  auto* head = make_label(root, "txt_head", {anchor_preset::top_stretch, {0, -8}, {-32, 40}, true}, 24.0f, k_muted,
                          text_anchor::middle_left);
  head->set_text(lang_mgr::instance().get_text("PET_APPEAR"));
  auto* txt = make_label(root, "txt", {anchor_preset::stretch_all, {0, -22}, {-32, -60}, true}, 24.0f, k_ink,
                         text_anchor::upper_left);
  txt->set_line_spacing(1.1f);
  root.set_active(false);
  auto* info = root.add_component<appear_info>();
  info->txt_ = engine::ref<engine::ui::text>(txt);
  // Waking blanks the text, so chapters can only be written after this point, by the caller
  // through set_info.
  root.set_active(true);
  return info;
}

}  // namespace ns_pet::view
