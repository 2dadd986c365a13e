// The language keys of the maze ranking.
#pragma once

namespace ns_ranking {

// Holds the lookup keys as compile-time constants, so a mistyped constant name stops the build
// where a mistyped literal would not.
struct ranking_text {
  static constexpr const char* RANK_1 = "RANK_1";
  static constexpr const char* RANK_2 = "RANK_2";
  static constexpr const char* RANK_3 = "RANK_3";
  static constexpr const char* RANK = "RANK";
  static constexpr const char* ME = "ME";
  static constexpr const char* SCORE = "SCORE";
  static constexpr const char* PERCENT_MIN_MAX = "PERCENT_MIN_MAX";
  static constexpr const char* TIER_DESC = "TIER_DESC";
  // From here on name and key differ: TITLE holds "RANKING_MAZE_TITLE", so a search for the
  // constant alone misses the key.
  static constexpr const char* TITLE = "RANKING_MAZE_TITLE";
  static constexpr const char* HEAD_RANK = "RANKING_HEAD_RANK";
  static constexpr const char* HEAD_NAME = "RANKING_HEAD_NAME";
  static constexpr const char* HEAD_STAGE = "RANKING_HEAD_STAGE";
  static constexpr const char* OFFLINE = "RANKING_OFFLINE";
  static constexpr const char* BUTTON = "RANKING_BTN";
};

}  // namespace ns_ranking
