/*
 * Builds the reward widgets and popups in code and registers each builder under its template path.
 * A builder gets a root object, adds parts and components to it and wires them together through
 * engine::ref fields. Builders use one another by path: the rows, the result line and the detail
 * popup instantiate a tile template, and the take result list is given the path of its line for
 * later copies. Those paths have to be registered by the time they are instantiated. Tile, row and
 * result grid take their sizes from TILE, so they change together.
 */
#include "game/economy/reward/reward_templates.h"

#include "engine/core/runtime.h"
#include "engine/motion/tween_animation.h"
#include "engine/ui/factory.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/palette/palette.h"
#include "game/economy/reward/reward_keys.h"
#include "game/economy/reward/reward_popups.h"
#include "game/economy/reward/reward_widgets.h"
#include "game/ui/popup/popup.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_reward {

namespace {

namespace factory = engine::ui::factory;
using engine::ui::anchor_preset;
using factory::placement;

constexpr float TILE = 96.0f;

// A template's root as a rectangle of its own size, centred where it is put.
void sized(engine::game_object& in_obj, float in_w, float in_h) {
  auto* r = engine::ui::ensure_rect_transform(in_obj);
  // Both anchors at one point make the size delta the actual size. In stretched the anchors span
  // the parent, so there a delta of zero means the parent's size.
  r->set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r->set_pivot({0.5f, 0.5f});
  r->set_size_delta({in_w, in_h});
}

// A part covering its parent.
void stretched(engine::game_object& in_obj) {
  auto* r = engine::ui::ensure_rect_transform(in_obj);
  r->set_anchors({0.0f, 0.0f}, {1.0f, 1.0f});
  r->set_pivot({0.5f, 0.5f});
  r->set_size_delta({0.0f, 0.0f});
  r->set_anchored_position({0.0f, 0.0f});
}

// Returns the mark switched off. A height of 18 with in_y at -4, -24 and -44 leaves 2 units
// between rows. The six marks at -4 share one spot, so one of them at a time can be read, while x2
// and the rebirth mark have rows of their own.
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

// The press area on top of a tile: a click calls `in_fn` while the
// component lives.
template <class C>
void press_area(engine::game_object& in_root, C* in_target, void (C::*in_fn)()) {
  // Alpha 0 keeps the image unseen while it still serves as the button's hit area. Call this after
  // the tile's other parts are made, since later children lie on top of earlier ones.
  auto* hit = factory::make_image(in_root, "hit", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, nullptr,
                                  {1.0f, 1.0f, 1.0f, 0.0f});
  auto* b = hit->owner().add_component<engine::ui::button>();
  b->transition = engine::ui::transition_kind::none;
  ns_ui::parts::bind(b, in_target, in_fn);
}

// The item tile's pieces on `in_obj`: backgrounds, picture and count.
ns_item::list_item* fill_list_item(engine::game_object& in_obj) {
  auto* item = in_obj.add_component<ns_item::list_item>();
  const placement full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};
  // Creation order is drawing order: event background over the plain one, picture over both, count
  // last.
  item->img_bg_ = engine::ref(ns_ui::parts::make_panel(in_obj, "img_bg", full, "panel_main"));
  item->img_bg_event_ = engine::ref(ns_ui::parts::make_panel(in_obj, "img_bg_event", full, "panel_main"));
  if (auto* e = item->img_bg_event_.get()) e->set_color(ns_palette::fill_yellow);
  item->img_pic_ =
      engine::ref(factory::make_image(in_obj, "img_pic", {anchor_preset::middle_center, {0, 6}, {64, 64}, true}));
  auto* count = ns_ui::parts::make_label(in_obj, "txt_count", {anchor_preset::bottom_stretch, {0, 4}, {-8, 22}, true},
                                         18.0f, engine::color::white());
  // A count drawn over the picture and the tile's fill reads by its outline.
  count->owner().add_component<engine::ui::outline>()->set_effect_color(ns_palette::outline);
  item->txt_count_ = engine::ref(count);
  return item;
}

// The tile: an item tile and a portrait tile in one rectangle, the
// "received" check and the receive-type marks.
void build_list_reward(engine::game_object& root) {
  sized(root, TILE, TILE);
  auto* tile = root.add_component<list_reward>();

  auto* item_obj = root.rt().create_object("list_item", &root);
  stretched(*item_obj);
  tile->list_item_ = engine::ref(fill_list_item(*item_obj));
  const placement full{anchor_preset::stretch_all, {0, 0}, {0, 0}, true};

  auto* portrait_obj = root.rt().create_object("list_portrait", &root);
  stretched(*portrait_obj);
  auto* portrait = portrait_obj->add_component<ns_item::list_portrait>();
  portrait->img_bg_ = engine::ref(ns_ui::parts::make_panel(*portrait_obj, "img_bg", full, "panel_main"));
  portrait->img_pic_ = engine::ref(factory::make_image(*portrait_obj, "img_pic", full));
  tile->list_portrait_ = engine::ref(portrait);
  // Item and portrait fill the same rectangle and the portrait was made later, so while active it
  // would cover the item. It therefore starts switched off.
  portrait_obj->set_active(false);

  auto* check = factory::make_image(root, "complete", {anchor_preset::middle_center, {0, 0}, {48, 48}, true},
                                    ns_ui::skin::sprite("badge_check"));
  tile->game_obj_complete_ = engine::ref(&check->owner());
  check->owner().set_active(false);

  auto* marks_obj = root.rt().create_object("receive_type", &root);
  stretched(*marks_obj);
  auto* marks = marks_obj->add_component<reward_type_list>();
  marks->game_obj_type_first_ = engine::ref(mark(*marks_obj, "first", "1st", {0.2f, 0.6f, 1.0f, 1.0f}, -4.0f));
  marks->game_obj_type_confirmed_ = engine::ref(mark(*marks_obj, "confirmed", "OK", {0.2f, 0.8f, 0.3f, 1.0f}, -4.0f));
  marks->game_obj_type_clear_ = engine::ref(mark(*marks_obj, "clear", "CLR", {0.3f, 0.7f, 0.3f, 1.0f}, -4.0f));
  marks->game_obj_type_try_ = engine::ref(mark(*marks_obj, "try", "TRY", {0.6f, 0.6f, 0.6f, 1.0f}, -4.0f));
  marks->game_obj_type_prob_ = engine::ref(mark(*marks_obj, "prob", "%", {0.7f, 0.4f, 0.9f, 1.0f}, -4.0f));
  marks->game_obj_type_event_ = engine::ref(mark(*marks_obj, "event", "EVT", {0.95f, 0.5f, 0.2f, 1.0f}, -4.0f));
  marks->game_obj_type_x2_ = engine::ref(mark(*marks_obj, "x2", "x2", {0.95f, 0.3f, 0.3f, 1.0f}, -24.0f));
  // Made with an empty label, whose text is then handed to the rebirth component. mark() returns
  // the game object alone, so the text has to be found among its children.
  engine::game_object* rebirth_obj = mark(*marks_obj, "event_rebirth", "", {0.9f, 0.7f, 0.2f, 1.0f}, -44.0f);
  auto* rebirth = rebirth_obj->add_component<reward_type_event_rebirth>();
  rebirth->txt_event_ = engine::ref(rebirth_obj->get_component_in_children<engine::ui::text>(true));
  marks->type_event_rebirth_ = engine::ref(rebirth);
  tile->receive_type_list_ = engine::ref(marks);
  // Added last to lie over the check and the marks. The click goes to the tile itself; the inner
  // item tile gets no press area here, unlike in build_list_item.
  press_area(root, tile, &list_reward::onClick);
}

// An item tile on its own, the copy source of the reward list.
void build_list_item(engine::game_object& root) {
  sized(root, TILE, TILE);
  auto* item = fill_list_item(root);
  press_area(root, item, &ns_item::list_item::onClick);
}

// A row of tiles copied from the tile template that stands hidden in it.
template <class List>
void build_reward_row(engine::game_object& root, const char* in_tile_path) {
  // Room for six tiles: 6 * 96 + 60 = 636, the 60 being five gaps of 12, with 8 units of margin
  // above and below.
  sized(root, 6 * TILE + 60.0f, TILE + 16.0f);
  auto* row = factory::make_rect(root, "items", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true});
  auto* group = row->owner().add_component<engine::ui::horizontal_layout_group>();
  group->spacing = 12.0f;
  group->child_alignment = engine::ui::text_anchor::middle_center;
  // The group places the tiles but does not resize them, so they keep the TILE size that sized()
  // gave them.
  group->child_control_width = group->child_control_height = false;
  group->child_force_expand_width = group->child_force_expand_height = false;
  auto* list = root.add_component<List>();
  list->prefab_item_path_ = in_tile_path;
  list->transform_parent_ = engine::ref(&row->owner());
  // The hidden copy hangs under the root and not under the row, so the layout group does not count
  // it among the tiles.
  list->prefab_item_ = engine::ref(root.rt().instantiate(in_tile_path, &root));
  if (auto* tpl = list->prefab_item_.get()) tpl->set_active(false);
}

// Min, minus, the slider, plus and max.
void build_amount_slider(engine::game_object& root) {
  // The parts fill the 560 from edge to edge. Left of the centre, min covers -280 to -190, minus
  // -188 to -132, and the slider begins at -130; the right side mirrors it. A wider button or
  // slider needs new x values and a new total.
  sized(root, 560.0f, 72.0f);
  auto* a = root.add_component<ns_item::amount_slider>();
  auto& lang = lang_mgr::instance();
  auto* s = factory::make_slider(root, "slider", {anchor_preset::middle_center, {0, 0}, {260, 36}, true}, 0.0f, 1.0f,
                                 1.0f, ns_palette::fill_purple);
  s->set_whole_numbers(true);
  a->slider_ = engine::ref(s);
  // The listener belongs to the slider and may be called after the component is gone, so it goes
  // through a ref and does nothing once that is empty.
  const engine::ref<ns_item::amount_slider> self(a);
  s->on_value_changed.add_listener([self](float v) {
    if (auto* p = self.get()) p->onValueChanged(v);
  });
  struct end_button {
    const char* name;
    float x, w;
    const char* colour;
    std::string label;
    void (ns_item::amount_slider::*fn)();
  };
  const end_button buttons[] = {
      {"btn_min", -235, 90, "blue", lang.get_text(keys::AMOUNT_MIN), &ns_item::amount_slider::onMinClick},
      {"btn_minus", -160, 56, "blue", "-", &ns_item::amount_slider::onMinusClick},
      {"btn_plus", 160, 56, "blue", "+", &ns_item::amount_slider::onPlusClick},
      {"btn_max", 235, 90, "blue", lang.get_text(keys::AMOUNT_MAX), &ns_item::amount_slider::onMaxClick},
  };
  for (const end_button& e : buttons) {
    auto* b = ns_ui::skin::make_button(root, e.name, {anchor_preset::middle_center, {e.x, 0}, {e.w, 56}, true}, e.colour,
                                       e.label, 24.0f);
    ns_ui::parts::bind(b, a, e.fn);
  }
}

// Five gem slots in a row, each an empty socket with its gem.
void build_gem_list(engine::game_object& root) {
  constexpr int SLOTS = 5;
  constexpr float SIDE = 28.0f, GAP = 8.0f;
  sized(root, SLOTS * SIDE + (SLOTS - 1) * GAP, SIDE);
  auto* gems = root.add_component<ns_item::gem_list>();
  for (int i = 0; i < SLOTS; ++i) {
    // Centres the row on the root: (SLOTS - 1) / 2 is the middle index 2, so the slots stand at
    // -72, -36, 0, 36 and 72. The outer edges fall at -86 and 86, which matches the width of 5 *
    // 28 + 4 * 8 = 172. Dividing by 2.0f keeps the half step, so an even SLOTS would be centred as
    // well.
    const float x = (static_cast<float>(i) - (SLOTS - 1) / 2.0f) * (SIDE + GAP);
    auto* socket = factory::make_image(root, "gem_slot" + std::to_string(i),
                                       {anchor_preset::middle_center, {x, 0}, {SIDE, SIDE}, true}, nullptr,
                                       ns_palette::night);
    auto* slot = socket->owner().add_component<ns_item::gem_slot>();
    // The -8 leaves a border of 4 around the gem: 20 in a socket of 28.
    auto* gem = factory::make_image(socket->owner(), "gem", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true},
                                    nullptr, ns_palette::fill_sky);
    slot->game_obj_gem_ = engine::ref(&gem->owner());
    gem->owner().set_active(false);
    gems->items_.push_back(engine::ref(slot));
  }
}

// A result line: a tile that pops in.
void build_take_result_item(engine::game_object& root) {
  sized(root, TILE, TILE);
  engine::game_object* tile = root.rt().instantiate(PATH_LIST_REWARD, &root);
  auto* line = root.add_component<take_result::item>();
  // A tile that could not be made leaves the ref empty, and item::set_info then returns false
  // without playing anything.
  line->reward_item_ = engine::ref(tile ? tile->get_component<list_reward>() : nullptr);
  // Sits on the root, so the scale carries the nested tile with it. out_back runs past 1 before it
  // settles, which gives the pop.
  auto* ani = root.add_component<engine::tween_animation>();
  ani->type = engine::tween_animation::kind::scale;
  ani->use_from = true;
  ani->from = {0.6f, 0.6f, 1.0f, 0.0f};
  ani->to = {1.0f, 1.0f, 1.0f, 0.0f};
  ani->duration = 0.2f;
  ani->ease_type = engine::ease::out_back;
  // item::set_info starts the animation after the line's delay; playing by itself would break the
  // stagger. It ignores the time scale to match the real-time wait in play_after.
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
  // prefab_item_ stays empty here: list::init checks for that, and make_items copies from the
  // path.
  lines->prefab_item_path_ = PATH_TAKE_RESULT_ITEM;
  if (auto* content = scroll->content()) {
    lines->transform_parent_ = engine::ref(&content->owner());
    // The tiles in rows of six, centred; the content grows with the rows.
    if (auto* stack = content->owner().get_component<engine::ui::vertical_layout_group>()) stack->set_enabled(false);
    auto* grid = content->owner().add_component<engine::ui::grid_layout_group>();
    grid->cell_size = {TILE, TILE};
    grid->spacing = {14.0f, 14.0f};
    grid->constraint = engine::ui::grid_layout_group::constraint_kind::fixed_column_count;
    // Six columns need 6 * 96 + 5 * 14 = 646 units, and the scroll area is the panel's 720 less
    // 40, so 680. A seventh column would need 756.
    grid->constraint_count = 6;
    grid->child_alignment = engine::ui::text_anchor::upper_center;
    grid->padding = {0.0f, 0.0f, 12.0f, 12.0f};
  }
  popup->list_ = engine::ref(lines);
  auto& lang = lang_mgr::instance();
  title->set_text(lang.get_text(keys::REWARD_TAKE_RESULT_TITLE));
  auto* help = ns_ui::parts::make_label(panel, "txt_help", {anchor_preset::bottom_stretch, {0, 60}, {-40, 28}, true},
                                        20.0f, ns_palette::ink_value);
  help->set_text(lang.get_text(keys::REWARD_TAKE_RESULT_MAIL));
  // reward_take_result::set_info shows this line when its is_msg_box argument is true.
  popup->txt_help_ = engine::ref(help);
  auto* close_msg = ns_ui::parts::make_label(panel, "txt_close", {anchor_preset::bottom_stretch, {0, 20}, {-40, 28}, true},
                                             18.0f, ns_palette::ink_soft);
  close_msg->set_text(lang.get_text(keys::REWARD_TAKE_RESULT_CLOSE));
  // close_enable_after_delay hides this line until the popup accepts a tap.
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
                                        "green", lang_mgr::instance().get_text(keys::CONFIRM));
  // The popup's init and set_info both hide this button.
  popup->game_obj_btn_take_ = engine::ref(&take->owner());
  ns_ui::parts::bind(take, popup, &overview::reward_overview::onTakeClick);
  // onCloseClick belongs to the base class, so the cast makes the target and the member function
  // name the same class for bind.
  ns_ui::parts::bind(ns_ui::parts::make_close_button(panel), static_cast<ns_popup::popup*>(popup),
                     &ns_popup::popup::onCloseClick);
}

}  // namespace

void register_reward_templates(engine::runtime& rt) {
  rt.templates().add(PATH_LIST_REWARD, build_list_reward);
  rt.templates().add(PATH_LIST_ITEM, build_list_item);
  // One row builder serves both lists; each registration pairs a list class with the tile it
  // copies, here the bare item tile and below the full reward tile.
  rt.templates().add(PATH_REWARD_LIST, [](engine::game_object& root) { build_reward_row<reward_list>(root, PATH_LIST_ITEM); });
  rt.templates().add(PATH_REWARD_LIST_V2,
                     [](engine::game_object& root) { build_reward_row<reward_list_v2>(root, PATH_LIST_REWARD); });
  rt.templates().add(PATH_AMOUNT_SLIDER, build_amount_slider);
  rt.templates().add(PATH_GEM_LIST, build_gem_list);
  rt.templates().add(PATH_TAKE_RESULT_ITEM, build_take_result_item);
  // What a claim paid and the detail of a tile share the top layer, so a
  // detail asked for from the result (or from a mail) stands over it.
  using I = ns_popup::popup_enum::index;
  using L = ns_popup::popup_enum::layer;
  constexpr const char* PATH_POPUPS = "prefab/ui/popup/reward";
  ns_popup::register_popup(rt, {I::REWARD_TAKE_RESULT, PATH_POPUPS, "reward_take_result", "reward_take_result",
                                L::POPUP_TOP},
                           build_take_result);
  ns_popup::register_popup(rt, {I::REWARD_OVERVIEW, PATH_POPUPS, "reward_overview", "reward_overview", L::POPUP_TOP},
                           build_overview);
}

}  // namespace ns_reward
