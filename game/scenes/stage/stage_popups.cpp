/*
 * Builds the stage mode's two popups, fills them and handles their buttons. The builders at the
 * end create the object trees and store references in the components; init() reports the
 * references that are empty, and set_info() then puts the data in. For a result, the outcome goes
 * to the title and the pet entries go through the list to the rows, each filled by
 * item::set_info(). In the retry popup every button follows one path: can_click(), the request,
 * then finish() with its answer. The templates have to be registered before a popup or a row can
 * be made from them.
 */
#include "game/scenes/stage/stage_popups.h"

#include "game/core/palette/palette.h"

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
#include "game/core/log_mgr.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/util_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup.h"
#include "game/ui/skin/skin.h"
#include "game/ui/templates/popup_templates.h"
#include "game/ui/widget/widgets.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"

namespace ns_stage {

namespace {

using engine::ui::anchor_preset;

using ns_ui::parts::txt;

// Used both to register the row's template and to tell the grid which one to make, so the two
// cannot drift apart.
constexpr const char* ITEM_RESULT = "prefab/ui/popup/stage/result/item";

// Only logs. The caller carries on with the part missing, which is why the code below tests each
// reference again before using it.
void check_ref(bool in_ok, const char* in_tag, const char* in_name) {
  if (!in_ok) log_mgr::instance().log_error(in_tag, std::string(in_name) + " is missing");
}

}  // namespace

// --- a pet of the result ---------------------------------------------------------------------------------------

namespace result {

bool item::init() {
  if (did_init_) return false;
  // Set before the checks, so a second call neither logs the same missing parts again nor
  // initialises the gauge twice.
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
  // Left before anything is written, so a row that gets no pet keeps what it showed before.
  if (!pet) return false;
  set_name(pet->name());
  set_unit(pet->pet_index(), pet->scale_offset());
  if (auto* t = txt_lv_.get()) t->set_text(util_mgr_format::instance().str_num(pet->lv()));
  if (auto* p = obj_property_.get()) {
    // Switched on first because an earlier set_info() may have hidden it; it goes off again when
    // the property cannot be shown.
    p->owner().set_active(true);
    if (!p->set_info(pet->property())) p->owner().set_active(false);
  }
  if (auto* g = gauge_exp_.get()) {
    g->show();
    g->set_text(std::string("+").append(util_mgr_format::instance().str_num(in_entry->exp_add())));
    const auto lv = pet->get_level_data();
    // The bar shows the pet's progress within its level as it stands now, while the gain appears
    // only as the text. Without level data the bar is empty.
    g->set_gauge(lv ? lv->progress_ratio() : 0.0f);
  }
  return true;
}

// --- the result popup ------------------------------------------------------------------------------------------

bool stage_result::init() {
  check_ref(txt_result_.get(), TAG, "txt_result");
  check_ref(list_.get(), TAG, "list");
  check_ref(game_obj_close_msg_.get(), TAG, "game_obj_close_msg");
  if (auto* l = list_.get()) l->init();
  // Starts the wait during which a tap does not yet close the popup, so a tap left over from the
  // battle does not dismiss the result unseen.
  start_close_lock();
  return true;
}

bool stage_result::set_info(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return false;
  // The result must be the first argument and of exactly this shared_ptr type; anything else falls
  // back to null and the popup refuses it.
  auto data = util_mgr::instance().convert_to_type<std::shared_ptr<stage_data_result>>(in_args, 0, nullptr);
  if (!data) return false;
  if (auto* t = txt_result_.get()) t->set_text(str_text_result(static_cast<int>(data->result())));
  // The rows are read from the vector inside data, which the local shared_ptr keeps alive for the
  // length of this call.
  if (auto* l = list_.get()) l->make_list(&data->unit_result_list());
  return true;
}

}  // namespace result

// --- the retry popup -------------------------------------------------------------------------------------------

namespace retry {

bool stage_retry::init() {
  // With either way out left on, the player could drop the popup without having chosen what
  // follows the lost battle.
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  return true;
}

// Nothing to fill in: build_retry() has set the texts already, so the arguments are ignored.
bool stage_retry::set_info(const obj_list&) { return true; }

// The order matters: once a click has been taken, btn_click() is not called at all.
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
  // A missing scene manager counts as a refused request, so the popup stays open and shows the
  // error.
  finish(scenes && scenes->change_scene(ns_scene::scene_enum::type::SETTING, true, true, true, false));
}

void stage_retry::onCloseClick() {
  if (!can_click()) return;
  finish(game_mgr::instance().quit());
}

}  // namespace retry

// --- templates -------------------------------------------------------------------------------------------------

namespace {

void build_result_item(engine::game_object& root) {
  // The row takes no taps itself, so a tap on a pet can still reach the layer behind and close the
  // popup.
  ns_scene::build_result_row(root, *root.add_component<result::item>())->raycast_target = false;
}

void build_result(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<result::stage_result>();
  // One template for both layouts: a wide panel of one row in landscape, a
  // narrow one of up to two rows in portrait.
  const bool landscape = ns_popup::is_pc_layout();
  const float w = landscape ? 1000.0f : 680.0f;
  const float h = landscape ? 520.0f : 780.0f;
  engine::ui::text* title = nullptr;
  auto& panel = ns_ui::parts::make_dialog_panel(root, w, h, title);
  ns_scene::pass_taps_to_dark_layer(panel);
  // A placeholder until set_info() writes the real outcome into the same text.
  title->set_text(txt(stage_text::WIN));
  p->txt_result_ = engine::ref<engine::ui::text>(title);
  // The size is relative to the stretched panel: 1000 by 520 leaves the grid 920 by 320 in
  // landscape, and 680 by 780 leaves 600 by 580 in portrait.
  p->list_ = engine::ref<ns_scene::result_list>(
      ns_scene::make_result_grid(panel, {anchor_preset::stretch_all, {0, 0}, {-80, -200}, true}, ITEM_RESULT));
  auto* msg = ns_skin::text(panel, "close_msg", {anchor_preset::bottom_center, {0, 30}, {w - 80, 34}, true},
                            txt(stage_text::RESULT_CLOSE_MSG), 22.0f, ns_palette::ink_soft);
  msg->raycast_target = false;
  p->game_obj_close_msg_ = engine::ref<engine::game_object>(&msg->owner());
}

void build_retry(engine::game_object& root) {
  ns_ui::parts::make_root(root, true);
  auto* p = root.add_component<retry::stage_retry>();
  engine::ui::text* title = nullptr;
  // One template for both layouts: the three buttons close up in portrait.
  const bool landscape = ns_popup::is_pc_layout();
  // The step is the distance between button centres. Landscape leaves gaps of 20 and a row of 2 *
  // 240 + 220 = 700 in a panel of 760; portrait leaves gaps of 15 and a row of 630 in 680. Change
  // step, button and panel widths together.
  const float step = landscape ? 240.0f : 215.0f;
  const float button_w = landscape ? 220.0f : 200.0f;
  auto& panel = ns_ui::parts::make_dialog_panel(root, landscape ? 760.0f : 680.0f, 420, title);
  title->set_text(txt(stage_text::RETRY_TITLE));
  ns_ui::parts::make_desc(panel, 72, 150)->set_text(txt(stage_text::RETRY_DESC));
  // in_x is measured from the panel's bottom centre, so -step, 0 and step place the three buttons
  // evenly around the middle.
  auto button = [&panel, button_w](const char* in_name, float in_x, const char* in_kind, const char* in_key) {
    return ns_ui::skin::make_button(panel, in_name, {anchor_preset::bottom_center, {in_x, 70}, {button_w, 84}, true},
                                    in_kind, txt(in_key));
  };
  ns_ui::parts::bind(button("btn_retry", -step, "btn_green", stage_text::RETRY_BTN_RETRY), p,
                     &retry::stage_retry::onRetryClick);
  ns_ui::parts::bind(button("btn_go_first", 0, "btn_blue", stage_text::RETRY_BTN_GO_FIRST), p,
                     &retry::stage_retry::onGoFirstClick);
  ns_ui::parts::bind(button("btn_quit", step, "btn_red", stage_text::RETRY_BTN_QUIT), p,
                     &retry::stage_retry::onCloseClick);
}

}  // namespace

// Only hands over the builders. Each popup builder asks for the layout when it runs, not at
// registration.
void register_stage_popup_templates(engine::runtime& rt) {
  auto& t = rt.templates();
  t.add(ITEM_RESULT, build_result_item);
  using I = ns_popup::popup_enum::index;
  using L = ns_popup::popup_enum::layer;
  ns_popup::register_popup(rt, {I::STAGE_RESULT, "prefab/ui/popup/stage/result", "stage_result_p", "stage_result_p",
                                L::RESULT},
                           build_result);
  // Off the shown list: the back key leaves the retry offer alone.
  ns_popup::register_popup(rt, {I::STAGE_RETRY, "prefab/ui/popup/stage/retry", "stage_retry_p", "stage_retry_p",
                                L::POPUP_COMMON, true, false},
                           build_retry);
}

}  // namespace ns_stage
