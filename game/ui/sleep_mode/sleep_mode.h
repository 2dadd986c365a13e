// Sleep mode: after a minute without any player action the sleep screen
// opens over the running game (date, clock, battery, stage), the music
// stops, and a slider dragged to its end wakes the game.
#pragma once

#include <string>

#include "game/core/custom_callback/custom_callback.h"
#include "game/ui/popup/popup.h"

namespace engine::ui {
class image;
class slider;
class text;
}  // namespace engine::ui

namespace ns_sleep_mode {

// The sleep screen is open: the music, sounds and effects wait and the game
// does not take presses. One answer for the whole game (the core asks it
// through its hook).
bool is_shown();

// The idle watch.
class sleep_mode_checker : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_sleep_mode.sleep_mode_checker";
  static constexpr int SLEEP_SECONDS = 60;

  float time() const { return time_; }
  bool is_sleep_mode_enable() const;
  bool check_start();
  void stop_timer();
  void reset_time() { time_ = 0.0f; }
  void onDoAction();
  void onSleepModeUseRefresh();
  // Sleep requests made (tests read it).
  int request_count() const { return request_count_; }

  void on_enable() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  float time_ = 0.0f;
  engine::routine_id watch_ = 0;
  int request_count_ = 0;
};

// The sleep screen (popup SLEEP_MODE; the popup table gives it no row).
class sleep_mode : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_sleep_mode.sleep_mode";
  static constexpr const char* PATH = "prefab/ui/popup/sleep_mode/sleep_mode";

  engine::ui::text* txt_date = nullptr;  // set in the template
  engine::ui::text* txt_time = nullptr;
  engine::ui::text* txt_battery = nullptr;
  engine::ui::image* img_battery_gauge = nullptr;
  engine::game_object* obj_unit = nullptr;
  engine::ui::text* txt_stage = nullptr;

  bool init() override;
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween, bool in_use_esc = false) override;
  void onSliderValueChanged(float in_value);
  void refresh_time();
  bool set_battery();
  bool set_stage();
  bool set_date(int in_year, int in_month, int in_day);
  bool set_time(const std::string& in_str);
  bool set_battery_text(float in_ratio);
  bool set_battery_gauge(float in_ratio);
  bool set_unit() { return false; }
  void dispose_unit();
  int time_total() const { return time_total_; }

 private:
  bool did_init_ = false;
  int time_total_ = 0;
  engine::ref<engine::game_object> unit_;
};

// The wake slider: back to 0 when enabled and whenever it is let go.
class sleep_mode_slider : public engine::component {
 public:
  static constexpr const char* TAG = "ns_sleep_mode.sleep_mode_slider";
  engine::ui::slider* slider = nullptr;  // set in the template
  void awake() override;
  void on_enable() override { reset(); }
  void reset();
};

void register_sleep_mode_template(engine::runtime& in_rt);

}  // namespace ns_sleep_mode
