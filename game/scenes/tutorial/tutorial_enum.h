// The enumerations and constants the tutorial classes share: which tutorial,
// the kinds of talk box, the speakers, where a box sits, the icons over a
// unit, which touch on the mask moves a tutorial on and the speaker's pose.
#pragma once

namespace ns_tutorial {

class tutorial_enum {
 public:
  enum class index : int {
    NONE = -1,
    INTRO = 0,
    TRAINER_BATTLE_1 = 1,
    TRAINER_BATTLE_2 = 2,
    TRAINER_BATTLE_3 = 3,
    TRAINER_BATTLE_4 = 4,
    TRAINER_BATTLE_5 = 5,
    ELITE_BATTLE_1 = 6,
    ELITE_BATTLE_2 = 7,
    ELITE_BATTLE_3 = 8,
    ELITE_BATTLE_4 = 9,
    ELITE_BATTLE_5 = 10,
    END = 11,
  };
  enum class msg_type : int { NORMAL = 0, SIMPLE = 1 };
  enum class talk_index : int { NONE = -1, MIRO = 0, TOLU = 1, BRAKKI = 2, CUSTOM_MAIL = 3, CUSTOM_FEMAIL = 4 };
  enum class talk_dir : int { BTM_LEFT = 0, BTM_RIGHT = 1, TOP = 2 };
  enum class bubble_type : int { NONE = 0, TALK = 1, SURPRISE = 2, QUESTION = 3 };
  enum class mask_touch_type : int { NONE = 0, ALL = 1, CENTER = 2 };
  enum class UNIT_ANI_TYPE : int { NORMAL = 0, TOUGH = 1, ANGRY = 2 };
  enum class state : int { NONE = -1, FIND_SKILL_BTN = 0, END = 1 };

  static constexpr float MASK_ALPHA_TALK_DARK = 0.5f;
  static constexpr const char* PATH_TALK = "prefab/unit/object/talk_obj";
  static constexpr float DUNGEON_AD_START_APPEAR_TIME = 0.5f;
  static constexpr float DUNGEON_AD_START_SURPRISE_TIME = 1.0f;
  static constexpr float DUNGEON_AD_SUCC_SOLDIER_TARGET_MOVE_TIME = 1.5f;

  // A stored or handed-on integer as a tutorial index: a value outside the
  // known ones counts as the intro.
  static index to_index(int in_value) {
    if (in_value == -1) return index::NONE;
    if (in_value < 0 || in_value >= static_cast<int>(index::END)) return index::INTRO;
    return static_cast<index>(in_value);
  }
};

}  // namespace ns_tutorial
