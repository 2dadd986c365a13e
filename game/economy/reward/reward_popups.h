// The reward popups: the take result, which lists what the player has just
// received, and the detail of one reward. Neither has a row in the popup
// table yet, so the popup manager opens neither; their templates are built
// here (reward_popup_templates.cpp) for the screens that will show them.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/motion/tween_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/reward/reward_data_list.h"
#include "game/core/scene_helpers/util_mgr_ui.h"
#include "game/economy/reward/reward_widgets.h"
#include "game/ui/popup/popup.h"

namespace ns_reward::take_result {

// One result line: a reward tile with its appear animation.
class item : public engine::component, public disposable_game_obj_interface {
 public:
  static constexpr const char* TAG = "ns_reward.take_result.item";
  engine::game_object* get_game_obj() override { return &owner(); }

  bool init();
  // Fills the tile and plays the appear animation after the delay (unscaled).
  bool set_info(const std::shared_ptr<reward_data>& in_reward, float in_delay);
  bool tween_start();
  bool tween_stop();

  engine::ref<list_reward> reward_item_;
  engine::ref<engine::tween_animation> tween_;

 private:
  engine::routine play_after(float in_delay);
  bool did_init_ = false;
};

class list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_reward.take_result.list";
  // The delay between the appear animations of two lines.
  static constexpr float LINE_DELAY = 0.1f;

  bool init();
  bool make_items(const reward_data_list* in_list);
  bool dispose_items();
  const std::vector<item*>* items() const { return items_.get(); }

  engine::ref<engine::game_object> prefab_item_;
  std::string prefab_item_path_;
  engine::ref<engine::game_object> transform_parent_;

 protected:
  void awake() override { init(); }

 private:
  std::unique_ptr<std::vector<item*>> items_;
  bool did_init_ = false;
};

class reward_take_result : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_reward.take_result.reward_take_result";
  // More entries than this scroll.
  static constexpr int SCROLL_COUNT_MIN = 16;

  bool init() override { return true; }
  // [reward list, is_msg_box, need_review_show]; false for fewer arguments
  // or a list that is not valid.
  bool set_info(const obj_list& in_args) override;
  // How long the popup refuses a tap on the dark layer for a count of lines.
  static float close_guard_sec(int in_count) { return in_count < 4 ? 0.5f : static_cast<float>(in_count) * 0.2f; }
  bool is_msg_box() const { return is_msg_box_; }
  bool need_review_show() const { return need_review_show_; }

  engine::ref<list> list_;
  engine::ref<engine::ui::text> txt_help_;
  engine::ref<engine::ui::scroll_rect> scroll_;
  engine::ref<engine::ui::image> img_scroll_bg_;
  engine::ref<engine::game_object> game_obj_close_msg_;

 private:
  engine::routine close_enable_after_delay(int in_count);
  bool is_msg_box_ = false;
  bool need_review_show_ = false;
};

}  // namespace ns_reward::take_result

namespace ns_reward::overview {

class reward_overview : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_reward.overview.reward_overview";

  bool init() override;
  // [reward]: the tile (without its count for an amount of exactly 1), the name.
  bool set_info(const obj_list& in_args) override;
  void onTakeClick();
  bool set_desc(reward_enum::type /*in_type*/, int /*in_index*/) { return false; }
  // "Owned: N"; empty for treasures.
  std::string str_have(reward_enum::type in_type, int in_index) const;
  bool take_reward() { return false; }
  bool is_trophy_piece_change_enable() const { return false; }
  bool is_exp_potion_enable() const { return false; }
  std::string str_desc_add() const { return {}; }
  std::string str_value_trophy_piece_using_exchange() const { return {}; }
  std::string str_value_exp_using_potion() const { return {}; }

  reward_enum::type reward_type() const { return reward_type_; }
  int reward_index() const { return reward_index_; }

  engine::ref<list_reward> list_reward_;
  engine::ref<engine::ui::text> txt_title_, txt_desc_;
  engine::ref<engine::game_object> game_obj_btn_take_;

 private:
  reward_enum::type reward_type_ = reward_enum::type::NONE;
  int reward_index_ = -1;
};

}  // namespace ns_reward::overview
