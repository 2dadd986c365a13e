// A list of cooldown entries that its owner advances itself once per frame
// with the elapsed time (each battle side and each unit brain owns one).
// Entries end when their time is up, raising cooltime_end with what was
// handed in when they started.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/event/event.h"
#include "game/core/obj_list.h"

namespace ns_cooltime {

struct cooltime_enum {
  // The shortest countdown a named countdown starts, in seconds.
  static constexpr float ACTIVE_COOLTIME_MIN = 1.0f;
  // ATTACK to SKILL by name; 11 to 61 are the cooldowns of the abilities.
  enum class type : int {
    NONE = -1, ATTACK = 0, HP_GAUGE_HIDE = 1, CURSE_GAUGE_HIDE = 2, TWINKLE = 3, TWINKLE_APPEAR = 4,
    SKILL_ANI_END_FORCE = 5, STATE_CHANGE_IDLE_COOLTIME_TO_BASIC = 6, BOMB_DEAD = 7, TARGET_RESET = 8,
    DELAY_AFTER_USE = 9, SKILL = 10, END = 62,
  };
  static constexpr int ID_MAX = 1000000;
};

class cooltime_info {
 public:
  cooltime_info(cooltime_enum::type in_type, float in_duration, bool in_is_buff_type, int in_id,
                bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, obj_list in_additional_info_list)
      : type_(in_type),
        duration_(in_duration),
        is_buff_type_(in_is_buff_type),
        id_(in_id),
        use_dispatch_1sec_passed_(in_use_dispatch_1sec_passed),
        use_dispatch_passed_(in_use_dispatch_passed),
        additional_info_list_(std::move(in_additional_info_list)) {}

  cooltime_enum::type type() const { return type_; }
  float duration() const { return duration_; }
  float current_time() const { return current_time_; }
  void set_current_time(float v) {
    prev_time_ = current_time_;
    current_time_ = v;
  }
  float prev_time() const { return prev_time_; }
  bool is_buff_type() const { return is_buff_type_; }
  int id() const { return id_; }
  bool use_dispatch_1sec_passed() const { return use_dispatch_1sec_passed_; }
  bool use_dispatch_passed() const { return use_dispatch_passed_; }
  const obj_list& additional_info_list() const { return additional_info_list_; }
  float remain_time() const { return duration_ - current_time_; }
  bool is_complete() const { return current_time_ >= duration_; }
  // Starts again from 0 with a new length and hand-back list.
  void reset(float in_duration, obj_list in_list) {
    duration_ = in_duration;
    current_time_ = prev_time_ = 0.0f;
    additional_info_list_ = std::move(in_list);
  }

 private:
  cooltime_enum::type type_ = cooltime_enum::type::NONE;
  float duration_ = 0.0f;
  float current_time_ = 0.0f;
  float prev_time_ = 0.0f;
  bool is_buff_type_ = false;
  int id_ = -1;
  bool use_dispatch_1sec_passed_ = false;
  bool use_dispatch_passed_ = false;
  obj_list additional_info_list_;
};

class cooltime {
 public:
  using type = cooltime_enum::type;

  ns_event::event<type, int, const obj_list&> event_cooltime_end;
  ns_event::event<type, float, int> event_cooltime_1sec_passed;
  ns_event::event<type, float, int> event_cooltime_passed;

  // The entry's id, or -1 for a length of 0 or less or type NONE. A unique
  // type restarts its running entry when forced or when the new length is
  // longer than what is left, and answers that entry's id.
  int add_item(type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique, bool in_use_dispatch_1sec_passed,
               bool in_use_dispatch_passed, bool in_is_reset_force, obj_list in_additional_info_list);
  bool is_exist(type in_type) const;
  float remain_time(type in_type) const;
  // Advances the entries (of one type, or all for NONE; with
  // in_is_only_buff_type only buff-type entries), then ends the complete ones.
  bool update(float in_elapsed, type in_type, bool in_is_only_buff_type);
  // The ids of every entry of the type, which are removed; none for NONE or
  // when there is none.
  std::optional<std::vector<int>> remove_item(type in_type);
  bool reset();
  // Empties the slots of the buff-type entries in place.
  bool reset_buff_cooltime();
  std::optional<std::vector<type>> buff_list() const;
  void dispose();

  int next_id() const { return id_; }
  void set_next_id(int v) { id_ = v; }
  int count() const { return static_cast<int>(items_.size()); }

 private:
  cooltime_info* first_of(type in_type) const;

  std::vector<std::unique_ptr<cooltime_info>> items_;
  std::map<type, int> use_count_dic_;
  int id_ = 0;
};

}  // namespace ns_cooltime
