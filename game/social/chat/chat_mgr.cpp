/*
 * Carries chat events to the screens, runs the poll behind the HUD's chat line and builds the
 * coloured texts for names, ranks, channels and announcements. The poll feeds itself: a start
 * either fetches at once or sets a timer, and both ways end in onAutoRefreshTimerComplete, which
 * sets the next wait and then asks chat_connect_mgr for messages. One flag,
 * use_auto_refresh_timer_, decides whether a start is accepted. Player names are escaped before
 * colour tags are put round them, so markup typed into a name shows as text.
 */
#include "game/social/chat/chat_mgr.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/ui/rich_text.h"
#include "game/collection/equipment/equipment_mgr.h"
#include "game/core/convert/converters.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/lang/util_lang.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_convert.h"
#include "game/social/chat/chat_block.h"
#include "game/social/chat/chat_connect_mgr.h"
#include "game/social/chat/chat_text.h"
#include "game/social/ranking/ranking_mgr.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_chat {

namespace {

using ns_popup::popup_enum;
using ns_timer::timer_enum;

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

}  // namespace

std::string str_with_name(const char* in_key, std::string_view in_name, const char* in_hex_color) {
  // Escaping comes first; done after str_color it would also escape the colour tags and show them
  // as text.
  const std::string name = util_mgr_format::instance().str_color(engine::ui::escape_rich_text(in_name), in_hex_color);
  return core_text::replace_all(text_of(in_key), "{0}", name);
}

chat_mgr& chat_mgr::instance() {
  static chat_mgr inst;
  return inst;
}

chat_mgr::chat_mgr() { init(); }

// The constructor calls this. Another call replaces both helpers, and pointers taken earlier from
// ban() or msg_system() then dangle.
void chat_mgr::init() {
  util_ban_ = std::make_unique<util_ban>();
  util_msg_system_ = std::make_unique<util_msg_system>();
}

// --- events ----------------------------------------------------------------------------------

bool chat_mgr::dispatch_send(const std::string& in_text) {
  // False covers an empty text as well as nobody listening, so a caller can't tell the two apart.
  if (in_text.empty() || !event_send.has_listener()) return false;
  return event_send.raise(in_text);
}

bool chat_mgr::dispatch_refresh(const chat_info_list& in_list, chat_enum::add_type in_add_type) {
  if (!event_refresh.has_listener()) return false;
  // The raise comes a frame later, when the caller's list may have changed or gone, so the timer
  // owns a copy. The copy shares the message records and duplicates only the pointers.
  auto list = std::make_shared<chat_info_list>(in_list);
  return ns_timer::timer_helper::instance().start_using_frame(
             timer_enum::type::DELAY_REFRESH_CHAT, 1,
             [list, in_add_type](const obj_list&) {
               auto& mgr = chat_mgr::instance();
               // Cleared before the raise. A listener that dispatches another refresh from its
               // handler sets a new timer of this type, and clearing afterwards would remove that
               // one.
               ns_timer::timer_helper::instance().remove_items(timer_enum::type::DELAY_REFRESH_CHAT);
               // Asked again because the listener found at dispatch may have left during the
               // frame.
               if (mgr.event_refresh.has_listener()) mgr.event_refresh.raise(*list, in_add_type);
             },
             nullptr, true) > 0;
}

bool chat_mgr::dispatch_brief_refresh(const chat_info_list* in_list) {
  if (!in_list) return false;
  auto& blocks = chat_block_info_mgr::instance();
  for (auto it = in_list->rbegin(); it != in_list->rend(); ++it) {
    const auto& m = *it;
    if (!m) continue;
    // For a list of announcement, blocked player, blocked player, the two last are passed over and
    // the announcement is offered. The block list is not consulted for announcements. The walk
    // ends at the first match, whatever the raise returns; when every record is passed over the
    // result is false.
    if (m->msg_type() != chat_enum::msg_type::NORMAL || !blocks.is_exist(m->uid())) return dispatch_brief_refresh(m);
  }
  return false;
}

bool chat_mgr::dispatch_brief_refresh(const chat_info_ptr& in_info) {
  if (!in_info || !event_brief_refresh.has_listener()) return false;
  return event_brief_refresh.raise(in_info);
}

bool chat_mgr::dispatch_brief_root_set(engine::game_object* in_root) {
  if (!in_root || !event_brief_root_set.has_listener()) return false;
  return event_brief_root_set.raise(in_root);
}

// --- popups ------------------------------------------------------------------------------------

bool chat_mgr::show_chat_popup() { return ns_popup::popup_mgr::instance().show(popup_enum::index::CHAT_POPUP, nullptr); }

bool chat_mgr::show_block_manage() {
  return ns_popup::popup_mgr::instance().show(popup_enum::index::CHAT_BLOCK_MANAGE, nullptr);
}

bool chat_mgr::show_channel_select_popup() {
  return ns_popup::popup_mgr::instance().show(popup_enum::index::CHAT_CHANNEL_SELECT, nullptr);
}

bool chat_mgr::show_report(const chat_info_ptr& in_info) {
  if (!in_info) return false;
  // The record travels as argument 0, and report_popup::set_info reads it back as a chat_info_ptr,
  // so position and type must match there.
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::CHAT_REPORT, {obj(in_info)});
}

bool chat_mgr::show_ban_confirm(const chat_info_ptr& in_info) {
  return util_ban_ && util_ban_->show_ban_confirm(in_info);
}

bool chat_mgr::show_ban_cancel_confirm(const std::shared_ptr<chat_block_info>& in_info) {
  return util_ban_ && util_ban_->show_ban_cancel_confirm(in_info);
}

// --- the poll --------------------------------------------------------------------------------------

bool chat_mgr::start_auto_refresh_timer(bool in_is_direct, bool in_is_fast) {
  if (!use_auto_refresh_timer_) return false;
  if (in_is_direct) {
    // This ends in one step: the handler calls back with both flags false, which takes the timer
    // path below. A direct start therefore fetches now and also leaves the normal wait running.
    onAutoRefreshTimerComplete(in_is_direct, in_is_fast);
    return true;
  }
  const float sec = in_is_fast ? chat_enum::REFRESH_TIME_FAST : chat_enum::REFRESH_TIME_NORMAL;
  // in_is_direct is false by now, since the direct case has returned; in_is_fast is passed on to
  // the request when the wait ends.
  return ns_timer::timer_helper::instance().start_using_sec(
             timer_enum::type::CHAT_AUTO_REFRESH, sec, true,
             [in_is_direct, in_is_fast](const obj_list&) {
               chat_mgr::instance().onAutoRefreshTimerComplete(in_is_direct, in_is_fast);
             },
             nullptr, true) > 0;
}

bool chat_mgr::stop_auto_refresh_timer(bool in_is_pause) {
  // The pending wait goes in both cases. A pause leaves the flag set, so a later start is
  // accepted; after a stop, a start is refused until set_use_auto_refresh_timer(true) is taken. A
  // request already sent is not touched here.
  ns_timer::timer_helper::instance().remove_items(timer_enum::type::CHAT_AUTO_REFRESH);
  if (!in_is_pause) set_use_auto_refresh_timer(false);
  return true;
}

void chat_mgr::set_use_auto_refresh_timer(bool v) {
  // A refused turn-on leaves the flag as it was and reports nothing. Turning off is accepted
  // whether or not the chat is hidden.
  if (v && game_info_mgr::instance().is_chat_hidden()) return;
  use_auto_refresh_timer_ = v;
}

void chat_mgr::onAutoRefreshTimerComplete(bool in_is_direct, bool in_is_fast) {
  // The next wait is set before the request goes out, so the poll doesn't hang on how the request
  // ends. Fast applies to one wait only: a fast start ticks after 3 s, then every 10 s.
  start_auto_refresh_timer(false, false);
  chat_connect_mgr::instance().get_msg(chat_enum::type::NORMAL, -1, -1, 1, chat_enum::add_type::BRIEF, true,
                                       in_is_direct, in_is_fast);
}

// --- texts -------------------------------------------------------------------------------------------

std::string chat_mgr::str_rank(int in_rank) const {
  // Covers the -1 that get_rank returns for an uncached uid. str_name takes the empty result to
  // mean that there is no rank to show.
  if (in_rank <= 0) return {};
  return ns_ranking::ranking_mgr::instance().str_rank(in_rank, false, false, true);
}

// The bands include both ends: 10 still takes TYPE_4, 11 and 30 take TYPE_5, and 31 is back to the
// normal colour. Zero and -1 also end there, so a sender without a rank needs no special case.
const char* chat_mgr::str_rank_color(int in_rank) {
  if (in_rank == 1) return chat_enum::STR_COLOR_RANK_TYPE_1;
  if (in_rank == 2) return chat_enum::STR_COLOR_RANK_TYPE_2;
  if (in_rank == 3) return chat_enum::STR_COLOR_RANK_TYPE_3;
  if (in_rank >= 4 && in_rank <= 10) return chat_enum::STR_COLOR_RANK_TYPE_4;
  if (in_rank >= 11 && in_rank <= 30) return chat_enum::STR_COLOR_RANK_TYPE_5;
  return chat_enum::STR_COLOR_RANK_NORMAL;
}

// The name is cut before it is escaped; the other way round, the cut would count the added
// characters and could split an escape. With rank 5 the result is the name, then the rank text in
// brackets, in the TYPE_4 colour. With no cached rank the HUD line shows the name alone, and the
// popup puts the CALC_ING text in the brackets unless the sender is marked unranked.
std::string chat_mgr::str_name(const chat_info* in_info, bool in_is_chat_min) const {
  if (!in_info) return {};
  const int rank = chat_ranking_info_mgr::instance().get_rank(in_info->uid());
  // The name comes from another player: it shows as written.
  const std::string name =
      engine::ui::escape_rich_text(util_lang::instance().str_name_brief(in_info->name(), NAME_BRIEF_LENGTH));
  std::string rank_text = str_rank(rank);
  // The popup says the rank is on its way until the server has answered;
  // a sender it named no place for shows the name alone.
  if (!in_is_chat_min && rank_text.empty() && !chat_ranking_info_mgr::instance().is_unranked(in_info->uid()))
    rank_text = text_of(chat_text::CALC_ING);
  const std::string out = rank_text.empty() ? name : core_text::format("{0} ({1})", {name, rank_text});
  // The colour goes round the whole text, brackets included.
  return util_mgr_format::instance().str_color(out, str_rank_color(rank));
}

namespace {

// The channels whose language the game's own language list does not name:
// their name and short name are the chat's texts.
struct channel_text {
  chat_enum::channel channel;
  const char* name;
  const char* brief;
};
// The strings are language keys, looked up by text_of when needed, not text to show. A channel
// without a row, such as KR or ENG, goes through the channel-to-language converter, so a new
// channel needs either a row here or a mapping there.
constexpr channel_text channel_texts[] = {
    {chat_enum::channel::CN, chat_text::CHAT_CHANNEL_CN, chat_text::LANG_CN_BRIEF},
    {chat_enum::channel::JP, "CHAT_CHANNEL_JP", "CHAT_CHANNEL_JP_BRIEF"},
    {chat_enum::channel::GER, "CHAT_CHANNEL_GER", "CHAT_CHANNEL_GER_BRIEF"},
    {chat_enum::channel::FR, "CHAT_CHANNEL_FR", "CHAT_CHANNEL_FR_BRIEF"},
    {chat_enum::channel::POR, "CHAT_CHANNEL_POR", "CHAT_CHANNEL_POR_BRIEF"},
    {chat_enum::channel::SPN, "CHAT_CHANNEL_SPN", "CHAT_CHANNEL_SPN_BRIEF"},
    {chat_enum::channel::THAILAND, "CHAT_CHANNEL_THAILAND", "CHAT_CHANNEL_THAILAND_BRIEF"},
    {chat_enum::channel::VIETNAM, "CHAT_CHANNEL_VIETNAM", "CHAT_CHANNEL_VIETNAM_BRIEF"},
};

const channel_text* find_channel_text(chat_enum::channel in_channel) {
  for (const auto& t : channel_texts)
    if (t.channel == in_channel) return &t;
  // Null is an ordinary result: it sends the caller to the converter.
  return nullptr;
}

}  // namespace

std::string chat_mgr::str_channel(chat_enum::channel in_channel) const {
  // NONE and END are enum markers with no name of their own, so they stop before either lookup.
  if (in_channel == chat_enum::channel::NONE || in_channel == chat_enum::channel::END) return {};
  if (const auto* t = find_channel_text(in_channel)) return text_of(t->name);
  return lang_mgr::instance().str_lang(converter_chat_channel_lang_mgr::instance().get_lang_type(in_channel));
}

std::string chat_mgr::str_channel_brief(chat_enum::channel in_channel) const {
  if (in_channel == chat_enum::channel::NONE || in_channel == chat_enum::channel::END) return {};
  // The source is chosen as in str_channel, so a channel's long and short names come from the same
  // place.
  if (const auto* t = find_channel_text(in_channel)) return text_of(t->brief);
  return lang_mgr::instance().str_lang_brief(converter_chat_channel_lang_mgr::instance().get_lang_type(in_channel));
}

chat_enum::channel chat_mgr::find_channel_using_system() const {
  engine::runtime* rt = engine::runtime::current_or_null();
  // Without a runtime, "English" is passed; it matches no branch and ends at ENG like other
  // unmapped names. The view is used only during the call.
  return find_channel(rt ? std::string_view(rt->device().system_language) : std::string_view("English"));
}

chat_enum::channel chat_mgr::find_channel(std::string_view in_system_lang) const {
  // Names are compared whole and by case, so "korean" would end at ENG. All three Chinese names
  // share one channel.
  if (in_system_lang == "Chinese" || in_system_lang == "ChineseSimplified" || in_system_lang == "ChineseTraditional")
    return chat_enum::channel::CN;
  if (in_system_lang == "Korean") return chat_enum::channel::KR;
  if (in_system_lang == "Japanese") return chat_enum::channel::JP;
  if (in_system_lang == "German") return chat_enum::channel::GER;
  if (in_system_lang == "French") return chat_enum::channel::FR;
  if (in_system_lang == "Portuguese") return chat_enum::channel::POR;
  if (in_system_lang == "Spanish") return chat_enum::channel::SPN;
  if (in_system_lang == "Thai") return chat_enum::channel::THAILAND;
  if (in_system_lang == "Vietnamese") return chat_enum::channel::VIETNAM;
  return chat_enum::channel::ENG;
}

std::optional<chat_info_list> chat_mgr::sort_chat_list_desc(const chat_info_list* in_list) const {
  // Null and empty input give no list, while a list holding nothing but missing entries gives an
  // empty one.
  if (!in_list || in_list->empty()) return std::nullopt;
  chat_info_list out;
  // Newest first holds only if the input is oldest first, as the message store keeps it. The
  // records are shared with the input.
  for (auto it = in_list->rbegin(); it != in_list->rend(); ++it)
    if (*it) out.push_back(*it);
  return out;
}

// --- announcements ---------------------------------------------------------------------------------------

std::string chat_mgr::make_msg_from_system_msg(chat_enum::system_msg_type in_type, int in_sub_index_1,
                                               int in_sub_index_2) const {
  return util_msg_system_ ? util_msg_system_->make_msg(in_type, in_sub_index_1, in_sub_index_2) : std::string();
}

std::string chat_mgr::make_system_msg(std::string_view in_name, std::string_view in_msg) const {
  return util_msg_system_ ? util_msg_system_->make_system_msg(in_name, in_msg) : std::string();
}

std::string util_msg_system::make_msg(chat_enum::system_msg_type in_type, int in_sub_index_1, int in_sub_index_2) const {
  // The three numbers are joined by slashes: a type whose value is 2 with sub-indexes 5 and 1
  // gives "2/5/1".
  return core_text::format("{0}/{1}/{2}", {std::to_string(static_cast<int>(in_type)), std::to_string(in_sub_index_1),
                                            std::to_string(in_sub_index_2)});
}

std::string util_msg_system::str_equipment_make(std::string_view in_name, int in_equipment_index) const {
  auto& equipment = ns_equipment::equipment_mgr::instance();
  // An equipment index without data gives an empty text rather than a sentence with a gap in it.
  if (!equipment.get_data(in_equipment_index)) return {};
  auto& u = util_mgr_format::instance();
  return core_text::format(text_of(chat_text::CHAT_SYSTEM_MSG_EQUIPMENT_MAKE),
                           {u.str_color(engine::ui::escape_rich_text(in_name), STR_COLOR_NAME),
                            u.str_color(equipment.str_name(in_equipment_index), STR_COLOR_NAME)});
}

std::string util_msg_system::str_equipment_levelup(std::string_view in_name, int in_equipment_index, int in_lv) const {
  auto& equipment = ns_equipment::equipment_mgr::instance();
  if (!equipment.get_data(in_equipment_index)) return {};
  auto& u = util_mgr_format::instance();
  // The argument order is fixed by the language text: {0} is the player, {1} the equipment and {2}
  // the level. Only the player's name is escaped.
  return core_text::format(text_of(chat_text::CHAT_SYSTEM_MSG_EQUIPMENT_LEVELUP),
                           {u.str_color(engine::ui::escape_rich_text(in_name), STR_COLOR_NAME),
                            u.str_color(equipment.str_name(in_equipment_index), STR_COLOR_NAME),
                            u.str_color(u.str_num(in_lv), STR_COLOR_NAME)});
}

}  // namespace ns_chat
