// Selectables: widgets that react to the pointer with visual states
// (normal, highlighted, pressed, selected, disabled), and the button and
// toggle built on them.
//
// The state shows on a target graphic by colour tint (a cross-fade of the
// graphic's tint to the state's colour times the colour multiplier over the
// fade duration, in unscaled time) or by sprite swap. A selectable is
// interactable only if its own flag and every canvas_group above it allow.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class image;

enum class selection_state { normal, highlighted, pressed, selected, disabled };
enum class transition_kind { none, color_tint, sprite_swap };

struct color_block {
  engine::color normal_color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::color highlighted_color{0.96f, 0.96f, 0.96f, 1.0f};
  engine::color pressed_color{0.78f, 0.78f, 0.78f, 1.0f};
  engine::color selected_color{0.96f, 0.96f, 0.96f, 1.0f};
  engine::color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};
  float color_multiplier = 1.0f;
  float fade_duration = 0.1f;
};

struct sprite_state {
  std::shared_ptr<const sprite> highlighted_sprite;
  std::shared_ptr<const sprite> pressed_sprite;
  std::shared_ptr<const sprite> selected_sprite;
  std::shared_ptr<const sprite> disabled_sprite;
};

class selectable : public component,
                   public pointer_enter_handler,
                   public pointer_exit_handler,
                   public pointer_down_handler,
                   public pointer_up_handler,
                   public select_handler,
                   public deselect_handler {
 public:
  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  // Own flag and every canvas group above.
  bool is_interactable() const;

  transition_kind transition = transition_kind::color_tint;
  color_block colors;
  sprite_state sprites;
  // Whether pressing selects this widget (it then shows the selected state
  // until something else is pressed).
  bool select_on_press = true;

  graphic* target_graphic() const { return target_.get(); }
  void set_target_graphic(graphic* g);

  selection_state current_state() const;
  bool is_pointer_inside() const { return pointer_inside_; }
  bool is_pointer_down() const { return pointer_down_; }
  bool has_selection() const { return has_selection_; }
  // Makes this the event system's selected object.
  void select();

  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  void on_pointer_enter(pointer_event_data& e) override;
  void on_pointer_exit(pointer_event_data& e) override;
  void on_pointer_down(pointer_event_data& e) override;
  void on_pointer_up(pointer_event_data& e) override;
  void on_select(base_event_data& e) override;
  void on_deselect(base_event_data& e) override;

 protected:
  void evaluate(bool instant);
  virtual void do_state_transition(selection_state s, bool instant);

 private:
  bool interactable_ = true;
  ref<graphic> target_;
  bool target_set_ = false;
  bool pointer_inside_ = false;
  bool pointer_down_ = false;
  bool has_selection_ = false;
  selection_state shown_ = selection_state::normal;
  bool shown_valid_ = false;
  std::shared_ptr<const sprite> base_sprite_;
};

class button : public selectable, public pointer_click_handler, public submit_handler {
 public:
  ui_event<> on_click;

  // What a click does (also for code that presses the button directly).
  void press();
  void on_pointer_click(pointer_event_data& e) override;
  void on_submit(base_event_data& e) override;
};

class toggle_group;

class toggle : public selectable, public pointer_click_handler, public submit_handler {
 public:
  enum class transition_mode { none, fade };

  bool is_on() const { return is_on_; }
  void set_is_on(bool on);
  void set_is_on_without_notify(bool on);
  // The checkmark (shown when on).
  graphic* check_graphic() const { return check_.get(); }
  void set_check_graphic(graphic* g);
  transition_mode toggle_transition = transition_mode::fade;

  toggle_group* group() const { return group_.get(); }
  void set_group(toggle_group* g);

  ui_event<bool> on_value_changed;

  void on_pointer_click(pointer_event_data& e) override;
  void on_submit(base_event_data& e) override;
  void on_enable() override;
  void on_destroy() override;

 private:
  friend class toggle_group;
  void set(bool on, bool notify);
  void show_check(bool instant);

  bool is_on_ = false;
  ref<graphic> check_;
  ref<toggle_group> group_;
};

// At most one toggle of the group is on (exactly one unless switching off
// is allowed).
class toggle_group : public component {
 public:
  bool allow_switch_off = false;

  void register_toggle(toggle* t);
  void unregister_toggle(toggle* t);
  // Turns every other toggle of the group off.
  void notify_toggle_on(toggle* t, bool notify = true);
  bool any_toggles_on() const;
  std::vector<toggle*> active_toggles() const;
  toggle* first_active() const;
  void set_all_toggles_off(bool notify = true);
  std::size_t toggle_count() const;

 private:
  std::vector<ref<toggle>> toggles_;
};

}  // namespace engine::ui
