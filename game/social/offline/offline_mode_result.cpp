/*
 * Fills the offline result popup with the stage progress, the time away and the rewards. set_info
 * checks its four arguments, then has str_stage and str_time make the texts and hands the list to
 * the reward widget. The time limit comes from offline_mode_mgr.
 */
#include "game/social/offline/offline_mode_result.h"

#include "engine/ui/text.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/reward/reward_data_list.h"
#include "game/core/text/text_form.h"
#include "game/core/time/time_mgr.h"
#include "game/core/util_convert.h"
#include "game/core/util_mgr.h"
#include "game/economy/reward/reward_widgets.h"
#include "game/social/mail/mail_text.h"
#include "game/social/offline/offline_mode_mgr.h"

namespace ns_offline_mode::result {

namespace {

std::string with_maximum(const std::string& in_text) {
  return core_text::format("{0} ({1})",
                           {in_text, lang_mgr::instance().get_text(ns_message_box::mail_text::MAXIMUM)});
}

}  // namespace

// Neither the dark layer nor the back button closes this popup, which leaves onConfirmClick as the
// way out handled here.
bool offline_mode_result::init() {
  set_is_hide_when_click_dark_layer(false);
  set_is_hide_using_back_btn(false);
  return true;
}

// From 3 to 5 reads "3 -> 5"; when the new stage is not higher, it stands alone.
std::string offline_mode_result::str_stage(int in_stage_current, int in_stage_new) {
  auto& u = util_mgr::instance();
  std::string out = in_stage_current < in_stage_new
                        ? core_text::format("{0} -> {1}", {u.str_num(in_stage_current), u.str_num(in_stage_new)})
                        : u.str_num(in_stage_new);
  if (in_stage_new >= offline_mode_mgr::instance().calc_stage_max()) out = with_maximum(out);
  return out;
}

std::string offline_mode_result::str_time(std::int64_t in_sec) {
  std::string out = ns_time::time_mgr::instance().str_time(ns_time::time_enum::type::BRIEF_LV_2, in_sec);
  // Reaching the limit exactly already earns the mark, 28800 seconds when there is no bonus. The
  // time itself is not cut to the limit.
  if (in_sec >= offline_mode_mgr::instance().sec_max()) out = with_maximum(out);
  return out;
}

// Expects the current stage, new stage, seconds and reward list, in that order.
bool offline_mode_result::set_info(const obj_list& in_args) {
  if (!in_args || in_args->size() <= 3) return false;
  auto& c = util_convert::instance();
  const int current = c.convert_to_type<std::int32_t>(in_args, 0, -1);
  const int stage_new = c.convert_to_type<std::int32_t>(in_args, 1, -1);
  const std::int64_t sec = c.convert_to_type<std::int64_t>(in_args, 2, -1);
  const auto list = c.convert_to_type<std::shared_ptr<ns_reward::reward_data_list>>(in_args, 3, nullptr);
  // Failed conversions fall back to -1 or null and are caught here. The check comes before any
  // widget is touched, so a refused call leaves the popup's contents as they were.
  if (!list || current <= 0 || stage_new <= 0 || sec <= 0 || !list->is_valid()) return false;
  if (auto* t = txt_stage_.get()) t->set_text(str_stage(current, stage_new));
  if (auto* t = txt_time_.get()) t->set_text(str_time(sec));
  if (auto* r = reward_list_.get()) r->make_items(list.get(), true, true);
  return true;
}

void offline_mode_result::onConfirmClick() {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  hide(true);
}

}  // namespace ns_offline_mode::result
