/*
 * Runs the game's clock, the gate for button clicks, the ways to quit, log in again or re-enter a
 * scene, and the popups and mails shared by the screens. time_update derives a frame time free of
 * the time scale and watches the server-based clock for jumps; that clock reads -1 until the
 * session is online and an offset is in use. Session data and options come from game_info_mgr, and
 * other systems are reached through ns_seam::ask. Quitting, logging in again and re-entering a
 * scene write pending saves first, because the steps after them stop saving or read the records
 * from disk. Engine calls look up the current runtime each time and have a fallback when there is
 * none.
 */
#include "game/core/game_mgr.h"

#include "game/core/boot.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/core/runtime.h"
#include "engine/platform/services.h"
#include "game/core/boot.h"
#include "game/core/conf.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/camera/camera_questions.h"
#include "game/core/chat/chat_questions.h"
#include "game/core/interface/interface_questions.h"
#include "game/core/lang/text_cache_questions.h"
#include "game/core/network/game_connect_questions.h"
#include "game/core/network/session_questions.h"
#include "game/core/records/save_questions.h"
#include "game/core/json/local_data_abstract.h"
#include "game/core/json/local_data_registry.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/logic_enums.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/settings/layout_questions.h"
#include "game/core/sound/sound_questions.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/core/numbers/util_math.h"

namespace {

// Ticks from the start of year 1 to the Unix epoch.
constexpr std::int64_t k_epoch_ticks = 621'355'968'000'000'000;

// Null when no runtime is current, so each caller tests the result before using it.
engine::runtime* rt_or_null() { return engine::runtime::current_or_null(); }

// The local time zone's offset from UTC at that moment, in seconds.
long local_utc_offset(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  // Seconds east of UTC, daylight saving included, for the given moment: 32400 for a zone at
  // UTC+9. The field tm_gmtoff is an extension of Unix-like platforms.
  return local.tm_gmtoff;
}

}  // namespace

game_mgr& game_mgr::instance() {
  static game_mgr inst;
  return inst;
}

game_mgr::game_mgr() {
  server_time_offset_ = -1;
  use_server_time_offset_ = false;
  // Links go through the platform services of the runtime (which open only
  // http, https and mailto links), or fresh ones when the runtime has none.
  url_opener_ = [](const std::string& url) {
    engine::runtime* rt = rt_or_null();
    if (auto* platform = rt ? rt->service<engine::platform::services>() : nullptr) return platform->open_url(url);
    return engine::platform::services().open_url(url);
  };
  // The connection manager is looked up when the request runs, so building this singleton does not
  // also build that one.
  server_time_request_ = [] { return game_connect_mgr::instance().time_get(nullptr, nullptr); };
}

// --- clock ------------------------------------------------------------------------------

bool game_mgr::time_update() {
  if (engine::runtime* rt = rt_or_null()) {
    const auto& t = rt->time();
    const float scale = t.time_scale;
    // A paused game has a scale of 0, and dividing by it is not possible. One frame at the target
    // rate stands in: 1/30 s for a target of 30, or 1/60 s when no target is set.
    if (float_approximately(scale, 0.0f)) {
      const int fps = t.target_frame_rate > 0 ? t.target_frame_rate : 60;
      time_elapsed_origin_ = 1.0f / static_cast<float>(fps);
    } else {
      // Takes the time scale out again: a delta of 0.004 s at the slow-motion scale of 0.2 gives
      // 0.02 s of real frame time.
      time_elapsed_origin_ = t.delta_time / scale;
    }
  }
  check_time_exception();
  return true;
}

float game_mgr::time_elapsed() const {
  engine::runtime* rt = rt_or_null();
  return rt ? rt->time().delta_time : 0.0f;
}

double game_mgr::realtime_since_startup() const {
  engine::runtime* rt = rt_or_null();
  return rt ? rt->time().realtime_since_startup : 0.0;
}

bool game_mgr::check_time_exception() {
  // The login scene is left out, so no time request starts from here while it is the current
  // scene.
  if (ns_seam::ask<ns_scene::scene_questions>().scene_index_current() == ns_scene::scene_enum::index::LOGIN_M)
    return false;
  const std::int64_t t = current_time();
  // current_time gives -1 without a usable server offset; such a reading must not become the
  // baseline for the next comparison.
  if (t < 1) return false;
  // Needs an earlier reading, and counts only a forward gap larger than TIME_JUMP_TICKS. On a jump
  // time_prev_ keeps its old value, so later updates see the gap and ask again until the offset or
  // the baseline changes.
  if (time_prev_ >= 1 && t - time_prev_ > TIME_JUMP_TICKS) {
    // The answer sets the new offset and calls reset_time_prev.
    if (server_time_request_) server_time_request_();
    return true;
  }
  time_prev_ = t;
  return false;
}

bool game_mgr::reset_time_prev() {
  // Zero means no baseline: the next valid reading is stored without being compared, so a newly
  // set offset is not itself taken for a jump.
  time_prev_ = 0;
  return true;
}

std::int64_t game_mgr::client_time() const {
  engine::runtime* rt = rt_or_null();
  const auto now = rt ? rt->wall_clock_now() : std::chrono::system_clock::now();
  // The ratio makes one tick 100 nanoseconds, ten million to the second. The count starts at the
  // Unix epoch, so the return adds the ticks from year 1 up to it.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                         now.time_since_epoch())
                         .count();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  // The result is local time, not UTC: at UTC+9 it runs 32400 seconds' worth of ticks ahead. Any
  // offset added in current_time must be measured against this same local clock.
  return ticks + k_epoch_ticks + static_cast<std::int64_t>(local_utc_offset(secs)) * game_enum::TICK_SEC_GAP;
}

bool game_mgr::use_server_time_offset() const {
  // Both are needed: a stored offset is ignored while the session is offline, and then
  // current_time and current_time_sec give -1.
  return ns_seam::ask<ns_network::session_questions>().is_online(false) && use_server_time_offset_;
}

std::int64_t game_mgr::current_time() const {
  return use_server_time_offset() ? client_time() + server_time_offset_ : -1;
}

std::int64_t game_mgr::current_time_sec() const {
  // The condition is repeated because dividing the -1 of current_time by the ticks in a second
  // would truncate to 0 and hide the missing time.
  return use_server_time_offset() ? current_time() / game_enum::TICK_SEC_GAP : -1;
}

// --- gate, quit, relogin ------------------------------------------------------------------

bool game_mgr::btn_click(bool in_need_sound, bool in_is_force) {
  auto& info = game_info_mgr::instance();
  if (info.is_scrolling()) return false;
  if (!info.is_btn_click_enable()) return false;
  // Force skips only this general gate; scrolling and the click switch above still refuse the
  // click.
  if (!in_is_force && !info.is_process_enable()) return false;
  // Stamped before the event goes out, so a listener that reads the last input time sees this
  // click.
  info.set_input_time_last(static_cast<float>(realtime_since_startup()));
  game_event_mgr::instance().dispatch_do_action();
  if (in_need_sound) ns_seam::ask<ns_sound::sound_questions>().play_effect_btn_click();
  return true;
}

bool game_mgr::quit() {
  // Quitting happens once: a repeated call gives false and requests nothing.
  if (did_quit_) return false;
  // Saves wait 0.1 s on the delay timer, which stands still while the game
  // is paused (as it is under the exit dialog): write them now, before
  // quitting turns local saving off.
  ns_seam::ask<ns_save_data::save_questions>().save_local_pending();
  did_quit_ = true;
  if (engine::runtime* rt = rt_or_null()) rt->request_quit();
  return true;
}

bool game_mgr::relogin(bool in_need_reset, const std::string& in_uid_new) {
  auto& info = game_info_mgr::instance();
  // Must come before battle_end, whose unpausing is refused while the error flag is set; the game
  // would otherwise enter the login with time standing still.
  info.set_is_error(false);
  // The login reads the records from disk again: what waits on its delayed
  // write goes first.
  ns_seam::ask<ns_save_data::save_questions>().save_local_pending();
  ns_seam::ask<ns_network::reset_questions>().end_trophy_pick();
  // Ends the battle state whether or not one is running: it clears the flag, lifts a pause and
  // resets the in-game information.
  info.battle_end();
  ns_seam::ask<ns_network::session_questions>().reset_session();
  if (auto* t = ns_timer::timer::instance()) t->reset();
  ns_seam::ask<ns_chat::chat_questions>().reset_chat();
  // A time request whose answer never came must not block the next login.
  game_connect_mgr::instance().reset_time_get();
  if (in_need_reset) {
    // Runs before the scene change below, so the login starts from the cleared records and the new
    // uid.
    reset_save_data(in_uid_new);
    ns_seam::ask<ns_chat::chat_questions>().reset_chat_ranking();
    info.set_did_account_reset(true);
  }
  auto& scenes = ns_seam::ask<ns_scene::scene_questions>();
  // A chain of fallbacks, each tried only when the one before gave false: the login scene, the
  // data loading scene, a restart of the current scene and finally quitting.
  if (scenes.change_scene(ns_scene::scene_enum::index::LOGIN_M, true, true, true, false)) return true;
  if (scenes.change_scene(ns_scene::scene_enum::index::DATA_LOAD, true, true, true, false)) return true;
  if (restart_current_scene()) return true;
  return quit();
}

bool game_mgr::restart_current_scene() {
  engine::runtime* rt = rt_or_null();
  // Without a runtime or an active scene there is nothing to restart; the false lets relogin fall
  // through to quit.
  if (!rt || rt->active_scene().empty()) return false;
  // Texts and tables in the settings' language (a language change loads the
  // new tables), then the scene entered afresh, as after a login.
  ns_core::load_local_tables(*rt);
  // Comes after the tables are loaded, so that texts cached from the old language are dropped
  // before the scene builds its screens again.
  reset_str();
  return enter_current_scene_again();
}

bool game_mgr::enter_current_scene_again() {
  engine::runtime* rt = rt_or_null();
  if (!rt || rt->active_scene().empty()) return false;
  // A scene may read its records from disk again as it starts (the login
  // does): a change still waiting on its delayed write (a language chosen a
  // moment ago) is written first, or the read would bring back the old one.
  ns_seam::ask<ns_save_data::save_questions>().save_local_pending();
  return rt->load_scene(rt->active_scene());
}

bool game_mgr::reset_save_data(const std::string& in_uid_new) {
  auto& info = game_info_mgr::instance();
  // Copied before the reset, because game_info_mgr::init forces the system language; the player's
  // choice is put back afterwards.
  const lang_enum::lang_type lang = info.lang_type();
  ns_seam::ask<ns_save_data::save_questions>().reset_all_saves();
  info.set_lang_type(lang);
  // Set after the reset, which would clear it again. An empty argument leaves the uid as the reset
  // left it.
  if (!in_uid_new.empty()) info.set_uid(in_uid_new);
  return true;
}

bool game_mgr::reset_str() {
  local_json_data::local_data_registry::instance().reset_str_all();
  ns_seam::ask<ns_lang::text_cache_questions>().reset_text_caches();
  return true;
}

void game_mgr::gc_collect_now() {
  if (engine::runtime* rt = rt_or_null()) rt->resources().release_unused();
  // Removes a delayed collection that is still waiting, since this one has just done its work.
  ns_timer::timer_helper::instance().remove_items(ns_timer::timer_enum::type::GC_COLLECT_CHECK);
  game_event_mgr::instance().dispatch_gc_collect_did();
}

bool game_mgr::gc_collect(bool in_is_direct) {
  if (in_is_direct) {
    gc_collect_now();
    return true;
  }
  // The delayed way starts a one-second timer and returns at once; true means that the timer
  // started, not that anything was released yet.
  return ns_timer::timer_helper::instance().start_using_sec(ns_timer::timer_enum::type::GC_COLLECT_CHECK, 1.0f, true,
                                                            [this](const obj_list&) { gc_collect_now(); }, nullptr,
                                                            true) == 1;
}

bool game_mgr::refresh_framerate() {
  // Low-spec mode targets 30 frames per second, otherwise 60. This target also sets the frame time
  // that time_update uses during a pause.
  if (engine::runtime* rt = rt_or_null()) rt->set_target_frame_rate(game_info_mgr::instance().use_low_spec() ? 30 : 60);
  return true;
}

bool game_mgr::reset_after_scene_init() {
  ns_seam::ask<ns_scene::scene_questions>().reset_raycast();
  ns_seam::ask<ns_camera::camera_questions>().re_init();
  // Sent last, so that listeners find the camera already set up again.
  game_event_mgr::instance().dipsatch_camera_refresh();
  return true;
}

bool game_mgr::check_action_time() {
  const float now = static_cast<float>(realtime_since_startup());
  // Lets one action through per ACTION_INTERVAL. A refused call does not move last_action_time_,
  // so steady repeated calls still pass once the interval is over.
  if (now - last_action_time_ < ACTION_INTERVAL) return false;
  last_action_time_ = now;
  return true;
}

// --- screens --------------------------------------------------------------------------------

bool game_mgr::show_coming_soon_popup(const std::string& in_str_title) {
  return ns_seam::ask<ns_interface::interface_questions>().show_common_popup(
      in_str_title, lang_mgr::instance().get_text(lang_enum::COMING_SOON));
}

bool game_mgr::show_not_enable_popup(const std::string& in_str_title) {
  return ns_seam::ask<ns_interface::interface_questions>().show_common_popup(
      in_str_title, lang_mgr::instance().get_text(lang_enum::NOT_ENABLE_NOW));
}

bool game_mgr::show_sleep_mode() {
  auto& screens = ns_seam::ask<ns_interface::interface_questions>();
  // Refused during an error, and when the popup is already open, so that it is not opened a second
  // time.
  if (game_info_mgr::instance().is_error() || screens.is_battle_sleep_ing()) return false;
  return screens.show_popup(ns_popup::popup_enum::index::SLEEP_MODE, nullptr);
}

bool game_mgr::hide_sleep_mode() {
  return ns_seam::ask<ns_interface::interface_questions>().hide_popup(ns_popup::popup_enum::index::SLEEP_MODE, true,
                                                                      false);
}

bool game_mgr::show_inquiry_popup(ns_popup::popup_enum::layer in_layer) {
  return ns_seam::ask<ns_interface::interface_questions>().show_popup_using_params2(
      ns_popup::popup_enum::index::INQUIRY, in_layer, obj_arr{});
}

std::string game_mgr::mail_body(bool in_is_report, const std::string& in_to_uid) const {
  engine::runtime* rt = rt_or_null();
  auto& info = game_info_mgr::instance();
  const std::string rule(51, '_');
  // Sixteen line breaks leave blank space above the ruled block of device and account data.
  std::string body(16, '\n');
  body += rule;
  if (in_is_report) body += "\nGame : " + conf::APP_NAME();
  body += "\nDevice Model : " + (rt ? rt->device().model : std::string());
  body += "\nDevice OS : " + (rt ? rt->device().os : std::string());
  body += "\nNickname : " + info.nickname();
  body += "\nUID : " + info.uid();
  body += "\nPlatform_id : " + info.platform_id();
  body += "\nPlatform : " + ns_seam::ask<ns_network::session_questions>().str_current_platform_name();
  body += "\nVersion : " + conf::CLIENT_VERSION();
  // in_to_uid is used only in a report; an ordinary mail passes an empty text for it.
  if (in_is_report) body += "\nReport UID : " + in_to_uid;
  body += "\n" + rule;
  return body;
}

bool game_mgr::open_mail(const std::string& in_to, const std::string& in_subject, const std::string& in_body) {
  // Subject and body are escaped so that an & or a line break in them cannot end the field early.
  // in_to is inserted as it stands and must already suit a mailto link.
  const std::string url = "mailto:" + in_to + "?subject=" + escape_url(in_subject) + "&body=" + escape_url(in_body);
  if (url_opener_) url_opener_(url);
  // True says only that the link was built and handed on; the opener's own answer is not passed
  // back.
  return true;
}

bool game_mgr::send_mail(const std::string& in_subject) {
  // The support address is a setting of the deployment (CM_SUPPORT_MAIL),
  // this build's placeholder when unset.
  const char* address = std::getenv("CM_SUPPORT_MAIL");
  return open_mail(address && *address ? address : logic::enums::EMAIL_HOTLINE, in_subject, mail_body(false, ""));
}

bool game_mgr::send_report(const std::string& in_to_uid) {
  // A report needs a target other than the player's own uid; otherwise no mail is opened.
  if (in_to_uid.empty() || game_info_mgr::instance().is_me(in_to_uid)) return false;
  return open_mail(logic::enums::EMAIL_REPORT, lang_mgr::instance().get_text(lang_enum::REPORT),
                   mail_body(true, in_to_uid));
}

std::string game_mgr::escape_url(std::string_view in_url) const {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : in_url) {
    // The unsigned cast matters for bytes above 127: as a negative char, the shift below would
    // give a negative index into hex.
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out.push_back(ch);
    } else if (c == ' ') {
      out += "%20";
    } else {
      out.push_back('%');
      // High half first, then low: a line break (10) becomes %0A. Text is escaped byte by byte, so
      // a UTF-8 é (C3 A9) becomes %C3%A9.
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 15]);
    }
  }
  return out;
}

bool game_mgr::load_json_data_addr(local_json_data::local_data_base* in_data,
                                   const std::map<std::string, std::shared_ptr<engine::text_asset>>* in_text_assets) {
  if (!in_data || !in_text_assets) return false;
  return in_data->load_data(false);
}

// --- facts --------------------------------------------------------------------------------------

std::string game_mgr::str_utc() const {
  std::string text = lang_mgr::instance().get_text(lang_enum::UTC_OFFSET);
  // Each {0} becomes the single digit 9, so "UTC+{0}" reads "UTC+9". The search resumes just after
  // the inserted digit, and the loop ends when no marker is left.
  for (std::size_t pos = text.find("{0}"); pos != std::string::npos; pos = text.find("{0}", pos + 1))
    text.replace(pos, 3, 1, '9');
  return text;
}

bool game_mgr::is_mode_horizontal() const { return ns_seam::ask<ns_setting::layout_questions>().is_mode_horizontal(); }

bool game_mgr::is_mobile() const {
  engine::runtime* rt = rt_or_null();
  // Without a runtime the answer is false, so the device counts as not mobile.
  return rt && rt->device().is_mobile;
}
