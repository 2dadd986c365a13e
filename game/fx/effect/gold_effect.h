// Gold numbers: a tinted amount shown where gold drops, stacked in depth in
// front of the numbers already shown, hidden after its phases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/event/event.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/fx/effect/world_text.h"

namespace ns_effect {

// One number on screen. It is a component of its scene object and a pool item at once, so the pool
// can hold it through the base type and the list casts it back. show starts it and update carries
// it to the end.
class gold_effect : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_effect.gold_effect";
  static constexpr float MOVE_DURATION = 1.0f;
  // Together with ALPHA_DURATION this sets how long a number stays: at least 0.5 + 0.7 = 1.2 in
  // the unit of game_mgr's time_elapsed, pauses not counted.
  static constexpr float MOVE_DELAY = 0.5f;
  static constexpr float ALPHA_DURATION = 0.7f;
  enum class state : int { IDLE = 0, READY = 1, MOVE = 2, ALPHA_TWEEN = 3 };

  using delegate_complete = ns_event::event<gold_effect*>;
  delegate_complete event_complete;
  // Raised from on_destroy, which lets the owner drop its pointer.
  ns_event::event<gold_effect*> event_destroyed;

  // Set in the template.
  engine::ref<world_text> txt_;
  // make_item loads new copies from this path, so it has to be filled in on the template.
  std::string template_path_;

  void awake() override;
  void update() override;
  void on_destroy() override;

  // All gold numbers are alike, so a pooled one fits any index asked for.
  bool is_same_index(int) const override { return true; }
  engine::game_object* get_game_obj() override { return &owner(); }
  virtual void dispose();

  bool show(engine::vec3 in_pos, engine::color in_color, const std::string& in_str);
  bool hide();
  state current_state() const { return current_state_; }
  float time() const { return time_; }
  engine::color hide_color() const { return hide_color_; }

 private:
  // Change the state through this function, since each phase relies on time_ starting at 0.
  void set_current_state(state s) {
    current_state_ = s;
    time_ = 0.0f;
  }
  engine::color color() const;
  bool reset(engine::vec3 in_pos, engine::color in_color, const std::string& in_str);
  bool reset_transform(engine::vec3 in_pos);
  bool reset_text(engine::color in_color, const std::string& in_str);
  void onCompleteAll();
  bool stop();
  bool tween_move();
  bool process_ready();
  void stop_tweens();

  state current_state_ = state::IDLE;
  engine::color hide_color_ = engine::color::white();
  float time_ = 0.0f;
};

class gold_effect_list : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_effect.gold_effect_list";
  static constexpr float MAX_Z = -7.0f;
  // Depth step between numbers; the tenth one shown together sits at z -0.09.
  static constexpr float Z_ADD = 0.01f;

  // Set in the scene.
  engine::ref<gold_effect> template_effect_;

  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

  void onMake(engine::vec2 in_pos, engine::color in_color, const std::string& in_str);
  void onReset();
  bool show_item(engine::vec2 in_pos, engine::color in_color, const std::string& in_str);

  const std::vector<gold_effect*>& items() const { return items_; }
  // Gives 0 before awake has created the pool.
  int pool_count() const { return pool_ ? pool_->count() : 0; }

 private:
  bool show_item_internal(engine::game_object* in_parent, engine::vec3 in_pos, engine::color in_color,
                          const std::string& in_str);
  bool reset();
  void onComplete(gold_effect* in_item);
  void onItemDestroyed(gold_effect* in_item);
  gold_effect* make_item();
  gold_effect* pop_item();
  int item_count() const { return static_cast<int>(items_.size()); }

  std::unique_ptr<ns_pool::pool_abstract> pool_;
  // Numbers now shown, held without ownership. onItemDestroyed has to remove a pointer before its
  // object is gone.
  std::vector<gold_effect*> items_;
};

}  // namespace ns_effect
