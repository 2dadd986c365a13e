// Game-wide constants, small enumerations, scene-object tags and pointer
// states.
#pragma once

#include <cstdint>

#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "game/core/records/enum_key_names.h"
#include "game/core/enums/goods_enum.h"

// Used as a named scope: it holds constants and nested enums and has no data of its own per
// object.
class game_enum {
 public:
  static constexpr const char* TAG = "game_enum";

  static constexpr float GAME_SPEED_1X = 1.0f;
  static constexpr float GAME_SPEED_2X = 2.0f;
  static constexpr float GAME_SPEED_5X = 5.0f;
  // Equal to the 1X speed, so normal speed is also the lowest value.
  static constexpr float GAME_SPEED_MIN = 1.0f;
  static constexpr float GRAY_VALUE = 0.57f;
  // The gray value fills red, green and blue, with full opacity. To change the shade edit
  // GRAY_VALUE, and the color follows.
  static constexpr engine::color GRAY{GRAY_VALUE, GRAY_VALUE, GRAY_VALUE, 1.0f};
  static constexpr float GRAY_LITTLE_DEEP_VALUE = 0.35f;
  static constexpr engine::color GRAY_LITTLE_DEEP{GRAY_LITTLE_DEEP_VALUE, GRAY_LITTLE_DEEP_VALUE, GRAY_LITTLE_DEEP_VALUE,
                                                  1.0f};
  static constexpr float GRAY_DEEP_VALUE = 0.2f;
  static constexpr engine::color GRAY_DEEP{GRAY_DEEP_VALUE, GRAY_DEEP_VALUE, GRAY_DEEP_VALUE, 1.0f};
  // These strings are colors in #RRGGBB form without an alpha part. For example, #FF7070 is red
  // 255, green 112 and blue 112.
  static constexpr const char* STR_COLOR_STAT_UP = "#3D3C38";
  static constexpr const char* STR_COLOR_STAT_UP2 = "#FFCC00";
  static constexpr const char* STR_COLOR_STAT_DOWN = "#FF7070";
  static constexpr const char* STR_COLOR_STAT_EMPHASIS = "#FFF999";
  static constexpr const char* STR_COLOR_STAT_RED = "#FF0000";
  static constexpr const char* STR_COLOR_STAT_BLUE = "#0000FF";
  static constexpr const char* STR_COLOR_STAT_DPS_ONLY = "#76EEA4";
  static constexpr int RANKING_LOAD_COUNT_ONE_TIME = 20;
  // Separate from the gray colors above, which have an alpha of 1.
  static constexpr float GRAY_ALPHA = 0.6f;
  // Ticks of 100 ns in one second.
  static constexpr std::int64_t TICK_SEC_GAP = 10'000'000;
  // The one-frame waits in game_event_mgr are written as a plain 1, so changing this value does
  // not change them.
  static constexpr int DISPATCH_DELAY_FRAME = 1;
  static constexpr int DISPATCH_DELAY_FRAME_LATE = 2;
  static constexpr ns_goods::goods_enum::goods_type NICKNAME_CHANGE_COST_TYPE = ns_goods::goods_enum::goods_type::RUBY;
  // An amount of the goods type on the line above, here 500 RUBY. The two belong together: a new
  // type needs a new look at the amount.
  static constexpr int NICKNAME_CHANGE_COST = 500;
  static constexpr float CLOSE_ENABLE_TIME = 1.0f;
  static constexpr float CLOSE_ENABLE_TIME_SHORT = 0.7f;
  static constexpr float CLOSE_ENABLE_TIME_SHORT_X2 = 0.5f;
  static constexpr float CLOSE_ENABLE_TIME_RESULT = 1.0f;
  static constexpr float SLEEP_MODE_SEC = 60.0f;
  // The same length as SLEEP_MODE_SEC in minutes: 60 seconds are 1 minute. Neither is computed
  // from the other, so change both.
  static constexpr int SLEEP_MODE_MIN = 1;
  static constexpr float BATTLE_TIME_TEST = 5.0f;
  static constexpr int LV_ADD_MAX = 10'000;
  static constexpr float LEVELUP_MAX_CALC_TIME_LIMIT = 0.5f;

  // Game phase.
  enum class state : int { INTRO = 0, BATTLE = 1 };
  // Battle banner texts.
  enum class text_type : int { START = 0, CLEAR = 1, FAIL = 2, VS_APPEAR = 3, VS_START = 4, WIN = 5, LOSE = 6 };
  enum class server_type : int { KR = 0 };
  // NONE is -1, which leaves 0 to 3 for the real directions. Test for NONE before using a value as
  // an array index.
  enum class dir : int { NONE = -1, LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
  // What the current touch belongs to.
  enum class touch_type : int { NONE = 0, INGAME = 1, UI = 2 };
  enum class timeline_ani : int { ENTER = 0, EXIT = 1 };
};

// Tags by which scene objects are found.
class tag_enum {
 public:
  // Plain strings, so a misspelled tag still compiles and shows up only when the object is looked
  // up at run time.
  static constexpr const char* TUTORIAL = "tutorial";
  static constexpr const char* BG_ROOT = "bg_root";
  static constexpr const char* FIELD_ROOT = "field_root";
  static constexpr const char* CAMERA_PARENT = "camera_parent";
  static constexpr const char* UI_TOP = "ui_top";
  static constexpr const char* RESULT = "result";
  static constexpr const char* POPUP_BTM = "popup_btm";
  static constexpr const char* POPUP = "popup";
  static constexpr const char* POPUP_FULL = "popup_full";
  static constexpr const char* POPUP_TOP = "popup_top";
  static constexpr const char* POPUP_REWARD = "popup_reward";
  static constexpr const char* POPUP_COMMON = "popup_common";
  static constexpr const char* NOTICE = "notice";
  // The object that lives for the whole process; the network channels and
  // the ad component are added to it at run time.
  static constexpr const char* CONTENTS_FOREVER = "contents_forever";
  static constexpr const char* MONSTER = "monster";
  static constexpr const char* IMG_ROOT = "img_root";
  static constexpr const char* CONTENTS = "contents";
  static constexpr const char* ROOT = "root";
  static constexpr const char* MENU = "menu";
  static constexpr const char* SLEEP = "sleep";
  static constexpr const char* TEAM_MY = "team_my";
  static constexpr const char* TEAM_ENEMY = "team_enemy";
  static constexpr const char* LOADING = "loading";
};

class mouse_state {
 public:
  // END follows the last real state, so its value of 4 is also the number of states before it.
  enum class state : int { UP = 0, DOWN = 1, DRAG = 2, DOWN_EXCEPTION = 3, END = 4 };
};

// Supplies the text name of each server_type value.
template <>
struct enum_key_names<game_enum::server_type> {
  // A new server_type value needs its own pair here, because the table is not built from the enum.
  // The text is written out separately, so renaming the enum value leaves it as it is.
  static constexpr std::pair<game_enum::server_type, std::string_view> items[] = {{game_enum::server_type::KR, "KR"}};
};
