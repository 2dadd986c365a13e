#include "game/economy/reward/reward_templates.h"

#include "engine/core/runtime.h"
#include "engine/motion/tween_animation.h"
#include "engine/ui/factory.h"
#include "game/economy/reward/reward_popups.h"
#include "game/economy/reward/reward_widgets.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_reward {

namespace {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;
using factory::placement;

constexpr float TILE = 96.0f;

engine::game_object* mark(engine::game_object& in_parent, const char* in_name, const char* in_label,
                          engine::color in_color, float in_y) {
  auto* bg = factory::make_image(in_parent, in_name, {anchor_preset::top_left, {4.0f, in_y}, {44.0f, 18.0f}, true},
                                 nullptr, in_color);
  auto* t = ns_ui::parts::make_label(bg->owner(), "txt", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, 12.0f,
                                     engine::color::white());
  t->set_text(in_label);
  bg->owner().set_active(false);
  return &bg->owner();
}

// The tile: an item tile and a portrait tile in one rectangle, the
// "received" check and the receive-type marks.
void build_list_reward(engine::game_object& root) {
  factory::make_rect(root, "rect", {anchor_preset::middle_center, {0, 0}, {TILE, TILE}, true});
  auto* tile = root.add_component<list_reward>();

  auto* item_obj = root.rt().create_object("list_item", &root);
  factory::make_rect(*item_obj, "item_rect", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true});
  auto* item = item_obj->add_component<ns_item::list_item>();
  const placement full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};
  item->img_bg_ = engine::ref(ns_ui::parts::make_panel(*item_obj, "img_bg", full, "panel_main"));
  item->img_bg_event_ = engine::ref(ns_ui::parts::make_panel(*item_obj, "img_bg_event", full, "panel_main"));
  if (auto* e = item->img_bg_event_.get()) e->set_color({1.0f, 0.85f, 0.4f, 1.0f});
  item->img_pic_ =
      engine::ref(factory::make_image(*item_obj, "img_pic", {anchor_preset::middle_center, {0, 6}, {64, 64}, true}));
  item->txt_count_ = engine::ref(ns_ui::parts::make_label(
      *item_obj, "txt_count", {anchor_preset::bottom_stretch, {0, 4}, {-8, 22}, true}, 18.0f, engine::color::white()));
  tile->list_item_ = engine::ref(item);

  auto* portrait_obj = root.rt().create_object("list_portrait", &root);
  factory::make_rect(*portrait_obj, "portrait_rect", full);
  auto* portrait = portrait_obj->add_component<ns_item::list_portrait>();
  portrait->img_bg_ = engine::ref(ns_ui::parts::make_panel(*portrait_obj, "img_bg", full, "panel_main"));
  portrait->img_pic_ = engine::ref(factory::make_image(*portrait_obj, "img_pic", full));
  tile->list_portrait_ = engine::ref(portrait);
  portrait_obj->set_active(false);

  auto* check = factory::make_image(root, "complete", {anchor_preset::middle_center, {0, 0}, {48, 48}, true},
                                    ns_ui::skin::sprite("badge_check"));
  tile->game_obj_complete_ = engine::ref(&check->owner());
  check->owner().set_active(false);

  auto* marks_obj = root.rt().create_object("receive_type", &root);
  factory::make_rect(*marks_obj, "marks_rect", full);
  auto* marks = marks_obj->add_component<reward_type_list>();
  marks->game_obj_type_first_ = engine::ref(mark(*marks_obj, "first", "1st", {0.2f, 0.6f, 1.0f, 1.0f}, -4.0f));
  marks->game_obj_type_confirmed_ = engine::ref(mark(*marks_obj, "confirmed", "OK", {0.2f, 0.8f, 0.3f, 1.0f}, -4.0f));
  marks->game_obj_type_clear_ = engine::ref(mark(*marks_obj, "clear", "CLR", {0.3f, 0.7f, 0.3f, 1.0f}, -4.0f));
  marks->game_obj_type_try_ = engine::ref(mark(*marks_obj, "try", "TRY", {0.6f, 0.6f, 0.6f, 1.0f}, -4.0f));
  marks->game_obj_type_prob_ = engine::ref(mark(*marks_obj, "prob", "%", {0.7f, 0.4f, 0.9f, 1.0f}, -4.0f));
  marks->game_obj_type_event_ = engine::ref(mark(*marks_obj, "event", "EVT", {0.95f, 0.5f, 0.2f, 1.0f}, -4.0f));
  marks->game_obj_type_x2_ = engine::ref(mark(*marks_obj, "x2", "x2", {0.95f, 0.3f, 0.3f, 1.0f}, -24.0f));
  engine::game_object* rebirth_obj = mark(*marks_obj, "event_rebirth", "", {0.9f, 0.7f, 0.2f, 1.0f}, -44.0f);
  auto* rebirth = rebirth_obj->add_component<reward_type_event_rebirth>();
  rebirth->txt_event_ = engine::ref(rebirth_obj->get_component_in_children<engine::ui::text>(true));
  marks->type_event_rebirth_ = engine::ref(rebirth);
  tile->receive_type_list_ = engine::ref(marks);
}

// A result line: a tile that pops in.
void build_take_result_item(engine::game_object& root) {
  factory::make_rect(root, "rect", {anchor_preset::middle_center, {0, 0}, {TILE, TILE}, true});
  engine::game_object* tile = root.rt().instantiate(PATH_LIST_REWARD, &root);
  auto* line = root.add_component<take_result::item>();
  line->reward_item_ = engine::ref(tile ? tile->get_component<list_reward>() : nullptr);
  auto* ani = root.add_component<engine::tween_animation>();
  ani->type = engine::tween_animation::kind::scale;
  ani->use_from = true;
  ani->from = {0.6f, 0.6f, 1.0f, 0.0f};
  ani->to = {1.0f, 1.0f, 1.0f, 0.0f};
  ani->duration = 0.2f;
  ani->ease_type = engine::ease::out_back;
  ani->autoplay = false;
  ani->ignore_time_scale = true;
  line->tween_ = engine::ref(ani);
}

void build_take_result(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  engine::ui::text* title = nullptr;
  engine::game_object& panel = ns_ui::parts::make_dialog_panel(root, 720.0f, 460.0f, title);
  auto* popup = root.add_component<take_result::reward_take_result>();
  auto* scroll = factory::make_scroll_list(panel, "scroll", {anchor_preset::stretch_all, {0, -10}, {-40, -150}, true});
  popup->scroll_ = engine::ref(scroll);
  popup->img_scroll_bg_ = engine::ref(scroll->owner().get_component<engine::ui::image>());
  auto* lines = scroll->owner().add_component<take_result::list>();
  lines->prefab_item_path_ = PATH_TAKE_RESULT_ITEM;
  if (auto* content = scroll->content()) lines->transform_parent_ = engine::ref(&content->owner());
  popup->list_ = engine::ref(lines);
  popup->txt_help_ = engine::ref(ns_ui::parts::make_label(
      panel, "txt_help", {anchor_preset::bottom_stretch, {0, 60}, {-40, 28}, true}, 18.0f, engine::color::white()));
  auto* close_msg = ns_ui::parts::make_label(panel, "txt_close", {anchor_preset::bottom_stretch, {0, 20}, {-40, 28}, true},
                                             16.0f, {0.8f, 0.8f, 0.8f, 1.0f});
  popup->game_obj_close_msg_ = engine::ref(&close_msg->owner());
}

void build_overview(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  engine::ui::text* title = nullptr;
  engine::game_object& panel = ns_ui::parts::make_dialog_panel(root, 520.0f, 360.0f, title);
  auto* popup = root.add_component<overview::reward_overview>();
  popup->txt_title_ = engine::ref(title);
  engine::game_object* tile = root.rt().instantiate(PATH_LIST_REWARD, &panel);
  popup->list_reward_ = engine::ref(tile ? tile->get_component<list_reward>() : nullptr);
  popup->txt_desc_ = engine::ref(ns_ui::parts::make_desc(panel, 190.0f, 90.0f));
  auto* take = ns_ui::skin::make_button(panel, "btn_take", {anchor_preset::bottom_center, {0, 30}, {200, 56}, true},
                                        "green", "OK");
  popup->game_obj_btn_take_ = engine::ref(&take->owner());
  ns_ui::parts::bind(take, popup, &overview::reward_overview::onTakeClick);
  ns_ui::parts::make_close_button(panel);
}

}  // namespace

void register_reward_templates(engine::runtime& rt) {
  rt.templates().add(PATH_LIST_REWARD, build_list_reward);
  rt.templates().add(PATH_TAKE_RESULT_ITEM, build_take_result_item);
  rt.templates().add(PATH_POPUP_TAKE_RESULT, build_take_result);
  rt.templates().add(PATH_POPUP_OVERVIEW, build_overview);
}

}  // namespace ns_reward
