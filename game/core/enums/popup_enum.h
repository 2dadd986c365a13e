// Popup identities, the layers popups are placed under, and popup states.
#pragma once

namespace ns_popup {

struct popup_enum {
  enum class index : int {
    NONE = -1,
    COMMON_POPUP = 0,
    COMMON_CONFIRM_POPUP,
    SKILL_OVERVIEW,
    NOTICE,
    NOTICE_REWARD,
    NOTICE_GAME_DETAIL,
    NOTICE_GAME_MANAGE,
    TOOLTIP,
    EXIT_CONFIRM,
    ACCOUNT_RESET,
    ACCOUNT_DELETE,
    SERVER_LOAD_CONFIRM,
    SAVE_ING,
    NICKNAME_MAKE,
    NICKNAME_CHANGE,
    SERVER_EXCEPTION,  // 15
    UPDATE,
    UPDATE_MINOR,
    INQUIRY,     // 18
    DISCONNECT,  // 19
    LANG_SELECT,
    SLEEP_MODE,  // 21
    PLATFORM_UPDATE_NAME,
    OPTION,
    OPTION_MINI,  // 24
    STORY_VIEWER,
    UID_CHANGE_CONFIRM,
    ACCOUNT_MANAGE,
    REVIEW_REQUEST,
    CHAT_BLOCK_ME,
    CHAT_BLOCK_MANAGE,
    CHAT_CHANNEL_SELECT,
    CHAT_POPUP,
    CHAT_REPORT,
    MAIL_DETAIL,
    MAIL_BOX,
    REWARD_OVERVIEW,
    REWARD_TAKE_RESULT,
    GOODS_OVERVIEW,
    TRAINER_SELECT,  // 39
    PET_SELECT,
    PET_CHANGE,
    PET_DISMISS_CAPTURE,
    PET_CAPTURE_SUCC,
    PET_REPLACE_STARTING,
    PET_OVERVIEW,
    PET_REBIRTH_SELECT,
    STAGE_RESULT,
    STAGE_RETRY,
    PROPERTY_MATCHUP,
    DUNGEON_MAZE_RESULT_WIN,  // 50
    DUNGEON_MAZE_RESULT_LOSE,
    DUNGEON_MAZE_REWARD_TRAINER_BATTLE,
    RANKING_MAZE,
    SURVEY_CONFIRM,  // 54
    MISSION_MANAGE,
    CONTENTS_UNLOCK,
    TROPHY_PICK,
    END,  // 58
  };

  // The parent object a popup is placed under; its tag is the lower-case
  // name. NONE in a request means the table row's layer.
  enum class layer : int {
    NONE = -1,
    RESULT = 0,
    HUD = 1,
    POPUP_BTM = 2,
    POPUP = 3,
    POPUP_TOP = 4,
    POPUP_FULL = 5,
    POPUP_COMMON = 6,
    POPUP_REWARD = 7,
    NOTICE = 8,
    MENU = 9,
    SLEEP = 10,
    END = 11,
  };

  enum class state : int { NONE = -1, SHOWING = 0, NORMAL = 1, HIDING = 2 };

  // Kinds of request of the deferred popup queue.
  enum class reserve_type : int {
    NONE = 0,
    PET_CAPTURE_SUCC = 1,
    PET_CAPTURE_SUCC_COMPLETE = 2,
    PET_DISMISS_CAPTURE = 3,
    PET_REPLACE_STARTING = 4,
    CONTENTS_UNLOCK = 5,
    NOTICE_GAME = 6,
    REVIEW = 7,
    IAP_CONDITION = 8,
    PACKAGE_EFFECT = 9,
    ATTENDANCE_DAILY = 10,
  };
  // The wait before the queue looks at its head: 0.1 s, 0.5 s, 5 s.
  enum class reserve_timer_type : int { DIRECT = 0, FAST = 1, NORMAL = 2 };

  // The tag of a layer's object; empty for NONE, HUD and END.
  static const char* layer_tag(layer in_layer);
};

}  // namespace ns_popup
