// The language keys of the goods texts.
#pragma once

namespace ns_goods::keys {

constexpr const char* GOLD = "GOLD";
constexpr const char* RUBY = "RUBY";
constexpr const char* PVP_COIN = "PVP_COIN";
constexpr const char* GOODS_HELP_GOLD = "GOODS_HELP_GOLD";
constexpr const char* GOODS_HELP_RUBY = "GOODS_HELP_RUBY";
constexpr const char* GOODS_HELP_PVP_COIN = "GOODS_HELP_PVP_COIN";
constexpr const char* GOODS_HELP_KEY_DUNGEON = "GOODS_HELP_KEY_DUNGEON";
constexpr const char* GOODS_HELP_KEY_DUNGEON2 = "GOODS_HELP_KEY_DUNGEON2";
// The goods overview's title.
constexpr const char* GOODS_OVERVIEW_TITLE = "GOODS_OVERVIEW_TITLE";

}  // namespace ns_goods::keys
