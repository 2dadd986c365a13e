/*
 * Assembles two object trees in code and registers them with the runtime, the row under its path
 * and the popup under its index. The popup's list holds no rows when built; it keeps the row's
 * path and the parent for the copies, and list::make_items creates the rows from them when the
 * popup gets its info. The builders also fill the references and click bindings that the widgets'
 * code relies on.
 */
#include "game/economy/goods/goods_templates.h"

#include "engine/core/runtime.h"
#include "engine/ui/factory.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/palette/palette.h"
#include "game/economy/goods/goods_keys.h"
#include "game/economy/goods/goods_widgets.h"
#include "game/ui/popup/popup.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_goods {

namespace {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;

// The row sets this size itself, since the popup's layout group leaves child sizes alone. Three
// rows of 72 with two gaps of 12 stack to 240.
constexpr float ROW_W = 460.0f;
constexpr float ROW_H = 72.0f;

// One currency on a card: picture, name on the left, amount on the right; a
// press opens its detail.
void build_row(engine::game_object& root) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->set_size_delta({ROW_W, ROW_H});
  auto* row = root.add_component<overview::list_goods>();
  auto* card = ns_ui::parts::make_panel(root, "bg", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, "panel_main");
  card->set_color(ns_palette::card);
  auto* pic = factory::make_image(root, "img_pic", {anchor_preset::middle_left, {16, 0}, {52, 52}, true});
  pic->raycast_target = false;  // a press on it reaches the card
  row->img_pic_ = engine::ref(pic);
  row->txt_name_ = engine::ref(ns_ui::parts::make_label(root, "txt_name", {anchor_preset::middle_left, {84, 0}, {200, 48}, true},
                                                        26.0f, ns_palette::ink, engine::ui::text_anchor::middle_left));
  row->txt_value_ = engine::ref(ns_ui::parts::make_label(root, "txt_value", {anchor_preset::middle_right, {-20, 0}, {160, 48}, true},
                                                         26.0f, ns_palette::ink_value, engine::ui::text_anchor::middle_right));
  // The button sits on the card, so the card takes the press for the row; with no transition the
  // card keeps the colour set above.
  auto* b = card->owner().add_component<engine::ui::button>();
  b->transition = engine::ui::transition_kind::none;
  ns_ui::parts::bind(b, row, &overview::list_goods::onClick);
}

void build_popup(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  // Added before the panel, which takes the popup as an argument.
  auto* popup = root.add_component<overview::goods_overview>();
  engine::game_object& panel = ns_ui::parts::make_closing_panel(root, 560.0f, 420.0f, popup,
                                                                lang_mgr::instance().get_text(keys::GOODS_OVERVIEW_TITLE));
  // The rows stack under the title.
  auto* area = factory::make_rect(panel, "list", {anchor_preset::stretch_all, {0, -40}, {-60, -160}, true});
  auto* group = area->owner().add_component<engine::ui::vertical_layout_group>();
  group->spacing = 12.0f;
  group->child_alignment = engine::ui::text_anchor::upper_center;
  group->child_control_width = group->child_control_height = false;
  group->child_force_expand_width = group->child_force_expand_height = false;
  auto* list = area->owner().add_component<overview::list>();
  // Rows are created from this path under the object that carries the layout group, which is what
  // stacks them. Without the path or the parent, make_items returns false.
  list->prefab_item_path_ = PATH_LIST_GOODS;
  list->transform_parent_ = engine::ref(&area->owner());
  // The popup's set_info and refresh handler reach the rows through this reference.
  popup->list_ = engine::ref(list);
}

}  // namespace

void register_goods_templates(engine::runtime& rt) {
  rt.templates().add(PATH_LIST_GOODS, build_row);
  ns_popup::register_popup(rt,
                           {ns_popup::popup_enum::index::GOODS_OVERVIEW, "prefab/ui/popup/goods", "goods_overview",
                            "goods_overview", ns_popup::popup_enum::layer::POPUP},
                           build_popup);
}

}  // namespace ns_goods
