// The object templates of the mission screen: the popup in its landscape
// and portrait layouts, and one row template per family, all drawn with the
// interface skin.
#include "engine/core/runtime.h"
#include "engine/ui/factory.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/economy/mission/manage/mission_manage.h"
#include "game/economy/reward/reward_widgets.h"
#include "game/ui/alarm/alarm.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"

namespace ns_mission::manage {

namespace {

using engine::ui::anchor_preset;
using engine::ui::text_anchor;
namespace factory = engine::ui::factory;

// Each path is used twice: register_mission_templates files a row template under it, and
// build_popup hands it to build_list, which instantiates that template. Both places must go on
// using the same constant, or a list is built without its row.
constexpr const char* PATH_ROW_DAILY = "prefab/ui/popup/mission/list_item_daily";
constexpr const char* PATH_ROW_REPEAT = "prefab/ui/popup/mission/list_item_repeat";
constexpr const char* PATH_ROW_ACHIEVEMENT = "prefab/ui/popup/mission/list_item_achievement";
// The plate inside the row is 4 smaller than the row, so 116 gives a 112 high plate, and the 88
// high tile centred on it keeps 12 free above and below. Change the two heights together.
constexpr float ROW_H = 116.0f;
constexpr float TILE = 88.0f;
constexpr float BTN_W = 150.0f;

using ns_ui::parts::make_label;
using ns_ui::parts::txt;

// The reward's picture on its background, with the amount along its foot.
ns_item::list_item* build_tile(engine::game_object& in_parent, engine::ui::text*& out_value) {
  // The 14 on the left is counted again in build_row, where the text column starts at 14 + TILE +
  // 16.
  auto& root = factory::make_rect(in_parent, "reward", {anchor_preset::middle_left, {14, 0}, {TILE, TILE}, true})->owner();
  auto* item = root.add_component<ns_item::list_item>();
  const factory::placement full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};
  item->img_bg_ = engine::ref(ns_ui::parts::make_panel(root, "img_bg", full, "panel_main"));
  item->img_bg_event_ = engine::ref(ns_ui::parts::make_panel(root, "img_bg_event", full, "panel_main"));
  // Both backgrounds use the same sprite over the same area, so this tint is what tells the event
  // one apart.
  if (auto* e = item->img_bg_event_.get()) e->set_color({1.0f, 0.85f, 0.4f, 1.0f});
  item->img_pic_ = engine::ref(factory::make_image(root, "img_pic", {anchor_preset::middle_center, {0, 8}, {56, 56}, true}));
  item->txt_count_ = engine::ref(make_label(root, "txt_count", {anchor_preset::bottom_stretch, {0, 2}, {-6, 20}, true},
                                            16, engine::color::white(), text_anchor::middle_center));
  // This label has no field in the tile's component. It goes back through out_value so that the
  // row's widget can hold it and write the amount itself.
  out_value = make_label(root, "txt_value", {anchor_preset::bottom_stretch, {0, 4}, {-6, 22}, true}, 18, ns_skin::ink,
                         text_anchor::middle_center);
  return item;
}

// The gauge of a row: frame, fill and the "count/max" text.
gauge* build_gauge(engine::game_object& in_parent, const factory::placement& in_p) {
  return ns_ui::parts::make_gauge(in_parent, "progress_gauge", in_p);
}

// The row shared by the three families; the family's row component is Row.
template <class Row>
void build_row(engine::game_object& root) {
  auto* r = engine::ui::ensure_rect_transform(root);
  r->set_size_delta({600.0f, ROW_H});
  // The height is given to the layout element as well as to the rectangle, and the minimum equals
  // the preferred height, so a layout group that honours them does not squeeze rows when there are
  // many.
  auto* le = root.add_component<engine::ui::layout_element>();
  le->preferred_height = ROW_H;
  le->min_height = ROW_H;
  auto* plate = ns_skin::panel(root, "back", {anchor_preset::stretch_all, {0, 0}, {-4, -4}, true}, "panel_main");
  plate->raycast_target = false;
  // Everything visible hangs on the plate, and the widget sits there too, while the family's row
  // component sits on the root. get_game_obj() therefore gives the plate for the widget and the
  // whole row for the row component.
  auto& b = plate->owner();
  auto* w = b.add_component<list_quest_mission>();
  engine::ui::text* value = nullptr;
  w->reward_item_ = engine::ref(build_tile(b, value));
  w->txt_reward_value_ = engine::ref(value);
  const float x = 14 + TILE + 16;
  // Title and gauge fill the width between the tile and the button.
  auto* title = make_label(b, "txt_title", {anchor_preset::top_stretch, {0, -10}, {0, 40}, true}, 24, ns_skin::ink,
                           text_anchor::middle_left);
  // Only the horizontal offsets are replaced; the vertical ones from the placement are read back
  // and kept. The left edge is 118 (14 + 88 + 16) and the right inset 178 (150 + 28), so on a 596
  // wide plate the title gets 300.
  if (auto* tr = engine::ui::rect_of(&title->owner())) {
    tr->set_offset_min({x, tr->offset_min().y});
    tr->set_offset_max({-(BTN_W + 28), tr->offset_max().y});
  }
  title->set_best_fit(true, 16, 24);
  w->txt_title_ = engine::ref(title);
  // The gauge takes the same left and right insets as the title, so both stay in one column at
  // whatever width the row has.
  gauge* g = build_gauge(b, {anchor_preset::bottom_stretch, {0, 16}, {0, 34}, true});
  if (auto* gr = engine::ui::rect_of(&g->owner())) {
    gr->set_offset_min({x, gr->offset_min().y});
    gr->set_offset_max({-(BTN_W + 28), gr->offset_max().y});
  }
  w->progress_gauge_ = engine::ref(g);
  auto* take = ns_ui::skin::make_button(b, "btn_take", {anchor_preset::middle_right, {-14, 0}, {BTN_W, 64}, true},
                                        "btn_green", txt("MISSION_TAKE"), 26.0f);
  ns_ui::parts::bind(take, w, &list_quest_mission::onTakeClick);
  w->game_obj_btn_take_ = engine::ref(&take->owner());
  // The taken mark: a check and its word.
  auto& done = factory::make_rect(b, "complete", {anchor_preset::middle_right, {-14, 0}, {BTN_W, 64}, true})->owner();
  auto* check = factory::make_image(done, "check", {anchor_preset::middle_left, {0, 0}, {44, 44}, true},
                                    ns_ui::skin::sprite("badge_check"));
  check->raycast_target = false;
  make_label(done, "txt", {anchor_preset::stretch_all, {24, 0}, {-48, 0}, true}, 22, ns_skin::muted,
             text_anchor::middle_center)
      ->set_text(txt("TAKE_COMPLETE"));
  w->game_obj_complete_ = engine::ref(&done);
  auto* test = ns_ui::skin::make_button(b, "btn_test_complete", {anchor_preset::top_right, {-4, -4}, {40, 28}, true},
                                        "btn_purple", "T", 16.0f);
  // The handler bound here has an empty body, so a press changes nothing.
  ns_ui::parts::bind(test, w, &list_quest_mission::onTestCompleteClick);
  w->game_obj_btn_test_complete_ = engine::ref(&test->owner());
  // All three start hidden to match the widget's initial state, STRANGE. A row that has not been
  // filled yet offers nothing to take and does not look taken.
  take->owner().set_active(false);
  done.set_active(false);
  test->owner().set_active(false);
  // The row component comes last because its item_ must point at the finished widget; it reaches
  // the title, gauge and buttons only through that reference.
  auto* row = root.add_component<Row>();
  row->item_ = engine::ref(w);
}

// A family's list: a scroll area whose content holds the rows, and the
// hidden row template beside it.
template <class List>
List* build_list(engine::runtime& rt, engine::game_object& in_part, const factory::placement& in_p, const char* in_row) {
  auto* back = ns_skin::panel(in_part, "list_bg", in_p, "panel_inner", {0.9f, 0.86f, 0.8f, 1.0f});
  back->raycast_target = false;
  auto* sr = factory::make_scroll_list(back->owner(), "scroll", {anchor_preset::stretch_all, {0, 0}, {-12, -12}, true}, 6, 6);
  sr->movement = engine::ui::scroll_rect::movement_type::clamped;
  auto* l = back->owner().add_component<List>();
  // The template is made under the background, beside the scroll area and not in its content, so
  // it takes no place among the rows. The path must already be registered by now. If nothing comes
  // back, prefab_item_ stays empty, but the path is still stored.
  engine::game_object* tpl = rt.instantiate(in_row, &back->owner());
  if (tpl) tpl->set_name("template");
  l->prefab_item_ = engine::ref<engine::game_object>(tpl);
  l->prefab_path_ = in_row;
  l->transform_parent_ = engine::ref<engine::game_object>(&sr->content()->owner());
  return l;
}

// A tab: its button, the highlight, the label and the family's badge.
template <class Badge>
void make_tab(engine::game_object& in_parent, const std::string& in_name, float in_x, float in_w) {
  auto* bg = ns_skin::panel(in_parent, in_name, {anchor_preset::middle_center, {in_x, 0}, {in_w, 60}, true}, "tab_normal");
  auto& tab = bg->owner();
  auto* btn = tab.add_component<engine::ui::button>();
  auto* t = tab.add_component<tab_button2>();
  t->btn_ = btn;
  auto* sel = ns_skin::panel(tab, "select", ns_skin::full(), "tab_selected");
  // The highlight covers the whole tab, so it must not take the pointer hits meant for the button
  // on the tab object.
  sel->raycast_target = false;
  t->game_obj_select_ = &sel->owner();
  t->txt_ = ns_skin::text(tab, "txt", ns_skin::full(), "", 24.0f, ns_skin::ink);
  t->txt_->set_best_fit(true, 14, 24);
  // The Badge type decides which family's refresh event and claimable count drive the dot. The
  // icon has to be set, as alarm_type() answers NONE without one.
  tab.add_component<Badge>()->icon_ = make_alarm_dot(tab);
}

// Builds both layouts with the same objects and the same order; only the panel's width and height
// differ, and the other widths follow from them. The component is added before the panel because
// make_closing_panel needs it as the popup to work on.
void build_popup(engine::runtime& rt, engine::game_object& root, bool in_is_landscape) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<mission_manage>();
  const float w = in_is_landscape ? 940.0f : 680.0f;
  const float h = in_is_landscape ? 660.0f : 1080.0f;
  auto& panel = ns_ui::parts::make_closing_panel(root, w, h, p, txt("MISSION"));

  const float inner = w - 40;
  auto& tabs = factory::make_rect(panel, "tabs", {anchor_preset::top_center, {0, -92}, {inner, 64}, true})->owner();
  // Three tabs and two gaps of 10 fill the inner width. In landscape that is (900 - 20) / 3 =
  // 293.3, with the outer tabs centred 303.3 from the middle, so their far edges land at 450, half
  // of 900.
  const float tab_w = (inner - 20) / 3;
  // Tabs, and the parts below, are made in the order of mission_manage::type: daily 0, repeat 1,
  // achievement 2. Keep the three orders alike when adding a family.
  make_tab<alarm_daily>(tabs, "tabDaily", -(tab_w + 10), tab_w);
  make_tab<alarm_repeat>(tabs, "tabRepeat", 0, tab_w);
  make_tab<alarm_achievement>(tabs, "tabAchievement", tab_w + 10, tab_w);
  p->transform_tab_list_ = engine::ref<engine::game_object>(&tabs);

  // The parts between the tabs and the take-all button.
  auto& parts = ns_ui::parts::make_parts_area(panel, inner, h, 164.0f, 108.0f);
  p->transform_part_ = engine::ref<engine::game_object>(&parts);

  auto& daily_obj = factory::make_rect(parts, "partDaily", ns_skin::full())->owner();
  // Each part is switched off before its component is added, so none is active until the popup
  // picks one.
  daily_obj.set_active(false);
  auto* daily = daily_obj.add_component<daily::part_daily>();
  daily->txt_time_ = engine::ref(make_label(daily_obj, "txt_time", {anchor_preset::top_stretch, {0, 0}, {0, 34}, true},
                                            22, ns_skin::muted, text_anchor::middle_right));
  // Shifting the list down 19 and making it 38 shorter lowers its top edge by 38 and leaves the
  // bottom where it was. That clears the 34 high time label with 4 to spare. The other two parts
  // have no such label and fill the area.
  daily->list_ = engine::ref(build_list<daily::list>(rt, daily_obj, {anchor_preset::stretch_all, {0, -19}, {0, -38}, true},
                                                     PATH_ROW_DAILY));

  auto& repeat_obj = factory::make_rect(parts, "partRepeat", ns_skin::full())->owner();
  repeat_obj.set_active(false);
  auto* repeat = repeat_obj.add_component<repeat::part_repeat>();
  repeat->list_ = engine::ref(build_list<repeat::list>(rt, repeat_obj, ns_skin::full(), PATH_ROW_REPEAT));

  auto& achievement_obj = factory::make_rect(parts, "partAchievement", ns_skin::full())->owner();
  achievement_obj.set_active(false);
  auto* achievement = achievement_obj.add_component<achievement::part_achievement>();
  achievement->list_ =
      engine::ref(build_list<achievement::list>(rt, achievement_obj, ns_skin::full(), PATH_ROW_ACHIEVEMENT));

  // The button belongs to the panel and not to a part, so it stays in place when the tab changes,
  // and its click goes to the popup, which knows the current type.
  auto* all = ns_ui::skin::make_button(panel, "btn_take_all", {anchor_preset::bottom_center, {0, 22}, {280, 70}, true},
                                       "btn_blue", txt("MISSION_TAKE_ALL"));
  ns_ui::parts::bind(all, p, &mission_manage::onTakeAllClick);
}

}  // namespace

ns_alarm::alarm_icon* make_alarm_dot(engine::game_object& in_parent) {
  auto& dot = factory::make_rect(in_parent, "alarm", {anchor_preset::top_right, {-6, -6}, {22, 22}, true})->owner();
  auto* icon = dot.add_component<ns_alarm::alarm_icon>();
  auto* normal = ns_skin::panel(dot, "normal", ns_skin::full(), "white", {0.9f, 0.25f, 0.25f, 1.0f});
  // The family badges of this screen answer only REWARD or NONE, so this is the image they use;
  // the normal one is there for other kinds of alarm.
  auto* reward = ns_skin::panel(dot, "reward", ns_skin::full(), "white", {0.95f, 0.2f, 0.2f, 1.0f});
  normal->raycast_target = reward->raycast_target = false;
  icon->game_obj_normal_ = &normal->owner();
  icon->game_obj_reward_ = &reward->owner();
  return icon;
}

void register_mission_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  // Path and row type must pair up with the list that build_popup creates for the path:
  // list_family::set_item casts each row to its own Row type and returns false for another, which
  // would leave the rows unfilled.
  t.add(PATH_ROW_DAILY, build_row<daily::list_item_daily>);
  t.add(PATH_ROW_REPEAT, build_row<repeat::list_item_repeat>);
  t.add(PATH_ROW_ACHIEVEMENT, build_row<achievement::list_item_achievement>);
  // Both builders keep this pointer and use it when a popup is built, so the runtime has to
  // outlive the registration.
  engine::runtime* r = &rt;
  // Opened by the mission button where a screen places one.
  ns_popup::register_popup(
      rt,
      {ns_popup::popup_enum::index::MISSION_MANAGE, "prefab/ui/popup/mission", "mission_manage_p", "mission_manage_m",
       ns_popup::popup_enum::layer::POPUP},
      [r](engine::game_object& root) { build_popup(*r, root, true); },
      [r](engine::game_object& root) { build_popup(*r, root, false); });
}

}  // namespace ns_mission::manage
