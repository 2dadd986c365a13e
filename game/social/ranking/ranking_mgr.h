// The maze ranking's events, its texts and the opening of its popup.
#pragma once

#include <string>
#include <string_view>

#include "game/core/data_struct.h"
#include "game/core/event/event.h"
#include "game/social/ranking/ranking_connect_mgr.h"

namespace ns_ranking {

class ranking_mgr {
 public:
  static constexpr const char* TAG = "ns_ranking.ranking_mgr";
  static constexpr const char* STR_COLOR_EMPHASIS = "#FFF999";
  static ranking_mgr& instance();
  void init() {}

  // A page of rows arrived (at least one row).
  ns_event::event<const ranking_rows&> maze_ranking_refresh;
  // The player's own record arrived.
  ns_event::event<const ranking_row&> maze_my_record_refresh;
  ns_event::event<ranking_enum::type, ranking_enum::sub_type, const data_struct<int, ranking_row>&> ranker_refresh;

  bool dispatch_maze_ranking_refresh(const ranking_rows& in_rows);
  bool dispatch_maze_my_record_refresh(const ranking_row& in_row);
  bool dispatch_ranker_refresh(ranking_enum::type in_type, ranking_enum::sub_type in_sub_type,
                               const data_struct<int, ranking_row>* in_items);

  // Opens the ranking popup; with is_game_end its closing ends the run at
  // the login scene.
  bool show_ranking_maze(bool in_is_game_end);

  // --- texts ------------------------------------------------------------------------------
  // A player's name as a rich text: shortened with is_brief, every tag in it
  // shown as written, and the "me" mark after the player's own with is_add_me.
  std::string str_name(std::string_view in_name, std::string_view in_uid, bool in_is_add_me, bool in_is_brief) const;
  std::string str_rank(int in_rank, bool in_is_emphasis, bool in_is_only_num, bool in_is_empty_when_etc) const;
  // A rank range, "{0} ~ {1}".
  std::string str_rank(int in_rank, int in_rank_next, bool in_is_emphasis) const;
  std::string str_score(int in_score, bool in_is_only_num) const;
  std::string str_rank_percent(int in_min, int in_max, bool in_is_emphasis) const;
  std::string str_rank_percent(float in_percent) const;
  static bool is_ranker(int in_rank) { return in_rank >= 1 && in_rank <= ranking_enum::RANKER_MAX; }
  std::string str_type(ranking_enum::type) const { return {}; }

  int type_reserved() const { return type_reserved_; }
  void set_type_reserved(int v) { type_reserved_ = v; }

 private:
  ranking_mgr() = default;
  int type_reserved_ = -1;
};

}  // namespace ns_ranking
