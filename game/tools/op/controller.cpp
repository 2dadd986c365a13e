/*
 * Brings the tool's scene up over a few frames and runs its top screen. The start routine sets the
 * window, applies the settings and loads the Korean texts, then hands over to the asset routine,
 * which marks the start as done. The top screen ties each tab to its panel through part_base_,
 * opens the user panel first, and rewrites the server line whenever op_tool_mgr announces a sent
 * request.
 */
#include "game/tools/op/controller.h"

#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "game/core/game_mgr.h"
#include "game/tools/tool_widgets.h"
#include "game/core/log_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/tools/op/op_tool_mgr.h"
#include "game/tools/op/op_tool_setting.h"

namespace ns_tool_op {

// --- controller --------------------------------------------------------------------

void controller::start() { start_routine(start_routine_of(engine::ref<controller>(this))); }

engine::routine controller::start_routine_of(engine::ref<controller> self) {
  if (!self->is_op_tool) {
    log_mgr::instance().log_error(TAG, "op_tool set false!");
    ns_trace::emit("op_tool", [] { return engine::json::ordered{{"step", "quit"}}; });
    game_mgr::instance().quit();
    co_return;
  }
  log_mgr::instance().log(TAG, "init");
  ns_tools::set_window(self->rt(), WINDOW_WIDTH, WINDOW_HEIGHT, FRAME_RATE);
  op_tool_setting::apply();
  co_await engine::next_frame();
  // The controller can be destroyed during a wait, so self is tested after each co_await before it
  // is used again.
  if (!self) co_return;
  ns_tools::load_korean_texts();
  co_await engine::next_frame();
  if (!self) co_return;
  self->asset_download();
}

bool controller::asset_download() {
  if (!is_active_and_enabled()) return false;
  // A nonzero id means a routine is still waiting; stopping it keeps two from both finishing the
  // start.
  if (asset_routine_ != 0) stop_routine(asset_routine_);
  asset_routine_ = start_routine(asset_routine(engine::ref<controller>(this)));
  return true;
}

// The tool's assets ship with the game: the "basic" label has nothing left
// to fetch, so the wait is a single frame.
engine::routine controller::asset_routine(engine::ref<controller> self) {
  co_await engine::next_frame();
  if (!self) co_return;
  // The routine is past its wait, so its id is dropped and a later asset_download has nothing to
  // stop.
  self->asset_routine_ = 0;
  self->lood_json_data_addr();
  self->did_start_ = true;
  ns_trace::emit("op_tool", [] { return engine::json::ordered{{"step", "ready"}}; });
}

bool controller::lood_json_data_addr() { return is_active_and_enabled(); }

// --- control -----------------------------------------------------------------------

void control::start() {
  engine::game_object* tab = owner().find_child("tab");
  // The tab callbacks hold a ref instead of a bare pointer, so a click that arrives after the
  // control is gone does nothing.
  engine::ref<control> self(this);
  part_base_.add_tab(type::USER, tab, "item_user", [self] { if (self) self->on_tab_click(type::USER); }, STR_TAB_USER);
  part_base_.add_tab(type::ACCOUNT_COPY, tab, "item_account_copy",
                     [self] { if (self) self->on_tab_click(type::ACCOUNT_COPY); }, STR_TAB_ACCOUNT_COPY);
  part_base_.add_part(type::USER, &owner(), "user");
  part_base_.add_part(type::ACCOUNT_COPY, &owner(), "account_copy");
  reset();
  refresh_server_type();
}

void control::on_destroy() {
  part_base_.dispose();
  SceneObjectCustomCallback::on_destroy();
}

bool control::add_event() {
  // The subscription follows the base's answer: on false the handler is left as it was, here and
  // in remove_event.
  if (!SceneObjectCustomCallback::add_event()) return false;
  op_tool_mgr::instance().target_refresh.add(this, &control::refresh_server_type);
  return true;
}

bool control::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  op_tool_mgr::instance().target_refresh.remove(this, &control::refresh_server_type);
  return true;
}

bool control::reset() {
  part_base_.set_type(type::USER, true, true);
  part_base_.refresh_current_part();
  return true;
}

void control::on_tab_click(type in_type) {
  game_mgr::instance().btn_click();
  part_base_.set_type(in_type, true, true);
  part_base_.refresh_current_part();
}

std::string control::str_server_type() {
  const auto& last = op_tool_mgr::instance().last_target();
  // The url is the full request address, so a live load shows the live label followed by
  // "{base}/handler/load_req.php".
  if (last) return std::string(last->is_live ? STR_SERVER_LIVE : STR_SERVER_TEST) + " " + last->url;
  auto address = [](bool in_is_live) {
    const std::string a = op_tool_mgr::base_address(in_is_live);
    return a.empty() ? std::string(STR_SERVER_NONE) : a;
  };
  return std::string("라이브: ") + address(true) + "\n테스트: " + address(false);
}

void control::refresh_server_type() {
  if (txt_server_type) txt_server_type->set_text(str_server_type());
}

}  // namespace ns_tool_op
