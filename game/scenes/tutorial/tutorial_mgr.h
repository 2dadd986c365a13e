// The tutorial manager: starts a tutorial, asks the overlay to be built,
// makes the tutorial's script, steps it on the tutorial timer, ends or skips
// it, and hands the script's requests (mask, touch mode, talk, guide arrow)
// to the overlay through its events. While a tutorial starts or plays the
// tutorial pause holds the battle scenes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/core/records/save_data_enum.h"
#include "game/scenes/tutorial/tutorial_enum.h"

namespace engine {
class game_object;
class component;
class sprite;
}  // namespace engine

namespace ns_save_data {
class save_data_interface;
}

namespace ns_tutorial {

class tuto_type_abstract;
class tuto_type_factory;

class tutorial_mgr {
 public:
  static constexpr const char* TAG = "ns_tutorial.tutorial_mgr";
  static constexpr int TIMER_TYPE = 4;
  enum class state : int { NONE = 0, INIT_ING = 1, PLAYING = 2, END = 3 };
  using index = tutorial_enum::index;

  static tutorial_mgr& instance();
  ~tutorial_mgr();

  // Requests a tutorial: false while another plays, for NONE or a recorded
  // one that is not forced (both end at once), and when no overlay listens
  // (the start is undone and the tutorial ends, so nothing stays paused).
  bool start(index in_index, bool in_is_force);
  // The overlay's answer once it exists: makes the script and plays step 0.
  bool init_tutorial_ui_complete(index in_index, bool in_is_force);
  bool show(int in_step, obj_list in_data);
  // The next step after a delay (unscaled, on the unique tutorial timer); a
  // pending advance completes at once first.
  bool next_step(float in_delay_sec, obj_list in_data);
  bool next_step_if_playing(const std::vector<int>& in_obj_arr);
  bool next_step_if_playing(float in_delay, const std::vector<int>& in_obj_arr);
  // Advance with a screen rectangle of a scene object as the step's data.
  bool next_step_using_obj(engine::component* in_component, float in_offset);
  bool next_step_using_obj(engine::component* in_component, float in_offset_x, float in_offset_y, float in_offset_w,
                           float in_offset_h);
  bool next_step_using_obj(engine::game_object* in_game_obj, float in_offset);
  bool next_step_using_obj(engine::game_object* in_game_obj, float in_offset_x, float in_offset_y, float in_offset_w,
                           float in_offset_h);
  bool next_step_using_obj_normal(engine::game_object* in_game_obj, float in_offset_x, float in_offset_y,
                                  float in_offset_w, float in_offset_h);
  bool next_step_using_obj_ui(engine::game_object* in_game_obj, float in_offset_x, float in_offset_y,
                              float in_offset_w, float in_offset_h);
  bool end(bool in_is_skip);
  // Opens the skip question, or closes it when it is open.
  bool skip_confirm();
  bool is_playing(const std::vector<int>& in_obj_arr) const;
  bool is_playing_anything() const { return is_playing({static_cast<int>(index::NONE)}); }
  bool is_intro_complete() const;
  bool save_intro();
  // Records the intro and continues a saved maze run or opens the setting scene.
  bool next_scene_after_intro_end();
  static bool is_type_trainer_battle(index in_index) {
    const int i = static_cast<int>(in_index);
    return i >= 1 && i <= 5;
  }
  static bool is_type_elite_battle(index in_index) {
    const int i = static_cast<int>(in_index);
    return i >= 6 && i <= 10;
  }
  bool find_unit_and_next_step(engine::game_object*) { return false; }

  int current_step() const { return current_step_; }
  index current_index() const { return current_index_; }
  index prev_index() const { return prev_index_; }
  state current_state() const { return current_state_; }
  tuto_type_abstract* tuto_type() const { return tuto_type_.get(); }

  // Events: each dispatcher raises its event and answers whether anyone listened.
  ns_event::event<index, bool> event_tutorial_ui_init;
  ns_event::event<bool> event_tutorial_ui_reset;
  ns_event::event<index> event_start;
  ns_event::event<index, bool> event_end;
  ns_event::event<float, float, float, float, float, float, float> event_mask_set;
  ns_event::event<tutorial_enum::mask_touch_type> event_mask_touch_enable;
  ns_event::event<const std::string&, tutorial_enum::msg_type, const std::string&, const engine::sprite*,
                  tutorial_enum::talk_dir, tutorial_enum::UNIT_ANI_TYPE>
      event_talk_show;
  ns_event::event<float, float> event_guide_show;
  ns_event::event<tutorial_enum::talk_index, tutorial_enum::bubble_type> event_talk_icon_show;
  ns_event::event<int, const obj&> event_state_change;
  ns_event::event<int, float, float, float, float> event_unit_jump;
  ns_event::event<float, float, float, float> event_unit_move;
  ns_event::event<const std::string&> event_unit_layer_set;

  // Joins or leaves the start of a tutorial under a key of the listener's
  // choosing.
  void add_event_start(const void* in_key, std::function<void(index)> in_fn) { event_start.add(in_key, std::move(in_fn)); }
  void remove_event_start(const void* in_key) { event_start.remove(in_key); }

  bool dispatch_init_tutorial_ui(index in_index, bool in_is_force) {
    return event_tutorial_ui_init.raise(in_index, in_is_force);
  }
  bool dispatch_tutorial_ui_reset(bool in_is_skip_enable) { return event_tutorial_ui_reset.raise(in_is_skip_enable); }
  bool dispatch_start(index in_index) { return event_start.raise(in_index); }
  bool dispatch_end(index in_index, bool in_is_skip) { return event_end.raise(in_index, in_is_skip); }
  bool dispatch_mask_set(float x, float y, float w, float h, float to_alpha, float from_alpha, float duration) {
    return event_mask_set.raise(x, y, w, h, to_alpha, from_alpha, duration);
  }
  bool dispatch_mask_touch_event_enable(tutorial_enum::mask_touch_type in_type) {
    return event_mask_touch_enable.raise(in_type);
  }
  bool dispatch_talk_show(const std::string& in_text, tutorial_enum::msg_type in_type, const std::string& in_name,
                          const engine::sprite* in_picture, tutorial_enum::talk_dir in_dir,
                          tutorial_enum::UNIT_ANI_TYPE in_unit_ani_type) {
    if (in_text.empty()) return false;
    return event_talk_show.raise(in_text, in_type, in_name, in_picture, in_dir, in_unit_ani_type);
  }
  bool dispatch_guide_show(float x, float y) { return event_guide_show.raise(x, y); }
  bool dispatch_talk_icon_show(tutorial_enum::talk_index in_talk_index, tutorial_enum::bubble_type in_type) {
    return event_talk_icon_show.raise(in_talk_index, in_type);
  }
  bool dispatch_state_change(int in_state, const obj& in_additional_info) {
    return event_state_change.raise(in_state, in_additional_info);
  }
  bool dispatch_unit_jump(int in_slot, float x, float y, float duration, float delay) {
    if (in_slot < 0) return false;
    return event_unit_jump.raise(in_slot, x, y, duration, delay);
  }
  bool dispatch_unit_move(float x, float y, float duration, float delay) {
    return event_unit_move.raise(x, y, duration, delay);
  }
  bool dispatch_unit_layer_set(const std::string& in_layer) { return event_unit_layer_set.raise(in_layer); }

  // Back to a fresh manager (tests that boot again): no tutorial, no listener.
  void reset_for_boot();

 private:
  tutorial_mgr();
  bool set_step(int in_step, obj_list in_data);
  void onNextStep(const obj_list& in_data);
  void onSkipOk();
  void onSkipCancel();
  bool init_tuto_type(index in_index);

  std::unique_ptr<tuto_type_factory> tuto_type_factory_;
  state current_state_ = state::NONE;
  index current_index_ = index::NONE;
  index prev_index_ = index::NONE;
  int current_step_ = -1;
  std::unique_ptr<tuto_type_abstract> tuto_type_;
};

}  // namespace ns_tutorial
