// The language keys of the notice board.
#pragma once

namespace ns_notice_game {

// These are lookup keys, not display text. Each value equals its constant's name, and callers such
// as show_help pass it through txt before it reaches a label.
struct notice_text {
  static constexpr const char* NOTICE_GAME_TITLE = "NOTICE_GAME_TITLE";
  static constexpr const char* NOTICE_GAME_EMPTY = "NOTICE_GAME_EMPTY";
  static constexpr const char* NOTICE_GAME_OFFLINE = "NOTICE_GAME_OFFLINE";
  static constexpr const char* NOTICE_GAME_LINK = "NOTICE_GAME_LINK";
  static constexpr const char* NOTICE_GAME_LINK_REFUSED = "NOTICE_GAME_LINK_REFUSED";
  static constexpr const char* LOAD_INFO_ING = "LOAD_INFO_ING";
};

}  // namespace ns_notice_game
