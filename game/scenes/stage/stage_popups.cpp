#include "game/scenes/stage/stage_popups.h"

#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/property_view/property_widgets.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/util_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"

namespace ns_stage {

namespace {

using engine::ui::anchor_preset;

std::string txt(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

constexpr const char* ITEM_RESULT = "prefab/ui/popup/stage/result/item";

void check_ref(bool in_ok, const char* in_tag, const char* in_name) {
  if (!in_ok) log_mgr::instance().log_error(in_tag, std::string(in_name) + " is missing");
}

}  // namespace

// --- a pet of the result ---------------------------------------------------------------------------------------

namespace result {

bool item::init() {
  if (did_init_) return false;
  did_init_ = true;
  check_ref(obj_unit_.get(), TAG, "obj_unit");
  check_ref(txt_lv_.get(), TAG, "txt_lv");
  check_ref(obj_property_.get(), TAG, "obj_property");
  check_ref(gauge_exp_.get(), TAG, "gauge_exp");
  if (auto* g = gauge_exp_.get()) g->init();
  return true;
}

bool item::set_info(const ns_unit::unit_play_result_data* in_entry) {
  if (!in_entry) return false;
  const auto pet = in_entry->pet_info();
  if (!pet) return false;
  set_unit(pet->pet_index(), pet->scale_offset());
  if (auto* t = txt_lv_.get()) t->set_text(util_mgr_format::instance().str_num(pet->lv()));
  if (auto* p = obj_property_.get()) {
    p->owner().set_active(true);
    if (!p->set_info(pet->property())) p->owner().set_active(false);
  }
  if (auto* g = gauge_exp_.get()) {
    g->show();
    g->set_text("+" + util_mgr_format::instance().str_num(in_entry->exp_add()));
    const auto lv = pet->get_level_data();
    g->set_gauge(lv ? lv->progress_ratio() : 0.0f);
  }
  return true;
}

bool item::set_unit(int in_pet_index, float in_scale_offset) {
  auto* holder = obj_unit_.get();
  if (!holder || (unit_ && unit_index_ == in_pet_index)) return false;
  if (auto* old = unit_.get()) util_mgr::instance().dispose(old);
  unit_ = {};
  engine::game_object* u = ns_unit::pet::pet_mgr::instance().make_unit_ui(in_pet_index, in_scale_offset, holder);
  // A figure that could not be made leaves the row's pet index as it was.
  if (!u) return false;
  u->set_name("unit");
  unit_ = engine::ref<engine::game_object>(u);
  unit_index_ = in_pet_index;
  return true;
}

bool item::dispose_unit() {
  if (auto* u = unit_.get()) util_mgr::instance().dispose(u);
  unit_ = {};
  unit_index_ = -1;
  return true;
}

bool list::init() {
  if (did_init_) return false;
  did_init_ = true;
  check_ref(!item_template_.empty(), TAG, "item template");
  check_ref(transform_parent_.get(), TAG, "transform_parent");
  items_.clear();
  return true;
}

bool list::make_list(const std::vector<ns_unit::unit_play_result_data>* in_results) {
  auto* parent = transform_parent_.get();
  if (item_template_.empty() || !parent) return false;
  std::vector<engine::game_object*> old;
  for (auto& r : items_)
    if (auto* it = r.get()) old.push_back(&it->owner());
  util_mgr::instance().dispose_game_obj_list(&old, false);
  items_.clear();
  if (!in_results || in_results->empty()) return false;
  for (const auto& entry : *in_results) {
    engine::game_object* o = rt().instantiate(item_template_, parent);
    auto* it = o ? o->get_component<item>() : nullptr;
    if (!it) return false;
    o->set_active(true);
    it->init();
    it->set_info(&entry);
    items_.emplace_back(it);
  }
  return true;
}

// --- the result popup ------------------------------------------------------------------------------------------

bool stage_result::init() {
  check_ref(txt_result_.get(), TAG, "txt_result");
  check_ref(list_.get(), TAG, "list");
  check_ref(game_obj_close_msg_.get(), TAG, "game_obj_close_msg");
  if (auto* l = list_.get()) l->init();
  set_is_hide_when_click_dark_layer(false);
  close_lock_.start(rt(), game_obj_close_msg_.get());
  return true;
}

void stage_result::update() {
  if (close_lock_.update(rt(), game_obj_close_msg_.get())) set_is_hide_when_click_dark_layer(true);
}

std::string stage_result::str_text_result(int in_result) {
  switch (in_result) {
    case 0: return txt(stage_text::WIN);
    case 1: return txt(stage_text::LOSE);
    case 2: return "DRAW";
    default: return {};
  }
}

bool stage_result::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  auto data = util_mgr::instance().convert_to_type<std::shared_ptr<stage_data_result>>(in_args, 0, nullptr);
  if (!data) return false;
  if (auto* t = txt_result_.get()) t->set_text(str_text_result(static_cast<int>(data->result())));
  if (auto* l = list_.get()) l->make_list(&data->unit_result_list());
  return true;
}

bool stage_result::hide(bool in_use_tween, bool in_use_esc) { return ns_popup::popup::hide(in_use_tween, in_use_esc); }

}  // namespace result

// --- the retry popup -------------------------------------------------------------------------------------------

namespace retry {

bool stage_retry::init() {
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  return true;
}

bool stage_retry::set_info(const obj_list&) { return true; }

bool stage_retry::can_click() const { return !did_click() && game_mgr::instance().btn_click(true, false); }

void stage_retry::finish(bool in_succ) {
  if (in_succ) {
    hide(true, false);
    return;
  }
  ns_notice::notice_mgr::instance().show_error_notice("");
}

void stage_retry::onRetryClick() {
  if (!can_click()) return;
  finish(ns_battle::battle_mgr::instance().next_battle_scene(static_cast<int>(ns_scene::scene_enum::type::GAME_CONTROL),
                                                            true));
}

void stage_retry::onGoFirstClick() {
  if (!can_click()) return;
  auto* scenes = ns_scene::scene_mgr::instance();
  finish(scenes && scenes->change_scene(ns_scene::scene_enum::type::SETTING, true, true, true, false));
}

void stage_retry::onCloseClick() {
  if (!can_click()) return;
  finish(game_mgr::instance().quit());
}

}  // namespace retry

// --- templates -------------------------------------------------------------------------------------------------

namespace {

gauge* make_exp_gauge(engine::game_object& in_parent, const engine::ui::factory::placement& in_p) {
  engine::ui::image* frame = ns_skin::panel(in_parent, "gauge_exp", in_p, "gauge_frame");
  frame->raycast_target = false;
  engine::ui::image* fill =
      ns_skin::panel(frame->owner(), "fill", {anchor_preset::stretch_all, {0, 0}, {-8, -8}, true}, "gauge_fill_exp");
  fill->set_type(engine::ui::image_type::filled);
  fill->set_fill_method(engine::ui::fill_method::horizontal);
  fill->raycast_target = false;
  auto* t = ns_skin::text(frame->owner(), "txt", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, "", 20.0f,
                          engine::color::white());
  t->raycast_target = false;
  auto* g = frame->owner().add_component<gauge>();
  g->img_gauge = engine::ref<engine::ui::image>(fill);
  g->txt = engine::ref<engine::ui::text>(t);
  return g;
}

void build_result_item(engine::game_object& root) {
  // A rectangle of its own, so that the list's grid gives the row its cell.
  engine::ui::ensure_rect_transform(root);
  auto* back = ns_skin::panel(root, "back", {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}, "panel_inner");
  back->raycast_target = false;
  auto& b = back->owner();
  auto* it = root.add_component<result::item>();
  auto* unit = ns_skin::panel(b, "obj_unit", {anchor_preset::top_center, {0, -8}, {150, 150}, true}, "frame_portrait");
  unit->raycast_target = false;
  it->obj_unit_ = engine::ref<engine::game_object>(&unit->owner());
  auto* lv = ns_ui::parts::make_label(b, "txt_lv", {anchor_preset::top_left, {10, -8}, {60, 30}, true}, 22,
                                      ns_skin::ink);
  lv->set_text("1");
  it->txt_lv_ = engine::ref<engine::ui::text>(lv);
  auto* prop = ns_skin::panel(b, "obj_property", {anchor_preset::top_right, {-8, -8}, {40, 40}, true}, "white");
  auto* op = prop->owner().add_component<ns_property::obj_property>();
  op->img_property_ = engine::ref<engine::ui::image>(prop);
  it->obj_property_ = engine::ref<ns_property::obj_property>(op);
  it->gauge_exp_ = engine::ref<gauge>(make_exp_gauge(b, {anchor_preset::bottom_center, {0, 14}, {150, 26}, true}));
}

void build_result(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<result::stage_result>();
  constexpr float w = 1000.0f;
  constexpr float h = 520.0f;
  engine::ui::text* title = nullptr;
  auto& panel = ns_ui::parts::make_dialog_panel(root, w, h, title);
  title->set_text(txt(stage_text::WIN));
  p->txt_result_ = engine::ref<engine::ui::text>(title);
  auto* list_back = ns_skin::panel(panel, "pets", {anchor_preset::stretch_all, {0, 0}, {-80, -200}, true}, "white",
                                   {1, 1, 1, 0});
  list_back->raycast_target = false;
  auto& lb = list_back->owner();
  auto* layout = lb.add_component<engine::ui::grid_layout_group>();
  layout->cell_size = {170, 230};
  layout->spacing = {16, 16};
  auto* rl = lb.add_component<result::list>();
  rl->item_template_ = ITEM_RESULT;
  rl->transform_parent_ = engine::ref<engine::game_object>(&lb);
  p->list_ = engine::ref<result::list>(rl);
  auto* msg = ns_skin::text(panel, "close_msg", {anchor_preset::bottom_center, {0, 30}, {w - 80, 34}, true},
                            txt(stage_text::RESULT_CLOSE_MSG), 22.0f, ns_skin::muted);
  msg->raycast_target = false;
  p->game_obj_close_msg_ = engine::ref<engine::game_object>(&msg->owner());
}

void build_retry(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<retry::stage_retry>();
  engine::ui::text* title = nullptr;
  auto& panel = ns_ui::parts::make_dialog_panel(root, 760, 420, title);
  title->set_text(txt(stage_text::RETRY_TITLE));
  ns_ui::parts::make_desc(panel, 72, 150)->set_text(txt(stage_text::RETRY_DESC));
  auto button = [&panel](const char* in_name, float in_x, const char* in_kind, const char* in_key) {
    return ns_ui::skin::make_button(panel, in_name, {anchor_preset::bottom_center, {in_x, 70}, {220, 84}, true},
                                    in_kind, txt(in_key));
  };
  ns_ui::parts::bind(button("btn_retry", -240, "btn_green", stage_text::RETRY_BTN_RETRY), p,
                     &retry::stage_retry::onRetryClick);
  ns_ui::parts::bind(button("btn_go_first", 0, "btn_blue", stage_text::RETRY_BTN_GO_FIRST), p,
                     &retry::stage_retry::onGoFirstClick);
  ns_ui::parts::bind(button("btn_quit", 240, "btn_red", stage_text::RETRY_BTN_QUIT), p,
                     &retry::stage_retry::onCloseClick);
}

}  // namespace

void register_stage_popup_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  t.add(ITEM_RESULT, build_result_item);
  t.add("prefab/ui/popup/stage/result/stage_result_p", build_result);
  t.add("prefab/ui/popup/stage/retry/stage_retry_p", build_retry);
}

}  // namespace ns_stage
