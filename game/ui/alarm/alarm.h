// Red-dot badges on menu buttons and tabs. A subclass says which badge kind
// applies and asks for a re-evaluation when its data change; the base
// evaluates 0.1 s of real time after the first request and shows or hides
// the icon.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/core/custom_callback/custom_callback.h"

namespace engine::ui {
class text;
}

namespace ns_alarm {

struct alarm_enum {
  enum class type : int { NONE = 0, NORMAL = 1, REWARD = 2 };
};

// The badge: one object for a plain notice, one for a reward to take.
class alarm_icon : public engine::component {
 public:
  static constexpr const char* TAG = "ns_alarm.alarm_icon";
  engine::game_object* game_obj_normal_ = nullptr;  // set in the scene
  engine::game_object* game_obj_reward_ = nullptr;

  void awake() override { init(); }
  bool init();
  bool set_info(alarm_enum::type in_type);

 private:
  bool did_init_ = false;
};

class alarm : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr float REFRESH_TIME_MAX = 0.1f;
  alarm_icon* icon_ = nullptr;  // set in the scene
  bool use_new_symbol_ = false;

  void awake() override;
  void on_enable() override;
  void update() override;
  virtual bool init();
  // Arms an evaluation; false while one is pending.
  virtual bool refresh();
  virtual alarm_enum::type alarm_type() = 0;
  bool is_pending() const { return !did_refresh_; }

 protected:
  virtual const char* tag() const = 0;
  bool check_icon_exist() const { return icon_ != nullptr; }
  bool set_icon(alarm_enum::type in_type);

 private:
  bool did_init_ = false;
  float refresh_time_ = 0.0f;
  bool did_refresh_ = false;
};

// A small number label for a badge.
class alarm_count : public engine::component {
 public:
  static constexpr const char* TAG = "alarm_count";
  engine::ui::text* txt_count_ = nullptr;  // set in the scene

  bool set_count(int in_count);
  bool set_text(const std::string& in_str);
};

}  // namespace ns_alarm
