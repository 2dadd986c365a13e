// The object templates of the reward tiles, the two reward list builders, the
// amount slider, the gem row, the take-result line and the two reward popups,
// drawn with the interface skin.
#pragma once

namespace engine {
class runtime;
}

namespace ns_reward {

constexpr const char* PATH_LIST_REWARD = "prefab/ui/reward/list_reward";
constexpr const char* PATH_LIST_ITEM = "prefab/ui/reward/list_item";
constexpr const char* PATH_REWARD_LIST = "prefab/ui/reward/reward_list";
constexpr const char* PATH_REWARD_LIST_V2 = "prefab/ui/reward/reward_list_v2";
constexpr const char* PATH_AMOUNT_SLIDER = "prefab/ui/item/amount_slider";
constexpr const char* PATH_GEM_LIST = "prefab/ui/item/gem_list";
constexpr const char* PATH_TAKE_RESULT_ITEM = "prefab/ui/reward/take_result_item";
constexpr const char* PATH_POPUP_TAKE_RESULT = "prefab/ui/popup/reward/reward_take_result";
constexpr const char* PATH_POPUP_OVERVIEW = "prefab/ui/popup/reward/reward_overview";

void register_reward_templates(engine::runtime& rt);

}  // namespace ns_reward
