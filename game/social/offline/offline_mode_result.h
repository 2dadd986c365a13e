// The result popup of the time away: the stages passed, the time counted and
// the rewards. Only its confirm button closes it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "game/ui/popup/popup.h"

namespace engine::ui {
class text;
}
namespace ns_reward {
class reward_list_v2;
}

namespace ns_offline_mode::result {

class offline_mode_result : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_offline_mode.result.offline_mode_result";

  engine::ref<engine::ui::text> txt_stage_;
  engine::ref<engine::ui::text> txt_time_;
  engine::ref<ns_reward::reward_list_v2> reward_list_;

  bool init() override;
  // [0] current stage, [1] new stage, [2] seconds away, [3] the reward list.
  bool set_info(const obj_list& in_args) override;
  void onConfirmClick();

  // "current -> new" (or the new stage alone), marked as the maximum.
  static std::string str_stage(int in_stage_current, int in_stage_new);
  // The time away, marked as the maximum when it reaches the longest counted.
  static std::string str_time(std::int64_t in_sec);
};

}  // namespace ns_offline_mode::result
