// The shared vocabulary: the outcome codes of player actions, the two
// universal callback types, anchor presets, small enumerations and the links
// to outside pages.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "game/core/obj_list.h"

namespace logic {

struct enums {
  static constexpr const char* TAG = "logic.enums";

  using callback = std::function<void()>;
  // The completion type of the whole system: timers, delays, popups, network
  // answers and confirmations hand their arguments to it as one list.
  using callback_with_obj = std::function<void(const obj_list& in_obj_list)>;

  enum class result : int {
    NONE = -1,
    FAIL_UNKNOWN = 0,
    FAIL_GOLD_SHORTAGE = 1,
    FAIL_STAR_STONE_SHORTAGE = 2,
    FAIL_REBIRTH_POINT_SHORTAGE = 3,
    FAIL_RUBY_SHORTAGE = 4,
    FAIL_INVENTORY_FULL = 5,
    FAIL_LEVEL_SHORTAGE = 6,
    FAIL_ALREADY_BUY = 7,
    FAIL_NOT_EXIST = 8,
    FAIL_ENABLE_LEVEL = 9,
    FAIL_CARD_SHORTAGE = 10,
    FAIL_OFFLINE = 11,
    FAIL_GOODS_SHORTAGE = 12,
    FAIL_FREE_SHORTAGE = 13,
    FAIL_CONDITION_SHORTAGE = 14,
    FAIL_MATERIAL_SHORTAGE = 15,
    SUCC = 16,
  };

  enum class VERSION_STATE : int { SAME = 0, CLIENT_NEW = 1, NEED_MAJOR_UPDATE = 2, NEED_MINOR_UPDATE = 3, INVALID = 4 };

  enum class ANCHOR_PRESET : int {
    NONE = -1,
    LEFT_TOP = 0,
    LEFT_MIDDLE = 1,
    LEFT_BOTTOM = 2,
    CENTER_TOP = 3,
    CENTER_MIDDLE = 4,
    CENTER_BOTTOM = 5,
    RIGHT_TOP = 6,
    RIGHT_MIDDLE = 7,
    RIGHT_BOTTOM = 8,
    END = 9,
  };

  enum class LIKE_TYPE : int { NONE = 0, LIKE = 1, UNLIKE = 2 };

  enum class SERVER_EXCEPTION_TYPE : int {
    NONE = 0,
    MAINTENANCE = 1,
    BAN = 2,
    DUPLICATE = 3,
    MACRO = 4,
    USER_MAINTENANCE = 5,
    RELOGIN = 6,
  };

  static constexpr float MAKE_RESERVED_UNIT_TIME = 0.5f;
  static constexpr int DELAY_FRAME_OFFSET = 5;

  // Links to outside pages. Their values are deployment settings; this build
  // carries placeholders on reserved domains.
  static constexpr const char* URL_SERVICE_TERMS_KR = "https://capsule-maze.invalid/terms/kr";
  static constexpr const char* URL_SERVICE_TERMS_ENG = "https://capsule-maze.invalid/terms/en";
  static constexpr const char* URL_PERSONAL_INFO_KR = "https://capsule-maze.invalid/privacy/kr";
  static constexpr const char* URL_PERSONAL_INFO_ENG = "https://capsule-maze.invalid/privacy/en";
  static constexpr const char* URL_NAVER_CAFE_PC = "https://capsule-maze.invalid/community/kr";
  static constexpr const char* URL_NAVER_CAFE_MOBILE = "https://capsule-maze.invalid/community/kr/m";
  static constexpr const char* URL_DISCORD = "https://capsule-maze.invalid/community/en";
  static constexpr const char* URL_KEL_VESK_GOOGLE_PLAY_PC = "https://capsule-maze.invalid/store/play";
  static constexpr const char* URL_KEL_VARN_APP_STORE = "https://capsule-maze.invalid/store/app_store";
  static constexpr const char* URL_KEL_VARN_ONE_STORE = "https://capsule-maze.invalid/store/one_store";
  static constexpr const char* URL_KEL_VARN_STEAM = "";
  static constexpr const char* URL_SNS = "https://capsule-maze.invalid/videos";
  static constexpr const char* URL_FAQ = "https://capsule-maze.invalid/help";
  static constexpr const char* EMAIL_HOTLINE = "support@capsule-maze.invalid";
  static constexpr const char* EMAIL_REPORT = "report@capsule-maze.invalid";
  static constexpr const char* URL_SURVEY_ONE_STORE = "https://capsule-maze.invalid/survey/one_store";
  static constexpr const char* URL_SURVEY_KR = "https://capsule-maze.invalid/survey/kr";
  static constexpr const char* URL_SURVEY_ENG = "https://capsule-maze.invalid/survey/en";

  // The game's store page.
  static std::string URL_KEL_VARN();
  static std::string URL_KEL_VARN_GOOGLE_PLAY();
  static std::string URL_NAVER_CAFE();
  // The players' board: the Korean one for Korean, the international chat
  // server for every other language.
  static std::string URL_COMMUNITY();
  static std::string URL_SERVICE_TERMS();
  static std::string URL_PERSONAL_INFO();

  // A point anchor: min and max are the same point.
  static engine::vec2 get_anchor_min(ANCHOR_PRESET in_preset);
  static engine::vec2 get_anchor_max(ANCHOR_PRESET in_preset);
  // The first preset (0 to 8) within a squared distance of 9.9999994e-11.
  static ANCHOR_PRESET get_anchor_preset(engine::vec2 in_size);
};

}  // namespace logic
