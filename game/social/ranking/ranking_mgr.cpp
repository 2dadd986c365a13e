/*
 * Relays ranking data from the network side to the listeners, opens the ranking popup and builds
 * the ranking's texts. The dispatch methods turn away missing data before they raise their event,
 * so a listener gets a reference it can use. The text methods take a pattern, either written here
 * or fetched by key through text_of, and fill its marks with put; numbers, colours and percent
 * signs come from util_mgr_format.
 */
#include "game/social/ranking/ranking_mgr.h"

#include <cmath>

#include "engine/ui/rich_text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/lang/util_lang.h"
#include "game/core/text/util_mgr_format.h"
#include "game/social/ranking/ranking_text.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_ranking {

namespace {

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

// Replaces the first mark only and returns a text without the mark unchanged, so a pattern lacking
// "{0}" simply shows no value.
std::string put(std::string in_text, std::string_view in_mark, const std::string& in_value) {
  const auto pos = in_text.find(in_mark);
  if (pos != std::string::npos) in_text.replace(pos, in_mark.size(), in_value);
  return in_text;
}

}  // namespace

ranking_mgr& ranking_mgr::instance() {
  static ranking_mgr inst;
  return inst;
}

bool ranking_mgr::dispatch_maze_ranking_refresh(const ranking_rows& in_rows) {
  if (in_rows.empty() || !maze_ranking_refresh.has_listener()) return false;
  return maze_ranking_refresh.raise(in_rows);
}

bool ranking_mgr::dispatch_maze_my_record_refresh(const ranking_row& in_row) {
  if (!in_row || !maze_my_record_refresh.has_listener()) return false;
  return maze_my_record_refresh.raise(in_row);
}

bool ranking_mgr::dispatch_ranker_refresh(ranking_enum::type in_type, ranking_enum::sub_type in_sub_type,
                                          const data_struct<int, ranking_row>* in_items) {
  // in_items must not be null because the event takes a reference; an empty collection is still
  // passed on.
  if (in_type == ranking_enum::type::NONE || in_sub_type == ranking_enum::sub_type::NONE || !in_items) return false;
  return ranker_refresh.raise(in_type, in_sub_type, *in_items);
}

bool ranking_mgr::show_ranking_maze(bool in_is_game_end) {
  // The flag travels as argument 0, where ranking_maze::set_info reads it.
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::RANKING_MAZE,
                                                           {obj(in_is_game_end)});
}

std::string ranking_mgr::str_name(std::string_view in_name, std::string_view in_uid, bool in_is_add_me,
                                  bool in_is_brief) const {
  if (in_name.empty()) return {};
  // Names come from other players through the server: shortened first (so
  // the length counts what the player typed), then escaped, so that a tag in
  // a name shows as written instead of styling the line.
  const std::string name =
      in_is_brief ? util_lang::instance().str_name_brief(in_name, ranking_enum::NAME_LEN_MAX) : std::string(in_name);
  std::string out = engine::ui::escape_rich_text(name);
  if (in_is_add_me && game_info_mgr::instance().is_me(in_uid))
    out = put(put("{0} ({1})", "{0}", out), "{1}", text_of(ranking_text::ME));
  return out;
}

std::string ranking_mgr::str_rank(int in_rank, bool in_is_emphasis, bool in_is_only_num,
                                  bool in_is_empty_when_etc) const {
  if (in_rank <= 0) return in_is_empty_when_etc ? std::string() : std::string("-");
  auto& f = util_mgr_format::instance();
  std::string num = f.str_num(in_rank);
  // The colour goes on before the pattern is filled, so the words around the number stay
  // uncoloured.
  if (in_is_emphasis) num = f.str_color(num, STR_COLOR_EMPHASIS);
  if (in_is_only_num) return num;
  const char* key = in_rank == 1 ? ranking_text::RANK_1
                    : in_rank == 2 ? ranking_text::RANK_2
                    : in_rank == 3 ? ranking_text::RANK_3
                                   : ranking_text::RANK;
  return put(text_of(key), "{0}", num);
}

std::string ranking_mgr::str_rank(int in_rank, int in_rank_next, bool in_is_emphasis) const {
  if (in_rank <= 0) return {};
  const std::string first = str_rank(in_rank, in_is_emphasis, false, true);
  // in_rank_next is where the next range begins, so this one ends just before it: 4 and 11 give
  // ranks 4 to 10, 4 and 5 give 4 alone. With no next rank, or the same one, the range stays open.
  // A next rank below in_rank also gives the first alone, as the difference is under 2.
  if (in_rank_next <= 0 || in_rank_next == in_rank) return put("{0} ~ ", "{0}", first);
  if (in_rank_next - in_rank < 2) return first;
  return put(put("{0} ~ {1}", "{0}", first), "{1}", str_rank(in_rank_next - 1, in_is_emphasis, false, true));
}

std::string ranking_mgr::str_score(int in_score, bool in_is_only_num) const {
  const std::string num = util_mgr_format::instance().str_num(in_score < 0 ? 0 : in_score);
  return in_is_only_num ? num : put(text_of(ranking_text::SCORE), "{0}", num);
}

std::string ranking_mgr::str_rank_percent(int in_min, int in_max, bool in_is_emphasis) const {
  // 0 to 100 spans the whole scale and gives no text, while 0 to 10 is shown as a range.
  if (in_min <= 0 && static_cast<float>(in_max) >= ranking_enum::PERCENT_MAX_ETC) return {};
  auto& f = util_mgr_format::instance();
  std::string range = f.str_percent_symbol(std::to_string(in_min) + "-" + std::to_string(in_max));
  if (in_is_emphasis) range = f.str_color(range, STR_COLOR_EMPHASIS);
  return put(text_of(ranking_text::PERCENT_MIN_MAX), "{0}", range);
}

std::string ranking_mgr::str_rank_percent(float in_percent) const {
  if (in_percent <= 0.0f) return {};
  // Rounding up keeps a small share from showing as 0: 0.2 becomes 1 and 12.4 becomes 13.
  return put(text_of(ranking_text::TIER_DESC), "{0}",
              util_mgr_format::instance().str_percent_after_convert(std::ceil(in_percent), false, false, 2));
}

}  // namespace ns_ranking
