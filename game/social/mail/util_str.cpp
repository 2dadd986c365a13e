/*
 * Builds the strings a mail shows from language keys, the templates of its type and the mail's own
 * parameters. Built-in texts are looked up by type and serve as templates; str_title and str_desc
 * then put the parameters into whatever template they are given. The time line depends on the
 * mail's state: a record tells when it was taken or expired, another mail how long it still lasts.
 * Nothing is kept between calls, and a missing mail or template gives an empty string.
 */
#include "game/social/mail/util_str.h"

#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/lang/util_lang.h"
#include "game/core/reward/reward_data.h"
#include "game/core/text/text_form.h"
#include "game/core/time/time_mgr.h"
#include "game/core/util_mgr.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/social/mail/mail_text.h"

namespace ns_message_box {

namespace {

using T = message_box_enum::type;

// Null marks a type without a built-in title. str_title_msg_common turns it into an empty string,
// which message_box_text_info_mgr reads as a need for the server's texts.
const char* title_key(int in_type) {
  switch (static_cast<T>(in_type)) {
    case T::DUNGEON_ORDEAL_RESULT: return "MSG_DUNGEON_ORDEAL_TITLE";
    case T::REWARD_NORMAL: return "REWARD";
    case T::TOURNAMENT_RESULT: return "MSG_TOURNAMENT_REWARD_TITLE";
    case T::PVP_RESULT: return "MSG_PVP_REWARD_TITLE";
    case T::RANKING_NEWBIE_RESULT: return "MSG_NEWBIE_RANK_REWARD_TITLE";
    case T::IAP_CONDITION: return "IAP_SPECIAL_T1";
    case T::DUNGEON_ORDEAL_REMAIN_RESULT: return "MSG_DUNGEON_ORDEAL_REMAIN_TITLE";
    case T::PASS_SEASON_REMAIN_RESULT: return "MSG_PASS_SEASON_REMAIN_TITLE";
    case T::DUNGEON_ORDEAL_PLAY: return "MSG_DUNGEON_ORDEAL_PLAY_TITLE";
    case T::DUNGEON_ORDEAL_COLLECT: return "MSG_DUNGEON_ORDEAL_COLLECT_TITLE";
    case T::FAIRY_REWARD_AD:
    case T::FAIRY_REWARD: return "MSG_FAIRY_TITLE";
    case T::EVENT_ROUTINE_DAILY_REWARD: return "MSG_EVENT_DAILY_REWARD_TITLE";
    case T::EVENT_ROUTINE_REWARD:
    case T::COLLAB_SEASON_REWARD: return "MSG_EVENT_REWARD_TITLE";
    case T::EVENT_PASS_REMAIN_RESULT: return "MSG_PASS_EVENT_REMAIN_TITLE";
    case T::SHOP_BUY_PRODUCT: return "BUY_COMPLETE";
    case T::ATTENDANCE_REWARD: return "ATTENDANCE";
    case T::ATTENDANCE_REWARD_COLLAB: return "ATTENDANCE_BRIEF_EVENT";
    case T::FISHING_EVENT_REWARD_LV: return "FISHING_EVENT_LV_REWARD";
    case T::FISHING_EVENT_REWARD_COUNT: return "FISHING_EVENT_COUNT_REWARD";
    default: return nullptr;
  }
}

std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

void replace_all(std::string& io_text, std::string_view in_from, std::string_view in_to) {
  // An empty pattern matches at each position, so the loop below would not end.
  if (in_from.empty()) return;
  // The search goes on behind the inserted text, so a value that contains the pattern is not
  // replaced again: "{0}" filled with "{0}!" gives "{0}!" and stops.
  for (auto pos = io_text.find(in_from); pos != std::string::npos; pos = io_text.find(in_from, pos + in_to.size()))
    io_text.replace(pos, in_from.size(), in_to);
}

std::string fill(std::string in_template, const message_box_info& in_info) {
  // The passes run one after another, so a later one also sees what an earlier one put in.
  // Placeholders other than these three stay as they are.
  replace_all(in_template, "{0}", in_info.str_param_1());
  replace_all(in_template, "{1}", in_info.str_param_2());
  replace_all(in_template, "{2}", in_info.str_param_3());
  return in_template;
}

}  // namespace

std::string util_str::convert_desc(std::string_view in_text) const {
  if (in_text.empty()) return {};
  std::string out(in_text);
  // Done before the cut, so the limit applies to the joined text: "a\r\nb" counts as the three
  // characters "a b". A lone line feed is kept.
  replace_all(out, "\r\n", " ");
  return util_lang::instance().str_name_brief(out, message_box_enum::DESC_BRIEF_LENGTH_MAX);
}

std::string util_str::str_time(const message_box_info* in_info) const {
  if (!in_info) return {};
  return message_box_enum::is_record_state(in_info->state()) ? str_time_record(*in_info) : str_time_normal(*in_info);
}

std::string util_str::str_time_record(const message_box_info& in_info) const {
  if (in_info.str_time_record().empty()) return {};
  const std::string time = core_text::format("{0}({1})", {in_info.str_time_record(), game_mgr::instance().str_utc()});
  // Of the record states only RECEIVED reads as taken; the others get the expired text.
  const bool is_taken = in_info.state() == static_cast<int>(message_box_enum::state::RECEIVED);
  std::string out = text(is_taken ? mail_text::TIME_TAKE : mail_text::TIME_EXPIRED);
  replace_all(out, "{0}", time);
  return out;
}

std::string util_str::str_time_normal(const message_box_info& in_info) const {
  // No line for a mail that does not expire, nor for one whose time is up but whose state is not
  // yet a record.
  if (!in_info.use_expire() || in_info.expire_remain_sec() <= 0) return {};
  std::string out = text(mail_text::TIME_EXPIRATION_PERIOD);
  replace_all(out, "{0}",
              ns_time::time_mgr::instance().str_time(ns_time::time_enum::type::RECORD, in_info.expire_remain_sec(),
                                                     mail_text::TIME_REMAIN));
  return out;
}

std::string util_str::str_title_msg_common(int in_type) const {
  const char* key = title_key(in_type);
  return key ? text(key) : std::string();
}

std::string util_str::str_desc_msg_common(int in_type) const {
  if (in_type == static_cast<int>(T::FAIRY_REWARD)) return text(mail_text::MSG_FAIRY_DESC_1);
  if (in_type == static_cast<int>(T::FAIRY_REWARD_AD))
    return core_text::format("{0}{1}", {text(mail_text::MSG_FAIRY_DESC_1), text(mail_text::MSG_FAIRY_DESC_2)});
  return text(mail_text::REVIEW_TITLE);
}

std::string util_str::str_title(const message_box_info* in_info, const message_box_text_info* in_text) const {
  if (!in_info || !in_text) return {};
  // For an IAP mail the first parameter is a product id, which is looked up and shown as a
  // coloured product title. Other types get their parameters as plain text. Only "{0}" is filled
  // on the IAP path.
  if (in_info->type() != static_cast<int>(T::IAP)) return fill(in_text->title(), *in_info);
  std::string out = in_text->title();
  replace_all(out, "{0}", util_mgr::instance().str_color(str_titie_iap(in_info->str_param_1()), STR_COLOR_PRODUCT));
  return out;
}

std::string util_str::str_desc(const message_box_info* in_info, const message_box_text_info* in_text) const {
  if (!in_info || !in_text) return {};
  std::string out = fill(in_text->desc(), *in_info);
  const bool is_fairy =
      in_info->type() == static_cast<int>(T::FAIRY_REWARD_AD) || in_info->type() == static_cast<int>(T::FAIRY_REWARD);
  const auto& reward = in_info->reward_data();
  // The caution is added in brackets after the filled description, and only when a fairy mail's
  // reward is goods with index 0.
  if (is_fairy && reward && reward->type() == ns_reward::reward_enum::type::GOODS && reward->index() == 0)
    out = core_text::format("{0}({1})", {out, text(mail_text::MSG_FAIRY_CAUTION)});
  return out;
}

std::string util_str::str_titie_iap(const std::string& in_product_id) const {
  const auto row = ns_iap::iap_mgr::instance().get_data(in_product_id);
  if (!row) return {};
  // Products of the RUBY category share one name in the current language instead of their own
  // catalogue titles.
  if (row->category() == ns_iap::iap_enum::category::RUBY) return text(mail_text::RUBY);
  return row->title();
}

}  // namespace ns_message_box
