// The language keys of the shop and the purchase catalogue.
#pragma once

namespace ns_shop::keys {

constexpr const char* SHOP = "SHOP";
constexpr const char* CN_SHOP = "CN_SHOP";
constexpr const char* PVP_SHOP = "PVP_SHOP";
constexpr const char* EVENT_SHOP = "EVENT_SHOP";
// The two level-up texts are shown together in one popup, this one on the first line.
constexpr const char* SHOP_LEVELUP_1 = "SHOP_LEVELUP_1";
constexpr const char* SHOP_LEVELUP_2 = "SHOP_LEVELUP_2";
constexpr const char* BUY = "BUY";
// The text holds "{0}", which is replaced by the product's name, an "x" and the amount.
constexpr const char* BUY_CONFIRM = "BUY_CONFIRM";
constexpr const char* BUY_FAIL_COUNT = "BUY_FAIL_COUNT";
constexpr const char* BUY_FAIL_PREV_NOT = "BUY_FAIL_PREV_NOT";
constexpr const char* BUY_ERROR_ALREADY = "BUY_ERROR_ALREADY";
constexpr const char* BUY_ENABLE_TIME_RESET = "BUY_ENABLE_TIME_RESET";
constexpr const char* BUY_NOTICE = "BUY_NOTICE";
constexpr const char* FREE = "FREE";
constexpr const char* RUBY = "RUBY";
constexpr const char* NOT_ENOUGH_GOODS = "NOT_ENOUGH_GOODS";
// Used for gold and ruby; a shortage of PVP coins uses NOT_ENOUGH_GOODS.
constexpr const char* NOT_ENOUGH_GOODS2 = "NOT_ENOUGH_GOODS2";

}  // namespace ns_shop::keys
