// Timer types and how a timer is stepped. A timer type is the caller's
// handle: starting, cancelling, testing and forcing work on types. Each
// feature owns its members; the numbers are fixed (0 to 206, END 207) and a
// gap is a member that no feature of this game uses.
#pragma once

#include <functional>

#include "game/core/obj_list.h"

namespace ns_timer {

struct timer_enum {
  enum class update_type : int {
    NONE = 0,
    FRAME = 1,       // one count per stepped frame
    SEC = 2,         // the scaled frame time
    SEC_ORIGIN = 3,  // the unscaled frame time
  };

  enum class type : int {
    NONE = -1,
    SKILL_ATTACK = 0,
    PARTICLE_MAKE = 1,
    EFFECT_MAKE = 2,
    TUTORIAL = 4,
    BULLET = 17,
    ACCOUNT_TRY_DELAY = 13,
    POPUP_READY = 7,
    CHAT_AUTO_REFRESH = 21,
    SAVE_AUTO = 22,
    AD_COMPLETE = 30,
    GC_COLLECT_CHECK = 32,
    CHAT_SPAM_PREVENTION = 35,
    DISAPTCH_ALARM_MENU_REFRESH = 41,
    DISPATCH_DO_ACTION = 45,
    SHOP_EVENT_TYPE_0_COOLTIME = 46,
    SHOP_EVENT_TYPE_1_COOLTIME = 47,
    SHOP_EVENT_TYPE_2_COOLTIME = 48,
    SHOP_EVENT_TYPE_3_COOLTIME = 49,
    RESET_COOLTIME_DAILY = 90,
    RESET_COOLTIME_WEEKLY = 91,
    RESET_COOLTIME_MONTHLY = 92,
    AD_COOLTIME_PICK_SKILL = 97,
    AD_COOLTIME_FAIRY_GOLD = 98,
    AD_COOLTIME_FAIRY_STARSTONE = 99,
    AD_COOLTIME_KEY_DUNGEON_DAY = 100,
    AD_COOLTIME_KEY_DUNGEON_AWAKENING = 101,
    AD_COOLTIME_KEY_DUNGEON_CN = 102,
    AD_COOLTIME_ROULETTE_TYPE_1 = 103,
    AD_COOLTIME_ROULETTE_TYPE_2 = 104,
    AD_COOLTIME_REBIRTH_REWARD_BUFF = 105,
    AD_COOLTIME_BUFF_ATK = 106,
    AD_COOLTIME_BUFF_GOLD = 107,
    AD_COOLTIME_BUFF_GAME_SPEED = 108,
    AD_COOLTIME_KEY_DUNGEON_COLLAB = 109,
    DELAY_REFRESH_PURCHASE_INFO = 112,
    DELAY_EQUIPMENT_SELECT = 113,
    DELAY_REFRESH_MISSION_DAILY = 120,
    DELAY_REFRESH_MISSION_REPEAT = 121,
    DELAY_REFRESH_ACHIEVEMENT = 122,
    DELAY_REFRESH_GOODS_INFO = 123,
    DELAY_REFRESH_SHOP = 124,
    DELAY_REFRESH_IAP = 125,
    DELAY_REFRESH_IAP_PACKAGE_SHOW_STATE = 126,
    DELAY_REFRESH_AD = 131,
    DELAY_REFRESH_CHAT = 142,
    DELAY_REFRESH_EQUIPMENT = 143,
    DELAY_REFRESH_EQUIPMENT_GLOBAL_BUFF = 144,
    DELAY_REFRESH_EQUIPMENT_COMPOSE_SUCC = 145,
    DELAY_REFRESH_EQUIPMENT_EQUIP = 146,
    DELAY_REFRESH_MESSAGE_BOX = 149,
    DELAY_REFRESH_MESSAGE_BOX_RECORD = 150,
    DELAY_REFRESH_MESSAGE_BOX_COUNT = 151,
    DELAY_BGM_SET = 183,
    DELAY_CHAT_LIST_MAKE = 198,
    END = 207,
  };

  // The per-frame update callback of a seconds timer: the seconds left after
  // this frame (zero or negative on the last call) and the timer's arguments.
  using callback_with_obj = std::function<void(float in_remain_sec, const obj_list& in_obj_list)>;
};

// Equality of timer types by value; the hash is the value itself.
struct timer_type_comparer {
  bool operator()(timer_enum::type a, timer_enum::type b) const { return a == b; }
  std::size_t operator()(timer_enum::type t) const { return static_cast<std::size_t>(static_cast<int>(t)); }
};

}  // namespace ns_timer
