/*
 * Keeps the player's session data, options and run state, and turns them into a saved record, an
 * engine time scale and change notices. One field list, for_each_field, drives both the binary and
 * the JSON form, while make_save_data and load_from_save_data copy part of the live state to and
 * from that record. A typical setter returns early on an unchanged value, stores the new one,
 * calls save() and only then notifies, so that listeners read the new state. Pause, slow motion
 * and game speed meet in refresh_time_scale, which picks the engine's scale from the current
 * state.
 */
#include "game/core/game_info_mgr.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "engine/codec/json.h"
#include "engine/core/runtime.h"
#include "game/core/chat/chat_questions.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/camera/camera_questions.h"
#include "game/core/interface/interface_questions.h"
#include "game/core/network/session_questions.h"
#include "game/core/player/player_questions.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/numbers/util_math.h"
#include "game/core/records/util_serializer.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/sound/sound_questions.h"
#include "game/core/text/util_string.h"

namespace {

void set_engine_time_scale(float in_scale) {
  // Without a current runtime the request is dropped; the manager's own state still changes, and a
  // later refresh_time_scale can apply it.
  if (engine::runtime* rt = engine::runtime::current_or_null()) rt->set_time_scale(in_scale);
}

}  // namespace

// --- saved record -------------------------------------------------------------------

namespace {

// The record's 19 fields in record order, with their JSON names: the one list
// that the binary record and the JSON form both walk.
template <class D, class F>
void for_each_field(D& d, F&& f) {
  // The binary form drops these names and relies on position alone, so moving, adding or removing
  // a line changes its layout and calls for a new RECORD_VERSION. The JSON form finds fields by
  // name, so there a renamed key reads as a missing one.
  f("uid", d.uid);
  f("platform_id", d.platform_id);
  f("login_count", d.login_count);
  f("nickname", d.nickname);
  f("sound_volume_bgm", d.sound_volume_bgm);
  f("sound_volume_effect", d.sound_volume_effect);
  f("use_effect", d.use_effect);
  f("use_damage", d.use_damage);
  f("use_low_spec", d.use_low_spec);
  f("use_sleep_mode", d.use_sleep_mode);
  f("lang_type", d.lang_type);
  f("chat_channel", d.chat_channel);
  f("did_review_popup_confirm", d.did_review_popup_confirm);
  f("is_chat_hidden", d.is_chat_hidden);
  f("did_survey", d.did_survey);
  f("capsule_count", d.capsule_count);
  f("did_show_advice_turn_1", d.did_show_advice_turn_1);
  f("did_show_advice_wait", d.did_show_advice_wait);
  f("did_show_advice_capture", d.did_show_advice_capture);
}

// Binary field encodings: texts, 32-bit integers (enumerations by their
// number), 32-bit floats, truth values.
void write_field(record_writer& out, const std::string& v) { out.write_text(v); }
// Overload resolution picks the encoding from the member's exact type. Changing a field from int
// to float, for example, silently changes the bytes written, and the matching read_field must
// change with it.
void write_field(record_writer& out, int v) { out.write_i32(v); }
void write_field(record_writer& out, float v) { out.write_f32(v); }
void write_field(record_writer& out, bool v) { out.write_bool(v); }
template <class E>
  requires std::is_enum_v<E>
void write_field(record_writer& out, E v) {
  out.write_i32(static_cast<std::int32_t>(v));
}

void read_field(record_reader& in, std::string& v) { v = in.read_text(); }
void read_field(record_reader& in, int& v) { v = in.read_i32(); }
void read_field(record_reader& in, float& v) { v = in.read_f32(); }
void read_field(record_reader& in, bool& v) { v = in.read_bool(); }
template <class E>
  requires std::is_enum_v<E>
void read_field(record_reader& in, E& v) {
  // The cast accepts any number, so a damaged value can land in the enumeration here; read_record
  // checks it with is_known afterwards.
  v = static_cast<E>(in.read_i32());
}

// A stored enumeration must be one of its members (NONE included).
template <class E>
bool is_known(E v) {
  const int i = static_cast<int>(v);
  // The range is half open: NONE passes, END itself does not. It assumes that the members between
  // them are numbered without gaps.
  return i >= static_cast<int>(E::NONE) && i < static_cast<int>(E::END);
}

}  // namespace

void game_info_mgr::saved_data::write_record(record_writer& out) const {
  for_each_field(*this, [&](const char*, const auto& v) { write_field(out, v); });
}

bool game_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  // Only the exact current version is read; any other is refused before a field is touched. Later
  // failures differ: the fields are assigned first and checked afterwards, so after false the
  // object may hold a mix of read values and must not be used.
  if (version != RECORD_VERSION) return false;
  for_each_field(*this, [&](const char*, auto& v) { read_field(in, v); });
  // One check after the whole list is enough to catch a failed read. It comes before the
  // enumeration checks so that a broken record is not reported as an unknown language.
  if (!in.ok()) return false;
  if (!is_known(lang_type)) {
    in.fail("language " + std::to_string(static_cast<int>(lang_type)) + " is not a known language");
    return false;
  }
  if (!is_known(chat_channel)) {
    in.fail("chat channel " + std::to_string(static_cast<int>(chat_channel)) + " is not a known channel");
    return false;
  }
  return true;
}

// The record's JSON form, found by the JSON library for util_serializer:
// strings, numbers and truth values, the two enumerations as numbers.
void to_json(nlohmann::ordered_json& j, const game_info_mgr::saved_data& d) {
  j = nlohmann::ordered_json::object();
  for_each_field(d, [&](const char* key, const auto& v) {
    using T = std::decay_t<decltype(v)>;
    // Enumerations are converted by hand to plain numbers, the same form that from_json reads back
    // through int.
    if constexpr (std::is_enum_v<T>)
      j[key] = static_cast<int>(v);
    else
      j[key] = v;
  });
}

// A present field must have the right kind (a text is not a number, a number
// not a truth value); a missing one keeps its default.
void from_json(const nlohmann::ordered_json& j, game_info_mgr::saved_data& d) {
  // Throwing is how this function reports failure, since the JSON library's hook returns nothing.
  // The static saved_data::from_json catches it and turns it into a reason text.
  if (!j.is_object()) throw std::invalid_argument(std::string("the game record is not a JSON object but ") + j.type_name());
  for_each_field(d, [&](const char* key, auto& out) {
    using T = std::decay_t<decltype(out)>;
    // Returning from the lambda skips just this field; the walk goes on with the next one. So
    // {"uid":"a"} sets uid and leaves login_count at -1.
    if (!j.contains(key)) return;
    using read_t = std::conditional_t<std::is_enum_v<T>, int, T>;
    auto v = engine::json::get<read_t>(j, key);
    if (!v) throw std::invalid_argument(std::string("field \"") + key + "\" has the wrong kind");
    out = static_cast<T>(std::move(*v));
  });
}

// The return converts implicitly: the JSON library finds the free to_json above by
// argument-dependent lookup and calls it.
nlohmann::ordered_json game_info_mgr::saved_data::to_json() const { return *this; }

std::optional<game_info_mgr::saved_data> game_info_mgr::saved_data::from_json(const nlohmann::ordered_json& in,
                                                                           std::string& out_why) {
  try {
    // Filling a local record means that a failure halfway through never hands a partly read one to
    // the caller: the result is either complete or nullopt with out_why set.
    saved_data d;
    in.get_to(d);
    return d;
  } catch (const std::exception& e) {
    out_why = e.what();
    return std::nullopt;
  }
}

// --- singleton --------------------------------------------------------------------------

game_info_mgr& game_info_mgr::instance() {
  // Built on the first call; the language guarantees that this happens once, even when several
  // threads arrive together.
  static game_info_mgr inst;
  return inst;
}

game_info_mgr::game_info_mgr() {
  // The save requests of init's setters would reach this singleton again
  // before it exists; a fresh record has nothing to save yet.
  init();
  keep_as(SAVE_ID, SAVE_TYPE);
}

// Puts the live state back to its starting values. Most members are assigned directly, because
// their setters would save and notify once per field.
void game_info_mgr::init() {
  set_engine_time_scale(1.0f);
  current_state_ = game_state::NORMAL;
  prev_state_ = game_state::NORMAL;
  game_speed_ = 1.0f;
  uid_.clear();
  platform_id_.clear();
  platform_id_new_.clear();
  login_count_ = -1;
  login_count_from_server_ = -1;
  // Cleared before the forced channel check at the end, so that set_chat_channel sees a difference
  // and announces the channel it finds, even if it is the one used before.
  chat_channel_ = ns_chat::chat_enum::channel::NONE;
  nickname_.clear();
  use_effect_ = true;
  use_damage_ = true;
  use_low_spec_ = false;
  use_sleep_mode_ = false;
  sound_volume_bgm_ = 1.0f;
  sound_volume_effect_ = 1.0f;
  did_review_popup_confirm_ = false;
  is_chat_hidden_ = false;
  did_survey_ = false;
  is_error_ = false;
  is_dropdown_show_ = false;
  is_battle_ing_ = false;
  is_pause_using_tuto_ = false;
  is_scrolling_ = false;
  is_touch_continuity_ing_ = false;
  did_show_advice_turn_1_ = false;
  did_show_advice_wait_ = false;
  did_show_advice_capture_ = false;
  input_time_last_ = 0.0f;
  // Forced, so the system language replaces a chosen one. A caller that wants to keep the choice
  // must read it before and set it again after, as game_mgr::reset_save_data does.
  check_exception_lang_type(true);
  check_exception_chat_channel(true);
}

bool game_info_mgr::reset() {
  init();
  save(true, true);
  // init cleared the low-spec flag without going through its setter, so the frame rate has to be
  // brought in line here.
  game_mgr::instance().refresh_framerate();
  return true;
}

game_info_mgr::saved_data game_info_mgr::make_save_data() const {
  // Starts from the record's defaults, so a field not copied below is written with its default and
  // not with the live value. A field added here needs its counterpart in load_from_save_data.
  saved_data d;
  d.uid = uid_;
  d.nickname = nickname_;
  d.did_survey = did_survey_;
  d.capsule_count = capsule_count_;
  d.did_show_advice_turn_1 = did_show_advice_turn_1_;
  d.did_show_advice_wait = did_show_advice_wait_;
  d.did_show_advice_capture = did_show_advice_capture_;
  // The language the player chose starts the next run too.
  d.lang_type = lang_type_;
  return d;
}

bool game_info_mgr::load_from_save_data(const saved_data* in_save_data) {
  // A null record changes nothing and gives false. Otherwise the members are assigned directly,
  // because the setters would request a save of what is just being loaded.
  if (!in_save_data) return false;
  uid_ = in_save_data->uid;
  nickname_ = in_save_data->nickname;
  did_survey_ = in_save_data->did_survey;
  capsule_count_ = in_save_data->capsule_count;
  did_show_advice_turn_1_ = in_save_data->did_show_advice_turn_1;
  did_show_advice_wait_ = in_save_data->did_show_advice_wait;
  did_show_advice_capture_ = in_save_data->did_show_advice_capture;
  // A record without a chosen language keeps the system language.
  if (in_save_data->lang_type != lang_enum::lang_type::NONE) lang_type_ = in_save_data->lang_type;
  return true;
}


bool game_info_mgr::reset_user_info() {
  // With both ids empty, is_new_user and is_guest answer true. Clearing the members directly needs
  // just one save at the end; options and language stay as they are.
  uid_.clear();
  platform_id_.clear();
  platform_id_new_.clear();
  login_count_ = -1;
  login_count_from_server_ = -1;
  nickname_.clear();
  save();
  return true;
}

// --- run state and speed ----------------------------------------------------------------------

void game_info_mgr::set_current_state(game_state in_state) {
  // Remembers one step of history only. Callers must refuse a state that is already current, or
  // prev_state_ would be overwritten with that same state and the way back lost.
  prev_state_ = current_state_;
  current_state_ = in_state;
}

void game_info_mgr::set_is_pause(bool in_value) {
  if (in_value) {
    // A second pause must not get through: it would store PAUSE as the previous state, and
    // unpausing would then return to PAUSE.
    if (current_state_ == game_state::PAUSE) return;
    set_current_state(game_state::PAUSE);
    ns_seam::ask<ns_camera::camera_questions>().stop_shake();
    refresh_time_scale();
  } else {
    // While the error flag is set the game stays paused, so the flag must be cleared before the
    // pause can be lifted.
    if (is_error_ || current_state_ != game_state::PAUSE) return;
    // Returns to whatever was interrupted: a pause during SLOW goes back to SLOW and a scale of
    // 0.2, one during NORMAL to the game speed.
    current_state_ = prev_state_;
    prev_state_ = game_state::PAUSE;
    refresh_time_scale();
  }
}

void game_info_mgr::set_is_slow(bool in_value) {
  if (in_value) {
    if (current_state_ == game_state::SLOW) return;
    set_current_state(game_state::SLOW);
  } else {
    if (current_state_ != game_state::SLOW) return;
    prev_state_ = game_state::SLOW;
    // Leaving slow motion goes to NORMAL, not to the remembered state as unpausing does.
    current_state_ = game_state::NORMAL;
  }
  refresh_time_scale();
}

bool game_info_mgr::refresh_time_scale() {
  switch (current_state_) {
    case game_state::SLOW: set_engine_time_scale(0.2f); break;
    case game_state::PAUSE: set_engine_time_scale(0.0f); break;
    // The chosen speed counts only in the normal state: with a speed of 1.5 the scale is 1.5 here,
    // but 0.2 when slow and 0 when paused.
    default: set_engine_time_scale(game_speed_); break;
  }
  return true;
}

void game_info_mgr::set_game_speed(float in_value) {
  // Speeds stay within 1 and GAME_SPEED_MAX: 3.0 becomes 2.0 and 0.5 becomes 1.0. Asking for 3.0
  // when the speed is already 2.0 therefore ends at the next line, without an event.
  const float v = std::clamp(in_value, 1.0f, GAME_SPEED_MAX);
  if (float_approximately(v, game_speed_)) return;
  game_speed_ = v;
  // Goes through the state rather than to the engine directly, so a speed set during a pause is
  // stored but does not start time again.
  refresh_time_scale();
  game_event_mgr::instance().dispatch_game_speed_refresh();
}

bool game_info_mgr::game_speed_refresh() {
  set_game_speed(1.0f);
  return true;
}

bool game_info_mgr::game_speed_reset() {
  set_game_speed(1.0f);
  return true;
}

float game_info_mgr::convert_game_speed(float in_speed_default) const {
  // Shrinks a value by the current speed: 1.0 at speed 2.0 gives 0.5. The test for zero or less
  // guards the division.
  return in_speed_default / (game_speed_ <= 0.0f ? 1.0f : game_speed_);
}

bool game_info_mgr::battle_start() {
  is_battle_ing_ = true;
  set_game_speed(1.0f);
  return true;
}

bool game_info_mgr::battle_end() {
  // In the normal scene the player's speed carries over to what follows; in other scenes it falls
  // back to 1.
  if (!ns_seam::ask<ns_scene::scene_questions>().is_current_scene_normal()) set_game_speed(1.0f);
  is_battle_ing_ = false;
  // Does nothing unless the game is paused, and is refused while the error flag is set.
  set_is_pause(false);
  game_event_mgr::instance().dispatch_reset_ingame_info();
  return true;
}

// --- gates -------------------------------------------------------------------------------------

bool game_info_mgr::is_process_enable() const {
  if (is_error_) return false;
  if (ns_seam::ask<ns_scene::scene_questions>().is_changing()) return false;
  if (game_mgr::instance().did_quit()) return false;
  if (ns_seam::ask<ns_network::session_questions>().is_session_reset_ing()) return false;
  return true;
}

bool game_info_mgr::is_scrolling() const {
  return is_scrolling_ || ns_seam::ask<ns_interface::interface_questions>().is_list_scrolling();
}

bool game_info_mgr::is_full_menu_show() const {
  return ns_seam::ask<ns_interface::interface_questions>().is_popup_layer_show(ns_popup::popup_enum::layer::POPUP_FULL);
}

bool game_info_mgr::is_tester() const { return ns_seam::ask<ns_network::session_questions>().is_master(); }

// --- identity ------------------------------------------------------------------------------------

void game_info_mgr::set_uid(const std::string& v) {
  if (uid_ == v) return;
  uid_ = v;
  save();
}

std::string game_info_mgr::uid_seperate() const { return util_string::instance().str_uid_seperate(uid_); }

void game_info_mgr::set_platform_id(const std::string& v) {
  if (platform_id_ == v) return;
  platform_id_ = v;
  save();
}

void game_info_mgr::set_platform_id_new(const std::string& v) { platform_id_new_ = v; }

void game_info_mgr::set_login_count(int v) {
  if (login_count_ == v) return;
  login_count_ = v;
  save();
}

void game_info_mgr::set_login_count_from_server(int v) { login_count_from_server_ = v; }

void game_info_mgr::set_nickname(const std::string& v) {
  if (nickname_ == v) return;
  nickname_ = v;
  save();
  game_event_mgr::instance().dispatch_nickname_refresh();
}

std::string game_info_mgr::str_nickname() const {
  if (nickname_.empty()) return {};
  return lang_mgr::instance().get_text(lang_enum::NICKNAME) + " : " + nickname_;
}

std::string game_info_mgr::device_id() const {
  engine::runtime* rt = engine::runtime::current_or_null();
  return rt ? rt->device().unique_id : std::string();
}

bool game_info_mgr::is_newbie() const { return ns_seam::ask<ns_player::player_questions>().trainer_exp() <= 0; }

bool game_info_mgr::check_exception_lang_type(bool in_is_force) {
  // Unforced, this only fills a gap: a language already set stays and the result is false. True
  // means that the system language was applied.
  if (!in_is_force && lang_type_ != lang_enum::lang_type::NONE) return false;
  set_lang_type(lang_mgr::instance().convert_system_to_lang_type());
  return true;
}

bool game_info_mgr::check_exception_chat_channel(bool in_is_force) {
  if (!in_is_force && chat_channel_ != ns_chat::chat_enum::channel::NONE) return false;
  set_chat_channel(
      ns_seam::ask<ns_chat::chat_questions>().find_channel_using_system());
  return true;
}

// --- options -----------------------------------------------------------------------------------

void game_info_mgr::set_sound_volume_bgm(float v) {
  // The clamped value is what gets compared, stored and sent to the sound system: 1.4 counts as
  // 1.0, and is ignored if the volume is already 1.0.
  const float c = std::clamp(v, 0.0f, 1.0f);
  if (float_approximately(c, sound_volume_bgm_)) return;
  sound_volume_bgm_ = c;
  save();
  ns_seam::ask<ns_sound::sound_questions>().set_bgm_volume(c);
}

void game_info_mgr::set_sound_volume_effect(float v) {
  const float c = std::clamp(v, 0.0f, 1.0f);
  if (float_approximately(c, sound_volume_effect_)) return;
  sound_volume_effect_ = c;
  save();
  ns_seam::ask<ns_sound::sound_questions>().set_effect_volume(c);
}

void game_info_mgr::set_use_effect(bool v) {
  if (use_effect_ == v) return;
  use_effect_ = v;
  save();
  game_event_mgr::instance().dispatch_effect_use_refresh();
}

namespace {
bool is_battle_asleep() { return ns_seam::ask<ns_interface::interface_questions>().is_battle_sleep_ing(); }
}  // namespace

bool game_info_mgr::is_effect_shown() const { return !is_battle_asleep() && use_effect_; }
bool game_info_mgr::is_damage_shown() const { return !is_battle_asleep() && use_damage_; }

void game_info_mgr::set_use_damage(bool v) {
  if (use_damage_ == v) return;
  use_damage_ = v;
  save();
  game_event_mgr::instance().dispatch_damage_use_refresh();
}

void game_info_mgr::set_use_low_spec(bool v) {
  if (use_low_spec_ == v) return;
  use_low_spec_ = v;
  save();
  // refresh_framerate reads the flag back through use_low_spec(), so the member must be stored
  // before this call.
  game_mgr::instance().refresh_framerate();
  game_event_mgr::instance().dispatch_low_spec_use_refresh();
}

void game_info_mgr::set_use_sleep_mode(bool v) {
  if (use_sleep_mode_ == v) return;
  use_sleep_mode_ = v;
  save();
  game_event_mgr::instance().dispatch_sleep_mode_use_refresh();
}

void game_info_mgr::set_lang_type(lang_enum::lang_type v) {
  if (lang_type_ == v) return;
  // Only the choice is stored and saved here. Tables and cached texts follow when
  // game_mgr::restart_current_scene loads them again.
  lang_type_ = v;
  save();
}

void game_info_mgr::set_chat_channel(ns_chat::chat_enum::channel v) {
  if (chat_channel_ == v) return;
  chat_channel_ = v;
  save();
  ns_seam::ask<ns_chat::chat_questions>().dispatch_channel_set();
}

void game_info_mgr::set_did_review_popup_confirm(bool v) {
  if (did_review_popup_confirm_ == v) return;
  did_review_popup_confirm_ = v;
  save();
}

void game_info_mgr::set_is_chat_hidden(bool v) {
  if (is_chat_hidden_ == v) return;
  is_chat_hidden_ = v;
  save();
  ns_seam::ask<ns_chat::chat_questions>().dispatch_hidden_refresh();
}

void game_info_mgr::set_did_survey(bool v) {
  if (did_survey_ == v) return;
  did_survey_ = v;
  save();
}

void game_info_mgr::set_capsule_count(int v) {
  // There is no test for an unchanged count, so each call requests a save.
  capsule_count_ = v;
  save();
}

void game_info_mgr::set_did_show_advice_turn_1(bool v) {
  if (did_show_advice_turn_1_ == v) return;
  did_show_advice_turn_1_ = v;
  save();
}

void game_info_mgr::set_did_show_advice_wait(bool v) {
  if (did_show_advice_wait_ == v) return;
  did_show_advice_wait_ = v;
  save();
}

void game_info_mgr::set_did_show_advice_capture(bool v) {
  if (did_show_advice_capture_ == v) return;
  did_show_advice_capture_ = v;
  save();
}
