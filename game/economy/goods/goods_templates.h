// The object templates of the goods overview: the popup and its row (a
// currency's picture, name and amount), drawn with the interface skin.
#pragma once

namespace engine {
class runtime;
}

namespace ns_goods {

constexpr const char* PATH_LIST_GOODS = "prefab/ui/goods/list_goods";

void register_goods_templates(engine::runtime& rt);

}  // namespace ns_goods
