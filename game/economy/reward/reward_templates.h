// The object templates of the reward tiles, the take-result line and the two
// reward popups, drawn with the interface skin.
#pragma once

namespace engine {
class runtime;
}

namespace ns_reward {

constexpr const char* PATH_LIST_REWARD = "prefab/ui/reward/list_reward";
constexpr const char* PATH_TAKE_RESULT_ITEM = "prefab/ui/reward/take_result_item";
constexpr const char* PATH_POPUP_TAKE_RESULT = "prefab/ui/popup/reward/reward_take_result";
constexpr const char* PATH_POPUP_OVERVIEW = "prefab/ui/popup/reward/reward_overview";

void register_reward_templates(engine::runtime& rt);

}  // namespace ns_reward
